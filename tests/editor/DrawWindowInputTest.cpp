// The editor's window under a person's hands: keys pressed in a roll, a
// clipboard filled by another program, drags whose release went elsewhere,
// and the colour picker, all through real key and mouse events.
#include "editor/DrawView.h"
#include "editor/fmDraw.h"
#include "support/TestSupport.h"

#include "DrawEditor.h"
#include "DrawFixtures.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using drawtest::Editor;
using drawtest::Numbered;
using testsupport::AnswerNextMessageBox;

namespace {

// Plays keys written as "+Ctrl +V -Ctrl -V" (down and up; "*V" is one
// repeat of a held key) on the view, each event carrying the modifiers
// held at that moment, as the window system reports them.
void PlayKeys(QWidget* view, const QString& keys) {
    Qt::KeyboardModifiers held;
    for (const QString& step : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = step.mid(1);
        Qt::Key key = Qt::Key_unknown;
        if (name == QStringLiteral("Ctrl"))
            key = Qt::Key_Control;
        else if (name == QStringLiteral("Up"))
            key = Qt::Key_Up;
        else if (name.size() == 1)
            key = Qt::Key(name.at(0).unicode());
        ASSERT_NE(key, Qt::Key_unknown) << step.toStdString();
        if (key == Qt::Key_Control) {
            // A modifier counts as held in its own press, not in its release.
            held.setFlag(Qt::ControlModifier, step.at(0) == QLatin1Char('+'));
            QTest::simulateEvent(view, step.at(0) == QLatin1Char('+'), key, held, QString(), false);
            continue;
        }
        // What the key types: a letter, or its control character under Ctrl.
        QString text;
        if (name.size() == 1)
            text = held.testFlag(Qt::ControlModifier) ? QString(QChar(key - Qt::Key_A + 1))
                                                      : name.toLower();
        if (step.at(0) == QLatin1Char('*')) {
            QTest::simulateEvent(view, false, key, held, text, true);
            QTest::simulateEvent(view, true, key, held, text, true);
        } else {
            QTest::simulateEvent(view, step.at(0) == QLatin1Char('+'), key, held, text, false);
        }
    }
}

// Spies on every action of the window.
class ActionSpies {
public:
    explicit ActionSpies(QObject* window) {
        for (QAction* action : window->findChildren<QAction*>())
            Spies.emplace_back(action, std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    // The actions that ran, each named once for every time it ran.
    QStringList Ran() const {
        QStringList ran;
        for (const auto& [action, spy] : Spies)
            for (int i = 0; i < spy->count(); ++i)
                ran << action->toolTip();
        return ran;
    }

private:
    std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> Spies;
};

} // namespace

// Each row on a window with the base layer and two more, the middle one
// selected, and a picture on the clipboard, so that the commands can run.
TEST(DrawWindowInput, AKeyRunsItsCommandWithTheModifiersHeldWhenItWentDown) {
    struct Case {
        const char* Keys;
        QStringList Ran;
    };
    const Case cases[] = {
        {"+Ctrl +V -V -Ctrl", {"Paste"}},
        // Rolled: Ctrl let go a moment before V.
        {"+Ctrl +V -Ctrl -V", {"Paste"}},
        {"+Ctrl +Up -Ctrl -Up", {"Up One Level"}},
        // Held until the system repeats it, Ctrl let go meanwhile.
        {"+Ctrl +V -Ctrl *V *V -V", {"Paste"}},
        // V alone, and Ctrl only after V went down.
        {"+V -V", {}},
        {"+V +Ctrl -V -Ctrl", {}},
        {"+Up +Ctrl -Up -Ctrl", {}},
    };
    for (const Case& c : cases) {
        Editor editor;
        QGuiApplication::clipboard()->setImage(Numbered(3, 3));
        editor.AddLayer();
        editor.AddLayer();
        editor.AddLayer();
        editor.Doc().SetSelection(editor.Doc().Layers()[1].Id);
        editor.Window->KeyState();
        const ActionSpies spies(editor.Window.get());
        PlayKeys(editor.Window->ImgView, QString::fromLatin1(c.Keys));
        EXPECT_EQ(spies.Ran().join(QStringLiteral(", ")).toStdString(),
                  c.Ran.join(QStringLiteral(", ")).toStdString())
            << c.Keys;
    }
    QGuiApplication::clipboard()->clear();
}

TEST(DrawWindowInput, PasteFollowsAClipboardThatAnotherProgramFills) {
    QGuiApplication::clipboard()->clear();
    Editor editor;
    ASSERT_FALSE(editor.Window->ActPasteFromClipboard->isEnabled());

    // Another program copies a picture while the editor is open; the user
    // comes back and presses Ctrl+V without touching anything else.
    QGuiApplication::clipboard()->setImage(Numbered(6, 4));
    PlayKeys(editor.Window->ImgView, QStringLiteral("+Ctrl +V -V -Ctrl"));
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);
    EXPECT_EQ(editor.Doc().Layers().back().Bitmap.size(), QSize(6, 4));

    // The clipboard emptied while the window was not told (a window system
    // that reports it only to the active window): becoming active again
    // looks at it.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    {
        const QSignalBlocker quiet(QGuiApplication::clipboard());
        QGuiApplication::clipboard()->clear();
    }
    EXPECT_TRUE(editor.Window->ActPasteFromClipboard->isEnabled());
    editor.Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.Window.get()));
    EXPECT_FALSE(editor.Window->ActPasteFromClipboard->isEnabled());
}

