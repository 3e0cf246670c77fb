/*
 * Drives the builder main window, TfrmMain, through real Qt events under gtest. The areas covered
 * are layout geometry, action hints and menus, the enable rules applied by KeyState, the mapping
 * of keys to actions, the transparency toggles, picture-list loading and selection, file drop
 * targets, and the build command with its input checks. The namespace helpers encode pictures to
 * bytes and write them into a per-test working folder through Builder, which then creates, shows
 * and activates the window. Tests set fields of the shared builderState() and call KeyState, or
 * click and key the widgets. They observe results through QSignalSpy on actions, through
 * builderState() and through appFolders().
 */
#include "app/fmMain.h"
#include "Artwork.h"
#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"
#include "core/gVars.h"
#include "surprise/BuildProcedure.h"
#include "surprise/SurpriseContainer.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

// Writes the image into an in-memory QBuffer through QImageWriter. A failed encoding stops the run
// with qFatal rather than returning empty bytes, so a test can never proceed with a silently empty
// picture file.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        qFatal("cannot encode %s", format);
    return bytes;
}

// PNG is the format Builder uses for every library picture; a test that needs another format, such
// as BMP, calls Encoded itself.
QByteArray Png(const QImage& image) {
    return Encoded(image, "png");
}

// A picture the build accepts: two colours, at least 100 x 80.
QImage Picture(int width = 120, int height = 90, QColor colour = Qt::blue) {
    // Paints the middle half of each dimension in the colour on a white ground. For the default
    // 120 x 90 the block covers x 30 to 89 and y 22 to 66, because 90/4 = 22 and 270/4 = 67 is
    // exclusive. The picture therefore always has two colours, and its corners stay white.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = width / 4; x < width * 3 / 4; ++x)
            image.setPixelColor(x, y, colour);
    return image;
}

// Only one colour fills the image. The build checks report such a picture as empty even when its
// size is large enough.
QImage Plain(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

// A builder window in a working folder of its own, shown and active.
class Builder {
public:
    // Adds a picture before the window opens; returns its path.
    QString AddPacket(const QString& series, const QString& name, const QImage& image = Picture()) {
        // The series folder name under Pictures/Packets becomes an entry in the series list. A
        // file added after Open appears only when the list is reloaded, as the series-change test
        // shows.
        return WriteFile(Work.Path() + "Pictures/Packets/" + series + "/" + name, Png(image));
    }
    QString AddSurprise(const QString& series, const QString& name,
                        const QImage& image = Picture()) {
        // Mirrors AddPacket under Pictures/Surprises, with the same rule that files written after
        // Open need a reload.
        return WriteFile(Work.Path() + "Pictures/Surprises/" + series + "/" + name, Png(image));
    }
    void AddEngine() {
        // Only the presence of the file matters; its bytes are arbitrary. Leaving it out is what
        // makes the first build check report a missing engine.
        WriteFile(Work.Path() + "Engines/Surprise.exe", "any bytes make an engine");
    }
    // One picture in each library and an engine: everything a build needs.
    void AddEverything() {
        // Both pictures pass the build checks: 120 x 90 blue and 160 x 100 red each have two
        // colours and exceed 100 x 80. Each sits as the single picture of series "Birthday", so
        // index 0 is selected in both lists.
        AddPacket("Birthday", "cake.png");
        AddSurprise("Birthday", "gift.png", Picture(160, 100, Qt::red));
        AddEngine();
    }

    // Files must be written before this call, because FormCreate loads the libraries. A failed
    // FormCreate, or a window that never becomes active, stops the run. Without activation, focus
    // and key events would not reach the widgets the tests type into.
    TfrmMain& Open() {
        Window = std::make_unique<TfrmMain>(Work.Path());
        if (!Window->FormCreate())
            qFatal("FormCreate failed");
        Window->show();
        Window->activateWindow();
        if (!QTest::qWaitForWindowActive(Window.get()))
            qFatal("the window did not become active");
        return *Window;
    }

    // Focuses widget the way a click or Tab would and waits until it has it.
    void Focus(QWidget* widget) {
        // OtherFocusReason matches what the window sees from a click or Tab. The assertion polls
        // until hasFocus holds, with a limit of 5000, so the key sent next is delivered to this
        // widget and not to one that still has focus.
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EVENTUALLY(widget->hasFocus(), 5000);
    }

    // Every action answers only through its triggered signal: the handlers
    // of other subsystems stay out of the window's own tests.
    void SilenceHandlers() {
        // A null slot disconnects every connection from each action's triggered signal to any slot
        // of the window. QSignalSpy objects connect their own receivers, so they still count
        // triggers after this call. The call requires Open to have created Window.
        for (QAction* action : Window->Actions())
            QObject::disconnect(action, &QAction::triggered, Window.get(), nullptr);
    }

    // Members are destroyed in reverse order, so the window goes first, before Work and Home,
    // while its folder still exists.
    TestHome Home;
    WorkingFolder Work;
    std::unique_ptr<TfrmMain> Window;
};

// Separators become "-" and access-key markers are stripped, so a whole menu compares as one plain
// list of captions.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-")
                                              : WithoutAccessKey(action->text()));
    return captions;
}

// Coordinates are those of the list's viewport, so clicks built from this point must be sent to
// list->viewport(), not to the list itself.
QPoint ItemCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

// The answer is armed before the command runs, so a message box the command opens is pressed with
// OK and its text recorded. If no box appears, the result stays "(no message)" and a following
// startsWith check fails with that text shown.
QString Answered(const std::function<void()>& command) {
    QString seen = QStringLiteral("(no message)");
    testsupport::AnswerNextMessageBox(QStringLiteral("OK"), &seen);
    command();
    return seen;
}

} // namespace

// ---- Layout, actions and menus

