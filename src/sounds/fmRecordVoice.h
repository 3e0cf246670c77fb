#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class QAudioSink;
class QBuffer;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class SoundRecorder;

// How long one voice message may run.
constexpr int kVoiceLimitMs = 5 * 60 * 1000;

// The recording window of the sound library: records from an input device,
// plays the take back, and saves it into the library as an MP3. Nothing is
// written before Save.
class TfrmRecordVoice : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRecordVoice(const QString& soundsFolder, QWidget* parent = nullptr);
    ~TfrmRecordVoice() override;

    // The file name Save wrote, or empty.
    QString SavedSound() const { return Saved; }
    const SoundRecorder& Recorder() const { return *Recording; }

    QComboBox* cmbDevice = nullptr;
    QProgressBar* pbLevel = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblLimit = nullptr;
    QLabel* lblStatus = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnRecord = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void done(int result) override;

private:
    void CreateLayout();
    void FillDevices();
    void KeyState();
    void ShowStatus(const QString& text, bool warning);
    void ShowTime();
    void RecordClick();
    void StopClick();
    void PlayClick();
    void SaveClick();
    void StopPlaying();

    QString SoundsFolder;
    QString Saved;
    std::unique_ptr<SoundRecorder> Recording;
    std::unique_ptr<QAudioSink> Sink;
    std::unique_ptr<QBuffer> Playing;
    QByteArray PlayedBytes;
    QTimer* DeviceWatch = nullptr;
};

// Opens the recording window over parent; the file name saved, or empty.
QString RecordVoiceMessage(const QString& soundsFolder, QWidget* parent);
