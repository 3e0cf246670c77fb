/*
 * Drives the picture editor window, TfrmDraw, through its actions, real key, mouse, wheel and drop
 * events, and the boxes and dialogs it opens. Each test then checks the document, the enabled
 * commands and what the user would see. The Editor helper opens a 400 x 300 picture, a red block
 * on white, centred on the canvas point (2, 2), and its At maps document points to view pixels. A
 * box or dialog is answered by a callback set up with AnswerNextModal or AnswerNextMessageBox
 * before the action that opens it, since the action does not return until the box closes.
 */
#include "editor/fmDraw.h"

#include "dialogs/fmMsg.h"
#include "editor/DrawRules.h"
#include "editor/DrawView.h"
#include "editor/fmDrawFont.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "support/TestSupport.h"

#include "DrawEditor.h"
#include "DrawFixtures.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using drawtest::Editor;
using drawtest::Filled;
using drawtest::Numbered;
using testsupport::AnswerNextMessageBox;
using testsupport::AnswerNextModal;
using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// Separators read "-" and the access-key marker is dropped from each caption, so a menu compares
// to a plain list of the words shown.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-")
                                           : WithoutAccessKey(action->text()));
    return captions;
}

} // namespace

TEST(DrawWindow, LaysOutTheStripToolbarAndMenusAsDesigned) {
    Editor editor;
    TfrmDraw& w = *editor.Window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zorvane"));
    EXPECT_EQ(w.width(), TfrmDraw::kClientWidth);
    // The menu bar sits above the client area, so only the height below it must match
    // kClientHeight.
    EXPECT_EQ(w.height() - w.MainMenu->height(), TfrmDraw::kClientHeight);
    EXPECT_GE(w.minimumWidth(), TfrmDraw::kClientWidth);

    // The toolbar, left to right.
    QList<QToolButton*> buttons = w.findChildren<QToolButton*>();
    // Tool buttons that carry no action are not commands of the strip and are left out of the
    // order check.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](QToolButton* b) { return !b->defaultAction(); }),
                  buttons.end());
    // Child order says nothing about the layout, so the buttons are sorted by x to read left to
    // right.
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    QStringList hints;
    for (QToolButton* b : buttons) {
        hints << b->defaultAction()->toolTip();
        EXPECT_EQ(b->height(), TfrmDraw::kStripHeight);
        EXPECT_EQ(b->iconSize(), QSize(40, 40));
    }
    EXPECT_EQ(hints, QStringList({"Zoom 100%", "Add Clipart, Picture...", "Add Text...",
                                  "Up One Level", "Down One Level", "Delete", "Flip Horizontally",
                                  "Flip Vertically", "Rotate 90°", "Save & Close"}));
    // The gap before Save & Close: geometry().right() is the last pixel column, hence the -1; a
    // button ending at column 39 and the next starting at 82 gives 82 - 39 - 1 = 42.
    EXPECT_EQ(buttons.last()->x() - buttons.at(buttons.size() - 2)->geometry().right() - 1, 42);
    EXPECT_EQ(w.btnChangeView->menu(), w.popZoom);

    EXPECT_EQ(
        Captions(w.mnLayers),
        QStringList({"Undo", "Redo", "-", "Add Clipart, Picture...", "Add Text...", "-", "Cut",
                     "Copy", "Paste", "-", "Delete", "-", "Save & Close", "Print", "-", "Close"}));
    // The default action is the one a menu draws in bold.
    EXPECT_EQ(w.mnLayers->defaultAction(), w.ActAddClipArtPicture);
    EXPECT_EQ(Captions(w.mnZoom), QStringList({"Zoom 25%", "Zoom 50%", "Zoom 75%", "-", "Zoom 100%",
                                               "-", "Zoom 200%", "Zoom 400%", "Zoom 800%"}));
    EXPECT_EQ(
        Captions(w.mnSelection),
        QStringList({"Order", "-", "Flip Horizontally", "Flip Vertically", "-", "Rotate 90°",
                     "Rotate 180°", "Rotate 270°", "-", "Reset Size", "Transparent Color   "}));
    EXPECT_EQ(w.mnSelection->defaultAction(), w.ActResetSize);
    EXPECT_TRUE(w.ActPrint->isVisible());
    EXPECT_EQ(Captions(w.popMenu), QStringList({"Undo",
                                                "Redo",
                                                "-",
                                                "Add Clipart, Picture...",
                                                "Add Text...",
                                                "-",
                                                "Cut",
                                                "Copy",
                                                "Paste",
                                                "-",
                                                "Delete",
                                                "-",
                                                "View",
                                                "-",
                                                "Order",
                                                "-",
                                                "Flip Horizontally",
                                                "Flip Vertically",
                                                "-",
                                                "Rotate 90°",
                                                "Rotate 180°",
                                                "Rotate 270°",
                                                "-",
                                                "Reset Size",
                                                "Transparent Color"}));
    EXPECT_EQ(w.ActResetTransparency->toolTip(), QStringLiteral("Reset Transparency"));
    EXPECT_EQ(w.ActZoomIn->toolTip(), QStringLiteral("Zoom In"));
}