TEST(BuilderLayout, PositionsAndSizesAsDesigned) {
    Builder builder;
    TfrmMain& window = builder.Open();
    QWidget* client = window.centralWidget();
    // The client area has a fixed size and a white background; the later geometry table is
    // measured in its coordinates.
    EXPECT_EQ(client->size(), QSize(518, 535));
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(Qt::white));
    // Equal minimum and maximum sizes mean the window cannot be resized, which is consistent with
    // the missing maximize button checked below.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.windowTitle(), "Zorvane");

    // Mapping each widget's origin into the client area lets nested widgets, such as buttons
    // inside a panel, compare in one frame.
    auto at = [client](const QWidget* widget) {
        return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
    };
    // Image2's expected x is read back from itself, so only its y and size are fixed. Overlapping
    // rows such as pnlPacketSound and btn7 at 243,344 are expected.
    const struct {
        const char* Name;
        const QWidget* Widget;
        QRect Expected;
    } cases[] = {
        {"lbPackets", window.lbPackets, {35, 85, 220, 242}},
        {"lbSurprises", window.lbSurprises, {288, 85, 220, 242}},
        {"btnTransPacket", window.btnTransPacket, {155, 59, 25, 25}},
        {"btnRemovePacket", window.btnRemovePacket, {230, 59, 25, 25}},
        {"btnTransSurprise", window.btnTransSurprise, {408, 59, 25, 25}},
        {"btnRemoveSurprise", window.btnRemoveSurprise, {483, 59, 25, 25}},
        {"Image2", window.Image2, {window.Image2->x(), 0, 275, 46}},
        {"btnBuild", window.btnBuild, {317, 0, 47, 46}},
        {"btnSaveAs", window.btnSaveAs, {411, 0, 47, 46}},
        {"btnSend", window.btnSend, {458, 0, 60, 46}},
        {"lbPacketSound", window.lbPacketSound, {240, 340, 268, 33}},
        {"pnlPacketSound", window.pnlPacketSound, {243, 344, 262, 25}},
        {"lbOpenEffect", window.lbOpenEffect, {240, 373, 268, 33}},
        {"pnlSurpriseSound", window.pnlSurpriseSound, {243, 410, 262, 25}},
        {"btn7", window.btn7, {243, 344, 25, 25}},
        {"btn8", window.btn8, {480, 344, 25, 25}},
        {"edtPassword", window.edtPassword, {243, 447, 263, 21}},
        {"btnExit", window.btnExit, {438, 511, 75, 23}},
    };
    // Each mismatch reports the widget's name, so one run lists every misplaced widget instead of
    // stopping at the first.
    for (const auto& c : cases)
        EXPECT_EQ(at(c.Widget), c.Expected) << c.Name;
    EXPECT_FALSE(window.lbPacketsSeries->isVisible());
    EXPECT_FALSE(window.lbSurprisesSeries->isVisible());
    EXPECT_EQ(window.edtPassword->maxLength(), 50);
    EXPECT_EQ(window.edtGoToURL->maxLength(), 255);
    EXPECT_EQ(window.lblTitle->text(), "Zadad");
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 16);
    EXPECT_EQ(window.lblTitle->palette().color(QPalette::WindowText), QColor(249, 253, 255));
    EXPECT_EQ(window.Image2->cursor().shape(), Qt::PointingHandCursor);
    // The send button's drop-down is popSendTo itself, not a copy of it.
    EXPECT_EQ(window.btnSend->menu(), window.popSendTo);
}

TEST(BuilderLayout, NoCaptionIsClipped) {
    Builder builder;
    TfrmMain& window = builder.Open();
    // Only visible labels with text are checked. The size hint must fit in both dimensions, and
    // the label's right edge must lie inside the window width.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_LE(label->sizeHint().height(), label->height()) << label->text().toStdString();
        EXPECT_LE(label->mapTo(&window, QPoint(label->width(), 0)).x(), window.width())
            << label->text().toStdString();
    }
    // For the buttons that are not QToolButton, the text must be narrower than the width minus 8.
    // A 75-wide button, such as btnExit, therefore allows text of at most 66 pixels.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The flat buttons show images only.
        if (button->text().isEmpty() || !button->isVisible() || qobject_cast<QToolButton*>(button))
            continue;
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
            << button->text().toStdString();
    }
}

TEST(BuilderActions, HintsAreToolTipsAndTheStartingAvailability) {
    TestHome home;
    WorkingFolder work;
    // Home and work are declared first so they outlive the window. FormCreate is never called, so
    // the table fixes the state straight after construction.
    TfrmMain window(work.Path()); // before FormCreate: as created
    const struct {
        QAction* Action;
        const char* Hint;
        bool Available;
    } cases[] = {
        {window.ActBuild, "Build Surprise", false},
        {window.ActImportPacketPicture, "Import Packet Picture", true},
        {window.ActRemovePacketPicture, "Remove Packet Picture", false},
        {window.ActImportSurprisePicture, "Import Surprise Picture", true},
        {window.ActRemoveSurprisePicture, "Remove Surprise Picture", false},
        {window.ActModifyPacketPicture, "Modify Packet Picture", false},
        {window.ActModifySurprisePicture, "Modify Surprise Picture", false},
        {window.ActPreview, "Preview", false},
        {window.ActSendToMailRecipient, "Send to E-Mail Recipient", false},
        {window.ActSendToMyDocuments, "Send to My Documents", false},
        {window.ActSendToDesktop, "Send to Desktop", false},
        {window.ActSaveAs, "Save As...", false},
        {window.ActBrowsePacketSound, "Browse Packet Sound", true},
        {window.ActBrowseOpenEffect, "Browse Open Effect", true},
        {window.ActBrowseSurpriseSound, "Browse Surprise Sound", true},
        {window.ActClearPacketSound, "Clear Packet Sound", true},
        {window.ActClearOpenEffect, "Clear Open Effect", true},
        {window.ActClearSurpriseSound, "Clear Surprise Sound", true},
    };
    // Every action's tool tip equals its hint. Build, remove, modify and every delivery command
    // start disabled, while imports and sound commands start enabled.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Action->toolTip(), c.Hint);
        EXPECT_EQ(c.Action->isEnabled(), c.Available) << c.Hint;
    }
    EXPECT_TRUE(window.ActPacketTransparencyToggle->isEnabled());
    EXPECT_TRUE(window.ActSurpriseTransparencyToggle->isEnabled());
    // Each button shows the hint of the action it carries; btnSend shows the mail recipient hint,
    // that of popSendTo's default action.
    const struct {
        QToolButton* Button;
        const char* Hint;
    } buttons[] = {
        {window.btnBuild, "Build Surprise"},
        {window.btnPreview, "Preview"},
        {window.btnSaveAs, "Save As..."},
        {window.btnSend, "Send to E-Mail Recipient"},
        {window.btnImportPacket, "Import Packet Picture"},
        {window.btnModifySurprise, "Modify Surprise Picture"},
        {window.btn7, "Browse Packet Sound"},
        {window.btn12, "Clear Surprise Sound"},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(b.Button->toolTip(), b.Hint);
}

