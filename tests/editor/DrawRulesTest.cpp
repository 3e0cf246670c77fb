/*
 * Checks the editor's pure rules on documents built in memory, with no window. The rules cover
 * which commands a selection, the clipboard and the undo stack allow, and how the layers' bounding
 * box is sized and rounded. They also cover when that size draws a warning, where zoom steps stop,
 * how a frame drag reshapes a layer, and how a picture fits a printer page. Each test is a table
 * of cases fed one at a time to a single rule, with a fresh DrawDocument per case so nothing
 * carries over.
 */
#include "editor/DrawRules.h"

#include "editor/DrawDocument.h"

#include "DrawFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using drawtest::Numbered;

namespace {

// A document of ready layers at the given locations; the last one selected.
void Place(DrawDocument& doc, const std::vector<LayerLocation>& locations) {
    // Every layer gets the same 4 x 4 bitmap, so in the extent cases the locations alone decide
    // the result; an empty list leaves the document with no layer at all.
    for (const LayerLocation& l : locations)
        doc.AddReadyLayer(Numbered(4, 4), l, 0, QStringLiteral("Add Text"));
}

} // namespace

TEST(DrawRules, KeyStateFollowsTheSelectionAndTheStack) {
    struct Case {
        const char* What;
        std::function<void(DrawDocument&)> Setup;
        bool Clipboard;
        DrawCommandStates Expected;
    };
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("base.png"));
    ASSERT_TRUE(Numbered(4, 4).save(picture));
    const auto base = [&](DrawDocument& d) { d.Open(picture); };
    // Fields: front, up, back, down, delete, cut, copy, layer, paste, menu,
    // print, save, undo, redo.
    const std::vector<Case> cases = {
        {"nothing opened", [](DrawDocument&) {}, false, {}},
        {"nothing opened, a bitmap on the clipboard",
         [](DrawDocument&) {},
         true,
         {false, false, false, false, false, false, false, false, true}},
        {"base layer alone",
         base,
         false,
         {false, false, false, false, false, false, true, true, false, true, true, false}},
        {"added layer on the base",
         [&](DrawDocument& d) {
             base(d);
             // AddPicture leaves the new layer selected on top: with two layers it can go back or
             // down but not to the front or up, and unlike the base it can be deleted or cut.
             d.AddPicture(Numbered(2, 2), QStringLiteral("Paste"));
         },
         false,
         {false, false, true, true, true, true, true, true, false, true, true, true, true}},
        {"base under an added layer",
         [&](DrawDocument& d) {
             base(d);
             d.AddPicture(Numbered(2, 2), QStringLiteral("Paste"));
             // The base at the bottom is the mirror case: front and up come on, back and down go
             // off, and delete and cut stay off for the base layer.
             d.SetSelection(d.Layers()[0].Id);
         },
         false,
         {true, true, false, false, false, false, true, true, false, true, true, true, true}},
        {"no selection",
         [&](DrawDocument& d) {
             base(d);
             d.AddPicture(Numbered(2, 2), QStringLiteral("Paste"));
             // Id 0 selects nothing, so every layer command goes off, while paste, the menu,
             // print, save and undo still follow the clipboard and the stack.
             d.SetSelection(0);
         },
         true,
         {false, false, false, false, false, false, false, false, true, true, true, true, true}},
        {"every change undone",
         [&](DrawDocument& d) {
             base(d);
             // One change undone brings the document back to its opened state: save goes off with
             // undo, and redo comes on.
             d.Rotate90();
             d.UndoStack().undo();
         },
         false,
         {false, false, false, false, false, false, true, true, false, true, true, false, false,
          true}},
    };
    // The struct is flattened into the fourteen flags in the order of the field list above, so a
    // failing case prints both rows and the mismatch shows by position.
    const auto row = [](const DrawCommandStates& s) {
        return std::vector<bool>{s.BringToFront, s.UpOneLevel,    s.SendToBack, s.DownOneLevel,
                                 s.Delete,       s.Cut,           s.Copy,       s.LayerCommands,
                                 s.Paste,        s.SelectionMenu, s.Print,      s.Save,
                                 s.Undo,         s.Redo};
    };
    for (const Case& c : cases) {
        DrawDocument doc;
        c.Setup(doc);
        EXPECT_EQ(row(KeyState(doc, c.Clipboard)), row(c.Expected)) << c.What;
    }
}

