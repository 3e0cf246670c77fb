/*
 * Wraps LAME to turn 16-bit PCM into MP3 bytes. The constructor checks and applies the settings,
 * Add encodes interleaved chunks into a growing buffer, and Finish flushes LAME and writes the
 * Info frame over the first frame. EncodeMp3 drives the whole sequence in chunks of 65536 frames.
 * Invalid settings or an encoding error leave the encoder not ready, after which Add returns false
 * and Finish returns an empty array.
 */
#include "platform/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstring>
#include <vector>

namespace {

struct LameDeleter {
    // Frees the LAME state when the owning pointer goes away.
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

} // namespace

struct Mp3Encoder::Impl {
    int Channels = 0;
    Lame Flags;
    bool Ready = false;
    QByteArray Out;
};

Mp3Encoder::Mp3Encoder(const Mp3Settings& settings) : D(std::make_unique<Impl>()) {
    D->Channels = settings.Channels;
    D->Flags.reset(lame_init());
    lame_global_flags* flags = D->Flags.get();
    // Rejected settings leave Ready false; the LAME state is still freed by the deleter.
    if (!flags || settings.Channels < 1 || settings.Channels > 2 || settings.SampleRate <= 0)
        return;
    lame_set_in_samplerate(flags, settings.SampleRate);
    // Without KeepSampleRate, LAME chooses the output rate itself.
    if (settings.KeepSampleRate)
        lame_set_out_samplerate(flags, settings.SampleRate);
    lame_set_num_channels(flags, settings.Channels);
    lame_set_mode(flags, settings.Channels == 1 ? MONO : JOINT_STEREO);
    // A ConstantKbps of 0 or less selects variable bit rate at VbrQuality.
    if (settings.ConstantKbps > 0) {
        lame_set_VBR(flags, vbr_off);
        lame_set_brate(flags, settings.ConstantKbps);
    } else {
        lame_set_VBR(flags, vbr_default);
        lame_set_VBR_quality(flags, settings.VbrQuality);
    }
    lame_set_quality(flags, 5);
    // LAME writes a placeholder frame first, which Finish overwrites.
    lame_set_bWriteVbrTag(flags, 1);
    D->Ready = lame_init_params(flags) >= 0;
}

Mp3Encoder::~Mp3Encoder() = default;

bool Mp3Encoder::IsReady() const {
    return D->Ready;
}

bool Mp3Encoder::Add(const qint16* samples, int frames) {
    // Zero or negative frames encode nothing and report the current readiness.
    if (!D->Ready || frames <= 0)
        return D->Ready;
    // One and a quarter bytes per frame plus 7200 is LAME's stated worst case; 65536 frames need
    // 89120 bytes.
    std::vector<unsigned char> buffer(size_t(frames) * 5 / 4 + 7200);
    int written = 0;
    if (D->Channels == 2) {
        written = lame_encode_buffer_interleaved(D->Flags.get(), const_cast<short*>(samples),
                                                 frames, buffer.data(), int(buffer.size()));
    } else {
        // With one channel the same samples are passed as both left and right.
        written = lame_encode_buffer(D->Flags.get(), samples, samples, frames, buffer.data(),
                                     int(buffer.size()));
    }
    if (written < 0) {
        // After an encoding error the encoder stays unusable: later Add and Finish calls fail.
        D->Ready = false;
        return false;
    }
    D->Out.append(reinterpret_cast<const char*>(buffer.data()), written);
    return true;
}

QByteArray Mp3Encoder::Finish() {
    if (!D->Ready)
        return {};
    std::vector<unsigned char> buffer(7200);
    const int written = lame_encode_flush(D->Flags.get(), buffer.data(), int(buffer.size()));
    if (written < 0)
        return {};
    D->Out.append(reinterpret_cast<const char*>(buffer.data()), written);
    // The first frame was kept free for the Info frame, which knows the
    // length only now.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(D->Flags.get(), tag, sizeof tag);
    // The tag is copied only when the output is at least as long, overwriting the placeholder at
    // its start.
    if (tagSize > 0 && tagSize <= size_t(D->Out.size()))
        std::memcpy(D->Out.data(), tag, tagSize);
    return D->Out;
}

QByteArray EncodeMp3(const qint16* samples, qint64 frames, const Mp3Settings& settings) {
    Mp3Encoder encoder(settings);
    if (!encoder.IsReady() || frames <= 0)
        return {};
    constexpr qint64 kFrames = 1 << 16;
    // The samples are interleaved, so a chunk starts at frame times channels; 150000 frames go in
    // as 65536, 65536 and 18928.
    for (qint64 at = 0; at < frames; at += kFrames)
        if (!encoder.Add(samples + at * settings.Channels, int(qMin(kFrames, frames - at))))
            return {};
    return encoder.Finish();
}
