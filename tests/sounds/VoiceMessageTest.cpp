/*
 * Tests how a recording becomes a voice message in the sound library. VoicedRange trims what stays
 * below a loudness threshold, and SaveVoiceMessage encodes the trimmed take to MP3 in the Sounds
 * folder, returning a file name or an error. ProposeVoiceMessageName picks a free default name.
 * Takes are built with Take, and saved files are checked by decoding them with the separate
 * decoder and measuring length, onset, pitch and bit rate. Refusals and write errors provoked
 * through private mounts must both leave the folder listing as it was.
 */
#include "sounds/VoiceMessage.h"

#include "PrivateMounts.h"
#include "SoundServer.h"
#include "platform/Mp3Encoder.h"
#include "sounds/SoundLibrary.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using soundtest::DecodeSoundFile;
using soundtest::DominantHz;
using testsupport::ScopedMount;
using testsupport::WriteFile;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds mono samples piece by piece: silence, faint noise, tones.
class Take {
public:
    explicit Take(int rate) : Rate(rate) {}
    // Appends zero samples; every builder returns *this so pieces chain in one expression.
    Take& Silence(int ms) {
        Samples.resize(Samples.size() + Frames(ms), 0);
        return *this;
    }
    // A sine whose RMS lies at dbfs.
    Take& Tone(int ms, int hz, double dbfs) {
        // A sine's RMS is its peak over √2, so the peak is full scale times √2 times the dB ratio:
        // at -20 dBFS that is 32768 × 1.414 × 0.1 ≈ 4634.
        const double amplitude = 32768.0 * std::sqrt(2.0) * std::pow(10.0, dbfs / 20.0);
        const size_t n = Frames(ms);
        for (size_t i = 0; i < n; ++i)
            Samples.push_back(qint16(std::lround(amplitude * std::sin(2 * kPi * hz * i / Rate))));
        return *this;
    }
    // Integer division rounds down: 150 ms at 44100 Hz is 6615 frames. The tests express expected
    // positions through this so both sides round alike.
    size_t Frames(int ms) const { return size_t(Rate) * size_t(ms) / 1000; }

    int Rate;
    std::vector<qint16> Samples;
};

