/*
 * Checks the staged sample pictures and sounds against the manifest, against the series-folder
 * listing and against readers written here, apart from the generator. Pictures listed in the
 * manifest are checked for size, background share and format mix, then built in pairs with
 * RunBuildChecks and RunBuild. Each built container is unpacked to confirm that the pictures,
 * their transparency colours and the sounds survive unchanged. Sounds are parsed with small big-
 * and little-endian readers for MIDI, WAVE and AU, and are also played through RenderMidiFile and
 * SoundPlayer. Every path comes from the ZORVANE_STAGE_DIR and ZORVANE_SOURCE_DIR macros, so the
 * staged folders must exist before any test runs.
 */
#include "surprise/BuildProcedure.h"
#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"
#include "surprise/PictureChecks.h"
#include "library/SeriesFolders.h"
#include "library/Thumbnails.h"
#include "platform/PictureReader.h"
#include "platform/SoundPlayer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// The trailing slash lets manifest paths and folder names be appended directly.
const QString kStage = QStringLiteral(ZORVANE_STAGE_DIR "/");
const QString kPacketsRoot = kStage + "Pictures/Packets/";
const QString kSurprisesRoot = kStage + "Pictures/Surprises/";
const QString kSounds = kStage + "Sounds/";

// Largest gap over the red, green and blue channels, ignoring alpha; for example (10,20,30)
// against (12,15,30) gives 5.
int MaxChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// JPEG is lossy, so its pictures get a looser colour tolerance below; the suffix test ignores
// case.
bool IsJpeg(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "jpg" || suffix == "jpeg";
}

// One manifest line as the tests need it: the path under the stage folder and the opaque
// background colour.
struct ManifestEntry {
    QString File;
    QRgb Background = 0;
};

// The pictures the sources promise, read straight from the manifest.
QList<ManifestEntry> Manifest() {
    QFile file(ZORVANE_SOURCE_DIR "/assets/samples/samples.txt");
    // A failed open only records a failure and yields an empty list, which the callers' size
    // assertions then catch.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<ManifestEntry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        // Only lines of exactly four fields are used; comment lines and anything malformed are
        // skipped without complaint.
        if (fields.size() != 4 || fields[0].startsWith('#'))
            continue;
        // The fourth field is "#rrggbb": mid(1) drops the hash and the alpha byte is forced opaque
        // so it compares with QImage pixels, e.g. "#336699" becomes 0xff336699.
        entries.append({fields[0], 0xff000000u | fields[3].mid(1).toUInt(nullptr, 16)});
    }
    return entries;
}

TEST(SampleLibraries, EveryPictureIsStagedOnItsPlainBackground) {
    const QList<ManifestEntry> entries = Manifest();
    // A lower bound on entries catches a truncated or unreadable manifest.
    ASSERT_GE(entries.size(), 18);
    QSet<QString> formats;
    for (const ManifestEntry& entry : entries) {
        SCOPED_TRACE(qPrintable(entry.File));
        const QString path = kStage + entry.File;
        const QImage image = LoadPicture(path).Image;
        EXPECT_GE(image.width(), 200);
        EXPECT_GE(image.height(), 160);
        EXPECT_TRUE(HasPictureContent(path));

        // The bottom-left pixel is the transparency colour: it must be the
        // background, and the background must be what surrounds the drawing.
        const int tolerance = IsJpeg(path) ? 4 : 0;
        const QRgb corner = image.pixel(0, image.height() - 1);
        EXPECT_LE(MaxChannelDifference(corner, entry.Background), tolerance);
        // Counts pixels within tolerance of the corner: more than a quarter and less than nine
        // tenths must be background, so the drawing neither fills the frame nor shrinks to a
        // speck; at 200 x 160 that is between 8000 and 28800 pixels.
        int background = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                background += MaxChannelDifference(image.pixel(x, y), corner) <= tolerance;
        }
        EXPECT_GT(background, image.width() * image.height() / 4);
        EXPECT_LT(background, image.width() * image.height() * 9 / 10);
        formats.insert(QFileInfo(path).suffix().toLower());
    }
    // Each of the four formats must occur in at least one entry.
    for (const char* format : {"bmp", "png", "gif", "jpg"})
        EXPECT_TRUE(formats.contains(format)) << format;
}