TEST(DrawRules, ExtentIsTheBoundingBoxRoundedHalvesToEven) {
    struct Case {
        std::vector<LayerLocation> Layers;
        QSize Size;
        LayerExtents Extents;
    };
    // Size and extents round separately: size rounds the box's width and height, extents round
    // each edge. For {0.5, 1.5, 3, 4} the width 2.5 and height 2.5 both round to 2, while the
    // edges round to 0, 2, 3, 4, so the extents span 3 across though the size says 2. Halves go to
    // even, and -0.5 rounds to 0.
    const std::vector<Case> cases = {
        {{}, {0, 0}, {}},
        {{{-200, -150, 200, 150}, {150, 100, 250, 200}}, {450, 350}, {-200, -150, 250, 200}},
        {{{100.4f, 50, 300.4f, 150}}, {200, 100}, {100, 50, 300, 150}},
        // A gap between two layers counts: the box, not the sum.
        {{{0, 0, 10, 10}, {1000, 0, 1010, 10}}, {1010, 10}, {0, 0, 1010, 10}},
        {{{0.5f, 1.5f, 3, 4}}, {2, 2}, {0, 2, 3, 4}},
        {{{-2.5f, -0.5f, 0, 2}}, {2, 2}, {-2, 0, 0, 2}},
        {{{0, 0, 3000.6f, 10}}, {3001, 10}, {0, 0, 3001, 10}},
    };
    for (const Case& c : cases) {
        DrawDocument doc;
        Place(doc, c.Layers);
        EXPECT_EQ(GetSize(doc), c.Size) << c.Layers.size() << " layers";
        const LayerExtents e = GetExtens(doc);
        EXPECT_EQ(
            (std::vector<int>{e.Left, e.Top, e.Right, e.Bottom}),
            (std::vector<int>{c.Extents.Left, c.Extents.Top, c.Extents.Right, c.Extents.Bottom}));
    }
}

TEST(DrawRules, ExtentWarningsAboveTheLargestPicture) {
    struct Case {
        std::vector<LayerLocation> Layers;
        bool Width, Height;
    };
    // The limits lie at 3000 across and 2250 down, taken on the rounded size: 3000.6 wide rounds
    // to 3001 and warns, 3000 does not; a top at -0.6 makes the height 2250.6, which rounds to
    // 2251 and warns.
    const std::vector<Case> cases = {
        {{{0, 0, 1500, 100}, {1500.6f, 0, 3000.6f, 100}}, true, false},
        {{{0, 0, 1500, 100}, {1500, 0, 3000, 100}}, false, false},
        {{{0, 0, 100, 2250}}, false, false},
        {{{0, -0.6f, 100, 2250}}, false, true},
        {{{-3000, -3000, 1, 1}}, true, true},
    };
    for (const Case& c : cases) {
        DrawDocument doc;
        Place(doc, c.Layers);
        const ExtentWarnings w = ExtentWarningsOf(doc);
        EXPECT_EQ(w.Width, c.Width) << GetSize(doc).width();
        EXPECT_EQ(w.Height, c.Height) << GetSize(doc).height();
    }
    EXPECT_EQ(WidthWarningText(), QStringLiteral("Layer exceeds picture maximum width size, try to "
                                                 "reposition it. (text, clipart or pictures)"));
}

TEST(DrawRules, ZoomStepsStopAtTheirBoundsAndPresetsJump) {
    float scale = 1.0f;
    // Each ZoomedIn step lowers the scale, by a factor of 1.1 as ZoomedIn(1.1f) giving 1.0 shows;
    // from 1.0 the seventeenth step is the first to reach kMinScale, and ZoomedOut needs
    // thirty-two steps to reach kMaxScale.
    for (int i = 1; i <= 17; ++i) {
        scale = ZoomedIn(scale);
        EXPECT_EQ(scale == kMinScale, i == 17) << i;
    }
    EXPECT_EQ(ZoomedIn(scale), kMinScale);
    scale = 1.0f;
    for (int i = 1; i <= 32; ++i) {
        scale = ZoomedOut(scale);
        EXPECT_EQ(scale == kMaxScale, i == 32) << i;
    }
    EXPECT_EQ(ZoomedOut(scale), kMaxScale);
    EXPECT_FLOAT_EQ(ZoomedIn(1.1f), 1.0f);
    // The presets are the zoom menu's seven entries, 25% to 800%, with 1 at index 3.
    EXPECT_EQ((std::vector<float>(std::begin(kZoomPresets), std::end(kZoomPresets))),
              (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 2, 4, 8}));
}

