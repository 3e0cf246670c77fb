/*
 * Holds the editor's rules that need no window: command states, the picture's size and edges, zoom
 * steps, frame dragging, extent warnings and fitting a picture into a page. GetSize and GetExtens
 * both start from BoundingEdges, the union of every layer's rectangle. GetSize rounds the union's
 * width and height, and GetExtens rounds each edge on its own.
 */
#include "editor/DrawRules.h"

#include "editor/DrawDocument.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

DrawCommandStates KeyState(const DrawDocument& document, bool clipboardHasBitmap) {
    DrawCommandStates s;
    const int n = document.LayerCount();
    const DrawLayer* selection = document.Selection();
    if (selection) {
        const int index = document.IndexOf(selection->Id);
        s.BringToFront = s.UpOneLevel = index < n - 2;
        s.SendToBack = s.DownOneLevel = index > 0;
        s.Delete = s.Cut = selection->Tag != kBaseLayerTag;
        // Delete and Cut stay off for the base layer, while Copy and the layer commands need only
        // a selection.
        s.Copy = s.LayerCommands = true;
    }
    s.Paste = clipboardHasBitmap;
    s.SelectionMenu = s.Print = n > 1;
    s.Save = n > 1 && !document.Unchanged();
    const QUndoStack& undo = document.UndoStack();
    s.Undo = undo.canUndo();
    s.Redo = undo.canRedo();
    return s;
}

