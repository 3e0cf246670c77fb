#pragma once

#include "editor/DrawView.h"
#include "editor/fmDraw.h"
#include "support/TestSupport.h"

#include "DrawFixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace drawtest {

// The editor's window on a picture of its own, shown but not modal, so that
// the test sends its events while it is open.
class Editor {
public:
    explicit Editor(const QImage& picture = Picture()) {
        const QString path = Dir.filePath(QStringLiteral("picture.png"));
        if (!picture.save(path))
            qFatal("cannot write the picture");
        Window = std::make_unique<TfrmDraw>();
        Window->FormCreate(path);
        Window->show();
        Window->activateWindow();
        if (!QTest::qWaitForWindowExposed(Window.get()))
            qFatal("the editor did not show");
    }

    // A 400 x 300 picture on a white background with a red block.
    static QImage Picture() {
        QImage image = Filled(400, 300, qRgb(255, 255, 255));
        for (int y = 100; y < 200; ++y)
            for (int x = 100; x < 300; ++x)
                image.setPixel(x, y, qRgb(200, 0, 0));
        return image;
    }

    DrawDocument& Doc() { return Window->Doc; }
    QWidget* Viewport() { return Window->ImgView->viewport(); }
    QPoint At(float x, float y) { return Window->ImgView->DocToView(QPointF(x, y)).toPoint(); }

    // Mouse events as the view receives them, modifiers included.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, pos, Viewport()->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(Viewport(), &event);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window->ImgView, key, modifiers);
    }
    // A second layer of 40 x 20 on top, selected, as a paste makes it.
    int AddLayer() {
        Doc().AddPicture(Numbered(40, 20), QStringLiteral("Paste"));
        return Doc().SelectionId();
    }
    LayerLocation Location(int id) { return Doc().FindLayer(id)->Location; }
    int Base() { return Doc().Layers().front().Id; }

    testsupport::TestHome Home;
    QTemporaryDir Dir;
    std::unique_ptr<TfrmDraw> Window;
};

} // namespace drawtest