TEST(BuilderActions, MainMenuInItsOrderWithItsDefaultItems) {
    Builder builder;
    TfrmMain& window = builder.Open();
    QStringList titles;
    // The menu bar's actions are its top-level menus, compared in order after access keys are
    // stripped.
    for (const QAction* menu : window.menuBar()->actions())
        titles.append(WithoutAccessKey(menu->text()));
    EXPECT_EQ(titles, QStringList({"Build", "Packet", "Surprise", "Sound", "Help", "More"}));

    EXPECT_EQ(Captions(window.mnuBuild),
              QStringList({"Build Surprise", "Preview", "-", "Save As...", "Send to", "-",
                           "Options...", "-", "Exit"}));
    // Index 4 counts separators: Build Surprise 0, Preview 1, separator 2, Save As... 3, Send to
    // 4.
    const QMenu* sendTo = window.mnuBuild->actions().at(4)->menu();
    ASSERT_NE(sendTo, nullptr);
    EXPECT_EQ(Captions(sendTo), QStringList({"Desktop", "E-Mail Recipient", "My Documents"}));
    EXPECT_EQ(Captions(window.mnuPacket),
              QStringList({"Import Packet Picture", "Modify Packet Picture", "-",
                           "Remove Packet Picture", "-", "Disable Packet Transparency"}));
    EXPECT_EQ(Captions(window.mnuSurprise),
              QStringList({"Import Surprise Picture", "Modify Surprise Picture", "-",
                           "Remove Surprise Picture", "-", "Disable Surprise Transparency"}));
    EXPECT_EQ(
        Captions(window.mnuSound),
        QStringList({"Browse Packet Sound", "Browse Open Effect", "Browse Surprise Sound", "-",
                     "Clear Packet Sound", "Clear Open Effect", "Clear Surprise Sound"}));
    EXPECT_EQ(Captions(window.mnuHelp), QStringList({"Program Help", "FAQ", "-", "Home Page",
                                                     "Check for Update", "-", "About..."}));
    EXPECT_EQ(Captions(window.mnuMore),
              QStringList({"Get More Quelv Products", "Get Newsletter",
                           "Sell this Program and Earn Money", "Tell a Friend (Send e-mail)"}));
    // The button's pop-up uses longer captions than the Send to submenu, and both use the order
    // Desktop, E-Mail Recipient, My Documents.
    EXPECT_EQ(Captions(window.popSendTo),
              QStringList({"Send to Desktop", "Send to E-Mail Recipient", "Send to My Documents"}));

    // The default actions are fixed per menu; the Help menu has none.
    EXPECT_EQ(window.mnuBuild->defaultAction(), window.ActBuild);
    EXPECT_EQ(window.mnuPacket->defaultAction(), window.ActImportPacketPicture);
    EXPECT_EQ(window.mnuSurprise->defaultAction(), window.ActImportSurprisePicture);
    EXPECT_EQ(window.mnuSound->defaultAction(), window.ActBrowsePacketSound);
    EXPECT_EQ(window.mnuMore->defaultAction(), window.MoreQUELVproducts1);
    EXPECT_EQ(window.popSendTo->defaultAction(), window.ActSendToMailRecipient);
    EXPECT_EQ(window.mnuHelp->defaultAction(), nullptr);
    // No action has a shortcut, so every key command must come from the window's own key handling,
    // which the keyboard tests exercise.
    for (const QAction* item : window.findChildren<QAction*>())
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
}

TEST(BuilderActions, ADisabledActionDoesNothingFromItsMenuItemOrButton) {
    Builder builder;
    TfrmMain& window = builder.Open();
    // Handlers are removed so a trigger reaches only the spy and runs no delivery code.
    builder.SilenceHandlers();
    QSignalSpy desktop(window.ActSendToDesktop, &QAction::triggered);
    QMenu* sendTo = window.mnuBuild->actions().at(4)->menu();
    QAction* desktopItem = sendTo->actions().at(0);
    EXPECT_FALSE(desktopItem->isEnabled());
    // With Built false, the Desktop item is disabled. Neither triggering it nor clicking the
    // disabled Build button may emit ActSendToDesktop.
    desktopItem->trigger();
    QTest::mouseClick(window.btnBuild, Qt::LeftButton);
    EXPECT_EQ(desktop.count(), 0);

    // Setting Built alone changes nothing shown; KeyState must run to re-evaluate availability
    // before the item becomes enabled.
    builderState().Built = true;
    window.KeyState();
    EXPECT_TRUE(desktopItem->isEnabled()) << "the menu item follows its action";
    desktopItem->trigger();
    EXPECT_EQ(desktop.count(), 1);
}

// ---- KeyState

TEST(BuilderKeyState, EveryCommandFollowsItsRule) {
    // One window per combination of empty and filled libraries; in each,
    // every combination of Building and Built.
    for (const bool packets : {false, true}) {
        // Library contents are read once at Open, so each of the four packet/surprise combinations
        // needs its own Builder and window.
        for (const bool surprises : {false, true}) {
            Builder builder;
            if (packets)
                builder.AddPacket("Series", "p.png");
            if (surprises)
                builder.AddSurprise("Series", "s.png");
            TfrmMain& window = builder.Open();
            // Within one window, all four Building/Built pairs are applied through KeyState,
            // giving 16 combinations in all.
            for (const bool building : {false, true}) {
                for (const bool built : {false, true}) {
                    builderState().Building = building;
                    builderState().Built = built;
                    window.KeyState();
                    // Modify and remove need both no build running and a non-empty library. For
                    // example, packets filled with building true gives p false.
                    const bool p = !building && packets;
                    const bool s = !building && surprises;
                    const struct {
                        const char* Name;
                        bool Enabled;
                        bool Expected;
                    } rows[] = {
                        {"Modify packet", window.ActModifyPacketPicture->isEnabled(), p},
                        {"Remove packet", window.ActRemovePacketPicture->isEnabled(), p},
                        {"Modify surprise", window.ActModifySurprisePicture->isEnabled(), s},
                        {"Remove surprise", window.ActRemoveSurprisePicture->isEnabled(), s},
                        {"Packet toggle", window.ActPacketTransparencyToggle->isEnabled(),
                         !building},
                        {"Surprise toggle", window.ActSurpriseTransparencyToggle->isEnabled(),
                         !building},
                        {"Import packet", window.ActImportPacketPicture->isEnabled(), !building},
                        {"Import surprise", window.ActImportSurprisePicture->isEnabled(),
                         !building},
                        {"Browse packet", window.ActBrowsePacketSound->isEnabled(), !building},
                        {"Browse open", window.ActBrowseOpenEffect->isEnabled(), !building},
                        {"Browse surprise", window.ActBrowseSurpriseSound->isEnabled(), !building},
                        {"Clear packet", window.ActClearPacketSound->isEnabled(), !building},
                        {"Clear open", window.ActClearOpenEffect->isEnabled(), !building},
                        {"Clear surprise", window.ActClearSurpriseSound->isEnabled(), !building},
                        {"Password", window.edtPassword->isEnabled(), !building},
                        {"URL", window.edtGoToURL->isEnabled(), !building},
                        {"Options", window.mniOptions->isEnabled(), !building},
                        {"Exit item", window.mniExit->isEnabled(), !building},
                        {"Exit button", window.btnExit->isEnabled(), !building},
                        {"Mail", window.ActSendToMailRecipient->isEnabled(), !building && built},
                        {"Desktop", window.ActSendToDesktop->isEnabled(), !building && built},
                        {"Documents", window.ActSendToMyDocuments->isEnabled(), !building && built},
                        {"Preview", window.ActPreview->isEnabled(), !building && built},
                        {"Save As", window.ActSaveAs->isEnabled(), !building && built},
                        {"Build", window.ActBuild->isEnabled(), p && s && !built},
                        {"Build button", window.btnBuild->isEnabled(), p && s && !built},
                        {"Toggle button", window.btnTransPacket->isEnabled(), !building},
                    };
                    // The failure message names the row and all four flags, so the failing
                    // combination can be read directly.
                    for (const auto& row : rows)
                        EXPECT_EQ(row.Enabled, row.Expected)
                            << row.Name << " packets " << packets << " surprises " << surprises
                            << " building " << building << " built " << built;
                }
            }
            // Building is reset before the next window is created, so no later window starts
            // inside a pretend build.
            builderState().Building = false;
        }
    }
}

