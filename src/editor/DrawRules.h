#pragma once

#include "editor/DrawLayer.h"

#include <QSize>
#include <QString>

#include <optional>

class DrawDocument;

// The editor's rules, each a function of the document or of plain values,
// so that the window only copies their answers.

// Which commands are available (KeyState). Commands not listed here (adding
// pictures and text, the zoom commands, Close) are always available.
struct DrawCommandStates {
    bool BringToFront = false; // also Up One Level
    bool UpOneLevel = false;
    bool SendToBack = false; // also Down One Level
    bool DownOneLevel = false;
    bool Delete = false;
    bool Cut = false;
    bool Copy = false;
    // Flips, turns, Reset Size and the three transparency commands.
    bool LayerCommands = false;
    bool Paste = false;
    bool SelectionMenu = false;
    bool Print = false;
    bool Save = false;
    bool Undo = false;
    bool Redo = false;
};

DrawCommandStates KeyState(const DrawDocument& document, bool clipboardHasBitmap);

// Halves to even, as the view rounds its float coordinates.
int RoundHalfEven(double value);

// The layers' extent in document pixels: 0 x 0 with no layer.
QSize GetSize(const DrawDocument& document);

// The layers' bounding edges, each rounded.
struct LayerExtents {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
LayerExtents GetExtens(const DrawDocument& document);

// The zoom: steps of 1.1 between 0.2 and 20, and the seven presets.
constexpr float kMinScale = 0.2f;
constexpr float kMaxScale = 20.0f;
constexpr float kZoomPresets[] = {0.25f, 0.5f, 0.75f, 1.0f, 2.0f, 4.0f, 8.0f};
// Zoom In makes the picture smaller, Zoom Out larger.
float ZoomedIn(float scale);
float ZoomedOut(float scale);

// What a press on the selection frame drags.
enum class FrameDrag {
    Move,
    Left,
    Top,
    Right,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// The frame is never narrower or lower than this, in document units.
constexpr float kFrameMinSize = 1.0f;

// With Ctrl held a resize is symmetric about the old location's centre and
// never below 4 x 4; a move, or a resize without Ctrl, keeps the proposal.
LayerLocation SymmetricResize(const LayerLocation& old, const LayerLocation& proposed,
                              FrameDrag drag, bool ctrlHeld);

// The location after dragging the frame by (dx, dy) document units from
// where the drag began: the frame's own minimum, then the rule above.
LayerLocation DraggedLocation(const LayerLocation& start, FrameDrag drag, float dx, float dy,
                              bool ctrlHeld);

// The extent warnings shown after every mouse release.
constexpr int kMaxPictureWidth = 3000;
constexpr int kMaxPictureHeight = 2250;
struct ExtentWarnings {
    bool Width = false;
    bool Height = false;
};
ExtentWarnings ExtentWarningsOf(const DrawDocument& document);
QString WidthWarningText();
QString HeightWarningText();

// A rectangle in whole pixels, right and bottom exclusive.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
};

// A picture of width x height fitted into the page: full height centred
// across when the page is relatively wider, else full width centred down.
// Nothing for an empty picture.
std::optional<PixelRect> FitPicture(int width, int height, const PixelRect& page);
