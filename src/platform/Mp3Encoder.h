#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

// MP3 through LAME, shared by the web page and the recorded voice messages.

struct Mp3Settings {
    int Channels = 2; // 1 or 2
    int SampleRate = 44100;
    // 0: variable bit rate of VbrQuality (0 best, 9 smallest); else constant,
    // in kbit/s.
    int ConstantKbps = 0;
    float VbrQuality = 6.0f;
    // LAME lowers the rate of small bit rates, and raises or lowers rates
    // MP3 lacks; true keeps SampleRate, which must then be one MP3 has.
    bool KeepSampleRate = false;
};

// An encoder fed in blocks of interleaved 16-bit samples, so that a long
// sound never has to sit whole in memory. The result starts with an Info
// frame, so that players know the duration at once.
class Mp3Encoder {
public:
    explicit Mp3Encoder(const Mp3Settings& settings);
    ~Mp3Encoder();
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    bool IsReady() const;
    bool Add(const qint16* samples, int frames);
    // The whole file; empty when any step failed.
    QByteArray Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> D;
};

// The whole of samples (frames of settings.Channels) as MP3; empty on failure.
QByteArray EncodeMp3(const qint16* samples, qint64 frames, const Mp3Settings& settings);
