/*
 * A scroll area that paints the document's layers over a checkerboard and turns mouse, wheel and
 * drop input into signals; apart from the view centre it never changes the document. Every mapping
 * goes through Origin and the document's scale, and Origin reads the scroll bars directly, so
 * scrolling, zooming and resizing all come down to repainting. A left press on the selection or
 * its frame fills ActiveDrag with the start location and press point. Each move recomputes the
 * location from that start and emits Dragging, and EndDrag emits one Dragged. Cache keeps reduced
 * copies of layer bitmaps by layer id and is pruned whenever the document changes.
 */
#include "editor/DrawView.h"

#include "editor/DrawDocument.h"
#include "widgets/gWidgets.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The view's canvas: 4 x 4 transparent pixels that only fix the origin.
constexpr float kCanvasSize = 4.0f;
// Half the side of a handle's square, in screen pixels.
constexpr int kHandleHalf = 3;

// The brush tiles the viewport from the painter's origin, so the pattern stays put while the
// layers scroll. For example, pixel (10, 3) lies in square (1, 0), whose sum is odd, so it is
// white.
QBrush CheckerboardBrush() {
    // Square (i, j) of 8 x 8 pixels is grey 176 when i + j is even, else white.
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y,
                          ((x / 8 + y / 8) % 2 == 0) ? qRgb(176, 176, 176) : qRgb(255, 255, 255));
    return QBrush(tile);
}

// A handle's kind and its centre, in the coordinates of the rectangle it was made from.
struct Handle {
    FrameDrag Kind;
    QPointF At;
};

// Corners come before edge midpoints, and FrameAt keeps the first of equally near handles, so on a
// tiny frame a corner wins a tie.
std::vector<Handle> Handles(const QRectF& r) {
    const double cx = (r.left() + r.right()) / 2;
    const double cy = (r.top() + r.bottom()) / 2;
    return {{FrameDrag::TopLeft, r.topLeft()},       {FrameDrag::TopRight, r.topRight()},
            {FrameDrag::BottomLeft, r.bottomLeft()}, {FrameDrag::BottomRight, r.bottomRight()},
            {FrameDrag::Left, {r.left(), cy}},       {FrameDrag::Right, {r.right(), cy}},
            {FrameDrag::Top, {cx, r.top()}},         {FrameDrag::Bottom, {cx, r.bottom()}}};
}

} // namespace

DrawView::DrawView(DrawDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), Doc(document), Checkerboard(CheckerboardBrush()) {
    setFocusPolicy(Qt::ClickFocus);
    // With the bars always shown, the viewport's size, and with it Origin, does not change when a
    // range change would otherwise show or hide a bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view paints every pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves without a pressed button, which the cursor shapes over the frame
    // need.
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    connect(&Doc, &DrawDocument::Changed, this, &DrawView::DocumentChanged);
    // The ranges are set before the first paint, so that scroll value 0 already lies within them.
    UpdateScrollBars();
}

// --- Mapping ---

QPointF DrawView::Origin() const {
    // The canvas's top-left corner on the viewport, whole pixels, so that
    // the canvas sits in the middle when nothing is scrolled.
    const float scale = Doc.Scale();
    // For example, a viewport 800 wide at scale 2 gives floor((800 - 8) / 2) = 396, and a
    // horizontal value of -50 moves this to 446.
    const QSize size = viewport()->size();
    return {std::floor((size.width() - kCanvasSize * scale) / 2) - horizontalScrollBar()->value(),
            std::floor((size.height() - kCanvasSize * scale) / 2) - verticalScrollBar()->value()};
}

QPointF DrawView::DocToView(QPointF point) const {
    // For example, document x 10 at scale 2 with origin x 396 lands on viewport x 416; ViewToDoc
    // undoes this exactly, without rounding.
    return Origin() + point * double(Doc.Scale());
}

QPointF DrawView::ViewToDoc(QPointF point) const {
    return (point - Origin()) / double(Doc.Scale());
}

QRectF DrawView::DocToView(const LayerLocation& l) const {
    // The rectangle is built from the two mapped corners, so its size is the location's size times
    // the scale.
    return QRectF(DocToView(QPointF(l.Left, l.Top)), DocToView(QPointF(l.Right, l.Bottom)));
}

void DrawView::CentreCanvas() {
    // The ranges come first, so that setting 0 is not clamped into the old ones.
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // setValue calls scrollContentsBy only when a value changes, so the centre and the repaint are
    // done here as well.
    UpdateViewCentre();
    viewport()->update();
}

void DrawView::UpdateViewCentre() {
    const QSize size = viewport()->size();
    // The viewport's middle pixel is taken with integer halves (801 wide gives 400) and is then
    // floored in document units.
    const QPointF centre = ViewToDoc(QPointF(size.width() / 2, size.height() / 2));
    Doc.SetViewCentre(QPoint(int(std::floor(centre.x())), int(std::floor(centre.y()))));
}

