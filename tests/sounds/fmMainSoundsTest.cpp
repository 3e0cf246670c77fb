/*
 * Drives the main window's three sound slots (Packet, Open effect and Surprise) through the real
 * widgets: the Sound menu, drops onto slot panels, Browse and Clear actions, and keys and
 * double-clicks on the panels. Each test gets a fresh TfrmMain over a working folder, with the
 * sound player factory swapped for a recording player. Boxes answers modal dialogs by polling on a
 * timer and clicking buttons by their text, or hands a sound library dialog to a callback; its
 * Seen list records what appeared. Results are read from builderState(), the panel texts and the
 * Sounds folder on disk.
 */
#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "dialogs/fmMsg.h"
#include "sounds/SoundFixtures.h"
#include "sounds/SoundLibrary.h"
#include "sounds/fmSetSound.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;
using soundtest::MakeMidi;
using soundtest::MakeWave;
using soundtest::RecordingPlayer;

namespace {

// Answers every modal box that opens, in turn, with the next of the given
// button texts, and notes each box's text. A sound library dialog that opens
// is handed to OnLibrary instead, once its list is filled.
class Boxes {
public:
    // The timer also fires inside the nested loop of a modal dialog, so boxes get answered while
    // the code under test waits on them. It stops when Boxes is destroyed.
    explicit Boxes(QStringList answers = {}) : Answers(std::move(answers)) {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start();
    }

    // Drives a sound library dialog when set; when empty, the dialog is cancelled.
    std::function<void(TfrmSetSound*)> OnLibrary;
    // The text of each box in order, or '(library)' for each library dialog.
    QStringList Seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // Busy skips the library dialog while OnLibrary is still working on it; a different box
        // opened from inside it is still answered.
        if (!modal || !modal->isVisible() || modal == Busy)
            return;
        if (auto* library = qobject_cast<TfrmSetSound*>(modal)) {
            // A library that is not yet activated is skipped and tried again on the next tick.
            if (!library->IsActivated())
                return;
            Busy = modal;
            Seen << QStringLiteral("(library)");
            if (OnLibrary)
                OnLibrary(library);
            else
                library->btnCancel->click();
            Busy = nullptr;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            Seen << box->text();
        else if (auto* msg = qobject_cast<TfrmMsg*>(modal))
            Seen << msg->lblMsg->text();
        // Once the given answers run out, 'OK' is the default.
        const QString answer = Answers.isEmpty() ? QStringLiteral("OK") : Answers.takeFirst();
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            // '&' marks an access key in button text, so it is removed before comparing; hidden
            // buttons are ignored.
            if (button->isVisible() && button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        // No visible button matched, so the box is closed rather than left to hang the test.
        modal->close();
    }

    QStringList Answers;
    QTimer Timer;
    QWidget* Busy = nullptr;
};

// Picks name in the sound library and presses Select.
std::function<void(TfrmSetSound*)> Pick(const QString& name) {
    // Rows are matched by the file name stored under kFileNameRole, not by the shown caption. The
    // last matching row wins; with no match, the current row stays and Select is still pressed.
    return [name](TfrmSetSound* library) {
        QListWidget* list = library->ListView1;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(TfrmSetSound::kFileNameRole).toString() == name)
                list->setCurrentRow(row);
        library->btnOk->click();
    };
}

class SoundSlots : public ::testing::Test {
protected:
    SoundSlots() {
        // Each player the window creates records into its own new list, so no sound plays during
        // tests.
        SetSoundPlayerFactory(
            [] { return std::make_unique<RecordingPlayer>(std::make_shared<QStringList>()); });
        Window = std::make_unique<TfrmMain>(Work.Path());
        // gtest's ASSERT macros cannot be used in a constructor, so set-up failures abort the run
        // with qFatal.
        if (!Window->FormCreate())
            qFatal("FormCreate failed");
        Window->show();
        Window->activateWindow();
        // The keyboard and focus tests need the window to be the active one.
        if (!QTest::qWaitForWindowActive(Window.get()))
            qFatal("the window did not become active");
    }
    ~SoundSlots() override {
        // The window is destroyed before the factory is reset, so it never outlives the factory it
        // was built with.
        Window.reset();
        SetSoundPlayerFactory({});
    }