TEST(DrawWindow, OpensThePictureAroundTheCanvasCentreOverTheCheckerboard) {
    Editor editor;
    const DrawLayer& base = editor.Doc().Layers().front();
    // The 400 x 300 base is centred on the canvas point (2, 2): from 2 - 200 = -198 to 2 + 200 =
    // 202 across, and from 2 - 150 = -148 to 152 down.
    EXPECT_EQ(base.Location, (LayerLocation{-198, -148, 202, 152}));
    EXPECT_EQ(editor.Doc().LayerCount(), 2);
    // Nothing is changed yet, and the only layer present is the base, which cannot be deleted or
    // cut.
    EXPECT_FALSE(editor.Window->ActSave->isEnabled());
    EXPECT_FALSE(editor.Window->ActDelete->isEnabled());
    EXPECT_FALSE(editor.Window->ActCutToClipBoard->isEnabled());

    // What the user sees: the checkerboard fixed to the viewport, white keyed
    // out, the red block opaque, centred.
    const QImage shown = editor.Viewport()->grab().toImage();
    // The checkerboard squares are 8 pixels wide, grey (176) where the square's column and row add
    // up even: (0, 0) grey, (8, 0) white, (8, 8) grey.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(176, 176, 176));
    EXPECT_EQ(shown.pixel(8, 0), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(8, 8), qRgb(176, 176, 176));
    const QPoint red = editor.At(2, 2);
    // Document point (2, 2) is picture pixel (200, 150), inside the red block, and it lies within
    // 2 pixels of the viewport's centre.
    EXPECT_LE(std::abs(red.x() - shown.width() / 2), 2);
    EXPECT_LE(std::abs(red.y() - shown.height() / 2), 2);
    EXPECT_EQ(shown.pixel(red), qRgb(200, 0, 0));
    // Document point (-150, -100) is picture pixel (48, 48), white in the picture; snapping down
    // to the 8-pixel grid and stepping in by one finds the square beneath it, whose board colour
    // must show because the white is keyed out.
    const QPoint keyed = editor.At(-150, -100) / 8 * 8 + QPoint(1, 1); // a grey square's corner
    EXPECT_EQ(shown.pixel(keyed),
              (keyed.x() / 8 + keyed.y() / 8) % 2 ? qRgb(255, 255, 255) : qRgb(176, 176, 176));
}