void DrawView::UpdateScrollBars() {
    // Scrolled to 0 the canvas is in the middle; the bars reach as far as the
    // layers do beyond the view.
    const QSize size = viewport()->size();
    const double scale = Doc.Scale();
    const QPointF centred(std::floor((size.width() - kCanvasSize * scale) / 2),
                          std::floor((size.height() - kCanvasSize * scale) / 2));
    // The extent starts as the viewport itself, so each range always holds 0, the centred
    // position. For example, with an 800 x 600 viewport at scale 1 the canvas starts at 398; a
    // layer from -500 to 1000 widens this to -102 and 1398, which gives a range of -102 to 598.
    double left = 0, top = 0, right = size.width(), bottom = size.height();
    for (const DrawLayer& layer : Doc.Layers()) {
        const LayerLocation& l = layer.Location;
        left = std::min(left, centred.x() + l.Left * scale);
        top = std::min(top, centred.y() + l.Top * scale);
        right = std::max(right, centred.x() + l.Right * scale);
        bottom = std::max(bottom, centred.y() + l.Bottom * scale);
    }
    // Very large locations or scales are kept within int before the bars see them.
    const auto clampInt = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    horizontalScrollBar()->setRange(clampInt(std::floor(left)),
                                    clampInt(std::ceil(right) - size.width()));
    verticalScrollBar()->setRange(clampInt(std::floor(top)),
                                  clampInt(std::ceil(bottom) - size.height()));
    horizontalScrollBar()->setPageStep(size.width());
    verticalScrollBar()->setPageStep(size.height());
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
}

void DrawView::DocumentChanged() {
    // Bitmaps of layers that are gone leave the cache.
    std::set<int> ids;
    for (const DrawLayer& layer : Doc.Layers())
        ids.insert(layer.Id);
    for (auto it = Cache.begin(); it != Cache.end();)
        it = ids.count(it->first) ? std::next(it) : Cache.erase(it);
    // During a drag the ranges stay as they are, since a new range could clamp the scroll value
    // and shift Origin under the pointer. EndDrag sets them afterwards.
    if (!ActiveDrag)
        UpdateScrollBars();
    UpdateViewCentre();
    viewport()->update();
}

void DrawView::resizeEvent(QResizeEvent* event) {
    // The ranges and the view centre both depend on the viewport's size.
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    UpdateViewCentre();
}

// Nothing is scrolled pixel by pixel: Origin reads the new values, so the whole viewport is
// repainted.
void DrawView::scrollContentsBy(int, int) {
    UpdateViewCentre();
    viewport()->update();
}

// --- Painting ---

const QImage& DrawView::Shown(const DrawLayer& layer, QSize size) {
    // Shown at half its size or less, a layer is drawn from a copy of the
    // size on the screen, made once for that size: small, and quick to
    // blend. Larger, the painter scales only the part that shows, without
    // a copy of nearly the bitmap's size.
    const bool smaller = size.width() * 2 <= layer.Bitmap.width() &&
                         size.height() * 2 <= layer.Bitmap.height() && !size.isEmpty();
    // For example, a 1000 x 800 bitmap shown at 400 x 300 uses the cached copy, while at 600 x 300
    // the bitmap itself is drawn, because 1200 exceeds 1000.
    if (!smaller)
        return layer.Bitmap;
    CachedBitmap& cached = Cache[layer.Id];
    // QImage's cache key changes when the bitmap's data changes, so an edited bitmap or a new
    // screen size rebuilds the copy. The returned reference stays valid until the entry is next
    // rebuilt or pruned.
    if (cached.Key != layer.Bitmap.cacheKey() || cached.Image.size() != size) {
        // The copy is made in the premultiplied format that QPainter blends most directly.
        cached.Image = layer.Bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cached.Key = layer.Bitmap.cacheKey();
    }
    return cached.Image;
}

void DrawView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    // With WA_OpaquePaintEvent nothing is cleared beforehand, so the checkerboard must cover the
    // whole exposed area.
    painter.fillRect(exposed, Checkerboard);
    // Scaling is nearest-neighbour, so magnified pixels stay sharp squares.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Layers are drawn in the document's order, so each one covers those before it.
    for (const DrawLayer& layer : Doc.Layers()) {
        const QRectF target = DocToView(layer.Location);
        const QRectF visible = target.intersected(QRectF(exposed));
        if (visible.isEmpty() || layer.Bitmap.isNull())
            continue;
        // Only the part that shows is scaled.
        const QImage& image = Shown(
            layer, QSize(int(std::lround(target.width())), int(std::lround(target.height()))));
        // The scale factors are image pixels per viewport pixel, taken from whichever image Shown
        // returned.
        const double sx = image.width() / target.width();
        const double sy = image.height() / target.height();
        // For example, a target at left 100 and 200 wide over a 1000-pixel image gives sx = 5; a
        // visible part at 150 and 50 wide then reads source x 250, width 250.
        const QRectF source((visible.left() - target.left()) * sx,
                            (visible.top() - target.top()) * sy, visible.width() * sx,
                            visible.height() * sy);
        painter.drawImage(visible, image, source);
    }
    // The frame is painted last, so that it lies over every layer.
    PaintFrame(painter);
}