class VoiceMessageTest : public ::testing::Test {
protected:
    QString Sounds() const { return Dir.path() + QStringLiteral("/Sounds/"); }
    // Hidden entries are listed too, so any leftover file changes the listing.
    QStringList Listing() const {
        return QDir(Sounds()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    testsupport::TestHome Home;
    QTemporaryDir Dir;
};

TEST(VoicedRange, CutsWhatStaysBelowTheThreshold) {
    constexpr int kRate = 48000;
    const SilenceRule rule; // -45 dBFS, 20 ms windows, 150 ms kept before, 300 ms after
    struct Case {
        const char* Name;
        Take Sound;
        int BeginMs; // -1: all silence
        int EndMs;
    };
    // With 150 ms kept before and 300 ms after: a tone from 1000 to 1500 ms gives 850 to 1800.
    // Margins stop at the take's ends, so 100 ms of silence, 500 ms of tone and 100 ms of silence
    // give 0 to 700. A 1000 ms pause between voiced parts stays inside the range. A tone 1 dB
    // under the threshold leaves nothing.
    const Case cases[] = {
        {"zeros", Take(kRate).Silence(2000), -1, -1},
        {"hum just below", Take(kRate).Tone(2000, 100, -46), -1, -1},
        {"tone just above", Take(kRate).Silence(1000).Tone(500, 440, -44).Silence(1000), 850, 1800},
        {"voice from the first sample", Take(kRate).Tone(500, 440, -20).Silence(1000), 0, 800},
        {"voice to the last sample", Take(kRate).Silence(1000).Tone(500, 440, -20), 850, 1500},
        {"pause inside is kept", Take(kRate).Tone(300, 440, -20).Silence(1000).Tone(300, 440, -20),
         0, 1600},
        {"margins end at the ends", Take(kRate).Silence(100).Tone(500, 440, -20).Silence(100), 0,
         700},
    };
    for (const Case& c : cases) {
        // Begin and End are frame positions; where the voice runs to the last sample, End equals
        // the take's full length.
        const SampleRange range = VoicedRange(c.Sound.Samples, kRate, rule);
        if (c.BeginMs < 0) {
            EXPECT_TRUE(range.IsEmpty()) << c.Name;
            continue;
        }
        EXPECT_EQ(range.Begin, c.Sound.Frames(c.BeginMs)) << c.Name;
        EXPECT_EQ(range.End, c.Sound.Frames(c.EndMs)) << c.Name;
    }
}

TEST_F(VoiceMessageTest, SavedMessageStartsWithTheVoice) {
    // Both rates are checked, and the decoded rate must equal the input's, so the encoder keeps
    // the rate it is given.
    for (const int rate : {48000, 44100}) {
        SCOPED_TRACE(rate);
        // A second of room noise at -60 dBFS, a second of voice, 1.5 s of noise.
        Take take(rate);
        // The 3 kHz noise lies 15 dB under the -45 dBFS threshold, so only the 440 Hz second
        // counts as voice.
        take.Tone(1000, 3000, -60).Tone(1000, 440, -20).Tone(1500, 3000, -60);
        const QString name = QStringLiteral("Hello %1").arg(rate);
        const VoiceSaveResult saved = SaveVoiceMessage(take.Samples, rate, Sounds(), name);
        // ASSERT ends this pass before decoding a file that was not written, and prints the error
        // text.
        ASSERT_EQ(saved.FileName, name + QStringLiteral(".mp3")) << saved.Error.toStdString();

        const soundtest::DecodedSound mp3 = DecodeSoundFile(Sounds() + saved.FileName);
        ASSERT_TRUE(mp3.Ok);
        EXPECT_EQ(mp3.SampleRate, rate);
        EXPECT_EQ(mp3.Channels, 1);
        // 150 ms before the voice, the voice, 300 ms after; the decoder may
        // add a frame of padding.
        EXPECT_NEAR(mp3.Seconds(), 1.45, 0.05);
        // The voice starts 150 ms in.
        size_t first = 0;
        // The onset is the first sample of magnitude 1000 or more. The -60 dBFS noise peaks near
        // 46 and the -20 dBFS voice near 4634, so this threshold separates them.
        while (first < mp3.Samples.size() && std::abs(mp3.Samples[first]) < 1000)
            ++first;
        EXPECT_NEAR(double(first) / rate, 0.15, 0.03);
        // Half a second starting a quarter second in lies wholly inside the voice, which runs from
        // 0.15 s to 1.15 s of the file.
        EXPECT_EQ(DominantHz(mp3.Samples.data() + rate / 4, size_t(rate) / 2, rate), 440);
        // 64 kbit/s constant.
        const double kbps =
            QFileInfo(Sounds() + saved.FileName).size() * 8.0 / mp3.Seconds() / 1000;
        // File bits over decoded seconds; the tolerance covers headers and the padding frame.
        EXPECT_NEAR(kbps, 64, 6);
    }
}

TEST_F(VoiceMessageTest, ProposedNameIsFreeInAnyLetterCase) {
    // A fixed time keeps the proposed name predictable; the seconds do not appear in it.
    const QDateTime at(QDate(2026, 12, 13), QTime(9, 5, 42));
    const QString base = QStringLiteral("Voice message 2026-12-13 09-05");
    EXPECT_EQ(ProposeVoiceMessageName(Sounds(), at), base) << "no folder yet";
    // A name that differs from the base only in case and extension still occupies it, so ' (2)' is
    // added.
    WriteFile(Sounds() + QStringLiteral("voice MESSAGE 2026-12-13 09-05.wav"), "x");
    EXPECT_EQ(ProposeVoiceMessageName(Sounds(), at), base + QStringLiteral(" (2)"));
    // ' (2)' is taken by a MIDI file, so the next free number, 3, follows.
    WriteFile(Sounds() + base + QStringLiteral(" (2).mid"), "x");
    EXPECT_EQ(ProposeVoiceMessageName(Sounds(), at), base + QStringLiteral(" (3)"));
}

TEST_F(VoiceMessageTest, RefusalsLeaveTheLibraryAsItWas) {
    // The existing 'Greeting.MP3' makes the name 'greeting' collide without regard to case.
    WriteFile(Sounds() + QStringLiteral("Greeting.MP3"), "old");
    const std::vector<qint16> voice = Take(48000).Tone(500, 440, -20).Samples;
    // Faint noise rather than zeros, so the silence refusal is decided by loudness.
    const std::vector<qint16> silence = Take(48000).Tone(2000, 3000, -60).Samples;
    struct Case {
        QString Name;
        const std::vector<qint16>* Samples;
        QString Says;
    };
    const Case cases[] = {
        {QStringLiteral("  "), &voice, QStringLiteral("Type a name")},
        {QStringLiteral("a/b"), &voice, QStringLiteral("cannot hold")},
        {QStringLiteral("v1.2"), &voice, QStringLiteral("cannot hold")},
        {QStringLiteral("greeting"), &voice, QStringLiteral("already has a sound named")},
        {QStringLiteral("Quiet"), &silence, QStringLiteral("Nothing but silence")},
    };
    const QStringList before = Listing();
    for (const Case& c : cases) {
        const VoiceSaveResult result = SaveVoiceMessage(*c.Samples, 48000, Sounds(), c.Name);
        EXPECT_TRUE(result.FileName.isEmpty()) << c.Name.toStdString();
        EXPECT_TRUE(result.Error.contains(c.Says)) << result.Error.toStdString();
        // The listing is compared after every row, so a refusal that left a file fails at once.
        EXPECT_EQ(Listing(), before);
    }
    EXPECT_EQ(testsupport::ReadFile(Sounds() + QStringLiteral("Greeting.MP3")), "old");
}

TEST_F(VoiceMessageTest, WriteFailuresSayWhyAndLeaveNothing) {
    QString why;
    // Private mounts are not available everywhere; without them the test is skipped with the
    // reason.
    if (!testsupport::PrivateMountsAvailable(&why))
        GTEST_SKIP() << why.toStdString();
    // Three seconds at 64 kbit/s is about 24000 bytes, well past the 8192-byte mount, so the write
    // must run out of space.
    const std::vector<qint16> voice = Take(48000).Tone(3000, 440, -20).Samples;
    struct Case {
        const char* Name;
        std::function<ScopedMount()> Mount;
        QString Reason;
    };
    // Each row expects the system's own error text for the failure it provokes.
    const Case cases[] = {
        {"read-only folder", [this] { return ScopedMount::ReadOnly(Sounds()); },
         QStringLiteral("Read-only file system")},
        {"full disk", [this] { return ScopedMount::Small(Sounds(), 8192); },
         QStringLiteral("No space left on device")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written each pass, so the Sounds folder exists before it is mounted over.
        WriteFile(Sounds() + QStringLiteral("keep.wav"), "");
        // Held in a local, so the mount lasts for the whole pass.
        const ScopedMount mounted = c.Mount();
        ASSERT_TRUE(mounted.IsMounted());
        const QStringList before = Listing();
        const VoiceSaveResult result =
            SaveVoiceMessage(voice, 48000, Sounds(), QStringLiteral("Hi"));
        EXPECT_TRUE(result.FileName.isEmpty());
        EXPECT_TRUE(result.Error.contains(c.Reason)) << result.Error.toStdString();
        // The error must also tell that the library stayed unchanged.
        EXPECT_TRUE(result.Error.contains(QStringLiteral("unchanged")))
            << result.Error.toStdString();
        EXPECT_EQ(Listing(), before) << "no temporary file is left";
    }
}

} // namespace