TEST(DrawWindow, ThePointerSelectsMovesAndResizes) {
    Editor editor;
    const int base = editor.Base();
    const int layer = editor.AddLayer(); // (-18, -8, 22, 12)
    ASSERT_EQ(editor.Location(layer), (LayerLocation{-18, -8, 22, 12}));

    // A press on the base layer beside the added one selects it and takes
    // its colour; a press beside every layer clears the selection.
    editor.Click(editor.At(-100, -100));
    EXPECT_EQ(editor.Doc().SelectionId(), base);
    // 0xFFFFFF is white, the colour keyed out of the base when it opened.
    EXPECT_EQ(editor.Doc().TransparentColor(), 0xFFFFFFu);
    EXPECT_TRUE(editor.Window->ActFlipHorizontally->isEnabled());
    // x = 300 is past the base's right edge at 202, so no layer is hit, and id 0 means no
    // selection.
    editor.Click(editor.At(300, 0));
    EXPECT_EQ(editor.Doc().SelectionId(), 0);
    EXPECT_FALSE(editor.Window->ActFlipHorizontally->isEnabled());
    // A right press selects too, before the popup menu shows its states.
    editor.Mouse(QEvent::MouseButtonPress, editor.At(0, 0), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(editor.Doc().SelectionId(), layer);
    EXPECT_TRUE(editor.Window->ActDelete->isEnabled());
    editor.Mouse(QEvent::MouseButtonRelease, editor.At(0, 0), Qt::RightButton, Qt::NoButton);
    // The right press and release select without moving anything.
    EXPECT_EQ(editor.Location(layer), (LayerLocation{-18, -8, 22, 12}));

    // Move: the layer under the pointer is selected and follows it at once.
    editor.Drag(editor.At(0, 0), editor.At(30, 10));
    EXPECT_EQ(editor.Doc().SelectionId(), layer);
    // The layer follows the pointer's full offset: (-18, -8) + (30, 10) = (12, 2), with its size
    // unchanged.
    EXPECT_EQ(editor.Location(layer), (LayerLocation{12, 2, 52, 22}));

    // Resize by the bottom-right corner, then by the left side.
    editor.Drag(editor.At(52, 22), editor.At(62, 42));
    EXPECT_EQ(editor.Location(layer), (LayerLocation{12, 2, 62, 42}));
    // This point is at mid height, three view pixels left of the left edge at x = 12 and two down,
    // and it still grabs the left side; only that edge follows.
    editor.Drag(editor.At(12, 22) + QPoint(-3, 2), editor.At(2, 22) + QPoint(-3, 2));
    EXPECT_EQ(editor.Location(layer), (LayerLocation{2, 2, 62, 42}));

    // Ctrl: symmetric about the centre (32, 22).
    editor.Drag(editor.At(62, 22), editor.At(72, 22), Qt::ControlModifier);
    EXPECT_EQ(editor.Location(layer), (LayerLocation{-8, 2, 72, 42}));
    // Ctrl and far past the other side: never below 4 x 4.
    editor.Drag(editor.At(72, 42), editor.At(-200, -200), Qt::ControlModifier);
    EXPECT_EQ(editor.Location(layer), (LayerLocation{30, 20, 34, 24}));
    // Without Ctrl the frame stops one unit short of the other side.
    editor.Drag(editor.At(34, 22), editor.At(0, 22));
    EXPECT_EQ(editor.Location(layer), (LayerLocation{30, 20, 31, 24}));

    // Each drag is one step, and none of them is a change.
    EXPECT_EQ(editor.Doc().UndoStack().count(), 1 + 6);
    EXPECT_EQ(editor.Doc().UndoStack().undoText(), QStringLiteral("Resize"));
    // MarkUnchanged makes the present state the saved one; a further drag from inside the frame
    // adds a step yet leaves the document unchanged and Save & Close off.
    editor.Doc().MarkUnchanged();
    editor.Drag(editor.At(30.5f, 22), editor.At(40, 30));
    EXPECT_TRUE(editor.Doc().Unchanged());
    EXPECT_FALSE(editor.Window->ActSave->isEnabled());
}

TEST(DrawWindow, ReleasingWarnsWhileTheLayersSpreadTooFar) {
    Editor editor;
    const int layer = editor.AddLayer();
    // Base from -198 to 202; the layer's right edge to 2802.7: 3000.7 wide.
    editor.Doc().PreviewLocation(layer, {2762.7f, -8, 2802.7f, 12});
    QString seen;
    // The warning opens from the release inside Click, so its answer must be set up before the
    // click.
    AnswerNextMessageBox(QStringLiteral("OK"), &seen);
    editor.Click(editor.At(0, 0));
    EXPECT_EQ(seen, WidthWarningText());

    // A top at -148 and a bottom at 2802 make 2950 down, past the 2250 height limit.
    editor.Doc().PreviewLocation(layer, {-18, -8, 22, 2802});
    seen.clear();
    AnswerNextMessageBox(QStringLiteral("OK"), &seen);
    editor.Click(editor.At(0, 0));
    EXPECT_EQ(seen, HeightWarningText());
}

TEST(DrawWindow, TheWheelZoomsAndKeepsTheCanvasCentred) {
    Editor editor;
    // A positive delta of 120, one notch, makes one ZoomedIn step, from 1 to 1 / 1.1.
    QWheelEvent up(QPointF(50, 50), editor.Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                   QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor.Viewport(), &up);
    EXPECT_FLOAT_EQ(editor.Doc().Scale(), 1.0f / 1.1f);
    // -240 is two notches the other way, so it makes two ZoomedOut steps.
    QWheelEvent down(QPointF(50, 50), editor.Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                     QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor.Viewport(), &down);
    EXPECT_FLOAT_EQ(editor.Doc().Scale(), ZoomedOut(ZoomedOut(1.0f / 1.1f)));
    // ActZoom[6] is the 800% preset.
    editor.Window->ActZoom[6]->trigger();
    EXPECT_EQ(editor.Doc().Scale(), 8.0f);
    // After the zoom, the canvas point (2, 2), where the picture is centred, is still within a
    // pixel of the viewport's centre across.
    const QPointF centre = editor.Window->ImgView->DocToView(QPointF(2, 2));
    EXPECT_LE(std::abs(centre.x() - editor.Viewport()->width() / 2.0), 1.0);
    // Zooming leaves the document unchanged.
    EXPECT_TRUE(editor.Doc().Unchanged());
}

// The keyboard table: each row on a window with the base layer and two more,
// the middle one selected, so that every command is available.
TEST(DrawWindow, KeysRunTheirCommandsOnRelease) {
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        // A pointer to member lets each row name the action of the window built for it; rows with
        // nullptr expect no action at all.
        QAction* TfrmDraw::*Expected; // nullptr: nothing
        const char* Answer;           // the button that answers a box it opens
    };
    const Case cases[] = {
        {Qt::Key_Home, Qt::ControlModifier, nullptr, nullptr}, // the zoom preset: below
        {Qt::Key_Delete, Qt::ShiftModifier, &TfrmDraw::ActDelete, "No"},
        {Qt::Key_Delete, Qt::NoModifier, &TfrmDraw::ActDelete, "No"},
        {Qt::Key_PageUp, Qt::AltModifier, &TfrmDraw::ActBringToFront, nullptr},
        {Qt::Key_PageDown, Qt::NoModifier, &TfrmDraw::ActSendToBack, nullptr},
        {Qt::Key_Plus, Qt::KeypadModifier, &TfrmDraw::ActZoomOut, nullptr},
        {Qt::Key_Minus, Qt::KeypadModifier, &TfrmDraw::ActZoomIn, nullptr},
        {Qt::Key_Plus, Qt::NoModifier, nullptr, nullptr},
        {Qt::Key_Minus, Qt::ShiftModifier, nullptr, nullptr},
        {Qt::Key_Up, Qt::ControlModifier, &TfrmDraw::ActUpOneLevel, nullptr},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, &TfrmDraw::ActDownOneLevel,
         nullptr},
        {Qt::Key_Up, Qt::NoModifier, nullptr, nullptr},
        {Qt::Key_Down, Qt::ShiftModifier, nullptr, nullptr},
        {Qt::Key_X, Qt::ControlModifier, &TfrmDraw::ActCutToClipBoard, "No"},
        {Qt::Key_C, Qt::ControlModifier, &TfrmDraw::ActCopyToClipBoard, nullptr},
        {Qt::Key_V, Qt::ControlModifier, &TfrmDraw::ActPasteFromClipboard, nullptr},
        {Qt::Key_X, Qt::NoModifier, nullptr, nullptr},
        {Qt::Key_C, Qt::AltModifier, nullptr, nullptr},
        {Qt::Key_Insert, Qt::NoModifier, &TfrmDraw::ActAddClipArtPicture, "Cancel"},
        {Qt::Key_Return, Qt::NoModifier, &TfrmDraw::ActSave, nullptr},
    };
    for (const Case& c : cases) {
        Editor editor;
        // A bitmap on the clipboard keeps Paste enabled for Ctrl+V.
        QGuiApplication::clipboard()->setImage(Numbered(3, 3));
        editor.AddLayer();
        const int middle = editor.AddLayer();
        editor.AddLayer();
        editor.Doc().SetSelection(editor.Doc().Layers()[1].Id);
        (void)middle;
        // KeyState brings the actions' enabled states up to date before the key, so a disabled
        // action cannot hide a mapping.
        editor.Window->KeyState();
        // Every action is watched, so a key that runs the wrong command, or two commands, fails on
        // the counts.
        std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> spies;
        for (QAction* action : editor.Window->findChildren<QAction*>())
            spies.emplace_back(action, std::make_unique<QSignalSpy>(action, &QAction::triggered));
        // Delete and Cut ask first and Insert opens a picture dialog; the answer is set up before
        // the key because the box stays open until answered.
        if (c.Answer)
            AnswerNextMessageBox(QString::fromLatin1(c.Answer));
        editor.Key(c.Key, c.Modifiers);
        QAction* expected = c.Expected ? editor.Window.get()->*c.Expected : nullptr;
        // The preset action is made per window, so it cannot sit in the table as a member pointer;
        // Ctrl+Home must run ActZoom[3], the 100% preset.
        if (c.Key == Qt::Key_Home)
            expected = editor.Window->ActZoom[3];
        for (const auto& [action, spy] : spies)
            EXPECT_EQ(spy->count(), action == expected ? 1 : 0)
                << action->toolTip().toStdString() << " after key " << c.Key << " with "
                << c.Modifiers;
    }
}

