#pragma once

#include "editor/DrawLayer.h"
#include "editor/DrawRules.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <unordered_map>

class DrawDocument;

// What a mouse press on the view found.
struct DrawPress {
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Buttons;
    QPoint ViewPos;
    // The topmost content layer whose location holds the pointer, or 0.
    int Layer = 0;
    // True when the selection frame (its inside or a handle) took the press.
    bool OnFrame = false;
};

// The image view of the picture editor: the checkerboard fixed to the
// viewport, the layers of the document over it with the canvas kept
// centred, and the selection frame with its eight handles in screen pixels.
// It reports the user's gestures; the window changes the document.
class DrawView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DrawView(DrawDocument& document, QWidget* parent = nullptr);

    // The one place that maps document coordinates to the viewport's and back.
    QPointF DocToView(QPointF point) const;
    QPointF ViewToDoc(QPointF point) const;
    QRectF DocToView(const LayerLocation& location) const;

    // The handle (or the frame's inside) of the selection under a viewport
    // point; nothing when the point misses the frame.
    std::optional<FrameDrag> FrameAt(QPoint viewPos) const;

    // The colour shown at a viewport point, as the user sees it (the
    // checkerboard, the blended layers and the frame).
    QRgb ShownColour(QPoint viewPos);

    // Back to the canvas in the middle of the view (after a zoom).
    void CentreCanvas();

    // Catching distance of a handle, in screen pixels.
    static constexpr int kHandleCatch = 4;

signals:
    void Pressed(const DrawPress& press);
    // A drag of the selected layer: the location to show now, and at its end
    // the whole step.
    void Dragging(int layer, const LayerLocation& location);
    void Dragged(int layer, const LayerLocation& from, const LayerLocation& to, bool resize);
    void Released(Qt::MouseButton button);
    void WheelZoom(bool zoomIn);
    void MouseLeft();
    // Local files dropped on the view by a copy drag, in the drop's order.
    void FilesDropped(const QStringList& files);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The window sees every key: the view keeps none for scrolling.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void DocumentChanged();
    void UpdateScrollBars();
    void UpdateViewCentre();
    QPointF Origin() const;
    const QImage& Shown(const DrawLayer& layer, QSize size);
    void PaintFrame(QPainter& painter) const;
    // The drag's end: one step when the layer moved.
    void EndDrag();

    struct Drag {
        int Layer = 0;
        FrameDrag Kind = FrameDrag::Move;
        LayerLocation Start;
        LayerLocation Now;
        QPointF PressPos;
    };

    DrawDocument& Doc;
    QBrush Checkerboard;
    std::optional<Drag> ActiveDrag;
    // The layers shown at half their size or less, at their size on the screen;
    // remade only when the bitmap or that size changes.
    struct CachedBitmap {
        qint64 Key = 0;
        QImage Image;
    };
    std::unordered_map<int, CachedBitmap> Cache;
    int WheelTravel = 0;
};
