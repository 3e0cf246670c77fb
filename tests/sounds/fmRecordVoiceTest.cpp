/*
 * Exercises the voice recording window against a private sound server whose input is a steady
 * tone. The RecordWindow fixture points the app folders at a fresh working folder. Before each
 * test it requires the shared server to be running, resets it, and seeds the Sounds folder with
 * one wave file, so folder listings can be compared before and after. Open creates the window and
 * waits until it is exposed; RecordFor clicks Record and waits until the recorder has captured the
 * requested length. Tests then stop, play, save, cancel or remove inputs, and check the status
 * label, the button states, the folder listing and the decoded MP3 that gets saved.
 */
#include "sounds/fmRecordVoice.h"

#include "PrivateMounts.h"
#include "SoundServer.h"
#include "core/gVars.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "sounds/SoundFixtures.h"
#include "sounds/fmSetSound.h"
#include "support/TestSupport.h"
#include "web/WebSounds.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;
using soundtest::DecodeSoundFile;
using soundtest::DominantHz;
using soundtest::kToneHz;
using soundtest::kToneSource;
using soundtest::PrivateSoundServer;

namespace {

// Upper bound in milliseconds for every eventual wait here, because recording, playback and server
// changes all happen asynchronously.
constexpr int kWaitMs = 30000;

// With ZORVANE_SHOTS set (a folder), the window as the screen shows it.
void Shot(QWidget* window, const char* name) {
    // Screenshots are optional: without the variable the function returns at once, so the tests
    // behave the same either way.
    const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(200); // lets the last change paint
    // Grabs the window as the screen shows it; if that gives a null pixmap, the widget is rendered
    // by itself instead.
    QPixmap pixmap = window->screen()->grabWindow(window->winId());
    if (pixmap.isNull())
        pixmap = window->grab();
    // The file is named after name, so "recording" becomes recording.png in the chosen folder.
    pixmap.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

class RecordWindow : public ::testing::Test {
protected:
    // Done in the constructor so that Sounds() already names this test's library before SetUp
    // runs; Work is a member, so it is constructed before this body and its path is valid here.
    RecordWindow() { appFolders() = AppFolders::FromFolders(Work.Path(), Work.Path()); }
    void SetUp() override {
        // One server serves the whole process; if it is not running, its log is printed and the
        // test stops before touching the window.
        ASSERT_TRUE(Server().IsRunning()) << Server().Log().toStdString();
        // Restores the server's starting sources, so tones that earlier tests added or removed do
        // not carry over.
        ASSERT_TRUE(Server().Reset());
        QDir().mkpath(Sounds());
        // bell.wav is then the only entry, so a Listing() comparison exposes any file the window
        // leaves behind.
        WriteFile(Sounds() + QStringLiteral("bell.wav"), soundtest::MakeWave());
    }

    static PrivateSoundServer& Server() { return PrivateSoundServer::Get(); }
    static QString Sounds() { return appFolders().SoundsFolder; }
    static QStringList Listing() {
        // Hidden entries are included so that a stray temporary file would also break the
        // comparison.
        return QDir(Sounds()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TfrmRecordVoice& Open() {
        // Assigning destroys any earlier window, which lets a loop reopen a fresh one for each
        // case.
        Window = std::make_unique<TfrmRecordVoice>(Sounds());
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        return *Window;
    }
    static void Click(QPushButton* button) {
        // Asserting first makes a disabled button fail the test with its caption, instead of a
        // click that silently does nothing.
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Records until at least ms are in.
    static void RecordFor(TfrmRecordVoice& window, qint64 ms) {
        Click(window.btnRecord);
        ASSERT_TRUE(window.Recorder().IsRecording()) << window.lblStatus->text().toStdString();
        // DurationMs grows as audio arrives from the server; this polls until it reaches ms or
        // kWaitMs runs out.
        ASSERT_EVENTUALLY(window.Recorder().DurationMs() >= ms, kWaitMs);
    }

    TestHome Home;
    WorkingFolder Work;
    // Owns the window made by Open until the next Open or the end of the test.
    std::unique_ptr<TfrmRecordVoice> Window;
};

// The library dialog opens the record window modally, so its steps run inside the handler given to
// AnswerNextModal, and the checks after the click run only once that window has closed.
TEST_F(RecordWindow, RecordsThroughTheLibraryDialogAndSelectsTheMessage) {
    auto log = std::make_shared<QStringList>();
    TfrmSetSound dialog(QString(), std::make_unique<soundtest::RecordingPlayer>(log));
    dialog.show();
    ASSERT_EVENTUALLY(dialog.IsActivated(), kWaitMs);
    EXPECT_EQ(dialog.btnRecord->text(), QStringLiteral("Record..."));

    qint64 recordedMs = 0;
    QString proposed;
    bool answered = false;
    // Everything in this handler runs while the record window's own event loop is blocking the
    // click below.
    AnswerNextModal([&](QWidget* modal) {
        auto* window = qobject_cast<TfrmRecordVoice*>(modal);
        ASSERT_NE(window, nullptr);
        answered = true;
        proposed = window->edName->text();
        EXPECT_EQ(window->cmbDevice->currentText(), PrivateSoundServer::ToneName(kToneHz));
        EXPECT_TRUE(window->lblLimit->text().contains(QStringLiteral("5 minutes")));
        EXPECT_FALSE(window->btnSave->isEnabled()) << "nothing recorded yet";
        RecordFor(*window, 2000);
        EXPECT_GT(window->pbLevel->value(), 40) << "the meter shows the tone's -6 dBFS";
        EXPECT_FALSE(window->btnRecord->isEnabled());
        Shot(window, "recording");
        Click(window->btnStop);
        // Taken after Stop, so the saved file's length can be compared with exactly what was
        // captured.
        recordedMs = window->Recorder().DurationMs();
        // Play back reaches the server's output; Stop ends it.
        Click(window->btnPlay);
        EXPECT_TRUE(window->btnStop->isEnabled());
        // A sink input listed on the server shows that the playback stream really reached it.
        EXPECT_EVENTUALLY(!Server()
                               .Pactl({QStringLiteral("list"), QStringLiteral("short"),
                                       QStringLiteral("sink-inputs")})
                               .isEmpty(),
                          kWaitMs);
        Click(window->btnStop);
        EXPECT_FALSE(window->btnStop->isEnabled());
        EXPECT_TRUE(window->btnPlay->isEnabled());
        // Selecting all first makes the typed text replace the proposed default name rather than
        // extend it.
        window->edName->selectAll();
        QTest::keyClicks(window->edName, QStringLiteral("Hello Anna"));
        Shot(window, "recorded");
        Click(window->btnSave);
    });
    QTest::mouseClick(dialog.btnRecord, Qt::LeftButton);
    // Proves the modal handler ran at all; without this, the checks inside it could have been
    // skipped unnoticed.
    ASSERT_TRUE(answered);
    // Only the fixed start of the proposed default name is checked.
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Voice message 20"))) << proposed.toStdString();

    // Selected in the list, as an import would.
    EXPECT_EQ(dialog.SelectedSound(), QStringLiteral("Hello Anna.mp3"));
    const QString path = Sounds() + QStringLiteral("Hello Anna.mp3");
    const soundtest::DecodedSound mp3 = DecodeSoundFile(path);
    ASSERT_TRUE(mp3.Ok);
    // The saved file keeps the recorder's sample rate and is mono.
    EXPECT_EQ(mp3.SampleRate, SoundRecorder::kSampleRate);
    EXPECT_EQ(mp3.Channels, 1);
    // The tone never stops, so nothing is cut.
    EXPECT_NEAR(mp3.Seconds(), recordedMs / 1000.0, 0.06);
    // Analyses one second of samples (count SampleRate) starting half a second in (offset
    // SampleRate/2), away from the very start of the file.
    EXPECT_EQ(
        DominantHz(mp3.Samples.data() + mp3.SampleRate / 2, size_t(mp3.SampleRate), mp3.SampleRate),
        kToneHz);

    // Preview plays the file itself; the program's own player, which the
    // engine plays with too, can.
    log->clear();
    dialog.ActPlay->trigger();
    // The dialog's player log starts each play with Stop and Close, so the third entry is the Open
    // of the saved file.
    EXPECT_EQ(log->value(2), QStringLiteral("Open ") + path);
    SoundPlayer player;
    QSignalSpy loaded(&player, &SoundPlayer::Loaded);
    ASSERT_TRUE(player.Open(path));
    ASSERT_EVENTUALLY(loaded.count() > 0, kWaitMs);
    // Allows 100 ms between the player's reported length and the recorded length.
    EXPECT_NEAR(player.DurationMs(), recordedMs, 100);
    // The web page carries an MP3 as it is.
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(ToWebSound(QStringLiteral("s1.mp3"), bytes).Bytes, bytes);
}

// The first pass leaves through the Cancel button and the second by closing the window; neither
// may save anything.
TEST_F(RecordWindow, CancelAndClosingLeaveNothingBehind) {
    const QStringList before = Listing();
    for (const bool cancel : {true, false}) {
        TfrmRecordVoice& window = Open();
        RecordFor(window, 1000);
        if (cancel)
            Click(window.btnCancel);
        else
            window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.Recorder().IsRecording());
        EXPECT_TRUE(window.SavedSound().isEmpty());
        // The folder still holds only what SetUp put there, so nothing of the take was written.
        EXPECT_EQ(Listing(), before);
    }
}

TEST_F(RecordWindow, WithoutInputItSaysSoUntilOneComes) {
    // With every source removed and the device list confirmed empty, the window opens with no
    // input at all.
    Server().RemoveAllSources();
    ASSERT_EVENTUALLY(ListInputDevices().isEmpty(), kWaitMs);
    TfrmRecordVoice& window = Open();
    EXPECT_TRUE(window.lblStatus->text().startsWith(QStringLiteral("No microphone")))
        << window.lblStatus->text().toStdString();
    EXPECT_FALSE(window.btnRecord->isEnabled());
    EXPECT_FALSE(window.btnSave->isEnabled());
    Shot(&window, "no-input");

    // A source added while the window is open must be picked up without reopening it, which
    // enables Record and clears the status.
    ASSERT_TRUE(Server().AddTone(kToneSource, kToneHz));
    ASSERT_EVENTUALLY(window.btnRecord->isEnabled(), kWaitMs);
    EXPECT_EQ(window.cmbDevice->currentText(), PrivateSoundServer::ToneName(kToneHz));
    EXPECT_TRUE(window.lblStatus->text().isEmpty());
    Click(window.btnCancel);
    // Cancelling still leaves only the seeded file.
    EXPECT_EQ(Listing(), QStringList{QStringLiteral("bell.wav")});
}

TEST_F(RecordWindow, InputRemovedWhileRecording) {
    struct Case {
        bool OtherLeft;
        QString Says;
    };
    // With a second tone, recording continues on it; without one, recording stops. Either way the
    // status must say which.
    const Case cases[] = {
        {true, QStringLiteral("recording goes on from ") + PrivateSoundServer::ToneName(1000)},
        {false, QStringLiteral("no other is left")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.OtherLeft);
        ASSERT_TRUE(Server().Reset());
        if (c.OtherLeft) {
            ASSERT_TRUE(Server().AddTone(QStringLiteral("high"), 1000));
            // Waits until both tones are listed, so the window sees the second one before
            // recording starts.
            ASSERT_EVENTUALLY(ListInputDevices().size() == 2, kWaitMs);
        }
        TfrmRecordVoice& window = Open();
        RecordFor(window, 1000);
        ASSERT_TRUE(Server().RemoveSource(kToneSource));
        ASSERT_EVENTUALLY(window.lblStatus->text().contains(c.Says), kWaitMs);
        const QString name = QStringLiteral("Kept %1").arg(c.OtherLeft);
        if (c.OtherLeft) {
            EXPECT_TRUE(window.Recorder().IsRecording());
            EXPECT_EQ(window.cmbDevice->currentText(), PrivateSoundServer::ToneName(1000));
            // A duration that keeps growing after the removal shows that recording really goes on
            // from the remaining source.
            const qint64 at = window.Recorder().DurationMs();
            ASSERT_EVENTUALLY(window.Recorder().DurationMs() > at, kWaitMs);
        } else {
            EXPECT_FALSE(window.Recorder().IsRecording());
        }
        Shot(&window, c.OtherLeft ? "input-moved" : "input-lost");
        // In the case where recording already stopped on its own, Stop is not clicked, because
        // Click would fail on a disabled button.
        if (window.Recorder().IsRecording())
            Click(window.btnStop);
        const qint64 recordedMs = window.Recorder().DurationMs();
        // What was recorded can be saved.
        window.edName->setText(name);
        Click(window.btnSave);
        EXPECT_EQ(window.SavedSound(), name + QStringLiteral(".mp3"));
        // Allows 0.1 s between the decoded length and the duration at Stop, covering both cases.
        EXPECT_NEAR(DecodeSoundFile(Sounds() + window.SavedSound()).Seconds(), recordedMs / 1000.0,
                    0.1);
    }
}

TEST_F(RecordWindow, ReadOnlyLibrarySaysWhyAndKeepsTheTake) {
    QString why;
    // Read-only mounts need privileges that are not always available, so the test is skipped and
    // the reason is printed.
    if (!PrivateMountsAvailable(&why))
        GTEST_SKIP() << why.toStdString();
    TfrmRecordVoice& window = Open();
    RecordFor(window, 1000);
    Click(window.btnStop);
    const QStringList before = Listing();
    {
        // The mount lasts only for this block, so the second Save below goes to a writable folder
        // again.
        const ScopedMount readOnly = ScopedMount::ReadOnly(Sounds());
        ASSERT_TRUE(readOnly.IsMounted());
        QString seen;
        // Answers the error box with OK and captures its text, so the system's reason can be
        // checked.
        AnswerNextMessageBox(QStringLiteral("OK"), &seen);
        Click(window.btnSave);
        EXPECT_TRUE(seen.contains(QStringLiteral("Read-only file system"))) << seen.toStdString();
        EXPECT_TRUE(window.isVisible()) << "the take is not lost";
        EXPECT_TRUE(window.SavedSound().isEmpty());
        EXPECT_EQ(Listing(), before);
    }
    // Once the folder takes files again, the same take is saved.
    Click(window.btnSave);
    EXPECT_FALSE(window.SavedSound().isEmpty());
}

} // namespace