TEST(DrawWindow, HoldingAKeyDownRepeatsNothing) {
    Editor editor;
    editor.Doc().SetScale(2.0f);
    // A release marked as auto-repeat, as the system sends while Home is held, must do nothing, so
    // the scale stays at 2.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(editor.Window->ImgView, &repeat);
    EXPECT_EQ(editor.Doc().Scale(), 2.0f);
    // A real press and release of Home sets the scale back to 1.
    editor.Key(Qt::Key_Home);
    EXPECT_EQ(editor.Doc().Scale(), 1.0f);
}

TEST(DrawWindow, DeleteAsksExceptOnTheBaseLayer) {
    Editor editor;
    bool asked = false;
    // Any box that opens within 500 ms would be closed and recorded here.
    AnswerNextModal(
        [&](QWidget* modal) {
            asked = true;
            modal->close();
        },
        500);
    // Only the base layer exists, and Delete on it neither asks nor removes it.
    editor.Key(Qt::Key_Delete);
    // The wait outlasts the 500 ms watch, so a late box would still be caught.
    QTest::qWait(600);
    EXPECT_FALSE(asked);
    EXPECT_EQ(editor.Doc().Layers().size(), 1u);

    editor.AddLayer();
    QString text;
    AnswerNextModal([&](QWidget* modal) {
        // The question comes from the application's own TfrmMsg box.
        auto* box = qobject_cast<TfrmMsg*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->lblMsg->text();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zorvane"));
        box->btnYes->click();
    });
    editor.Key(Qt::Key_Delete);
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to delete the selected layer?"));
    EXPECT_EQ(editor.Doc().Layers().size(), 1u);
    // After the delete nothing is selected, and the step carries the name Delete for undo.
    EXPECT_EQ(editor.Doc().SelectionId(), 0);
    EXPECT_EQ(WithoutAccessKey(editor.Window->ActUndo->text()), QStringLiteral("Undo Delete"));
}

TEST(DrawWindow, ClosingAChangedPictureAsksAndNoKeepsTheWindow) {
    Editor editor;
    // No change: Enter does nothing, Escape closes without asking.
    editor.Key(Qt::Key_Return);
    EXPECT_TRUE(editor.Window->isVisible());

    editor.Window->ActRotate180->trigger();
    EXPECT_TRUE(editor.Window->ActSave->isEnabled());
    QString seen;
    AnswerNextMessageBox(QStringLiteral("No"), &seen);
    // Escape on a changed picture asks first, and No keeps the window open.
    editor.Key(Qt::Key_Escape);
    EXPECT_EQ(seen, QStringLiteral("You will lose your changes!\nDo you want to close anyway?"));
    EXPECT_TRUE(editor.Window->isVisible());

    // Picking first: Escape only ends it.
    editor.Window->ActColorToTransparentPick->trigger();
    EXPECT_TRUE(editor.Window->ColorPicking);
    // While picking, Escape ends the pick without asking to close.
    editor.Key(Qt::Key_Escape);
    EXPECT_FALSE(editor.Window->ColorPicking);
    EXPECT_TRUE(editor.Window->isVisible());

    AnswerNextMessageBox(QStringLiteral("Yes"));
    // Yes to the same question lets close() go through; result 2 is also what EditPicture returns
    // when the window closes without saving.
    editor.Window->close();
    EXPECT_FALSE(editor.Window->isVisible());
    EXPECT_EQ(editor.Window->result(), 2);
}

TEST(DrawWindow, UndoAndRedoFromTheKeysNameTheirStep) {
    Editor editor;
    EXPECT_FALSE(editor.Window->ActUndo->isEnabled());
    editor.Window->ActRotate90->trigger();
    EXPECT_EQ(WithoutAccessKey(editor.Window->ActUndo->text()), QStringLiteral("Undo Rotate 90°"));
    EXPECT_FALSE(editor.Doc().Unchanged());
    // Undoing the only change returns the document to its opened state, so Save & Close goes off.
    editor.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor.Doc().Unchanged());
    EXPECT_FALSE(editor.Window->ActSave->isEnabled());
    EXPECT_EQ(WithoutAccessKey(editor.Window->ActRedo->text()), QStringLiteral("Redo Rotate 90°"));
    editor.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(editor.Doc().Unchanged());
    // Rotating by 90° turns the 400 x 300 bitmap into 300 x 400.
    EXPECT_EQ(editor.Doc().Layers()[0].Bitmap.size(), QSize(300, 400));
    editor.Key(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes, as Ctrl+Y does.
    editor.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.Doc().Layers()[0].Bitmap.size(), QSize(300, 400));
    EXPECT_TRUE(editor.Window->ActSave->isEnabled());
}