TEST(DrawRules, FrameDragsKeepTheirMinimumAndCtrlResizesAboutTheCentre) {
    // The frame spans 100 x 50 about the origin, so Ctrl cases mirror each moved edge through (0,
    // 0): a right edge moved to 80 puts the left at -80, and a top moved down 5 pulls the bottom
    // up 5. A move ignores Ctrl. Without Ctrl, an edge dragged past the other stops one unit
    // short; with Ctrl, the frame shrinks to no less than 4 x 4 about the centre.
    const LayerLocation layer{-50, -25, 50, 25};
    struct Case {
        const char* What;
        FrameDrag Drag;
        float Dx, Dy;
        bool Ctrl;
        LayerLocation Expected;
    };
    const std::vector<Case> cases = {
        {"move", FrameDrag::Move, 5, -3, false, {-45, -28, 55, 22}},
        {"move with ctrl", FrameDrag::Move, 5, -3, true, {-45, -28, 55, 22}},
        {"right", FrameDrag::Right, 30, 9, false, {-50, -25, 80, 25}},
        {"ctrl right to x = 80", FrameDrag::Right, 30, 9, true, {-80, -25, 80, 25}},
        {"ctrl left", FrameDrag::Left, -10, 0, true, {-60, -25, 60, 25}},
        {"ctrl top", FrameDrag::Top, 0, 5, true, {-50, -20, 50, 20}},
        {"ctrl bottom", FrameDrag::Bottom, 0, 5, true, {-50, -30, 50, 30}},
        {"ctrl top-left", FrameDrag::TopLeft, -10, -5, true, {-60, -30, 60, 30}},
        {"ctrl top-right", FrameDrag::TopRight, 10, 5, true, {-60, -20, 60, 20}},
        {"ctrl bottom-left", FrameDrag::BottomLeft, 10, 5, true, {-40, -30, 40, 30}},
        {"ctrl bottom-right", FrameDrag::BottomRight, -10, -5, true, {-40, -20, 40, 20}},
        {"ctrl never below 4 x 4", FrameDrag::BottomRight, -200, -200, true, {-2, -2, 2, 2}},
        {"left past the right edge", FrameDrag::Left, 500, 0, false, {49, -25, 50, 25}},
        {"top past the bottom edge", FrameDrag::TopLeft, 0, 80, false, {-50, 24, 50, 25}},
        {"bottom above the top", FrameDrag::Bottom, 0, -80, false, {-50, -25, 50, -24}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedLocation(layer, c.Drag, c.Dx, c.Dy, c.Ctrl), c.Expected) << c.What;
}

TEST(DrawRules, PicturesFitThePageAcrossOrDown) {
    struct Case {
        int W, H;
        PixelRect Page;
        std::optional<PixelRect> Expected;
    };
    // The picture is scaled to the page's width or height, whichever it fills first, and the
    // leftover is halved: 400 x 300 on 4800 x 6600 scales by 12 to 4800 x 3600, and (6600 - 3600)
    // / 2 = 1500 places it from row 1500 to 5100. A zero width or height gives no rectangle.
    const std::vector<Case> cases = {
        {400, 300, {0, 0, 4800, 6600}, PixelRect{0, 1500, 4800, 5100}},
        {300, 400, {0, 0, 6600, 4800}, PixelRect{1500, 0, 5100, 4800}},
        {100, 100, {10, 20, 110, 120}, PixelRect{10, 20, 110, 120}},
        // Odd leftovers: the halving rounds toward zero.
        {10, 10, {0, 0, 101, 100}, PixelRect{0, 0, 100, 100}},
        {3, 1, {0, 0, 100, 100}, PixelRect{0, 33, 100, 66}},
        {0, 10, {0, 0, 100, 100}, std::nullopt},
        {10, 0, {0, 0, 100, 100}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.W, c.H, c.Page), c.Expected) << c.W << " x " << c.H;
}
