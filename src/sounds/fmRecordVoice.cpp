/*
 * A modal window that records a voice message through SoundRecorder, shows the level and the
 * elapsed time, plays the trimmed take back, and saves it with SaveVoiceMessage. Playback runs a
 * QAudioSink over a QBuffer on a member byte copy of the samples. The recorder's Level,
 * DeviceMoved and Stopped signals, a one-second device poll and the buttons all end in KeyState.
 * KeyState derives every control's enabled state from three facts: whether recording is on,
 * whether samples exist, and whether a sink is playing. StopPlaying runs before anything new
 * records, plays or saves, and done() stops both recording and playback however the window closes.
 */
#include "sounds/fmRecordVoice.h"

#include "platform/SoundRecorder.h"
#include "sounds/VoiceMessage.h"
#include "widgets/gWidgets.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used as the title of both the window and its message boxes.
const QString kTitle = QStringLiteral("Zorvane");
// The meter shows the last 60 dB; below that nothing moves it.
constexpr int kMeterRangeDb = 60;

// Truncates to whole seconds and pads only the seconds, e.g. 65,999 ms → "1:05" and 300,000 ms →
// "5:00".
QString MinutesAndSeconds(qint64 ms) {
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmRecordVoice::TfrmRecordVoice(const QString& soundsFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      SoundsFolder(soundsFolder), Recording(std::make_unique<SoundRecorder>(kVoiceLimitMs)) {
    setObjectName(QStringLiteral("frmRecordVoice"));
    setWindowTitle(kTitle);
    CreateLayout();

    connect(Recording.get(), &SoundRecorder::Level, this, [this](double peakDbfs) {
        // Maps peak dBFS onto the 0..60 meter: -12 dBFS → 48, and anything below -60 clamps to 0.
        // int() truncates toward zero, so -12.7 also gives 48.
        pbLevel->setValue(std::clamp(int(peakDbfs) + kMeterRangeDb, 0, kMeterRangeDb));
        // Level reports are what move the time label and the buttons while a take runs.
        ShowTime();
        KeyState();
    });
    // The recorder has switched devices by itself. While recording, FillDevices selects by the
    // recorder's device name, so the list shows the new source.
    connect(Recording.get(), &SoundRecorder::DeviceMoved, this, [this](const QString& name) {
        FillDevices();
        ShowStatus(tr("The input device went away; recording goes on from %1.").arg(name), false);
    });
    // The meter is reset, because no Level report follows a stop. Only Limit and DeviceLost leave
    // a message; any other reason keeps the status as it is.
    connect(Recording.get(), &SoundRecorder::Stopped, this,
            [this](SoundRecorder::StopReason reason) {
                pbLevel->setValue(0);
                ShowTime();
                if (reason == SoundRecorder::StopReason::Limit)
                    ShowStatus(tr("Recording stopped at the 5-minute limit."), false);
                else if (reason == SoundRecorder::StopReason::DeviceLost)
                    ShowStatus(tr("The input device went away and no other is left, "
                                  "so recording stopped. What was recorded can "
                                  "still be played back and saved."),
                               true);
                // The list is frozen while recording, so it is refreshed as soon as the recording
                // ends.
                FillDevices();
                KeyState();
            });

    // Devices come and go while the window is open; the list follows.
    DeviceWatch = new QTimer(this);
    // Skipped while recording, so the combo is not rebuilt under the device in use.
    connect(DeviceWatch, &QTimer::timeout, this, [this] {
        if (!Recording->IsRecording())
            FillDevices();
    });
    DeviceWatch->start(1000);

    // The name is proposed once, when the window opens; later saves and recordings leave the field
    // alone.
    edName->setText(ProposeVoiceMessageName(SoundsFolder, QDateTime::currentDateTime()));
    FillDevices();
    ShowTime();
    KeyState();
}

// Recording is stopped in done(); only the playback objects need stopping here.
TfrmRecordVoice::~TfrmRecordVoice() {
    StopPlaying();
}

void TfrmRecordVoice::CreateLayout() {
    FillBackground(this, Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* header = Strip(this, 25);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 0, 0, 0);
    headerRow->addWidget(StripTitle(header, tr("Record a voice message")));
    headerRow->addStretch();
    layout->addWidget(header);

    auto* body = new QWidget(this);
    auto* form = new QFormLayout(body);
    form->setContentsMargins(10, 10, 10, 6);
    cmbDevice = new QComboBox(body);
    cmbDevice->setObjectName(QStringLiteral("cmbDevice"));
    cmbDevice->setMinimumWidth(260);
    form->addRow(tr("&Input device:"), cmbDevice);

    pbLevel = new QProgressBar(body);
    pbLevel->setObjectName(QStringLiteral("pbLevel"));
    pbLevel->setRange(0, kMeterRangeDb);
    pbLevel->setValue(0);
    pbLevel->setTextVisible(false);
    pbLevel->setFixedHeight(12);
    pbLevel->setAccessibleName(tr("Input level"));
    form->addRow(tr("Level:"), pbLevel);

    auto* controls = new QHBoxLayout;
    btnRecord = new QPushButton(tr("&Record"), body);
    btnStop = new QPushButton(tr("S&top"), body);
    btnPlay = new QPushButton(tr("&Play back"), body);
    lblTime = new QLabel(body);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    // No button is auto-default, so Enter in the name field presses no button.
    for (QPushButton* button : {btnRecord, btnStop, btnPlay}) {
        button->setAutoDefault(false);
        controls->addWidget(button);
    }
    controls->addStretch();
    controls->addWidget(lblTime);
    form->addRow(controls);

    lblLimit = new QLabel(tr("Recording stops by itself after 5 minutes. Silence at "
                             "the start and the end is cut when saving."),
                          body);
    lblLimit->setWordWrap(true);
    form->addRow(lblLimit);

    edName = new QLineEdit(body);
    edName->setObjectName(QStringLiteral("edName"));
    form->addRow(tr("&Name:"), edName);

    lblStatus = new QLabel(body);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    // Plain text, so a device name or error reason is never read as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest message, so the window never has to grow.
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().lineSpacing() * 3);
    form->addRow(lblStatus);
    layout->addWidget(body, 1);

    QWidget* footer = Strip(this, 35);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(6, 6, 6, 6);
    footerRow->addStretch();
    btnSave = new QPushButton(tr("&Save"), footer);
    btnCancel = new QPushButton(tr("Cancel"), footer);
    for (QPushButton* button : {btnSave, btnCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(75, 23);
        footerRow->addWidget(button);
    }
    layout->addWidget(footer);

    connect(btnRecord, &QPushButton::clicked, this, &TfrmRecordVoice::RecordClick);
    connect(btnStop, &QPushButton::clicked, this, &TfrmRecordVoice::StopClick);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmRecordVoice::PlayClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmRecordVoice::SaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmRecordVoice::reject);
    // A device change can make Record available or unavailable.
    connect(cmbDevice, &QComboBox::currentIndexChanged, this, &TfrmRecordVoice::KeyState);
    setMinimumWidth(440);
}

void TfrmRecordVoice::FillDevices() {
    const QVector<InputDevice> devices = ListInputDevices();
    // While recording, the list shows the device recorded from.
    const QByteArray wanted =
        Recording->IsRecording() ? QByteArray() : cmbDevice->currentData().toByteArray();
    const QString recordedName = Recording->DeviceName();
    // Without the blocker, clear() and each addItem would fire currentIndexChanged, and KeyState
    // with it, on every step.
    const QSignalBlocker blocker(cmbDevice);
    cmbDevice->clear();
    for (const InputDevice& device : devices)
        cmbDevice->addItem(device.Name, device.Id);
    int index = cmbDevice->findData(wanted);
    if (Recording->IsRecording())
        index = cmbDevice->findText(recordedName);
    // An id or name that is no longer listed gives -1, which falls back to the first device.
    cmbDevice->setCurrentIndex(std::max(0, index));
    // The missing device is named until one comes; a message about the
    // recording itself is not overwritten.
    const bool none = devices.isEmpty() && !Recording->IsRecording();
    // The property records that the status text is this method's own no-device message. Only that
    // message is cleared when a device reappears, and it is shown only over an empty status.
    const bool namingNone = lblStatus->property("noDevice").toBool();
    if (none && !namingNone && lblStatus->text().isEmpty()) {
        // The message depends on whether SoundServerReachable says the sound server can be
        // reached.
        ShowStatus(SoundServerReachable()
                       ? tr("No microphone or other input device was found. Connect "
                            "one, or switch it on in the system's sound settings.")
                       : tr("Zorvane could not connect to the sound server, so it "
                            "cannot record. Check that sound works on this "
                            "computer, then start Zorvane again."),
                   true);
        lblStatus->setProperty("noDevice", true);
    } else if (!none && namingNone) {
        ShowStatus({}, false);
        lblStatus->setProperty("noDevice", false);
    }
    KeyState();
}

void TfrmRecordVoice::KeyState() {
    const bool recording = Recording->IsRecording();
    // Any samples at all count as a take, even when they are silence from end to end;
    // SaveVoiceMessage rejects that case.
    const bool taken = !Recording->Samples().empty();
    btnRecord->setEnabled(!recording && cmbDevice->count() > 0);
    // Stop serves both recording and playback.
    btnStop->setEnabled(recording || Sink != nullptr);
    btnPlay->setEnabled(!recording && taken);
    // Save stays available during recording, because SaveClick stops the recorder first.
    btnSave->setEnabled(taken);
    cmbDevice->setEnabled(!recording);
}

void TfrmRecordVoice::ShowStatus(const QString& text, bool warning) {
    lblStatus->setText(text);
    // Warnings are dark red; other messages use the palette's ordinary text colour.
    SetTextColour(lblStatus, warning ? QColor(0xb0, 0x00, 0x20) : palette().color(QPalette::Text));
}

void TfrmRecordVoice::ShowTime() {
    lblTime->setText(MinutesAndSeconds(Recording->DurationMs()) + QStringLiteral(" / ") +
                     MinutesAndSeconds(kVoiceLimitMs));
}

void TfrmRecordVoice::RecordClick() {
    // Playback is stopped first, so the recorder and the sink never run together.
    StopPlaying();
    const QByteArray id = cmbDevice->currentData().toByteArray();
    const QString name = cmbDevice->currentText();
    // The status is cleared before Start, so a failed start shows only its own message.
    ShowStatus({}, false);
    if (!Recording->Start(id))
        ShowStatus(tr("The input device %1 could not be opened for recording.").arg(name), true);
    else
        ShowStatus(tr("Recording from %1.").arg(name), false);
    ShowTime();
    KeyState();
}

void TfrmRecordVoice::StopClick() {
    // The status is cleared only when a recording actually ended, so a playback stop keeps the
    // message about the take.
    StopPlaying();
    if (Recording->IsRecording()) {
        Recording->Stop();
        ShowStatus({}, false);
    }
    KeyState();
}

void TfrmRecordVoice::PlayClick() {
    StopPlaying();
    // The samples are read at the recorder's fixed kSampleRate, the same rate SaveClick passes.
    const std::vector<qint16>& samples = Recording->Samples();
    // What Save would keep, so that the cut can be heard.
    SampleRange range = VoicedRange(samples, SoundRecorder::kSampleRate);
    // A take that is silence throughout is played whole, so there is still something to hear.
    if (range.IsEmpty())
        range = {0, samples.size()};
    // The bytes are copied into a member because the QBuffer reads them for as long as playback
    // lasts. The byte count is samples × 2, e.g. 960 samples → 1920 bytes.
    PlayedBytes = QByteArray(reinterpret_cast<const char*>(samples.data() + range.Begin),
                             qsizetype((range.End - range.Begin) * sizeof(qint16)));
    // The format must match the recording, mono Int16 at kSampleRate, or the bytes would play at
    // the wrong pitch or as noise.
    QAudioFormat format;
    format.setSampleRate(SoundRecorder::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    Playing = std::make_unique<QBuffer>(&PlayedBytes);
    Playing->open(QIODevice::ReadOnly);
    Sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    // IdleState follows when the buffer runs dry. Teardown is deferred with a zero timer because
    // resetting the sink inside its own stateChanged emission would destroy the sender mid-signal.
    connect(Sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            QTimer::singleShot(0, this, [this] {
                StopPlaying();
                KeyState();
            });
    });
    Sink->start(Playing.get());
    KeyState();
}

void TfrmRecordVoice::StopPlaying() {
    if (Sink) {
        // Disconnecting first keeps stop()'s own StoppedState from queuing a second teardown.
        Sink->disconnect(this);
        Sink->stop();
    }
    // The sink is released before the buffer it reads from.
    Sink.reset();
    Playing.reset();
}

void TfrmRecordVoice::SaveClick() {
    StopPlaying();
    // Stopping the recorder first fixes the samples that get encoded, and KeyState then greys out
    // the controls during the long call.
    Recording->Stop();
    KeyState();
    // Five minutes take a few seconds to encode.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const VoiceSaveResult result = SaveVoiceMessage(
        Recording->Samples(), SoundRecorder::kSampleRate, SoundsFolder, edName->text());
    QGuiApplication::restoreOverrideCursor();
    // On failure the window stays open with the take, so the user can change the name and save
    // again.
    if (result.FileName.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, kTitle, result.Error, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    // Saved is what SavedSound returns to RecordVoiceMessage.
    Saved = result.FileName;
    accept();
}

void TfrmRecordVoice::done(int result) {
    // Nothing records or plays once the window is gone, whichever way it closes.
    StopPlaying();
    Recording->Stop();
    QDialog::done(result);
}

// The dialog lives on the stack; cancel or close leaves Saved empty.
QString RecordVoiceMessage(const QString& soundsFolder, QWidget* parent) {
    TfrmRecordVoice window(soundsFolder, parent);
    window.exec();
    return window.SavedSound();
}