void DrawView::PaintFrame(QPainter& painter) const {
    const DrawLayer* selection = Doc.Selection();
    if (!selection)
        return;
    const QRectF r = DocToView(selection->Location);
    // An aliased 1-pixel pen draws a rectangle one pixel larger than its size, hence the minus 1.
    // For example, a frame from 10.4 to 30.6 becomes x 10 with size 19, and its outline covers
    // columns 10 to 29, which is 20 pixels.
    const QRectF frame(std::floor(r.left()), std::floor(r.top()),
                       std::max(1.0, std::round(r.width())) - 1,
                       std::max(1.0, std::round(r.height())) - 1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    // The dashes are drawn over the solid white line, so white shows in their gaps and the frame
    // stays visible on any colour.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // Each handle is a 7 x 7 pixel square centred on its floored point: the 6-pixel rectangle plus
    // the pen's extra pixel.
    for (const Handle& h : Handles(frame))
        painter.drawRect(QRectF(std::floor(h.At.x()) - kHandleHalf,
                                std::floor(h.At.y()) - kHandleHalf, 2 * kHandleHalf,
                                2 * kHandleHalf));
}

QRgb DrawView::ShownColour(QPoint viewPos) {
    // The grab renders the viewport as it paints, frame included. A null grab gives black.
    const QImage shot = viewport()->grab(QRect(viewPos, QSize(1, 1))).toImage();
    return shot.isNull() ? qRgb(0, 0, 0) : shot.pixel(0, 0);
}

// --- The mouse ---

std::optional<FrameDrag> DrawView::FrameAt(QPoint viewPos) const {
    const DrawLayer* selection = Doc.Selection();
    if (!selection)
        return std::nullopt;
    const QRectF r = DocToView(selection->Location);
    // On a small frame the handles' catching squares overlap: the nearest wins.
    std::optional<FrameDrag> nearest;
    // The distance is the larger of the two axis distances, so a handle catches a square up to
    // kHandleCatch pixels around it.
    double best = kHandleCatch;
    for (const Handle& h : Handles(r)) {
        const double distance =
            std::max(std::abs(viewPos.x() - h.At.x()), std::abs(viewPos.y() - h.At.y()));
        // The first handle within reach is taken with <=, and a later one only when it is strictly
        // nearer.
        if (distance <= best && (!nearest || distance < best)) {
            nearest = h.Kind;
            best = distance;
        }
    }
    if (nearest)
        return nearest;
    // A point off the handles counts as Move only when it is inside the selection's location.
    const QPointF doc = ViewToDoc(viewPos);
    if (selection->Location.Contains(float(doc.x()), float(doc.y())))
        return FrameDrag::Move;
    return std::nullopt;
}

void DrawView::mousePressEvent(QMouseEvent* event) {
    // A drag whose release never reached the view ends before this press.
    if (ActiveDrag)
        EndDrag();
    const QPoint pos = event->position().toPoint();
    DrawPress press;
    press.Button = event->button();
    press.Buttons = event->buttons();
    press.ViewPos = pos;
    // The frame is tested before Pressed is emitted, so it reflects the selection as it was at the
    // press.
    const std::optional<FrameDrag> onFrame = FrameAt(pos);
    press.OnFrame = onFrame.has_value();
    const QPointF doc = ViewToDoc(pos);
    press.Layer = Doc.LayerAt(float(doc.x()), float(doc.y()));
    // Pressed goes out for every button. The selection is read after it, so a selection made by a
    // directly connected slot is the one that gets dragged.
    emit Pressed(press);
    // The frame drags the selection; a press on another layer selects it
    // and starts moving it at once.
    if (event->button() != Qt::LeftButton)
        return;
    const DrawLayer* selection = Doc.Selection();
    if (!selection)
        return;
    if (onFrame || selection->Id == press.Layer) {
        // Start and Now begin equal, so a press without movement ends without a Dragged.
        ActiveDrag = Drag{selection->Id, onFrame.value_or(FrameDrag::Move), selection->Location,
                          selection->Location, event->position()};
    }
}

void DrawView::mouseMoveEvent(QMouseEvent* event) {
    // The button went up where the view did not see it (a box that opened
    // mid-drag took the release): the layer stays where it was last shown.
    if (ActiveDrag && !event->buttons().testFlag(Qt::LeftButton))
        EndDrag();
    if (!ActiveDrag) {
        // A bitmap cursor set elsewhere is left in place, and the frame's cursor shapes do not
        // replace it.
        if (viewport()->cursor().shape() != Qt::BitmapCursor) {
            const std::optional<FrameDrag> over = FrameAt(event->position().toPoint());
            Qt::CursorShape shape = Qt::ArrowCursor;
            if (over == FrameDrag::Left || over == FrameDrag::Right)
                shape = Qt::SizeHorCursor;
            else if (over == FrameDrag::Top || over == FrameDrag::Bottom)
                shape = Qt::SizeVerCursor;
            else if (over == FrameDrag::TopLeft || over == FrameDrag::BottomRight)
                shape = Qt::SizeFDiagCursor;
            else if (over == FrameDrag::TopRight || over == FrameDrag::BottomLeft)
                shape = Qt::SizeBDiagCursor;
            else if (over == FrameDrag::Move)
                shape = Qt::SizeAllCursor;
            // The cursor is set only when its shape changes.
            if (viewport()->cursor().shape() != shape)
                viewport()->setCursor(shape);
        }
        return;
    }
    Drag& drag = *ActiveDrag;
    // If the layer has gone, the drag ends without Dragging or Dragged.
    if (!Doc.FindLayer(drag.Layer)) {
        ActiveDrag.reset();
        return;
    }
    // The offset is always measured from the press, in document units, so rounding does not add up
    // over many moves. For example, 30 pixels at scale 2 gives 15 units.
    const QPointF delta = (event->position() - drag.PressPos) / double(Doc.Scale());
    drag.Now = DraggedLocation(drag.Start, drag.Kind, float(delta.x()), float(delta.y()),
                               event->modifiers().testFlag(Qt::ControlModifier));
    emit Dragging(drag.Layer, drag.Now);
}

void DrawView::mouseReleaseEvent(QMouseEvent* event) {
    if (ActiveDrag && event->button() == Qt::LeftButton)
        EndDrag();
    // Released goes out for every button, after any Dragged.
    emit Released(event->button());
}

void DrawView::EndDrag() {
    // The drag is copied and cleared before the signal, so a document change made by a connected
    // slot finds no active drag and updates the scroll bars itself.
    const Drag drag = *ActiveDrag;
    ActiveDrag.reset();
    if (drag.Now != drag.Start && Doc.FindLayer(drag.Layer))
        emit Dragged(drag.Layer, drag.Start, drag.Now, drag.Kind != FrameDrag::Move);
    // The ranges that DocumentChanged left alone during the drag are brought up to date here.
    UpdateScrollBars();
}

void DrawView::wheelEvent(QWheelEvent* event) {
    // One notch, one step; fine-grained wheels add up to a notch first.
    WheelTravel += event->angleDelta().y();
    // The remainder carries over between events. For example, three touchpad events of 40 make one
    // step of 120 and one WheelZoom(true), while a single -120 notch gives WheelZoom(false).
    while (WheelTravel >= QWheelEvent::DefaultDeltasPerStep) {
        WheelTravel -= QWheelEvent::DefaultDeltasPerStep;
        emit WheelZoom(true);
    }
    while (WheelTravel <= -QWheelEvent::DefaultDeltasPerStep) {
        WheelTravel += QWheelEvent::DefaultDeltasPerStep;
        emit WheelZoom(false);
    }
    // The event is accepted, so the wheel zooms and never scrolls the area.
    event->accept();
}

bool DrawView::viewportEvent(QEvent* event) {
    // MouseLeft is emitted before the base class sees the event, which it then handles as usual.
    if (event->type() == QEvent::Leave)
        emit MouseLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

namespace {

// Files from outside come as a copy; the data is read only at the drop.
bool TakeCopyDrag(QDropEvent* event) {
    // Only drags from outside the application are taken, and only when they carry URLs and offer a
    // copy.
    if (event->source() || !event->mimeData()->hasUrls() ||
        !event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void DrawView::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeCopyDrag(event))
        event->ignore();
}

void DrawView::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeCopyDrag(event))
        event->ignore();
}

void DrawView::dropEvent(QDropEvent* event) {
    if (!TakeCopyDrag(event)) {
        event->ignore();
        return;
    }
    // The signal is emitted only when the drop holds at least one local file.
    const QStringList files = DroppedLocalFiles(event->mimeData());
    if (!files.isEmpty())
        emit FilesDropped(files);
}

void DrawView::keyPressEvent(QKeyEvent* event) {
    // Ignored keys pass on to the parent, so the scroll area does not use the arrow or page keys.
    event->ignore();
}

void DrawView::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}