// A box that opens in the middle of a drag takes the button's release; the
// layer then stays where it was last shown instead of following the bare
// pointer, and the drag is one step.
TEST(DrawWindowInput, ADragEndsWhenItsButtonIsNoLongerHeld) {
    Editor editor;
    const int layer = editor.AddLayer(); // (-18, -8, 22, 12)
    QWidget* viewport = editor.Viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(0, 0));
    QTest::mouseMove(viewport, editor.At(10, 5));
    ASSERT_EQ(editor.Location(layer), (LayerLocation{-8, -3, 32, 17}));

    // Delete, answered No, with the release landing on the question.
    testsupport::AnswerNextModal([](QWidget* box) {
        QTest::mouseRelease(box, Qt::LeftButton);
        AnswerNextMessageBox(QStringLiteral("No"));
    });
    editor.Key(Qt::Key_Delete);
    ASSERT_EQ(editor.Doc().Layers().size(), 2u);

    // The pointer moves on with no button held.
    editor.Mouse(QEvent::MouseMove, editor.At(60, 40), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(editor.Location(layer), (LayerLocation{-8, -3, 32, 17}));
    ASSERT_EQ(WithoutAccessKey(editor.Window->ActUndo->text()), QStringLiteral("Undo Move"));
    editor.Window->ActUndo->trigger();
    EXPECT_EQ(editor.Location(layer), (LayerLocation{-18, -8, 22, 12}));
    editor.Window->ActRedo->trigger();

    // A press that comes while the drag still runs (its release lost without
    // a move in between) ends it the same way, then starts its own.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(0, 0));
    QTest::mouseMove(viewport, editor.At(10, 0));
    QTest::mouseRelease(editor.Window->lblSubTitle, Qt::LeftButton);
    const int steps = editor.Doc().UndoStack().count();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(20, 10));
    QTest::mouseMove(viewport, editor.At(20, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(20, 20));
    EXPECT_EQ(editor.Location(layer), (LayerLocation{2, 7, 42, 27}));
    EXPECT_EQ(editor.Doc().UndoStack().count(), steps + 2);
}

TEST(DrawWindowInput, APressOnAnotherLayerSelectsItAndMovesItAtOnce) {
    Editor editor;
    editor.AddLayer(); // (-18, -8, 22, 12), selected
    const int base = editor.Base();
    QWidget* viewport = editor.Viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(100, 50));
    EXPECT_EQ(editor.Doc().SelectionId(), base);
    QTest::mouseMove(viewport, editor.At(90, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, editor.At(90, 80));
    EXPECT_EQ(editor.Location(base), (LayerLocation{-208, -118, 192, 182}));
}

// The numbered layer lies beside the selected picture; the press falls on
// its pixel (1, 1), coloured (1, 1, 7), where the frame's corner handle is
// drawn once the press has selected it.
TEST(DrawWindowInput, PickingOnAnotherLayerKeysTheColourShownBeforeThePress) {
    Editor editor;
    const int layer = editor.AddLayer();
    editor.Doc().PreviewLocation(layer, {250, -8, 290, 12});
    editor.Doc().SetSelection(editor.Base());
    editor.Window->ActColorToTransparentPick->trigger();
    QTest::mouseClick(editor.Viewport(), Qt::LeftButton, Qt::NoModifier, editor.At(251, -7));
    EXPECT_EQ(editor.Doc().SelectionId(), layer);
    EXPECT_EQ(editor.Doc().TransparentColor(), 0x070101u);
    const QImage& keyed = editor.Doc().FindLayer(layer)->Bitmap;
    EXPECT_EQ(qAlpha(keyed.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(2, 1)), 255);
    EXPECT_FALSE(editor.Window->ColorPicking);
}

// A right button among those held ends picking; a left one ends it and keys
// the colour under the pointer (the red block at (2, 2)); each rule holds on
// its own.
TEST(DrawWindowInput, PickingFollowsEachButtonHeldWithThePress) {
    struct Case {
        Qt::MouseButton Held; // pressed on the view before picking began
        Qt::MouseButton Pressed;
        bool Keyed;
        bool StillPicking;
    };
    const Case cases[] = {
        {Qt::RightButton, Qt::LeftButton, true, false},
        {Qt::LeftButton, Qt::RightButton, true, false},
        {Qt::MiddleButton, Qt::LeftButton, true, false},
        {Qt::NoButton, Qt::MiddleButton, false, true},
    };
    for (const Case& c : cases) {
        Editor editor;
        QWidget* viewport = editor.Viewport();
        const QPoint red = editor.At(2, 2);
        if (c.Held != Qt::NoButton)
            QTest::mousePress(viewport, c.Held, Qt::NoModifier, red);
        editor.Window->ActColorToTransparentPick->trigger();
        QTest::mousePress(viewport, c.Pressed, Qt::NoModifier, red);
        QTest::mouseRelease(viewport, c.Pressed, Qt::NoModifier, red);
        if (c.Held != Qt::NoButton)
            QTest::mouseRelease(viewport, c.Held, Qt::NoModifier, red);
        const std::string row = std::to_string(c.Held) + " held, " + std::to_string(c.Pressed);
        EXPECT_EQ(editor.Window->ColorPicking, c.StillPicking) << row;
        EXPECT_EQ(!editor.Doc().Unchanged(), c.Keyed) << row;
        EXPECT_EQ(qAlpha(editor.Doc().Layers()[0].Bitmap.pixel(150, 150)), c.Keyed ? 0 : 255)
            << row;
    }
}
