/*
 * Reads a sound file through libsndfile into 16-bit samples and finds the strongest tone in a
 * block of samples. Tests use these to check what a recording holds.
 */
#include "SoundServer.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace soundtest {

DecodedSound DecodeSoundFile(const QString& path) {
    DecodedSound decoded;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return decoded;
    // The buffer holds 4096 interleaved frames; each read fills up to that many frames.
    std::vector<qint16> frame(size_t(std::max(1, info.channels)) * 4096);
    for (;;) {
        const sf_count_t got = sf_readf_short(file, frame.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i)
            decoded.Samples.push_back(frame[size_t(i) * size_t(info.channels)]);
    }
    sf_close(file);
    decoded.Ok = true;
    decoded.SampleRate = info.samplerate;
    decoded.Channels = info.channels;
    return decoded;
}

int DominantHz(const qint16* samples, size_t count, int sampleRate) {
    constexpr double kPi = 3.14159265358979323846;
    int best = 0;
    double bestPower = -1;
    // It tries 396 candidate frequencies in 10 Hz steps and keeps the first one with the highest
    // power. With count 0 every power is 0, so the result is 50.
    for (int hz = 50; hz <= 4000; hz += 10) {
        // Goertzel: the power of one frequency.
        const double coefficient = 2 * std::cos(2 * kPi * hz / sampleRate);
        double s1 = 0;
        double s2 = 0;
        for (size_t i = 0; i < count; ++i) {
            const double s0 = samples[i] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

} // namespace soundtest