TEST(DrawWindow, PickingKeysTheColourUnderThePointer) {
    Editor editor;
    editor.Window->ActColorToTransparentPick->trigger();
    // A right click ends picking and keys nothing.
    editor.Click(editor.At(2, 2), Qt::RightButton);
    EXPECT_FALSE(editor.Window->ColorPicking);
    EXPECT_TRUE(editor.Doc().Unchanged());

    // The middle button leaves picking on; leaving the view ends it.
    editor.Window->ActColorToTransparentPick->trigger();
    editor.Click(editor.At(2, 2), Qt::MiddleButton);
    EXPECT_TRUE(editor.Window->ColorPicking);
    EXPECT_TRUE(editor.Doc().Unchanged());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(editor.Viewport(), &leave);
    EXPECT_FALSE(editor.Window->ColorPicking);

    editor.Window->ActColorToTransparentPick->trigger();
    editor.Click(editor.At(2, 2));
    EXPECT_FALSE(editor.Window->ColorPicking);
    // The colour is held with red in the low byte, so red (200, 0, 0) reads 0x0000C8.
    EXPECT_EQ(editor.Doc().TransparentColor(), 0x0000C8u);
    // Picture pixel (150, 150) lies in the red block, which is now keyed out.
    EXPECT_EQ(qAlpha(editor.Doc().Layers()[0].Bitmap.pixel(150, 150)), 0);
    EXPECT_FALSE(editor.Doc().Unchanged());
}

TEST(DrawWindow, EditPictureSavesABmpOrNothing) {
    TestHome home;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.png"));
    // Editor::Picture is written as the PNG that EditPicture opens.
    ASSERT_TRUE(Editor::Picture().save(source));
    const QString target = dir.filePath(QStringLiteral("target.bmp"));

    // Close: nothing written.
    AnswerNextModal([](QWidget* modal) {
        auto* window = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->lblSubTitle->text(), QStringLiteral("Modify packet picture"));
        window->Close1->trigger();
    });
    // 2 means the window closed without saving, and the target is not created.
    EXPECT_EQ(EditPicture(QStringLiteral("Modify packet picture"), source, target), 2);
    EXPECT_FALSE(QFile::exists(target));

    // A change, then Enter: the merged picture, white keyed to magenta.
    AnswerNextModal([](QWidget* modal) {
        auto* window = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(window, nullptr);
        window->ActFlipHorizontally->trigger();
        // Enter runs Save & Close once a change has enabled it.
        QTest::keyClick(window->ImgView, Qt::Key_Return);
    });
    // 1 means the merged picture was written to the target.
    EXPECT_EQ(EditPicture(QStringLiteral("Modify surprise picture"), source, target), 1);
    const QImage saved(target);
    ASSERT_EQ(saved.size(), QSize(400, 300));
    // BMP keeps no alpha, so keyed-out pixels are written as magenta (255, 0, 255); the flip
    // leaves the block, which spans 100 to 299 of 400 across, still covering (150, 150).
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(saved.pixel(150, 150), qRgb(200, 0, 0));
}

TEST(DrawWindow, AddTextPutsTheTextLayerAtTheViewCentre) {
    Editor editor;
    AnswerNextModal([](QWidget* modal) {
        // The font dialog is answered with the text and OK.
        auto* dialog = qobject_cast<TfrmDrawFont*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->memText->setPlainText(QStringLiteral("Happy"));
        dialog->btnOk->click();
    });
    editor.Window->ActAddText->trigger();
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);
    const DrawLayer& text = editor.Doc().Layers().back();
    EXPECT_EQ(editor.Doc().SelectionId(), text.Id);
    // The text layer is keyed with magenta, 0xFF00FF.
    EXPECT_EQ(editor.Doc().TransparentColor(), 0xFF00FFu);
    // The layer is centred on the point (2, 2) with integer halves: its left edge is 2 - width / 2
    // and its bottom edge is 2 + height / 2.
    EXPECT_FLOAT_EQ(text.Location.Left, float(2 - text.Bitmap.width() / 2));
    EXPECT_FLOAT_EQ(text.Location.Bottom, float(2 + text.Bitmap.height() / 2));
    EXPECT_EQ(WithoutAccessKey(editor.Window->ActUndo->text()), QStringLiteral("Undo Add Text"));
    EXPECT_TRUE(editor.Window->ActSave->isEnabled());
}

