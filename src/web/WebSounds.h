#pragma once

#include <QByteArray>
#include <QString>

// Sounds every browser plays: MIDI is rendered with the synthesizer and
// soundfont of playback, WAV and AU are decoded, and both are encoded as
// MP3; an MP3 stays as it is.

struct WebSound {
    QByteArray Bytes; // empty when the sound cannot be converted (it then stays silent)
    QString MimeType; // "audio/mpeg"
};

// The longest stretch of a MIDI tune that is rendered.
constexpr int kMaxRenderedMidiMs = 5 * 60 * 1000;

// entryName's extension (as in the archive: .mid, .wav, .mp3, .au, any
// letter case) chooses how bytes are read.
WebSound ToWebSound(const QString& entryName, const QByteArray& bytes);

// Interleaved 16-bit samples (1 or 2 channels) as MP3 with an Info frame,
// so that browsers know the duration at once. Empty on failure.
QByteArray EncodeMp3(const qint16* samples, qint64 frames, int channels, int sampleRate);