    QString Sounds() const { return appFolders().SoundsFolder; }
    QString AddSound(const QString& name, const QByteArray& bytes = MakeMidi()) {
        return WriteFile(Sounds() + name, bytes);
    }
    // Files outside the library, under the test home, to drop in; the default bytes are WAV
    // whatever the name says.
    QString Outside(const QString& name, const QByteArray& bytes = MakeWave()) {
        return WriteFile(Home.Path() + QStringLiteral("/incoming/") + name, bytes);
    }

    // Sends a drag-enter, then a drop at the panel's center, the order a real drag takes.
    void Drop(TSoundPanel* panel, const QStringList& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
        const QPoint at(panel->width() / 2, panel->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        // The panel must accept the enter or it would get no drop; failing this ASSERT leaves only
        // Drop, and the test goes on.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
    }

    TestHome Home;
    WorkingFolder Work;
    std::unique_ptr<TfrmMain> Window;
};

} // namespace

TEST_F(SoundSlots, TheSoundMenu) {
    QStringList items;
    for (QAction* action : Window->mnuSound->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : WithoutAccessKey(action->text()));
    EXPECT_EQ(
        items,
        (QStringList{QStringLiteral("Browse Packet Sound"), QStringLiteral("Browse Open Effect"),
                     QStringLiteral("Browse Surprise Sound"), QStringLiteral("-"),
                     QStringLiteral("Clear Packet Sound"), QStringLiteral("Clear Open Effect"),
                     QStringLiteral("Clear Surprise Sound")}));
    // Browse Packet Sound is the menu's default action.
    EXPECT_EQ(Window->mnuSound->defaultAction(), Window->ActBrowsePacketSound);
}

TEST_F(SoundSlots, OnlyTheFirstDroppedFileCounts) {
    // Only b.mid gets real MIDI bytes; the rest carry WAV bytes even as .mp3 and .au, which is
    // harmless because only the first file is used.
    const QStringList four{Outside(QStringLiteral("a.wav")),
                           Outside(QStringLiteral("b.mid"), MakeMidi()),
                           Outside(QStringLiteral("c.mp3")), Outside(QStringLiteral("d.au"))};
    Boxes boxes;
    Drop(Window->pnlPacketSound, four);
    // Only a.wav is entered and copied; the panel shows its caption without the extension.
    EXPECT_EQ(builderState().PacketSound, QStringLiteral("a.wav"));
    EXPECT_EQ(Window->pnlPacketSound->text(), QStringLiteral("a"));
    EXPECT_EQ(QDir(Sounds()).entryList(QDir::Files), QStringList{QStringLiteral("a.wav")});

    // A first file of another type makes the whole drop do nothing.
    Drop(Window->pnlSurpriseSound, {Outside(QStringLiteral("song.ogg")), four[1]});
    // With song.ogg first nothing is entered, and b.mid, though valid, is not copied.
    EXPECT_TRUE(builderState().SurpriseSound.isEmpty());
    EXPECT_EQ(QDir(Sounds()).entryList(QDir::Files), QStringList{QStringLiteral("a.wav")});
}

TEST_F(SoundSlots, DropFiltersByExtensionWithoutAWord) {
    struct Case {
        const char* file;
        bool accepted;
    };
    const Case cases[] = {{"song.MID", true},
                          {"song.ogg", false},
                          {"song.midi", false},
                          {"song", false},
                          {"tone.Au", true}};
    for (const Case& c : cases) {
        // The state is reset per row with Built true, so the row can see whether entering a sound
        // invalidated the build.
        builderState() = BuilderState{};
        builderState().Built = true;
        Window->pnlOpenEffectSound->clear();
        Boxes boxes;
        Drop(Window->pnlOpenEffectSound, {Outside(QString::fromUtf8(c.file), MakeMidi())});
        const QString expected = c.accepted ? QString::fromUtf8(c.file) : QString();
        EXPECT_EQ(builderState().OpenEffectSound, expected) << c.file;
        EXPECT_EQ(QFileInfo::exists(Sounds() + QString::fromUtf8(c.file)), c.accepted) << c.file;
        // Built turns false exactly when a sound was entered.
        EXPECT_EQ(builderState().Built, !c.accepted) << c.file;
        EXPECT_EQ(Window->pnlOpenEffectSound->text(),
                  c.accepted ? QFileInfo(expected).completeBaseName() : QString())
            << c.file;
        // Gives the Boxes timer time to poll for any box the drop showed.
        QTest::qWait(30);
        // Only the AU asks for anything: its type notice.
        EXPECT_EQ(boxes.Seen.size(), QString::fromUtf8(c.file).endsWith(QLatin1String(".Au")))
            << c.file;
    }
}

TEST_F(SoundSlots, AnExistingNameAnsweredNoTakesTheLibrarySound) {
    AddSound(QStringLiteral("song.mid"), "library");
    const QString dropped = Outside(QStringLiteral("song.mid"), "dropped");
    {
        // Each Boxes lives in its own block, so its timer stops before the next drop.
        Boxes boxes({QStringLiteral("No")});
        Drop(Window->pnlSurpriseSound, {dropped});
        EXPECT_EQ(boxes.Seen, QStringList{QStringLiteral("The sound you try to import is already "
                                                         "in the sound list!\nWould you like to "
                                                         "overwrite it?")});
    }
    // 'No' keeps the library's own file, yet the slot still takes the sound.
    EXPECT_EQ(builderState().SurpriseSound, QStringLiteral("song.mid"));
    EXPECT_EQ(Window->pnlSurpriseSound->text(), QStringLiteral("song"));
    EXPECT_EQ(ReadFile(Sounds() + QStringLiteral("song.mid")), QByteArray("library"));
    {
        Boxes boxes({QStringLiteral("Yes")});
        Drop(Window->pnlSurpriseSound, {dropped});
    }
    EXPECT_EQ(ReadFile(Sounds() + QStringLiteral("song.mid")), QByteArray("dropped"));
}

TEST_F(SoundSlots, AnMp3DropShowsItsNoticeEveryTimeUnlessSilenced) {
    const QString dropped = Outside(QStringLiteral("tune.mp3"));
    const QString notice = QStringLiteral(
        "Choosing an Mp3 file type sound can increase the Surprise file size\nand may it not play "
        "on all computers.\n\nIs recommended to use MID file type sounds.");
    {
        // No file of that name exists yet, so the only box is the MP3 notice.
        Boxes boxes;
        Drop(Window->pnlPacketSound, {dropped});
        QTest::qWait(30);
        EXPECT_EQ(boxes.Seen.size(), 1);
        EXPECT_EQ(boxes.Seen.value(0).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  notice);
    }
    // Built is set so the next drop can show whether it invalidates the build.
    builderState().Built = true;
    {
        // Again into the slot that holds it: the name exists now, so the
        // question comes first; the notice follows, the build stays valid.
        Boxes boxes({QStringLiteral("No"), QStringLiteral("OK")});
        Drop(Window->pnlPacketSound, {dropped});
        QTest::qWait(30);
        ASSERT_EQ(boxes.Seen.size(), 2);
        EXPECT_EQ(boxes.Seen[1].replace(QStringLiteral("\r\n"), QStringLiteral("\n")), notice);
    }
    // Declining to replace a file the slot already holds leaves the slot as it was, so Built stays
    // true.
    EXPECT_TRUE(builderState().Built);
    // The flag named in the notice, set to 'T' under kFlagsKey, silences it.
    WriteSetting(kFlagsKey, QStringLiteral("MsgMp3TypeUsingFiles"), QStringLiteral("T"));
    {
        Boxes boxes({QStringLiteral("No")});
        Drop(Window->pnlPacketSound, {dropped});
        QTest::qWait(30);
        EXPECT_EQ(boxes.Seen.size(), 1); // the question only
    }
    EXPECT_EQ(builderState().PacketSound, QStringLiteral("tune.mp3"));
}

TEST_F(SoundSlots, AFailedCopyKeepsTheSlot) {
    builderState().PacketSound = QStringLiteral("old.mid");
    builderState().Built = true;
    // A plain file put where Sounds should be means the library folder cannot be made, so the copy
    // fails.
    QDir(Sounds()).removeRecursively();
    WriteFile(Work.Path() + QStringLiteral("Sounds"), "a file where the library should be");
    Boxes boxes;
    Drop(Window->pnlPacketSound, {Outside(QStringLiteral("new.mid"), MakeMidi())});
    QTest::qWait(30);
    EXPECT_EQ(builderState().PacketSound, QStringLiteral("old.mid"));
    EXPECT_TRUE(builderState().Built);
    // A failed copy shows no box, and the slot and Built keep their values.
    EXPECT_TRUE(boxes.Seen.isEmpty());
}

TEST_F(SoundSlots, BrowseEntersTheChosenSoundAndInvalidatesOnlyOnChange) {
    AddSound(QStringLiteral("bell.mid"));
    AddSound(QStringLiteral("gong.mid"));
    struct Case {
        const char* pick; // empty: cancel the dialog
        const char* slot;
        bool built;
    };
    const Case cases[] = {
        {"bell.mid", "bell.mid", false}, // a first choice
        {"bell.mid", "bell.mid", true},  // the same again
        {"", "bell.mid", true},          // cancelled
        {"gong.mid", "gong.mid", false}, // another
    };
    for (const Case& c : cases) {
        builderState().Built = true;
        Boxes boxes;
        QString passedIn;
        const QString pick = QString::fromUtf8(c.pick);
        // Records which sound the library opened on, then picks or cancels.
        boxes.OnLibrary = [&passedIn, pick](TfrmSetSound* library) {
            passedIn = library->SelectedSound();
            if (pick.isEmpty())
                library->btnCancel->click();
            else
                Pick(pick)(library);
        };
        const QString before = builderState().OpenEffectSound;
        Window->ActBrowseOpenEffect->trigger();
        EXPECT_EQ(boxes.Seen, QStringList{QStringLiteral("(library)")}) << c.pick;
        // An empty slot opens the library on bell.mid, the first sound in this folder; otherwise
        // the library opens on the slot's current sound.
        EXPECT_EQ(passedIn, before.isEmpty() ? QStringLiteral("bell.mid") : before) << c.pick;
        EXPECT_EQ(builderState().OpenEffectSound, QString::fromUtf8(c.slot)) << c.pick;
        EXPECT_EQ(Window->pnlOpenEffectSound->text(), SoundCaption(QString::fromUtf8(c.slot)))
            << c.pick;
        // Built turns false only when the pick changes the slot; the same pick again or a cancel
        // keeps it.
        EXPECT_EQ(builderState().Built, c.built) << c.pick;
    }
    EXPECT_TRUE(builderState().PacketSound.isEmpty());
    EXPECT_TRUE(builderState().SurpriseSound.isEmpty());
}

TEST_F(SoundSlots, ClearEmptiesTheSlotAndLeavesAnEmptyOneAlone) {
    AddSound(QStringLiteral("bell.mid"));
    builderState().Built = true;
    // Clearing an empty slot changes nothing and keeps Built true.
    Window->ActClearPacketSound->trigger();
    EXPECT_TRUE(builderState().Built);

    {
        Boxes boxes;
        boxes.OnLibrary = Pick(QStringLiteral("bell.mid"));
        Window->ActBrowsePacketSound->trigger();
    }
    builderState().Built = true;
    // btn8 clears the packet slot, which now holds bell.mid, so Built turns false.
    Window->btn8->click();
    EXPECT_TRUE(builderState().PacketSound.isEmpty());
    EXPECT_TRUE(Window->pnlPacketSound->text().isEmpty());
    EXPECT_FALSE(builderState().Built);
}

TEST_F(SoundSlots, ASoundWithoutCaptionCanStillBeCleared) {
    Boxes boxes;
    // '.mid' has an empty caption, so the panel stays blank while the slot holds the sound.
    Drop(Window->pnlSurpriseSound, {Outside(QStringLiteral(".mid"), MakeMidi())});
    ASSERT_EQ(builderState().SurpriseSound, QStringLiteral(".mid"));
    EXPECT_TRUE(Window->pnlSurpriseSound->text().isEmpty());
    Window->ActClearSurpriseSound->trigger();
    EXPECT_TRUE(builderState().SurpriseSound.isEmpty());
}

TEST_F(SoundSlots, TheKeyboardFollowsTheSlotLastUsedWithTheMouse) {
    AddSound(QStringLiteral("bell.mid"));
    struct Case {
        const char* click; // what the mouse was last used on
        Qt::Key key;
        const char* cleared; // the slot the key cleared, if any
        bool browsed;        // whether a sound library opened
    };
    // Delete and Backspace clear the slot last clicked. Clicking a browse button (btn9, btn11)
    // opens the library, which Boxes cancels, and the keys then act on that button's slot. Insert,
    // Space and Return on a panel browse instead of clearing.
    const Case cases[] = {
        {"pnlOpenEffectSound", Qt::Key_Delete, "OpenEffect", false},
        {"pnlPacketSound", Qt::Key_Backspace, "Packet", false},
        {"btn11", Qt::Key_Delete, "Surprise", true},     // the surprise slot's browse button
        {"btn9", Qt::Key_Backspace, "OpenEffect", true}, // the open effect's
        {"pnlSurpriseSound", Qt::Key_Insert, "", true},
        {"pnlPacketSound", Qt::Key_Space, "", true},
        {"pnlOpenEffectSound", Qt::Key_Return, "", true},
    };
    const QMap<QString, QWidget*> widgets{
        {QStringLiteral("pnlPacketSound"), Window->pnlPacketSound},
        {QStringLiteral("pnlOpenEffectSound"), Window->pnlOpenEffectSound},
        {QStringLiteral("pnlSurpriseSound"), Window->pnlSurpriseSound},
        {QStringLiteral("btn9"), Window->btn9},
        {QStringLiteral("btn11"), Window->btn11}};
    for (const Case& c : cases) {
        BuilderState& state = builderState();
        // All three slots hold a sound, so the cleared one shows as the only empty slot.
        state.PacketSound = state.OpenEffectSound = state.SurpriseSound = QStringLiteral("x.mid");
        Window->edtPassword->setFocus(); // away from every slot
        Boxes boxes;
        QTest::mouseClick(widgets.value(QString::fromUtf8(c.click)), Qt::LeftButton);
        // After a library has come and gone, the window is active again, as
        // the desktop makes it.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get())) << c.click;
        // Waits until focus has moved off the password edit to the widget the click chose.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return QApplication::focusWidget() &&
                   QApplication::focusWidget() != Window->edtPassword;
        })) << c.click;
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << c.click;
        // The key goes to whatever now has focus, so the row tests where the click left focus.
        QTest::keyClick(focused, c.key);
        QTest::qWait(30);
        const QString cleared = QString::fromUtf8(c.cleared);
        EXPECT_EQ(state.PacketSound.isEmpty(), cleared == QLatin1String("Packet")) << c.click;
        EXPECT_EQ(state.OpenEffectSound.isEmpty(), cleared == QLatin1String("OpenEffect"))
            << c.click;
        EXPECT_EQ(state.SurpriseSound.isEmpty(), cleared == QLatin1String("Surprise")) << c.click;
        // Only rows that open a library see one dialog; the clearing keys show none.
        EXPECT_EQ(boxes.Seen.size(), c.browsed ? 1 : 0) << c.click;
    }
}

TEST_F(SoundSlots, ADoubleClickOnAPanelBrowses) {
    AddSound(QStringLiteral("bell.mid"));
    Boxes boxes;
    boxes.OnLibrary = Pick(QStringLiteral("bell.mid"));
    // A double-click on a panel opens the library; Pick chooses bell.mid, which the panel shows as
    // 'bell'.
    QTest::mouseDClick(Window->pnlSurpriseSound, Qt::LeftButton);
    EXPECT_EQ(builderState().SurpriseSound, QStringLiteral("bell.mid"));
    EXPECT_EQ(Window->pnlSurpriseSound->text(), QStringLiteral("bell"));
}