TEST(BuilderKeyState, FalsizeBuildedClearsBuiltAndEveryEditDoesIt) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    // The same rule is checked for both edits: with Built true, Build is disabled, and one typed
    // character clears Built. That re-enables Build and disables Preview.
    for (QLineEdit* edit : {window.edtPassword, window.edtGoToURL}) {
        builderState().Built = true;
        window.KeyState();
        EXPECT_FALSE(window.ActBuild->isEnabled());
        builder.Focus(edit);
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_FALSE(builderState().Built);
        EXPECT_TRUE(window.ActBuild->isEnabled());
        EXPECT_FALSE(window.ActPreview->isEnabled());
    }
}

// ---- Keyboard

TEST(BuilderKeyboard, TheTableThroughRealKeys) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    builder.SilenceHandlers();
    // Each key starts from a finished build, so the delivery keys can act.
    struct Case {
        QWidget* Focus;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QAction* Expected; // nullptr: no command
    };
    // Modifiers do not change the command: Shift+Insert still imports and Ctrl+Insert still
    // browses. Backspace does nothing on the packet list, and Insert, Space or Delete do nothing
    // in the edits or on Exit. F2, F3 and F7 act whatever has focus.
    const Case cases[] = {
        {window.lbPackets, Qt::Key_Insert, Qt::NoModifier, window.ActImportPacketPicture},
        {window.lbSurprises, Qt::Key_Insert, Qt::ShiftModifier, window.ActImportSurprisePicture},
        {window.lbPacketSound, Qt::Key_Insert, Qt::NoModifier, window.ActBrowsePacketSound},
        {window.lbOpenEffect, Qt::Key_Insert, Qt::ControlModifier, window.ActBrowseOpenEffect},
        {window.lbSurpriseSound, Qt::Key_Insert, Qt::NoModifier, window.ActBrowseSurpriseSound},
        {window.lbPackets, Qt::Key_Delete, Qt::NoModifier, window.ActRemovePacketPicture},
        {window.lbSurprises, Qt::Key_Delete, Qt::AltModifier, window.ActRemoveSurprisePicture},
        {window.lbPacketSound, Qt::Key_Delete, Qt::NoModifier, window.ActClearPacketSound},
        {window.lbOpenEffect, Qt::Key_Delete, Qt::NoModifier, window.ActClearOpenEffect},
        {window.lbSurpriseSound, Qt::Key_Delete, Qt::NoModifier, window.ActClearSurpriseSound},
        {window.lbPackets, Qt::Key_Space, Qt::NoModifier, window.ActModifyPacketPicture},
        {window.lbSurprises, Qt::Key_Space, Qt::NoModifier, window.ActModifySurprisePicture},
        {window.lbOpenEffect, Qt::Key_Space, Qt::NoModifier, window.ActBrowseOpenEffect},
        {window.lbPackets, Qt::Key_Return, Qt::NoModifier, window.ActModifyPacketPicture},
        {window.lbSurprises, Qt::Key_Enter, Qt::KeypadModifier, window.ActModifySurprisePicture},
        {window.lbSurpriseSound, Qt::Key_Return, Qt::NoModifier, window.ActBrowseSurpriseSound},
        {window.lbPacketSound, Qt::Key_Backspace, Qt::NoModifier, window.ActClearPacketSound},
        {window.lbOpenEffect, Qt::Key_Backspace, Qt::ShiftModifier, window.ActClearOpenEffect},
        {window.lbPackets, Qt::Key_Backspace, Qt::NoModifier, nullptr},
        {window.edtPassword, Qt::Key_F3, Qt::NoModifier, window.ActPreview},
        {window.lbSurprises, Qt::Key_F2, Qt::ControlModifier, window.ActSaveAs},
        {window.edtGoToURL, Qt::Key_F7, Qt::NoModifier, window.ActSendToMailRecipient},
        {window.edtPassword, Qt::Key_Insert, Qt::NoModifier, nullptr},
        {window.edtGoToURL, Qt::Key_Space, Qt::NoModifier, nullptr},
        {window.btnExit, Qt::Key_Delete, Qt::NoModifier, nullptr},
    };
    // One spy is created per action, in the order Actions() returns.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* action : window.Actions())
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    for (const Case& c : cases) {
        // Clearing every spy before each key makes the counts belong to this key only.
        for (auto& spy : spies)
            spy->clear();
        builderState().Built = true;
        window.KeyState();
        builder.Focus(c.Focus);
        QTest::keyClick(c.Focus, c.Key, c.Modifiers);
        // The list is read again and indexed alongside the spies, which relies on Actions()
        // returning the same order as when the spies were made.
        const QList<QAction*> actions = window.Actions();
        for (int i = 0; i < actions.size(); ++i) {
            // Every action except the expected one must stay at zero, so a key that fired two
            // commands fails as surely as one that fired none.
            const int expected = actions.at(i) == c.Expected ? 1 : 0;
            EXPECT_EQ(spies.at(static_cast<size_t>(i))->count(), expected)
                << actions.at(i)->toolTip().toStdString() << " after key " << c.Key << " on "
                << c.Focus->metaObject()->className();
        }
    }
}

TEST(BuilderKeyboard, VirtualKeysActOnTheirReleaseOnly) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    builder.SilenceHandlers();
    QSignalSpy import(window.ActImportPacketPicture, &QAction::triggered);
    builder.Focus(window.lbPackets);
    // A press alone triggers nothing, because commands run on the key release.
    QTest::keyPress(window.lbPackets, Qt::Key_Insert);
    EXPECT_EQ(import.count(), 0);
    // The fifth argument marks this release as auto-repeated. Such a release belongs to a key
    // still held down, and must not trigger the import.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window.lbPackets, &repeated);
    EXPECT_EQ(import.count(), 0) << "an auto-repeated key is not released yet";
    // Only a genuine release triggers, and it does so exactly once.
    QTest::keyRelease(window.lbPackets, Qt::Key_Insert);
    EXPECT_EQ(import.count(), 1);
}