TEST(DrawWindow, CopyThenPasteKeepsTransparencyAndCutAnsweredNoKeepsTheLayer) {
    Editor editor;
    const LayerLocation baseLocation = editor.Doc().Layers().front().Location;
    // Ctrl+C copies the selected base layer, keyed white included.
    editor.Key(Qt::Key_C, Qt::ControlModifier);
    // KeyState is run so that Paste sees the copied bitmap before Ctrl+V.
    editor.Window->KeyState();
    ASSERT_TRUE(editor.Window->ActPasteFromClipboard->isEnabled());
    editor.Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);
    const DrawLayer& pasted = editor.Doc().Layers().back();
    // The paste carries the alpha across, so the bitmap matches the base's keyed one pixel for
    // pixel.
    EXPECT_EQ(pasted.Bitmap, editor.Doc().Layers().front().Bitmap);
    EXPECT_EQ(pasted.Location, baseLocation); // centred on the view, as the base was
    EXPECT_EQ(WithoutAccessKey(editor.Window->ActUndo->text()), QStringLiteral("Undo Paste"));

    // Cut asks first, and No leaves both layers in place.
    AnswerNextMessageBox(QStringLiteral("No"));
    editor.Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor.Doc().Layers().size(), 2u);
    // The clipboard is shared by the whole process, so it is emptied for the tests that follow.
    QGuiApplication::clipboard()->clear();
}

TEST(DrawWindow, PickingATransparentSpotKeysTheCheckerboardAndResetRestoresEveryPixel) {
    // White (keyed when the picture opens) around a red block and a patch of
    // the checkerboard's own grey.
    QImage picture = Editor::Picture();
    // Picture pixels 20 to 59 take the checkerboard's grey, 176, the colour the picker will read
    // from a grey keyed spot.
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 60; ++x)
            picture.setPixel(x, y, qRgb(176, 176, 176));
    Editor editor(picture);
    // A copy of the bitmap as opened, with white already keyed out, kept for the reset check.
    const QImage original = editor.Doc().Layers().front().Bitmap;

    // A keyed spot over a grey square, then one over a white square.
    const QPoint grey = editor.At(-150, 100) / 16 * 16 + QPoint(2, 2);
    const QPoint white = grey + QPoint(8, 0);
    const QImage shown = editor.Viewport()->grab().toImage();
    ASSERT_EQ(shown.pixel(grey), qRgb(176, 176, 176));
    ASSERT_EQ(shown.pixel(white), qRgb(255, 255, 255));

    editor.Window->ActColorToTransparentPick->trigger();
    editor.Click(white);
    // The picker takes the colour shown on screen: over a keyed spot that is the checkerboard,
    // white here and grey 176, 0xB0B0B0, next.
    EXPECT_EQ(editor.Doc().TransparentColor(), 0xFFFFFFu);
    editor.Window->ActColorToTransparentPick->trigger();
    editor.Click(grey);
    EXPECT_EQ(editor.Doc().TransparentColor(), 0xB0B0B0u);
    const QImage& keyed = editor.Doc().Layers().front().Bitmap;
    // Keying grey clears the grey patch and leaves the red block opaque.
    EXPECT_EQ(qAlpha(keyed.pixel(30, 30)), 0);     // the grey patch
    EXPECT_EQ(qAlpha(keyed.pixel(150, 150)), 255); // the red block

    editor.Window->ActResetTransparency->trigger();
    const QImage& reset = editor.Doc().Layers().front().Bitmap;
    // Reset makes every pixel opaque in its original colour, and the white keyed at opening comes
    // back too, so the check compares against the original's colours at full alpha.
    for (int y = 0; y < reset.height(); ++y)
        for (int x = 0; x < reset.width(); ++x)
            ASSERT_EQ(reset.pixel(x, y),
                      qRgb(qRed(original.pixel(x, y)), qGreen(original.pixel(x, y)),
                           qBlue(original.pixel(x, y))))
                << x << "," << y;
    // Each keying and the reset is a step of its own.
    editor.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qAlpha(editor.Doc().Layers().front().Bitmap.pixel(30, 30)), 0);
}

TEST(DrawWindow, TheColourDialogKeysOnOkAndCancelTouchesNeitherColourNorFile) {
    Editor editor;
    QTemporaryDir program;
    // The program and library folders point into a temporary directory so the colour file lives
    // there; the global is restored at the end of the test.
    appFolders() = AppFolders::FromFolders(program.path() + QStringLiteral("/"),
                                           program.path() + QStringLiteral("/"));
    const QString file = appFolders().LibraryFolder + QStringLiteral("CustomColors.dat");
    // Upper-case digits and a foreign line: a rewrite would show.
    const QByteArray bytes("ColorA=C80000\r\nOther=1\r\nColorB=ffffffff\r\n");
    WriteFile(file, bytes);

    // Cancel after choosing red changes neither the file's bytes nor the key colour.
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(200, 0, 0));
        dialog->reject();
    });
    editor.Window->ActColorToTransparentDialog->trigger();
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_EQ(editor.Doc().TransparentColor(), 0xFFFFFFu);
    EXPECT_TRUE(editor.Doc().Unchanged());

    // OK on the colour already keyed still keys, and is a change.
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The dialog opens on the colour keyed at that moment.
        EXPECT_EQ(dialog->currentColor(), QColor(255, 255, 255));
        dialog->accept();
    });
    editor.Window->ActColorToTransparentDialog->trigger();
    // Keying the same white again still counts as a change.
    EXPECT_FALSE(editor.Doc().Unchanged());

    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(200, 0, 0));
        dialog->accept();
    });
    editor.Window->ActColorToTransparentDialog->trigger();
    // Red (200, 0, 0) reads 0x0000C8 with red in the low byte, and the block's pixel is now keyed
    // out.
    EXPECT_EQ(editor.Doc().TransparentColor(), 0x0000C8u);
    EXPECT_EQ(qAlpha(editor.Doc().Layers().front().Bitmap.pixel(150, 150)), 0);

    // A file that cannot be written, even by the superuser: the colour is
    // keyed all the same, and the error leaves the command for the
    // application's error handler.
    ASSERT_TRUE(QFile::remove(file));
    // A directory in place of the file makes the write fail whatever the permissions.
    ASSERT_TRUE(QDir().mkpath(file));
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(Qt::black));
        dialog->accept();
    });
    // The failure escapes trigger() as std::runtime_error, after black has already been keyed.
    EXPECT_THROW(editor.Window->ActColorToTransparentDialog->trigger(), std::runtime_error);
    EXPECT_EQ(editor.Doc().TransparentColor(), 0x000000u);
    // The global folders are put back for the tests that follow.
    appFolders() = AppFolders();
}