TEST(SampleLibraries, EachLibraryHoldsSeveralSeriesOfSeveralPictures) {
    // Both libraries must hold at least three series, each with at least three pictures.
    for (const QString& root : {kPacketsRoot, kSurprisesRoot}) {
        SCOPED_TRACE(qPrintable(root));
        const QStringList series = SeriesNames(root);
        EXPECT_GE(series.size(), 3);
        for (const QString& name : series) {
            SCOPED_TRACE(qPrintable(name));
            const QString folder = root + name + "/";
            EXPECT_TRUE(QFileInfo(folder).isWritable());
            // Every file of a series shows in the list: none is left out.
            const QList<Thumbnail> thumbnails = LoadSeriesThumbnails(folder);
            EXPECT_GE(thumbnails.size(), 3);
            // Thumbnail loading must not drop any file that the path listing finds.
            EXPECT_EQ(thumbnails.size(), SeriesPicturePaths(folder).size());
        }
    }
}

// Builds a surprise through the building core with a stand-in engine and
// reads it back: the record names the pictures' transparency colours, and
// the archive holds both pictures and the sounds unchanged.
void BuildAndReadBack(const QString& packet, const QString& surprise, const QStringList& sounds) {
    // TestHome supplies the Path() and Temp() folders that the build writes into.
    TestHome home;
    // The engine is a tiny shell script; its byte count is later compared with the record's
    // EngineSize.
    const QByteArray engine = "#!/bin/sh\nexit 0\n";
    BuildInputs inputs;
    inputs.PacketPicture = packet;
    inputs.SurprisePicture = surprise;
    // value() yields an empty string past the end, so a shorter sound list leaves the later slots
    // empty.
    inputs.PacketSound = sounds.value(0);
    inputs.OpenEffectSound = sounds.value(1);
    inputs.SurpriseSound = sounds.value(2);
    inputs.OutputFileName = "Surprise.exe";
    inputs.EngineFile = WriteFile(home.Path() + "/Surprise.exe", engine);
    inputs.SoundsFolder = kSounds;
    inputs.TempRoot = home.Temp() + "/Zorvane-test/";
    // The checks must pass before RunBuild; a failed ASSERT returns from this helper at once.
    ASSERT_EQ(RunBuildChecks(inputs), BuildCheck::Passed);
    const BuildOutcome outcome = RunBuild(inputs);
    ASSERT_TRUE(outcome.Built);

    const SurpriseContents contents = ReadSurpriseContainer(outcome.OutputPath);
    EXPECT_EQ(contents.Record.EngineSize, quint32(engine.size()));
    EXPECT_TRUE(contents.Record.PacketTransparent);
    EXPECT_TRUE(contents.Record.SurpriseTransparent);
    std::map<QString, QByteArray> entries;
    // Entries are keyed by name so each picture and sound can be looked up below.
    for (const ArchiveEntry& entry : ReadArchive(contents.Archive, kDataArchivePassword, true))
        entries[entry.Name] = entry.Data;

    struct Picture {
        QString Path;
        QString Entry;
        BgrTriple Colour;
    };
    for (const Picture& picture :
         {Picture{packet, "b1.bmp", contents.Record.PacketTransparentColour},
          Picture{surprise, "b2.bmp", contents.Record.SurpriseTransparentColour}}) {
        SCOPED_TRACE(qPrintable(picture.Path));
        const QImage original =
            LoadPicture(picture.Path).Image.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(entries.count(picture.Entry), size_t(1));
        // The packed BMP is decoded and, like the original, converted to RGB32, so any pixel
        // change made while packing fails the comparison.
        const QImage built =
            QImage::fromData(entries[picture.Entry], "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(built, original);
        const QRgb corner = original.pixel(0, original.height() - 1);
        // The record stores the colour in blue, green, red order; it must equal the original's
        // bottom-left pixel.
        EXPECT_EQ(picture.Colour,
                  (BgrTriple{quint8(qBlue(corner)), quint8(qGreen(corner)), quint8(qRed(corner))}));
    }
    // Indices 0 to 2 match the packet, open-effect and surprise slots filled from sounds above.
    const QString soundEntries[] = {contents.Record.PacketSoundFile,
                                    contents.Record.OpenEffectSoundFile,
                                    contents.Record.SurpriseSoundFile};
    for (int i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(qPrintable(sounds[i]));
        ASSERT_EQ(entries.count(soundEntries[i]), size_t(1));
        // Each sound in the archive must match the staged file byte for byte.
        EXPECT_EQ(entries[soundEntries[i]], ReadFile(kSounds + sounds[i]));
    }
}

// The pictures the builder selects on a fresh start: the first picture of
// the first series of each library.
TEST(SampleLibraries, TheFirstPicturesShownBuildAtOnce) {
    // Ends up holding the packet picture first and the surprise picture second.
    QStringList first;
    for (const QString& root : {kPacketsRoot, kSurprisesRoot}) {
        const QStringList series = SeriesNames(root);
        ASSERT_FALSE(series.isEmpty());
        const QList<Thumbnail> pictures = LoadSeriesThumbnails(root + series[0] + "/");
        ASSERT_FALSE(pictures.isEmpty());
        first.append(pictures[0].Path);
    }
    // These three names must exist in the staged Sounds folder.
    BuildAndReadBack(first[0], first[1], {"Birthday.mid", "Chime.wav", "Ding.au"});
}

// The folder order differs between machines, so any picture may come first.
TEST(SampleLibraries, EverySamplePictureBuilds) {
    QStringList packets, surprises;
    for (const ManifestEntry& entry : Manifest())
        (entry.File.contains("/Packets/") ? packets : surprises).append(kStage + entry.File);
    ASSERT_FALSE(packets.isEmpty());
    ASSERT_FALSE(surprises.isEmpty());
    const QStringList sounds = QDir(kSounds).entryList(QDir::Files, QDir::Name);
    // One build per picture of the longer list, with the shorter list wrapping round; with 10
    // packets and 8 surprises, builds 8 and 9 reuse surprises 0 and 1.
    const int builds = int(std::max(packets.size(), surprises.size()));
    for (int i = 0; i < builds; ++i) {
        // Three consecutive sounds with wrap-round, so across builds each sound lands in every
        // slot; with 5 sounds, build 3 uses sounds 3, 4 and 0.
        const QStringList chosen = {sounds.value(i % sounds.size()),
                                    sounds.value((i + 1) % sounds.size()),
                                    sounds.value((i + 2) % sounds.size())};
        BuildAndReadBack(packets[i % packets.size()], surprises[i % surprises.size()], chosen);
    }
}

// ---- Sounds, read independently of the generator --------------------------

quint32 Big(const QByteArray& b, int at, int bytes) {
    // The first byte ends up most significant; bytes 00 00 00 06 give 6.
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | quint8(b[at + i]);
    return value;
}

quint32 Little(const QByteArray& b, int at, int bytes) {
    quint32 value = 0;
    // Walking from the last byte down leaves the byte at "at" least significant.
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | quint8(b[at + i]);
    return value;
}

struct MidiFacts {
    // Stays -1 until the header has been read.
    int Format = -1;
    double Seconds = 0;
};

// A MIDI variable-length number: seven bits per byte, with the high bit marking that more bytes
// follow; "at" is moved past every byte read. Bytes 81 00 give 1 << 7 | 0 = 128.
quint32 ReadVariable(const QByteArray& track, int& at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const quint8 byte = quint8(track.at(at++));
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
    // MIDI allows at most four bytes, so a fifth counts as a failure and the partial value is
    // returned.
    ADD_FAILURE() << "variable-length number longer than 4 bytes";
    return value;
}

// Walks every event of every track: chunk lengths, balanced notes, an end
// of track at each end; the length in seconds from the tempo map.
MidiFacts ParseMidi(const QByteArray& file) {
    MidiFacts facts;
    EXPECT_EQ(file.left(4), "MThd");
    // The header chunk must be 6 bytes long, and format 0 must have exactly one track.
    EXPECT_EQ(Big(file, 4, 4), 6u);
    facts.Format = int(Big(file, 8, 2));
    const int tracks = int(Big(file, 10, 2));
    const int division = int(Big(file, 12, 2));
    EXPECT_TRUE(facts.Format == 0 || facts.Format == 1);
    EXPECT_TRUE(facts.Format == 1 || tracks == 1);
    EXPECT_GT(division, 0);
    // A positive division below 0x8000 means ticks per quarter note rather than SMPTE timing,
    // which the seconds sum below relies on.
    EXPECT_LT(division, 0x8000);

    // Maps tick to microseconds per quarter note, starting from the MIDI default of 500000 until a
    // tempo event replaces it.
    std::map<quint32, quint32> tempo = {{0, 500000}};
    quint32 lastTick = 0;
    // The track chunks start right after the 14-byte header.
    int at = 14;
    for (int t = 0; t < tracks; ++t) {
        EXPECT_EQ(file.mid(at, 4), "MTrk");
        const int length = int(Big(file, at + 4, 4));
        const QByteArray track = file.mid(at + 8, length);
        // mid() returns fewer bytes when the file is cut short, which this check reports.
        EXPECT_EQ(track.size(), length);
        at += 8 + length;

        std::map<int, int> sounding; // channel << 8 | pitch
        quint32 tick = 0;
        quint8 status = 0;
        int p = 0;
        bool ended = false;
        while (p < track.size() && !ended) {
            tick += ReadVariable(track, p);
            // Running status: a data byte in this position reuses the previous status byte.
            if (quint8(track[p]) & 0x80)
                status = quint8(track[p++]);
            const int kind = status >> 4;
            // A meta event is a type byte, a length and a payload; type 0x51 carries a three-byte
            // big-endian tempo, and type 0x2f ends the track.
            if (status == 0xff) {
                const quint8 type = quint8(track[p++]);
                const int size = int(ReadVariable(track, p));
                if (type == 0x51)
                    tempo[tick] = Big(track, p, 3);
                ended = type == 0x2f;
                p += size;
            } else if (kind == 0x8 || kind == 0x9) {
                const int key = (status & 0x0f) << 8 | quint8(track[p]);
                // A note-on with velocity zero counts as a note-off.
                const bool on = kind == 0x9 && quint8(track[p + 1]) > 0;
                sounding[key] += on ? 1 : -1;
                EXPECT_GE(sounding[key], 0) << "a note ends that never started";
                p += 2;
            } else if (kind == 0xc || kind == 0xd) {
                p += 1;
            } else {
                EXPECT_TRUE(kind == 0xa || kind == 0xb || kind == 0xe) << "status " << status;
                p += 2;
            }
        }
        EXPECT_TRUE(ended);
        // The end of track must be the last event, with nothing after it.
        EXPECT_EQ(p, track.size()) << "events after the end of track";
        for (const auto& [key, count] : sounding)
            EXPECT_EQ(count, 0) << "note " << (key & 0xff) << " never ends";
        // The song length is taken from the track that ends last.
        lastTick = std::max(lastTick, tick);
    }
    // No bytes may follow the last track.
    EXPECT_EQ(at, file.size());

    // Each tempo segment adds ticks times microseconds per quarter divided by the division; 960
    // ticks at 500000 with division 480 give 1 second. Tempo changes after lastTick are ignored.
    quint32 from = 0, perQuarter = tempo[0];
    for (const auto& [tick, value] : tempo) {
        if (tick > lastTick)
            break;
        facts.Seconds += double(tick - from) * perQuarter / division / 1e6;
        from = tick;
        perQuarter = value;
    }
    // Adds the segment from the last tempo change up to the end.
    facts.Seconds += double(lastTick - from) * perQuarter / division / 1e6;
    return facts;
}

QStringList SoundFiles(const QString& pattern) {
    QStringList files;
    // Full paths of the matching files, sorted by name.
    for (const QString& name : QDir(kSounds).entryList({pattern}, QDir::Files, QDir::Name))
        files.append(kSounds + name);
    return files;
}

TEST(SampleSounds, TunesAreWellFormedMidiThatPlaysItsLength) {
    const QStringList files = SoundFiles("*.mid");
    // At least three tunes are needed, and both format 0 and format 1 must occur among them.
    ASSERT_GE(files.size(), 3);
    QSet<int> formats;
    for (const QString& path : files) {
        SCOPED_TRACE(qPrintable(path));
        const MidiFacts facts = ParseMidi(ReadFile(path));
        formats.insert(facts.Format);
        EXPECT_GE(facts.Seconds, 2.0);
        EXPECT_LE(facts.Seconds, 30.0);

        // The synthesizer plays every event: the last notes still sound in
        // the song's last second; after it only their ringing follows.
        const std::vector<qint16> samples = RenderMidiFile(path, 60000);
        // Reads the samples as two interleaved channels at 44100 per second. The result must be no
        // shorter than the song less 50 ms, and at most ten seconds longer to allow for ringing.
        const double rendered = double(samples.size()) / 2 / 44100;
        EXPECT_GE(rendered, facts.Seconds - 0.05);
        EXPECT_LE(rendered, facts.Seconds + 10.0);
        // Largest absolute sample between two times in seconds, with indices doubled for two
        // channels; the start is clamped to zero and the end to the buffer.
        const auto peakBetween = [&](double from, double to) {
            int peak = 0;
            const size_t end = std::min(samples.size(), size_t(to * 44100) * 2);
            for (size_t i = size_t(std::max(0.0, from) * 44100) * 2; i < end; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            return peak;
        };
        EXPECT_GT(peakBetween(0, 1), 1000) << "silent at the start";
        EXPECT_GT(peakBetween(facts.Seconds - 1, facts.Seconds), 1000) << "silent at the end";
    }
    EXPECT_TRUE(formats.contains(0));
    EXPECT_TRUE(formats.contains(1));
}

struct Pcm {
    int Rate = 0;
    std::vector<int> Samples;
};

Pcm ParseWave(const QByteArray& file) {
    Pcm pcm;
    EXPECT_EQ(file.left(4), "RIFF");
    // Only the plain 44-byte header is accepted: the RIFF size is the file size less 8, the fmt
    // chunk is 16 bytes, and data follows at once and fills the rest.
    EXPECT_EQ(Little(file, 4, 4), quint32(file.size() - 8));
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(file, 16, 4), 16u);
    EXPECT_EQ(Little(file, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Little(file, 22, 2), 1u) << "mono";
    pcm.Rate = int(Little(file, 24, 4));
    // For 16-bit mono the byte rate is twice the sample rate and each block is 2 bytes.
    EXPECT_EQ(Little(file, 28, 4), quint32(pcm.Rate * 2));
    EXPECT_EQ(Little(file, 32, 2), 2u);
    EXPECT_EQ(Little(file, 34, 2), 16u);
    EXPECT_EQ(file.mid(36, 4), "data");
    const int size = int(Little(file, 40, 4));
    EXPECT_EQ(size, file.size() - 44);
    // Samples are little-endian and signed through the qint16 cast; an odd trailing byte is
    // ignored.
    for (int i = 44; i + 1 < file.size(); i += 2)
        pcm.Samples.push_back(qint16(Little(file, i, 2)));
    return pcm;
}

Pcm ParseAu(const QByteArray& file) {
    Pcm pcm;
    EXPECT_EQ(file.left(4), ".snd");
    // The data starts at this offset, which cannot be smaller than the 24-byte header; samples are
    // big-endian.
    const int offset = int(Big(file, 4, 4));
    EXPECT_GE(offset, 24);
    EXPECT_EQ(Big(file, 8, 4), quint32(file.size() - offset));
    EXPECT_EQ(Big(file, 12, 4), 3u) << "16-bit linear";
    pcm.Rate = int(Big(file, 16, 4));
    EXPECT_EQ(Big(file, 20, 4), 1u) << "mono";
    for (int i = offset; i + 1 < file.size(); i += 2)
        pcm.Samples.push_back(qint16(Big(file, i, 2)));
    return pcm;
}

// Root mean square over [from, to); an empty range divides by 1 and gives 0.
double Rms(const std::vector<int>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(std::max<size_t>(1, to - from)));
}

TEST(SampleSounds, ChimesArePcmThatRingsAndDiesAway) {
    QStringList files = SoundFiles("*.wav") + SoundFiles("*.au");
    EXPECT_GE(SoundFiles("*.wav").size(), 1);
    EXPECT_GE(SoundFiles("*.au").size(), 1);
    for (const QString& path : files) {
        SCOPED_TRACE(qPrintable(path));
        const QByteArray bytes = ReadFile(path);
        const Pcm pcm = path.endsWith(".wav") ? ParseWave(bytes) : ParseAu(bytes);
        ASSERT_GT(pcm.Rate, 0);
        const size_t n = pcm.Samples.size();
        const double seconds = double(n) / pcm.Rate;
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 5.0);
        int peak = 0;
        // The loudest sample in the first quarter must pass half of full scale.
        for (size_t i = 0; i < n / 4; ++i)
            peak = std::max(peak, std::abs(pcm.Samples[i]));
        EXPECT_GT(peak, 32767 / 2) << "loud at the strike";
        // The last tenth must be less than a tenth as loud as the first; for 44100 samples that
        // compares 39690 to 44100 with 0 to 4410.
        EXPECT_LT(Rms(pcm.Samples, n * 9 / 10, n), Rms(pcm.Samples, 0, n / 10) / 10) << "dies away";
        // Start and end within 200 of zero, so playback starts and stops without a jump.
        EXPECT_LT(std::abs(pcm.Samples.front()), 200) << "no click at the start";
        EXPECT_LT(std::abs(pcm.Samples.back()), 200) << "no click at the end";

        // The playback stack takes the file and finds its length.
        SoundPlayer player;
        // The spy is attached before Open so a Loaded signal sent during opening is not missed.
        QSignalSpy loaded(&player, &SoundPlayer::Loaded);
        ASSERT_TRUE(player.Open(path));
        ASSERT_EVENTUALLY(!loaded.isEmpty(), 10000);
        // The player's duration must agree with the sample count to within 60 ms.
        EXPECT_NEAR(double(player.DurationMs()), seconds * 1000, 60);
    }
}

} // namespace