TEST(BuilderKeyboard, DeleteInThePasswordEditsTheTextAndRunsNothing) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    builder.SilenceHandlers();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* action : window.Actions())
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    builder.Focus(window.edtPassword);
    // With "abc" typed and the cursor after "a", Delete removes "b", leaving "ac". No action
    // fires, unlike Delete on a list.
    QTest::keyClicks(window.edtPassword, "abc");
    window.edtPassword->setCursorPosition(1);
    QTest::keyClick(window.edtPassword, Qt::Key_Delete);
    EXPECT_EQ(window.edtPassword->text(), "ac");
    for (auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

TEST(BuilderKeyboard, TheKeyStillReachesTheFocusedList) {
    Builder builder;
    builder.AddPacket("Series", "a.png");
    builder.AddPacket("Series", "b.png");
    TfrmMain& window = builder.Open();
    builder.SilenceHandlers();
    builder.Focus(window.lbPackets);
    // The first of two pictures is selected after loading.
    ASSERT_EQ(ItemIndex(window.lbPackets), 0);
    // Shift+Down has no command, and it must still move the list's selection from row 0 to row 1.
    QTest::keyClick(window.lbPackets, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(ItemIndex(window.lbPackets), 1);
}

// ---- Transparency toggles

TEST(BuilderToggles, CaptionsGlyphAndBuiltAfterOneAndTwoToggles) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    const struct {
        QToolButton* Button;
        QAction* Action;
        QAction* MenuItem;
        const char* Disable;
        const char* Enable;
        std::function<bool()> Transparent;
    } toggles[] = {
        {window.btnTransPacket, window.ActPacketTransparencyToggle,
         window.mnuPacketTransparencyToggle, "Disable Packet Transparency",
         "Enable Packet Transparency", [&] { return window.PacketTransparent(); }},
        {window.btnTransSurprise, window.ActSurpriseTransparencyToggle,
         window.mnuSurpriseTransparencyToggle, "Disable Surprise Transparency",
         "Enable Surprise Transparency", [&] { return window.SurpriseTransparent(); }},
    };
    for (const auto& t : toggles) {
        EXPECT_EQ(WithoutAccessKey(t.MenuItem->text()), t.Disable);
        EXPECT_EQ(t.Button->toolTip(), t.Disable);
        EXPECT_TRUE(t.Transparent());
        // The current icon's cache key is kept, so a changed glyph can be detected after the
        // toggle.
        const qint64 onGlyph = t.Button->icon().cacheKey();

        builderState().Built = true;
        // A click on the button turns transparency off. It clears Built, sets the action's Tag to
        // 0, and switches the menu caption and both tool tips to the Enable wording.
        QTest::mouseClick(t.Button, Qt::LeftButton);
        EXPECT_FALSE(builderState().Built);
        EXPECT_EQ(TfrmMain::Tag(t.Action), 0);
        EXPECT_FALSE(t.Transparent());
        EXPECT_EQ(WithoutAccessKey(t.MenuItem->text()), t.Enable);
        EXPECT_EQ(t.Action->toolTip(), t.Enable);
        EXPECT_EQ(t.Button->toolTip(), t.Enable);
        // Glyphs are compared only when the first transparency image has loaded; with no image
        // there is no glyph to differ.
        if (!window.imgKeyTransparent.at(0).isNull()) {
            EXPECT_NE(t.Button->icon().cacheKey(), onGlyph);
        }

        builderState().Built = true;
        // Triggering through the menu item toggles back: Tag becomes 1, Built is cleared again,
        // and the Disable wording returns.
        t.MenuItem->trigger();
        EXPECT_FALSE(builderState().Built);
        EXPECT_EQ(TfrmMain::Tag(t.Action), 1);
        EXPECT_EQ(WithoutAccessKey(t.MenuItem->text()), t.Disable);
        EXPECT_EQ(t.Button->toolTip(), t.Disable);
    }
}

TEST(BuilderToggles, DrawButtonTakesTheGlyphAndItsDisabledLook) {
    const QList<QIcon> images = {QIcon(), ArtworkIcon(QStringLiteral("trans-1"))};
    QToolButton button;
    // Index 1 selects the "trans-1" artwork. The expectations show a strip whose left 21 x 21
    // square is the normal glyph and whose next 21 x 21 square is the disabled glyph.
    TfrmMain::DrawButton(images, &button, 1);
    EXPECT_EQ(button.iconSize(), QSize(21, 21));
    const QImage pair = ArtworkPixmap(QStringLiteral("trans-1")).toImage();
    EXPECT_EQ(button.icon().pixmap(QSize(21, 21), 1.0, QIcon::Normal).toImage(),
              pair.copy(0, 0, 21, 21));
    EXPECT_EQ(button.icon().pixmap(QSize(21, 21), 1.0, QIcon::Disabled).toImage(),
              pair.copy(21, 0, 21, 21));
    // Index 0 holds a null QIcon, and the button ends with a null icon.
    TfrmMain::DrawButton(images, &button, 0);
    EXPECT_TRUE(button.icon().isNull()) << "a missing image leaves no glyph, and no crash";
}

// ---- Picture lists in the window

TEST(BuilderLists, FirstSeriesAlphabeticallyWithExactlyItsPictures) {
    Builder builder;
    const QString first = builder.AddPacket("alpha", "one.png");
    // The alpha series holds a PNG and an upper-case BMP that must both load, plus a text file and
    // Thumbs.db, neither of which may appear.
    const QString second = WriteFile(builder.Work.Path() + "Pictures/Packets/alpha/two.BMP",
                                     Encoded(Picture(), "bmp"));
    WriteFile(builder.Work.Path() + "Pictures/Packets/alpha/notes.txt", "not a picture");
    WriteFile(builder.Work.Path() + "Pictures/Packets/alpha/Thumbs.db", QByteArray(64, '\0'));
    builder.AddPacket("gamma", "g.png");
    builder.AddPacket("Beta", "b.png");
    // A hidden folder exists beside the series but must not become a series.
    QDir().mkpath(builder.Work.Path() + "Pictures/Packets/.cache");
    TfrmMain& window = builder.Open();

    // Series sort without regard to case: alpha, Beta, gamma, where a case-sensitive order would
    // put Beta first. The first series is selected.
    EXPECT_EQ(ItemStrings(window.lbPacketsSeries), QStringList({"alpha", "Beta", "gamma"}));
    EXPECT_EQ(ItemIndex(window.lbPacketsSeries), 0);
    QStringList items = ItemStrings(window.lbPackets);
    items.sort();
    // Item order is not fixed, so both lists are sorted before comparing. Exactly the two pictures
    // remain, and imgPackets holds one image each.
    EXPECT_EQ(items, QStringList({first, second}));
    EXPECT_EQ(window.imgPackets.size(), 2);
    EXPECT_EQ(ItemIndex(window.lbPackets), 0);
    EXPECT_EQ(builderState().LoadedPacketsSeries, 0);
    // A path given in upper case finds the same row, so path lookup ignores case.
    EXPECT_EQ(FindItemByPath(window.lbPackets, first.toUpper()),
              ItemStrings(window.lbPackets).indexOf(first));
    EXPECT_EQ(window.lbSurprises->count(), 0) << "the surprise library is empty";
    // An empty library records -2 as its loaded series rather than 0.
    EXPECT_EQ(builderState().LoadedSurprisesSeries, -2);
}

TEST(BuilderLists, SeriesChangedReloadsOnlyAnotherSeriesAndKeepsBuilt) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    // This picture is written after Open, so it stays invisible until a reload.
    builder.AddPacket("Birthday", "later.png");
    builderState().Built = true;
    // The loaded series equals the selected one, so nothing is read and the count stays at 1.
    window.lbPacketsSeriesChanged();
    EXPECT_EQ(window.lbPackets->count(), 1) << "same series: nothing reloaded";
    // A loaded series different from the selection forces the reload, which picks up the second
    // file and selects row 0.
    builderState().LoadedPacketsSeries = -2;
    window.lbPacketsSeriesChanged();
    EXPECT_EQ(window.lbPackets->count(), 2);
    EXPECT_EQ(window.imgPackets.size(), 2);
    EXPECT_EQ(ItemIndex(window.lbPackets), 0);
    // A reload leaves Built untouched; only a pick by the user clears it.
    EXPECT_TRUE(builderState().Built) << "a load is no pick of the user's";
}

