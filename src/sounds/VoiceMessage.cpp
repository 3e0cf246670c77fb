/*
 * Turns a recorded mono 16-bit take into an MP3 in the sound library. VoicedRange finds the span
 * from the first loud window to the last loud window and widens it by the rule's margins.
 * SaveVoiceMessage checks the name against the library, trims the take to that span, encodes it
 * with VoiceMp3Settings and writes the file. ProposeVoiceMessageName builds a default caption that
 * no library sound already uses. Every failure comes back as a translated message in
 * VoiceSaveResult, and the file is written only after the name check and the encoding have both
 * passed.
 */
#include "sounds/VoiceMessage.h"

#include "core/gUtils.h"
#include "platform/Mp3Encoder.h"
#include "sounds/SoundLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Exists only to give tr() a translation context for the free functions below, which belong to no
// QObject.
struct VoiceTexts {
    Q_DECLARE_TR_FUNCTIONS(VoiceTexts)
};

} // namespace

SampleRange VoicedRange(const std::vector<qint16>& samples, int sampleRate,
                        const SilenceRule& rule) {
    // Window length in samples, e.g. 48000 Hz × 20 ms / 1000 = 960. The floor of 1 keeps the
    // loop's step above zero when the rate or WindowMs is tiny, which would otherwise never
    // advance.
    const size_t window = size_t(std::max(1, sampleRate * rule.WindowMs / 1000));
    // Compared as mean squares, so no logarithm per window.
    const double limit = std::pow(10.0, rule.ThresholdDbfs / 10.0) * 32768.0 * 32768.0;
    bool found = false;
    size_t first = 0;
    size_t last = 0;
    // The last window may be shorter than the others; end clamps it to the buffer.
    for (size_t at = 0; at < samples.size(); at += window) {
        const size_t end = std::min(samples.size(), at + window);
        double sum = 0;
        for (size_t i = at; i < end; ++i)
            sum += double(samples[i]) * double(samples[i]);
        // The sum is divided by the window's real length, so a short tail is judged on the same
        // scale as a full window. end - at is at least 1 because at < size.
        if (sum / double(end - at) < limit)
            continue;
        if (!found)
            first = at;
        found = true;
        // last is the end of the loud window, so the whole of the last voiced window is kept.
        last = end;
    }
    // Empty input and input that is quiet throughout both give {0, 0}, which IsEmpty reports as
    // silence.
    if (!found)
        return {};
    // Margins converted to samples, e.g. at 48000 Hz, 150 ms → 7200 and 300 ms → 14400.
    const size_t before = size_t(sampleRate) * size_t(rule.KeptBeforeMs) / 1000;
    const size_t after = size_t(sampleRate) * size_t(rule.KeptAfterMs) / 1000;
    // Margins are clamped to the buffer. E.g. voiced windows 9600..20160 at 48000 Hz give {2400,
    // 34560} when the take is long enough, and {0, size} when the margins overrun both ends.
    return {first > before ? first - before : 0, std::min(samples.size(), last + after)};
}

Mp3Settings VoiceMp3Settings(int sampleRate) {
    Mp3Settings settings;
    settings.Channels = 1;
    settings.SampleRate = sampleRate;
    settings.ConstantKbps = 64;
    settings.KeepSampleRate = true;
    return settings;
}

QString ProposeVoiceMessageName(const QString& soundsFolder, const QDateTime& now) {
    const QString base = VoiceTexts::tr("Voice message") + QLatin1Char(' ') +
                         now.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    // The library is scanned once, and each candidate below is tested against that snapshot.
    const QVector<SoundEntry> sounds = ScanSounds(soundsFolder);
    auto taken = [&sounds](const QString& caption) {
        return std::any_of(sounds.begin(), sounds.end(), [&caption](const SoundEntry& sound) {
            return sound.Caption.compare(caption, Qt::CaseInsensitive) == 0;
        });
    };
    QString name = base;
    // Numbering starts at 2, so the first clash gives "… (2)". Captions are compared without
    // regard to case; SaveVoiceMessage compares file names instead.
    for (int n = 2; taken(name); ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    return name;
}

VoiceSaveResult SaveVoiceMessage(const std::vector<qint16>& samples, int sampleRate,
                                 const QString& soundsFolder, const QString& name) {
    const QString caption = TrimBlanks(name);
    if (caption.isEmpty())
        return {{}, VoiceTexts::tr("Type a name for the voice message.")};
    // The name is tested after TrimBlanks, so surrounding blanks never reach the file name.
    if (!IsValidFileName(caption))
        return {{},
                VoiceTexts::tr("A sound's name cannot hold any of these characters:\n"
                               ". \\ / : * ? \" < > |")};
    const QString fileName = caption + QStringLiteral(".mp3");
    // The clash check is case-insensitive, so "greeting" is refused when "Greeting.mp3" exists,
    // even on file systems that would keep both.
    for (const SoundEntry& sound : ScanSounds(soundsFolder))
        if (sound.FileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return {{},
                    VoiceTexts::tr("The sound library already has a sound named \"%1\". "
                                   "Choose another name.")
                        .arg(fileName)};
    // Uses the default SilenceRule, the same cut PlayClick lets the user hear.
    const SampleRange voiced = VoicedRange(samples, sampleRate);
    if (voiced.IsEmpty())
        return {{},
                VoiceTexts::tr("Nothing but silence was recorded. Check that the right input "
                               "device is chosen and that its volume is up, then record again.")};
    // Only the voiced slice is encoded: a pointer to its first sample and its length in samples.
    const QByteArray mp3 =
        EncodeMp3(samples.data() + voiced.Begin, qint64(voiced.End - voiced.Begin),
                  VoiceMp3Settings(sampleRate));
    // An empty result is the only encoding failure this code can see.
    if (mp3.isEmpty())
        return {{}, VoiceTexts::tr("The voice message could not be encoded as MP3.")};
    // Native separators are used only in the message text; the paths below keep soundsFolder as
    // given.
    const QString folder = QDir::toNativeSeparators(soundsFolder);
    if (!EnsureSoundsFolder(soundsFolder))
        return {{},
                VoiceTexts::tr("The voice message could not be saved: the sound library's folder "
                               "%1 cannot be created.")
                    .arg(folder)};
    QString reason;
    // The path is a plain concatenation, so soundsFolder must already end with a separator.
    if (!WriteFileWhole(soundsFolder + fileName, mp3, &reason))
        return {{},
                VoiceTexts::tr("The voice message could not be saved in the sound library (%1): "
                               "%2.\nThe sound library is unchanged.")
                    .arg(folder, reason)};
    // On success Error stays empty, and callers test FileName alone.
    return {fileName, {}};
}