TEST(DrawWindow, PasteFollowsTheClipboardAndAForeignImageComesInOpaque) {
    Editor editor;
    // An emptied clipboard and a fresh KeyState turn Paste off.
    QGuiApplication::clipboard()->clear();
    editor.Window->KeyState();
    EXPECT_FALSE(editor.Window->ActPasteFromClipboard->isEnabled());

    // Another program's picture: no alpha block, so its transparent top row
    // comes in opaque; its bottom-left colour (blue) is keyed like any new
    // layer's.
    QImage foreign(6, 4, QImage::Format_ARGB32);
    // The picture is solid green with a fully transparent top row and a blue bottom-left pixel.
    foreign.fill(qRgb(0, 150, 0));
    for (int x = 0; x < 6; ++x)
        foreign.setPixel(x, 0, qRgba(0, 150, 0, 0));
    foreign.setPixel(0, 3, qRgb(0, 0, 255));
    QGuiApplication::clipboard()->setImage(foreign);

    // The "Layers" menu looks at the clipboard as it opens.
    editor.Window->mnLayers->popup(editor.Window->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(editor.Window->ActPasteFromClipboard->isEnabled());
    editor.Window->mnLayers->hide();
    editor.Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);
    const QImage& pasted = editor.Doc().Layers().back().Bitmap;
    EXPECT_EQ(pasted.size(), QSize(6, 4));
    EXPECT_EQ(pasted.pixel(2, 0), qRgb(0, 150, 0));
    // The blue bottom-left pixel is keyed out.
    EXPECT_EQ(qAlpha(pasted.pixel(0, 3)), 0);

    // A press on the view looks again.
    QGuiApplication::clipboard()->clear();
    // (300, 300) is beside every layer, so this press also clears the selection.
    editor.Click(editor.At(300, 300));
    EXPECT_FALSE(editor.Window->ActPasteFromClipboard->isEnabled());
}

namespace {

// A drop from the file manager onto the view, as the window system delivers it.
void DropFiles(QWidget* viewport, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at(viewport->width() / 3, viewport->height() / 3);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // The view must accept the enter, or a real drag would never go on to deliver the drop.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

} // namespace

TEST(DrawWindow, DroppedPicturesBecomeLayersInDropOrderUntilOneCannotBeRead) {
    Editor editor;
    const QString a = editor.Dir.filePath(QStringLiteral("A.PNG"));
    const QString b = editor.Dir.filePath(QStringLiteral("b.jpeg"));
    ASSERT_TRUE(Filled(30, 10, qRgb(0, 0, 250)).save(a, "PNG"));
    ASSERT_TRUE(Filled(20, 40, qRgb(250, 250, 0)).save(b, "JPEG"));
    // A text file in the drop is skipped without a box.
    const QString notes = WriteFile(editor.Dir.filePath(QStringLiteral("notes.txt")), "notes");
    // A picture without an extension is not taken either.
    const QString c = editor.Dir.filePath(QStringLiteral("c"));
    ASSERT_TRUE(Filled(8, 8, qRgb(1, 2, 3)).save(c, "PNG"));

    // The files are dropped as a, notes, b, c: only a and b become layers, in that order, and the
    // last one added is selected.
    DropFiles(editor.Viewport(), {a, notes, b, c});
    const std::vector<DrawLayer>& layers = editor.Doc().Layers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1].Bitmap.size(), QSize(30, 10));
    EXPECT_EQ(layers[2].Bitmap.size(), QSize(20, 40));
    EXPECT_EQ(editor.Doc().SelectionId(), layers[2].Id);
    // Both centred on the same point.
    const LayerLocation first = layers[1].Location;
    const LayerLocation last = layers[2].Location;
    // Equal sums of opposite edges mean equal centres.
    EXPECT_FLOAT_EQ(first.Left + first.Right, last.Left + last.Right);
    EXPECT_FLOAT_EQ(first.Top + first.Bottom, last.Top + last.Bottom);
    EXPECT_FALSE(editor.Doc().Unchanged());

    // A broken picture ends the drop with its error: the file after it is
    // not read.
    const QString broken =
        WriteFile(editor.Dir.filePath(QStringLiteral("broken.gif")), "GIF89a no picture");
    QString seen;
    AnswerNextMessageBox(QStringLiteral("OK"), &seen);
    // The broken file comes first, so A.PNG after it is never read.
    DropFiles(editor.Viewport(), {broken, a});
    EXPECT_FALSE(seen.isEmpty());
    // There are still three layers: the second drop added nothing.
    EXPECT_EQ(editor.Doc().Layers().size(), 3u);
}