TEST(BuilderLists, ClicksCompareTheIndexWithTheLastBuild) {
    Builder builder;
    for (const char* name : {"a.png", "b.png", "c.png"})
        builder.AddPacket("Series", QLatin1String(name));
    TfrmMain& window = builder.Open();
    BuilderState& state = builderState();
    // The last build used packet 1 of series 0, and each pick is compared with these indices.
    state.LastBuildPacket = 1;
    state.LastBuildPacketsSeries = 0;

    state.Built = true;
    // Clicking row 1 matches the last build, so Built stays true. Clicking row 2 differs, so Built
    // is cleared.
    QTest::mouseClick(window.lbPackets->viewport(), Qt::LeftButton, {},
                      ItemCentre(window.lbPackets, 1));
    EXPECT_EQ(ItemIndex(window.lbPackets), 1);
    EXPECT_TRUE(state.Built) << "the index of the last build";

    QTest::mouseClick(window.lbPackets->viewport(), Qt::LeftButton, {},
                      ItemCentre(window.lbPackets, 2));
    EXPECT_FALSE(state.Built) << "another index";

    state.Built = true;
    builder.Focus(window.lbPackets);
    // Up from row 2 reaches row 1, the built index, and Built stays true. A second Up reaches row
    // 0, which clears it.
    QTest::keyClick(window.lbPackets, Qt::Key_Up);
    EXPECT_EQ(ItemIndex(window.lbPackets), 1);
    EXPECT_TRUE(state.Built);
    QTest::keyClick(window.lbPackets, Qt::Key_Up);
    EXPECT_FALSE(state.Built) << "a key that picks another index";

    state.Built = true;
    state.LastBuildPacketsSeries = 3;
    // The series list's Click signal is emitted directly, which runs the series handler without a
    // mouse click. Series 0 differs from the recorded 3, so Built is cleared.
    emit static_cast<TListBox*>(window.lbPacketsSeries)->Click();
    EXPECT_FALSE(state.Built) << "the series index differs from the last build's";
}

TEST(BuilderLists, APictureListNeverLosesItsSelection) {
    Builder builder;
    builder.AddEverything();
    builder.AddPacket("Birthday", "second.png");
    TfrmMain& window = builder.Open();
    struct Case {
        const char* What;
        Qt::KeyboardModifiers Modifiers;
        bool BelowTheLastItem;
    };
    // Each case is a click that could leave a list without a selection: empty space below the
    // items, or a Ctrl+click there or on the selected row.
    const Case cases[] = {{"a click below the last picture", {}, true},
                          {"a Ctrl+click below the last picture", Qt::ControlModifier, true},
                          {"a Ctrl+click on the selected picture", Qt::ControlModifier, false}};
    for (QListWidget* list : {window.lbPackets, window.lbSurprises}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.What);
            const int before = ItemIndex(list);
            ASSERT_GE(before, 0);
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            // The check requires free space 10 pixels below the last item, so the click lands on
            // no item.
            ASSERT_LT(last.bottom() + 10, list->viewport()->height()) << "room below the items";
            const QPoint at = c.BelowTheLastItem ? QPoint(last.center().x(), last.bottom() + 10)
                                                 : ItemCentre(list, before);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, c.Modifiers, at);
            // The selected row is unchanged, and Build stays enabled because both lists still have
            // a pick.
            EXPECT_EQ(ItemIndex(list), before);
            EXPECT_TRUE(window.ActBuild->isEnabled());
        }
    }
    // F9 builds from the pictures still selected.
    builder.Focus(window.lbPackets);
    // F9 starts the build from the kept selections, and it succeeds.
    QTest::keyClick(window.lbPackets, Qt::Key_F9);
    EXPECT_TRUE(builderState().Built);
}

TEST(BuilderLists, ThumbnailsAreDrawnCentredOnTheItemsBackground) {
    Builder builder;
    // White bottom-left: every white pixel shows the background.
    builder.AddPacket("Series", "a.png", Picture(120, 120));
    builder.AddPacket("Series", "b.png", Picture(120, 120));
    TfrmMain& window = builder.Open();
    QListWidget* list = window.lbPackets;
    // Thumbnails are produced in the background, so the check waits, with a limit of 60000, until
    // none is still coming before grabbing the viewport.
    ASSERT_EVENTUALLY(!ThumbnailsComing(list), 60000);
    SetItemIndex(list, 0);
    const QImage shot = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
    for (int row = 0; row < 2; ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        EXPECT_EQ(item.height(), 100);
        // A 90-pixel thumbnail is centred in the item. For an item at x 0 and 220 wide, x is 0 +
        // (220 - 90) / 2 = 65. The item is 100 tall, so y + 5 leaves 5-pixel bands above and
        // below.
        const int x = item.x() + (item.x() + item.width() - 90) / 2;
        const int y = item.y() + 5;
        const QColor background = row == 0 ? highlight : base;
        // The blue centre of the 120 x 120 picture lands at the thumbnail's middle. The white
        // corner at +5,+5 must show the item background, highlight for the selected row 0 and base
        // for row 1.
        EXPECT_EQ(shot.pixelColor(x + 45, y + 45), QColor(Qt::blue)) << row;
        EXPECT_EQ(shot.pixelColor(x + 5, y + 5), background) << "masked white, row " << row;
        // Rows 2 and 97 fall in the bands above and below the thumbnail, which carry the
        // background only.
        EXPECT_EQ(shot.pixelColor(x + 45, item.y() + 2), background) << row;
        EXPECT_EQ(shot.pixelColor(x + 45, item.y() + 97), background) << row;
    }
}

// ---- Drop targets

