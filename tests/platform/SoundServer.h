#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Test fixtures for recording: a sound server of the test's own whose
// inputs play known tones, and an MP3 decoder independent of the encoder.

namespace soundtest {

// The input every recording test starts from: the server's default source,
// a sine at kToneHz.
constexpr int kToneHz = 440;
const QString kToneSource = QStringLiteral("tone");

// A PulseAudio of this test process alone: its socket, home and runtime
// folder in a temporary folder, a null sink, and sine sources as inputs.
// PULSE_SERVER points there for the whole process, since Qt connects to a
// sound server once per process. Started before the first test, ended
// after the last.
class PrivateSoundServer {
public:
    static PrivateSoundServer& Get();

    bool IsRunning() const;
    // pactl against this server; the output, or empty with ok false.
    QString Pactl(const QStringList& arguments, bool* ok = nullptr) const;
    // Adds a sine source (at the server's default rate unless given).
    bool AddTone(const QString& name, int hz);
    bool RemoveSource(const QString& name);
    void RemoveAllSources();
    bool SetDefaultSource(const QString& name);
    // Back to the one tone as default, and waits until Qt sees it so.
    bool Reset();
    QString Log() const;
    // The description Qt shows for a tone source.
    static QString ToneName(int hz) { return QStringLiteral("Sine source at %1 Hz").arg(hz); }

    struct Impl;

private:
    PrivateSoundServer() = default;
};

struct DecodedSound {
    bool Ok = false;
    int SampleRate = 0;
    int Channels = 0;
    std::vector<qint16> Samples; // the first channel
    double Seconds() const { return SampleRate ? double(Samples.size()) / SampleRate : 0; }
};

// Decodes a sound file (MP3 through libsndfile's mpg123).
DecodedSound DecodeSoundFile(const QString& path);

// The strongest frequency of samples between 50 Hz and 4 kHz, in 10 Hz steps.
int DominantHz(const qint16* samples, size_t count, int sampleRate);

} // namespace soundtest
