/*
 * Records mono 16-bit samples at kSampleRate from a chosen Qt audio input into memory, up to a
 * fixed length. Start opens a QAudioSource in push mode, feeds readyRead into ReadAvailable and
 * polls CheckDevice every 250 ms. ReadAvailable appends what fits, emits Level and schedules a
 * Limit stop once full. StopFor drains what is still buffered and tears everything down, and
 * Source being null afterwards makes further stops silent. ListInputDevices and
 * SoundServerReachable ask Qt and PulseAudio separately.
 */
#include "platform/SoundRecorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The declaration order in SoundServerReachable destroys the context before this loop.
struct MainloopDeleter {
    void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};
struct ContextDeleter {
    // Also runs on a context whose connect failed, because SoundServerReachable returns early in
    // that case.
    void operator()(pa_context* context) const {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};

} // namespace

// The default input comes first, then Qt's other inputs with the default's id skipped, so it
// appears only once.
QVector<InputDevice> ListInputDevices() {
    QVector<InputDevice> devices;
    const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
    if (!preferred.isNull())
        devices.append({preferred.id(), preferred.description()});
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.id() != preferred.id())
            devices.append({device.id(), device.description()});
    return devices;
}

// Uses a throwaway PulseAudio context that never spawns a server, and pumps its own loop until the
// context is ready, fails, or time runs out.
bool SoundServerReachable(int timeoutMs) {
    const std::unique_ptr<pa_mainloop, MainloopDeleter> loop(pa_mainloop_new());
    if (!loop)
        return false;
    const std::unique_ptr<pa_context, ContextDeleter> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Zorvane"));
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        switch (pa_context_get_state(context.get())) {
        case PA_CONTEXT_READY:
            return true;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return false;
        default:
            break;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        // Each round waits at most 100 ms, passed in microseconds: 2000 ms left gives 100000, and
        // 40 ms left gives 40000. Any loop error counts as unreachable.
        if (pa_mainloop_prepare(loop.get(), int(std::min<qint64>(left, 100)) * 1000) < 0 ||
            pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
            return false;
    }
}

// Takes the peak of absolute values in int, so -32768 does not overflow. A peak of 16384 gives
// 20·log10(0.5) ≈ -6.02, and a peak of 1 gives ≈ -90.3, which is still above the floor.
double PeakDbfs(const qint16* samples, size_t count) {
    int peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    if (peak == 0)
        return kSilentDbfs;
    return std::max(kSilentDbfs, 20.0 * std::log10(peak / 32768.0));
}

// The input is mono, so frames equal samples: 30000 ms gives 1440000.
SoundRecorder::SoundRecorder(qint64 limitMs, QObject* parent)
    : QObject(parent), LimitFrames(limitMs * kSampleRate / 1000) {}

// Stops without emitting Stopped.
SoundRecorder::~SoundRecorder() {
    if (Source) {
        // Qt's source reads from its device while it closes; nobody may be
        // listening then.
        QObject::disconnect(Input, nullptr, this, nullptr);
        Source->stop();
    }
}

// The previous recording is stopped, with Stopped emitted, before its samples are cleared. An id
// that is not among the current inputs leaves nothing running.
bool SoundRecorder::Start(const QByteArray& deviceId) {
    Stop();
    Recorded.clear();
    QAudioDevice chosen;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.id() == deviceId)
            chosen = device;
    if (chosen.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The source is kept only if it starts; on failure it is destroyed on return, so IsRecording
    // stays false.
    auto source = std::make_unique<QAudioSource>(chosen, format);
    QIODevice* input = source->start();
    if (!input || source->error() != QAudio::NoError) {
        source->stop();
        return false;
    }
    Device = {chosen.id(), chosen.description()};
    Source = std::move(source);
    Input = input;
    connect(Input, &QIODevice::readyRead, this, &SoundRecorder::ReadAvailable);
    // Qt 6.4 does not always announce a device that comes or goes; its list
    // is current, so it is looked at.
    DeviceWatch = new QTimer(this);
    connect(DeviceWatch, &QTimer::timeout, this, &SoundRecorder::CheckDevice);
    DeviceWatch->start(250);
    return true;
}

void SoundRecorder::Stop() {
    StopFor(StopReason::Asked);
}

// The Source guard turns a repeated stop into a no-op, so a deferred Limit stop after a manual
// Stop emits nothing.
void SoundRecorder::StopFor(StopReason reason) {
    if (!Source)
        return;
    ReadAvailable();
    QObject::disconnect(Input, nullptr, this, nullptr);
    Source->stop();
    Source.reset();
    Input = nullptr;
    delete DeviceWatch;
    DeviceWatch = nullptr;
    emit Stopped(reason);
}

void SoundRecorder::ReadAvailable() {
    if (!Input)
        return;
    const QByteArray bytes = Input->readAll();
    // An odd trailing byte is dropped with its half sample.
    const size_t count = size_t(bytes.size()) / sizeof(qint16);
    // Room never goes below zero. With a limit of 1000, 990 recorded and 20 arriving, 10 are kept.
    const size_t room = size_t(std::max<qint64>(0, LimitFrames - qint64(Recorded.size())));
    const size_t kept = std::min(count, room);
    if (kept == 0)
        return;
    const size_t at = Recorded.size();
    Recorded.resize(at + kept);
    std::memcpy(Recorded.data() + at, bytes.constData(), kept * sizeof(qint16));
    // The peak covers only the samples just added.
    emit Level(PeakDbfs(Recorded.data() + at, kept));
    // Stopping closes the device whose signal is running; later.
    if (qint64(Recorded.size()) >= LimitFrames)
        QTimer::singleShot(0, this, [this] { StopFor(StopReason::Limit); });
}

// If the current id is still listed, nothing happens. With no inputs left, recording stops.
// Otherwise the first listed input, the default, is taken as the new device; the source itself is
// not reopened.
void SoundRecorder::CheckDevice() {
    const QVector<InputDevice> devices = ListInputDevices();
    for (const InputDevice& device : devices)
        if (device.Id == Device.Id)
            return;
    if (devices.isEmpty()) {
        StopFor(StopReason::DeviceLost);
        return;
    }
    // The server moves a recording whose device went away to its default.
    Device = devices.first();
    emit DeviceMoved(Device.Name);
}