TEST(BuilderDrops, LocalFilesReachTheHandlerInDropOrder) {
    TThumbnailImages images;
    TPictureList list(images);
    TSoundPanel panel;
    QMimeData mime;
    // Two local files are split by a web URL that must be dropped from the list handed on.
    mime.setUrls({QUrl::fromLocalFile("/tmp/b.png"), QUrl("http://example.org/x.png"),
                  QUrl::fromLocalFile("/tmp/a.png")});
    for (QWidget* target : std::initializer_list<QWidget*>{&list, &panel}) {
        QStringList received;
        auto take = [&received](const QStringList& files) { received = files; };
        if (target == &list)
            list.FilesDropped = take;
        else
            panel.FilesDropped = take;
        // Item views receive drag events on their viewport, so the list's events go there and the
        // panel's go to the panel itself.
        QWidget* receiver = target == &list ? list.viewport() : target;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(receiver, &enter);
        // Of the offered copy and move, the target accepts and chooses copy.
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(receiver, &drop);
        // The handler receives only local file paths, in drop order: b before a.
        EXPECT_EQ(received, QStringList({"/tmp/b.png", "/tmp/a.png"}));
    }
}

TEST(BuilderDrops, TheFiveTargetsAreRegisteredWhileTheWindowRuns) {
    Builder builder;
    TfrmMain& window = builder.Open();
    // While the window runs, both picture lists and all three sound panels have handlers, and the
    // panels accept drops.
    EXPECT_TRUE(window.lbPackets->FilesDropped);
    EXPECT_TRUE(window.lbSurprises->FilesDropped);
    for (TSoundPanel* panel :
         {window.pnlPacketSound, window.pnlOpenEffectSound, window.pnlSurpriseSound}) {
        EXPECT_TRUE(panel->FilesDropped);
        EXPECT_TRUE(panel->acceptDrops());
    }
    // Closing the window clears the handlers, as the two sampled targets show.
    window.close();
    EXPECT_FALSE(window.lbPackets->FilesDropped);
    EXPECT_FALSE(window.pnlSurpriseSound->FilesDropped);
}

// ---- Build

TEST(BuilderBuild, ChecksReportInOrderAndChangeNothing) {
    const QString url = QStringLiteral("The Go To URL is not valid, it must begin with http:// or "
                                       "https:// prefix.\n\nExample:  ");
    const QString user = QStringLiteral("The Go To URL is not valid, it must not put a name and @ "
                                        "before the site (as in http://name@site/): such a link "
                                        "opens another site than it shows.\n\nExample:  ");
    const QString password =
        QStringLiteral("The Open Password cannot hold these characters: П а р о л ь\n\n"
                       "A surprise keeps only Western European letters, digits and signs in "
                       "its password.");
    struct Case {
        const char* Name;
        bool Engine;
        QImage Packet;
        QImage Surprise;
        const char* Url;
        const char* Password; // UTF-8
        QString Message;      // the start of the message shown
    };
    // The cases show the order of the checks. The engine is checked before the pictures, so an
    // empty packet still reports the engine. An empty surprise is reported before a packet too
    // narrow at 99. A 100 x 80 packet passes, so the minimum is inclusive. The URL is checked
    // before the password.
    const Case cases[] = {
        {"engine first", false, Plain(120, 90), Picture(), "", "",
         "Engine not found, reinstalling the program may solve this problem."},
        {"empty packet", true, Plain(120, 90), Plain(120, 90), "", "",
         "The Packet picture is empty. Double-click it to modify."},
        {"empty surprise", true, Picture(99, 80), Plain(120, 90), "", "",
         "The Surprise picture is empty. Double-click it to modify."},
        {"narrow packet", true, Picture(99, 80), Picture(100, 79), "", "",
         "The Packet picture size cannot be smaller than 100 x 80 pixels."},
        {"low surprise", true, Picture(100, 80), Picture(100, 79), "", "",
         "The Surprise picture size cannot be smaller than 100 x 80 pixels."},
        {"ftp", true, Picture(100, 80), Picture(100, 80), "ftp://example.org", "", url},
        {"bare prefix", true, Picture(), Picture(), "http://", "", url},
        {"bare https prefix", true, Picture(), Picture(), "https://", "", url},
        {"user before the host, before the password", true, Picture(), Picture(),
         "http://www.bank.example@evil.example/", "Пароль", user},
        {"password outside the code page", true, Picture(), Picture(), "https://example.org/",
         "Пароль", password},
    };
    for (const Case& c : cases) {
        Builder builder;
        builder.AddPacket("S", "p.png", c.Packet);
        builder.AddSurprise("S", "s.png", c.Surprise);
        if (c.Engine)
            builder.AddEngine();
        TfrmMain& window = builder.Open();
        // The text is set without key events, so Built is never cleared by typing here.
        window.edtGoToURL->setText(QLatin1String(c.Url));
        window.edtPassword->setText(QString::fromUtf8(c.Password));
        ASSERT_TRUE(window.ActBuild->isEnabled()) << c.Name;
        // The command runs with the message box answered, and the box text comes back for
        // comparison.
        const QString seen = Answered([&] { window.ActBuild->trigger(); });
        EXPECT_TRUE(seen.startsWith(c.Message)) << c.Name << ": " << seen.toStdString();
        // A failed check changes nothing: no build flag is set, no build folder appears under
        // TempRoot, and Build stays enabled.
        EXPECT_FALSE(builderState().Built) << c.Name;
        EXPECT_FALSE(builderState().Building) << c.Name;
        EXPECT_TRUE(QDir(appFolders().TempRoot).isEmpty()) << c.Name << ": no build folder";
        EXPECT_TRUE(window.ActBuild->isEnabled()) << c.Name;
        // The field at fault gets the focus with its text selected.
        QLineEdit* field = c.Message == password                   ? window.edtPassword
                           : c.Message == url || c.Message == user ? window.edtGoToURL
                                                                   : nullptr;
        if (field) {
            EXPECT_EQ(window.focusWidget(), field) << c.Name;
            EXPECT_EQ(field->selectedText(), field->text()) << c.Name;
        }
    }
}

TEST(BuilderBuild, AnHttpsAddressIsBuiltAsTyped) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    builder.Focus(window.edtGoToURL);
    // The URL is typed with a leading and a trailing space, and the build must store it without
    // them.
    QTest::keyClicks(window.edtGoToURL, QStringLiteral(" https://example.org/for-you "));
    QTest::keyClick(window.edtGoToURL, Qt::Key_F9);
    ASSERT_TRUE(builderState().Built);
    // The built container is read back from the build folder under the recorded output name.
    const SurpriseContents built =
        ReadSurpriseContainer(appFolders().BuildFolder + builderState().OutputFileName);
    EXPECT_TRUE(built.Record.HasGoToUrl);
    EXPECT_EQ(built.Record.GoToUrl, QStringLiteral("https://example.org/for-you"));
}