// Under the default mode, 2.5 gives 2 and 3.5 gives 4; results past int's range are clamped to its
// ends.
int RoundHalfEven(double value) {
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(value);
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

namespace {

struct Edges {
    float Left, Top, Right, Bottom;
};

// The union starts from the first layer rather than zero, so it does not take in the origin; it
// needs a non-empty list, which HasContent checks.
Edges BoundingEdges(const DrawDocument& document) {
    const auto& layers = document.Layers();
    Edges e{layers.front().Location.Left, layers.front().Location.Top,
            layers.front().Location.Right, layers.front().Location.Bottom};
    for (const DrawLayer& layer : layers) {
        e.Left = std::min(e.Left, layer.Location.Left);
        e.Top = std::min(e.Top, layer.Location.Top);
        e.Right = std::max(e.Right, layer.Location.Right);
        e.Bottom = std::max(e.Bottom, layer.Location.Bottom);
    }
    return e;
}

bool HasContent(const DrawDocument& document) {
    return document.LayerCount() > 1 && !document.Layers().empty();
}

} // namespace

QSize GetSize(const DrawDocument& document) {
    if (!HasContent(document))
        return {0, 0};
    // Width is rounded from the difference of the raw edges: edges 0.5 and 3.5 give 3, where
    // rounding each edge first would give 0 and 4.
    const Edges e = BoundingEdges(document);
    return {RoundHalfEven(double(e.Right) - double(e.Left)),
            RoundHalfEven(double(e.Bottom) - double(e.Top))};
}

LayerExtents GetExtens(const DrawDocument& document) {
    if (!HasContent(document))
        return {};
    const Edges e = BoundingEdges(document);
    return {RoundHalfEven(e.Left), RoundHalfEven(e.Top), RoundHalfEven(e.Right),
            RoundHalfEven(e.Bottom)};
}

// Each step divides the scale by 1.1 and stops at kMinScale.
float ZoomedIn(float scale) {
    return std::max(scale / 1.1f, kMinScale);
}

float ZoomedOut(float scale) {
    return std::min(scale * 1.1f, kMaxScale);
}

// With Ctrl held, the dragged edge's distance from the old centre becomes the half size on both
// sides. Dragging Right of 0..10 to 14 gives centre 5, half width 9 and edges -4..14.
LayerLocation SymmetricResize(const LayerLocation& old, const LayerLocation& proposed,
                              FrameDrag drag, bool ctrlHeld) {
    if (drag == FrameDrag::Move || !ctrlHeld)
        return proposed;
    const float cx = (old.Left + old.Right) / 2;
    const float cy = (old.Top + old.Bottom) / 2;
    float hw = (old.Right - old.Left) / 2;
    float hh = (old.Bottom - old.Top) / 2;
    const LayerLocation& p = proposed;
    switch (drag) {
    case FrameDrag::Left:
        hw = cx - p.Left;
        break;
    case FrameDrag::Top:
        hh = cy - p.Top;
        break;
    case FrameDrag::Right:
        hw = p.Right - cx;
        break;
    case FrameDrag::Bottom:
        hh = p.Bottom - cy;
        break;
    case FrameDrag::TopLeft:
        hw = cx - p.Left;
        hh = cy - p.Top;
        break;
    case FrameDrag::TopRight:
        hw = p.Right - cx;
        hh = cy - p.Top;
        break;
    case FrameDrag::BottomLeft:
        hw = cx - p.Left;
        hh = p.Bottom - cy;
        break;
    case FrameDrag::BottomRight:
        hw = p.Right - cx;
        hh = p.Bottom - cy;
        break;
    case FrameDrag::Move:
        break;
    }
    // Half sizes of at least 2 keep the frame at least 4 wide and high, also when an edge is
    // dragged across the centre.
    hw = std::max(hw, 2.0f);
    hh = std::max(hh, 2.0f);
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

LayerLocation DraggedLocation(const LayerLocation& start, FrameDrag drag, float dx, float dy,
                              bool ctrlHeld) {
    LayerLocation p = start;
    if (drag == FrameDrag::Move)
        return {start.Left + dx, start.Top + dy, start.Right + dx, start.Bottom + dy};
    const bool left =
        drag == FrameDrag::Left || drag == FrameDrag::TopLeft || drag == FrameDrag::BottomLeft;
    const bool right =
        drag == FrameDrag::Right || drag == FrameDrag::TopRight || drag == FrameDrag::BottomRight;
    const bool top =
        drag == FrameDrag::Top || drag == FrameDrag::TopLeft || drag == FrameDrag::TopRight;
    const bool bottom = drag == FrameDrag::Bottom || drag == FrameDrag::BottomLeft ||
                        drag == FrameDrag::BottomRight;
    // Each dragged edge stops kFrameMinSize short of the start frame's opposite edge, so dragging
    // past it does not flip the frame.
    if (left)
        p.Left = std::min(start.Left + dx, start.Right - kFrameMinSize);
    if (right)
        p.Right = std::max(start.Right + dx, start.Left + kFrameMinSize);
    if (top)
        p.Top = std::min(start.Top + dy, start.Bottom - kFrameMinSize);
    if (bottom)
        p.Bottom = std::max(start.Bottom + dy, start.Top + kFrameMinSize);
    return SymmetricResize(start, p, drag, ctrlHeld);
}

ExtentWarnings ExtentWarningsOf(const DrawDocument& document) {
    if (document.LayerCount() <= 1)
        return {};
    const QSize size = GetSize(document);
    return {size.width() > kMaxPictureWidth, size.height() > kMaxPictureHeight};
}

QString WidthWarningText() {
    return QCoreApplication::translate(
        "DrawRules", "Layer exceeds picture maximum width size, try to reposition it. (text, "
                     "clipart or pictures)");
}

QString HeightWarningText() {
    return QCoreApplication::translate(
        "DrawRules", "Layer exceeds picture maximum height size, try to reposition it. (text, "
                     "clipart or pictures)");
}

// Scales the picture to the page, keeping its aspect, and centres it along the other axis.
// Cross-multiplying compares the aspects without division. Example: 200 x 100 into a 100 x 100
// page compares 10000 with 20000, so the else branch gives fh = 50 and top = 25.
std::optional<PixelRect> FitPicture(int width, int height, const PixelRect& page) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const qint64 pageWidth = qint64(page.Right) - page.Left;
    const qint64 pageHeight = qint64(page.Bottom) - page.Top;
    if (pageWidth * height >= qint64(width) * pageHeight) {
        const int fw = RoundHalfEven(double(width) * double(pageHeight) / double(height));
        const int left = page.Left + int((pageWidth - fw) / 2);
        return PixelRect{left, page.Top, left + fw, page.Bottom};
    }
    const int fh = RoundHalfEven(double(height) * double(pageWidth) / double(width));
    const int top = page.Top + int((pageHeight - fh) / 2);
    return PixelRect{page.Left, top, page.Right, top + fh};
}
