/*
 * Converts one sound entry into MP3 bytes for the page. ToWebSound dispatches on the entry's
 * extension. An MP3 passes through after a header check, and MIDI is rendered to stereo PCM and
 * encoded. Anything else is read by libsndfile from memory through virtual I/O callbacks over a
 * MemoryFile, then streamed to Mp3Encoder in 4096-frame blocks. Every failure yields empty Bytes.
 */
#include "web/WebSounds.h"

#include "platform/Mp3Encoder.h"
#include "platform/SoundPlayer.h"

#include <sndfile.h>

#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kMidiSampleRate = 44100;
// Lets the last notes and the reverb of a tune fade out.
constexpr int kMidiTailMs = 1500;

struct SndFileDeleter {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileDeleter>;

// Variable bit rate of middling quality: a greeting's tune, not a record.
Mp3Settings WebMp3(int channels, int sampleRate) {
    Mp3Settings settings;
    settings.Channels = channels;
    settings.SampleRate = sampleRate;
    settings.VbrQuality = 6.0f;
    return settings;
}

// libsndfile reading from memory.
struct MemoryFile {
    // Bytes is not owned. In DecodedToMp3 the SndFile is declared after the MemoryFile, so it
    // closes before the MemoryFile and the bytes go away.
    const QByteArray* Bytes;
    sf_count_t At = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<MemoryFile*>(user)->Bytes->size();
}
// Seeks are allowed only within [0, size]; a target outside that range fails with -1 and leaves At
// unchanged.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file->At;
    else if (whence == SEEK_END)
        base = file->Bytes->size();
    const sf_count_t target = base + offset;
    if (target < 0 || target > file->Bytes->size())
        return -1;
    file->At = target;
    return file->At;
}
sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t left = file->Bytes->size() - file->At;
    // At the end, left is 0, so the read returns 0, which libsndfile takes as end of data.
    const sf_count_t n = qBound<sf_count_t>(0, count, left);
    std::memcpy(destination, file->Bytes->constData() + file->At, size_t(n));
    file->At += n;
    return n;
}
// The file is opened for reading only, so every write is refused.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->At;
}

QByteArray DecodedToMp3(const QByteArray& bytes) {
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile memory{&bytes};
    SF_INFO info{};
    const SndFile file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    // A sample rate outside 1000 to 192000 Hz, or no channels, gives an empty result rather than
    // an encoder call.
    if (!file || info.channels < 1 || info.samplerate < 1000 || info.samplerate > 192000)
        return {};
    const int channels = info.channels >= 2 ? 2 : 1;
    Mp3Encoder encoder(WebMp3(channels, info.samplerate));
    if (!encoder.IsReady())
        return {};
    constexpr int kFrames = 4096;
    // block holds the file's full channel count, while kept holds at most two channels per frame.
    std::vector<qint16> block(size_t(kFrames) * size_t(info.channels));
    std::vector<qint16> kept(size_t(kFrames) * 2);
    qint64 total = 0;
    for (;;) {
        const sf_count_t got = sf_readf_short(file.get(), block.data(), kFrames);
        if (got <= 0)
            break;
        // Beyond two channels, the first two (front left and right) are kept.
        for (sf_count_t f = 0; f < got; ++f)
            for (int c = 0; c < channels; ++c)
                kept[size_t(f) * size_t(channels) + size_t(c)] =
                    block[size_t(f) * size_t(info.channels) + size_t(c)];
        // Add takes a frame count, not a sample count; a refused block abandons the whole sound.
        if (!encoder.Add(kept.data(), int(got)))
            return {};
        total += got;
    }
    // A file with no frames gives empty bytes, not an MP3 of silence.
    return total > 0 ? encoder.Finish() : QByteArray();
}

bool LooksLikeMp3(const QByteArray& bytes) {
    if (bytes.startsWith("ID3"))
        return true;
    // The check accepts an ID3 tag, or an MPEG frame sync: 0xFF followed by a byte whose top three
    // bits are set.
    return bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0;
}

} // namespace

QByteArray EncodeMp3(const qint16* samples, qint64 frames, int channels, int sampleRate) {
    // Forwards to the Mp3Settings overload with WebMp3's variable bit rate, quality 6.
    return EncodeMp3(samples, frames, WebMp3(channels, sampleRate));
}

WebSound ToWebSound(const QString& entryName, const QByteArray& bytes) {
    const QString ext = QFileInfo(entryName).suffix().toLower();
    WebSound sound;
    // The type is audio/mpeg even when Bytes ends up empty.
    sound.MimeType = QStringLiteral("audio/mpeg");
    if (ext == QLatin1String("mp3")) {
        // Kept byte for byte; what is not MP3 stays silent, as in the engine.
        if (LooksLikeMp3(bytes))
            sound.Bytes = bytes;
    } else if (ext == QLatin1String("mid") || ext == QLatin1String("midi") ||
               ext == QLatin1String("rmi")) {
        const std::vector<qint16> pcm = RenderMidiData(bytes, kMaxRenderedMidiMs, kMidiTailMs);
        // The rendered PCM is interleaved stereo, so the frame count is half the sample count;
        // 88,200 samples make 44,100 frames, one second at this rate.
        sound.Bytes = EncodeMp3(pcm.data(), qint64(pcm.size() / 2), 2, kMidiSampleRate);
    } else {
        sound.Bytes = DecodedToMp3(bytes);
    }
    return sound;
}