TEST(BuilderBuild, TheCheckMessageIsAPlainBoxCaptionedZorvane) {
    Builder builder;
    builder.AddPacket("S", "p.png");
    builder.AddSurprise("S", "s.png");
    TfrmMain& window = builder.Open();
    QString caption;
    bool plain = false;
    // No engine is written, so Build shows the first check's message. The modal is inspected for
    // its title, no icon and a single button, then closed.
    testsupport::AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        caption = modal->windowTitle();
        plain = box && box->icon() == QMessageBox::NoIcon && box->buttons().size() == 1;
        modal->close();
    });
    window.ActBuild->trigger();
    EXPECT_EQ(caption, "Zorvane");
    EXPECT_TRUE(plain);
}

TEST(BuilderBuild, ASuccessfulBuildEnablesDeliveryUntilAChoiceChanges) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    // An upper-case scheme wrapped in spaces is accepted: the build goes on to succeed.
    window.edtGoToURL->setText(" HTTP://a ");

    bool closedDuringBuild = true;
    bool buildingSeen = false;
    builder.Focus(window.lbSurprises);
    // A zero timer fires while the build processes events. At that point Building is set, imports
    // are disabled, and close must be refused.
    QTimer::singleShot(0, &window, [&] {
        buildingSeen = builderState().Building && !window.ActImportPacketPicture->isEnabled();
        closedDuringBuild = window.close();
    });
    QTest::keyClick(window.lbSurprises, Qt::Key_F9);
    EXPECT_TRUE(buildingSeen) << "the window showed its building state while working";
    EXPECT_FALSE(closedDuringBuild);
    EXPECT_TRUE(window.isVisible());

    const BuilderState& state = builderState();
    ASSERT_TRUE(state.Built);
    EXPECT_FALSE(state.Building);
    const QString firstFolder = appFolders().BuildFolder;
    EXPECT_TRUE(QFileInfo::exists(firstFolder + state.OutputFileName));
    // A build from the first series and first pictures records index 0 for all four last-build
    // fields.
    EXPECT_EQ(state.LastBuildPacketsSeries, 0);
    EXPECT_EQ(state.LastBuildSurprisesSeries, 0);
    EXPECT_EQ(state.LastBuildPacket, 0);
    EXPECT_EQ(state.LastBuildSurprise, 0);
    for (QAction* delivery : {window.ActPreview, window.ActSaveAs, window.ActSendToDesktop,
                              window.ActSendToMyDocuments, window.ActSendToMailRecipient})
        EXPECT_TRUE(delivery->isEnabled()) << delivery->toolTip().toStdString();
    // After success, every delivery command is enabled and Build is disabled.
    EXPECT_FALSE(window.ActBuild->isEnabled());

    // F9 after a build does nothing until a choice changes.
    QTest::keyClick(window.lbSurprises, Qt::Key_F9);
    // An unchanged folder shows that the second F9 built nothing.
    EXPECT_EQ(appFolders().BuildFolder, firstFolder);
    builder.Focus(window.edtPassword);
    // One typed character clears Built and disables Preview again.
    QTest::keyClick(window.edtPassword, Qt::Key_X);
    EXPECT_FALSE(state.Built);
    EXPECT_FALSE(window.ActPreview->isEnabled());
    QTest::keyClick(window.edtPassword, Qt::Key_F9);
    EXPECT_TRUE(state.Built);
    // The rebuild writes into a new folder, and the first folder's output is still present.
    EXPECT_NE(appFolders().BuildFolder, firstFolder) << "a new folder for the new build";
    EXPECT_TRUE(QFileInfo::exists(firstFolder + state.OutputFileName));

    // With no build running, the window agrees to close.
    EXPECT_TRUE(window.close()) << "after the build it closes";
}

TEST(BuilderBuild, AnErrorEndsTheBuildWithoutBuiltAndReachesTheErrorHandler) {
    Builder builder;
    builder.AddEverything();
    TfrmMain& window = builder.Open();
    // An output name the build refuses raises an error from the build itself.
    builderState().OutputFileName = QStringLiteral("data.zip");
    bool thrown = false;
    try {
        // Calling the execute method directly lets the exception reach this try block.
        window.ActBuildExecute();
    } catch (const std::exception&) {
        thrown = true;
    }
    EXPECT_TRUE(thrown) << "the error leaves the command for the application's handler";
    // After the error, Building and Built are both false, and Build and imports are enabled again.
    EXPECT_FALSE(builderState().Building);
    EXPECT_FALSE(builderState().Built);
    EXPECT_TRUE(window.ActBuild->isEnabled());
    EXPECT_TRUE(window.ActImportPacketPicture->isEnabled());
}

TEST(BuilderBuild, APickDuringTheBuildLeavesItUnbuilt) {
    Builder builder;
    builder.AddEverything();
    builder.AddPacket("Birthday", "second.png");
    TfrmMain& window = builder.Open();
    // During the build, the zero timer clicks the packet row that is not selected.
    QTimer::singleShot(0, &window, [&] {
        const int other = ItemIndex(window.lbPackets) == 0 ? 1 : 0;
        QTest::mouseClick(window.lbPackets->viewport(), Qt::LeftButton, {},
                          ItemCentre(window.lbPackets, other));
    });
    window.ActBuild->trigger();
    // The pick made during the build leaves Built false, because the file holds the earlier
    // picture, and Build stays enabled.
    EXPECT_FALSE(builderState().Built) << "the file holds the picture picked before";
    EXPECT_TRUE(window.ActBuild->isEnabled());
}

TEST(BuilderBuild, NoSoundDropChangesAChoiceWhileABuildRuns) {
    Builder builder;
    builder.AddEverything();
    const QString dropped = WriteFile(builder.Home.Path() + "/incoming/tune.mid", "MThd");
    TfrmMain& window = builder.Open();
    // During the build, the zero timer drops a local sound file onto the packet sound panel.
    QTimer::singleShot(0, &window, [&] {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped)});
        TSoundPanel* panel = window.pnlPacketSound;
        const QPoint at = panel->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
    });
    window.ActBuild->trigger();
    // The drop is refused: the packet sound stays empty and nothing is copied into SoundsFolder,
    // while the build completes with Built true.
    EXPECT_TRUE(builderState().PacketSound.isEmpty()) << "the drop is refused";
    EXPECT_FALSE(QFileInfo::exists(appFolders().SoundsFolder + "tune.mid"));
    EXPECT_TRUE(builderState().Built) << "the file matches the slots shown";

    // Should a slot change all the same, the file does not match it.
    window.FalsizeBuilded();
    // This time the surprise sound slot is changed directly during the build, which leaves Built
    // false after it ends.
    QTimer::singleShot(0, &window, [] { builderState().SurpriseSound = "other.mid"; });
    window.ActBuild->trigger();
    EXPECT_FALSE(builderState().Built);
}