TEST(DrawWindow, AddClipartOpensInTheRememberedFolderWithThePictureFilters) {
    Editor editor;
    const QString folder = editor.Dir.path();
    const QString other = editor.Dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    // This setting holds the folder the open dialog used last.
    WriteSetting(kSettingsKey, QStringLiteral("frmDrawOpenPictureDialog1"), folder);
    const QString broken = WriteFile(folder + QStringLiteral("/broken.png"), "not a png");
    const QString good = other + QStringLiteral("/star.png");
    ASSERT_TRUE(Filled(12, 12, qRgb(0, 90, 0)).save(good));

    QStringList shownFilters;
    QString startFolder;
    // errorSeen: the error box that follows is answered and its text kept.
    const auto choose = [&](const QString& file, QString* errorSeen) {
        AnswerNextModal([&, file, errorSeen](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            startFolder = dialog->directory().absolutePath();
            shownFilters.clear();
            // fileTypeCombo and fileNameEdit are the object names of the filter list and the name
            // field in Qt's own widget-based file dialog.
            if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    shownFilters << types->itemText(i);
            // The error box opens only after this dialog closes, so its answer is queued here
            // while the dialog is still up.
            if (errorSeen)
                AnswerNextMessageBox(QStringLiteral("OK"), errorSeen);
            // Typed into the name field, then Enter.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };

    // A file the readers cannot take: its error, and no layer.
    QString seen;
    choose(broken, &seen);
    editor.Window->ActAddClipArtPicture->trigger();
    // The dialog starts in the folder the setting names.
    EXPECT_EQ(startFolder, folder);
    EXPECT_EQ(shownFilters,
              QStringList({"All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)",
                           "Bitmaps (*.bmp)", "CompuServe GIF Image (*.gif)", "Targa (*.tga)",
                           "TIFF file (*.tif)", "Portable Network Graphic (*.png)", "JPEG (*.jpg)",
                           "JPEG (*.jpeg)", "ZSoft PC Paintbrush (*.pcx)", "Icons (*.ico)",
                           "Metafiles (*.wmf)"}));
    EXPECT_TRUE(seen.contains(QStringLiteral("broken.png"))) << seen.toStdString();
    EXPECT_EQ(editor.Doc().Layers().size(), 1u);
    // A file that fails to load adds no layer and makes no change.
    EXPECT_TRUE(editor.Doc().Unchanged());

    // A good one from another folder: a layer, and that folder remembered.
    choose(good, nullptr);
    editor.Window->ActAddClipArtPicture->trigger();
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);
    EXPECT_EQ(editor.Doc().Layers().back().Bitmap.size(), QSize(12, 12));
    // Comparing QDir objects matches the two paths even when they are spelled differently, for
    // example with a trailing slash.
    EXPECT_EQ(QDir(ReadSetting(kSettingsKey, QStringLiteral("frmDrawOpenPictureDialog1"))),
              QDir(other));
}

namespace {

// Renders page 1 of a PDF file with poppler at dpi dots per inch.
QImage RenderPdf(const QString& pdf, int dpi, const QString& folder) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/page")});
    // The render gets two minutes at most; a failed or stalled render gives a null image, which
    // the size check then rejects.
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return {};
    // With -singlefile, the output is named page.png without a page number.
    return QImage(folder + QStringLiteral("/page.png"));
}

} // namespace

TEST(DrawWindow, PrintPrintsTheSavedPictureFittedToThePage) {
    Editor editor; // 400 x 300, white keyed out around a red block
    const QString pdf = editor.Dir.filePath(QStringLiteral("printed.pdf"));
    // KeyState brings Print's enabled state up to date.
    editor.Window->KeyState();
    ASSERT_TRUE(editor.Window->ActPrint->isEnabled());

    // The person picks a PDF file on a page of 8 x 11 inches at 600 dots per
    // inch: 4800 x 6600 printer pixels, no margins.
    QString title;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QPrinter* printer = dialog->printer();
        // The document name is the title the print job carries.
        title = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setResolution(600);
        printer->setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        // done(Accepted) closes the dialog as its Print button would.
        dialog->done(QDialog::Accepted);
    });
    editor.Window->ActPrint->trigger();
    EXPECT_EQ(title, QStringLiteral("Zorvane"));
    EXPECT_TRUE(editor.Doc().Unchanged());

    // At 60 dots per inch a printer pixel is a tenth of an image pixel: the
    // picture fills 480 x 360 from row 150, magenta where the white was.
    const QImage page = RenderPdf(pdf, 60, editor.Dir.path());
    // 8 x 11 inches at 60 dots per inch is 480 x 660.
    ASSERT_EQ(page.size(), QSize(480, 660));
    // PDF rendering smooths colours, so two pixels match when their channel differences add up to
    // 12 or less.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) <=
               12;
    };
    const QRgb white = qRgb(255, 255, 255), magenta = qRgb(255, 0, 255), red = qRgb(200, 0, 0);
    // Rows 148 and 152 straddle the picture's top at 150, paper white above and magenta inside;
    // the bottom edge is at 510, so row 507 lies inside and row 512 below.
    EXPECT_PRED2(near, page.pixel(240, 148), white);
    EXPECT_PRED2(near, page.pixel(1, 152), magenta);
    EXPECT_PRED2(near, page.pixel(478, 507), magenta);
    EXPECT_PRED2(near, page.pixel(240, 512), white);
    // The red block: picture pixels 100 to 299 across, 100 to 199 down.
    EXPECT_PRED2(near, page.pixel(122, 150 + 122), red);
    EXPECT_PRED2(near, page.pixel(357, 150 + 237), red);
    EXPECT_PRED2(near, page.pixel(117, 150 + 122), magenta);
    EXPECT_PRED2(near, page.pixel(362, 150 + 237), magenta);

    // Cancelled: nothing printed.
    QFile::remove(pdf);
    // Rejecting the dialog is the Cancel case, and no file may be written.
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    editor.Window->ActPrint->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
}
