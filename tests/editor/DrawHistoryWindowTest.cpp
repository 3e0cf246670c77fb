#include "editor/fmDraw.h"

#include "editor/DrawView.h"
#include "support/TestSupport.h"

#include "DrawFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using drawtest::Numbered;
using testsupport::TestHome;

// Dragging the picture about with the mouse, far more often than the history
// holds, is never a change: Save & Close stays disabled. A real change undone
// with Ctrl+Z, after the opened state has left the history, disables it again.
TEST(DrawHistoryWindow, MovesByThePointerNeverEnableSaveAndClose) {
    TestHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(Numbered(81, 61).save(path));
    TfrmDraw window;
    window.FormCreate(path);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWidget* viewport = window.ImgView->viewport();
    const auto mouse = [viewport](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                                  Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const LayerLocation opened = window.Doc.Layers()[0].Location;
    for (int i = 0; i < 150; ++i) {
        // From the layer's centre, ten pixels right or back left.
        const LayerLocation l = window.Doc.Layers()[0].Location;
        const QPoint from =
            window.ImgView->DocToView(QPointF((l.Left + l.Right) / 2, (l.Top + l.Bottom) / 2))
                .toPoint();
        const QPoint to = from + QPoint(i % 2 ? -10 : 10, 0);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    ASSERT_EQ(window.Doc.Layers()[0].Location, opened) << "the drags did not move the picture";
    EXPECT_EQ(window.Doc.UndoStack().count(), 100);
    EXPECT_TRUE(window.Doc.Unchanged());
    EXPECT_FALSE(window.ActSave->isEnabled());

    window.ActFlipHorizontally->trigger();
    EXPECT_TRUE(window.ActSave->isEnabled());
    QTest::keyClick(window.ImgView, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window.ActSave->isEnabled());
}
