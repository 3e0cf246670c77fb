#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// Recording from an input device of the sound server: mono 16-bit samples
// kept in memory, a level for the meter, and the device followed when the
// server moves the recording elsewhere.

struct InputDevice {
    QByteArray Id;
    QString Name;
};

// The inputs the sound server offers, its default first; empty when there is
// none or no server could be reached.
QVector<InputDevice> ListInputDevices();

// Whether a sound server accepts a connection at all (within timeoutMs), so
// that an empty device list can be told apart from a refused connection.
bool SoundServerReachable(int timeoutMs = 2000);

// The peak of samples in dB below full scale; kSilentDbfs for none or zeros.
constexpr double kSilentDbfs = -96.0;
double PeakDbfs(const qint16* samples, size_t count);

class QAudioSource;
class QIODevice;
class QTimer;

class SoundRecorder : public QObject {
    Q_OBJECT
public:
    // 48 kHz is what most inputs run at, so the server need not resample,
    // and one of MP3's rates.
    static constexpr int kSampleRate = 48000;

    enum class StopReason { Asked, Limit, DeviceLost };
    Q_ENUM(StopReason)

    explicit SoundRecorder(qint64 limitMs, QObject* parent = nullptr);
    ~SoundRecorder() override;

    // Drops what was recorded and starts on the device; false when it cannot
    // be opened.
    bool Start(const QByteArray& deviceId);
    void Stop();

    bool IsRecording() const { return Source != nullptr; }
    const std::vector<qint16>& Samples() const { return Recorded; }
    qint64 DurationMs() const { return qint64(Recorded.size()) * 1000 / kSampleRate; }
    // The device recorded from now: another one after a move.
    QString DeviceName() const { return Device.Name; }

signals:
    // Samples arrived; peakDbfs is their peak.
    void Level(double peakDbfs);
    // The server moved the recording to the device named.
    void DeviceMoved(const QString& name);
    void Stopped(StopReason reason);

private:
    void ReadAvailable();
    void CheckDevice();
    void StopFor(StopReason reason);

    qint64 LimitFrames;
    InputDevice Device;
    std::unique_ptr<QAudioSource> Source;
    QIODevice* Input = nullptr; // owned by Source
    QTimer* DeviceWatch = nullptr;
    std::vector<qint16> Recorded;
};
