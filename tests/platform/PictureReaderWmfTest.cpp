/*
 * Builds Windows metafiles with WmfBuilder and checks the ARGB pictures ReadWmf renders from them.
 * A 100 x 100 canvas with a null pen and a red brush lets a parameterised suite check filled and
 * untouched points for shape, clip and state records. Other tests cover pens, reuse of
 * object-table slots, default objects, device-independent bitmaps, text placement and alignment,
 * and picture size for placeable and plain metafiles. A last table holds damaged files that must
 * throw PictureError. Pixels nothing paints stay at alpha zero, which Drawn and AnyDrawn use to
 * tell ink from background.
 */
#include "platform/WmfReader.h"

#include "platform/PictureFixtures.h"
#include "platform/PictureReader.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

namespace {

using fixtures::MakeDib;
using fixtures::WmfBuilder;

constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF,
               Black = 0xFF000000;
// Pen style 5 and brush style 1 draw nothing; 1 and 2 are the background modes passed to BkMode.
constexpr int NullPen = 5, NullBrush = 1, Transparent = 1, Opaque = 2;

// 100 x 100 pixels, one unit each, with a null pen and a red brush selected
// (objects 0 and 1).
WmfBuilder Canvas() {
    // 100 x 100 logical units at 96 units an inch, which comes to one pixel a unit.
    WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 100, 100, 96);
    // Each Pen or Brush takes the next free slot, so Select(0) picks the pen and Select(1) the
    // brush.
    wmf.Pen(NullPen, 0, 0).Select(0).Brush(0, Red).Select(1);
    return wmf;
}

bool Drawn(const QImage& image, int x, int y) {
    // Pixels nothing painted keep alpha zero, so any alpha marks a pixel some record drew on.
    return qAlpha(image.pixel(x, y)) > 0;
}

// Whether anything at all is drawn inside the rectangle.
bool AnyDrawn(const QImage& image, const QRect& area) {
    // QRect's right and bottom are inclusive, so the loops visit width * height pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Drawn(image, x, y))
                return true;
    return false;
}

// Filled points must come out exactly Red; Untouched points must keep alpha zero.
struct ShapeCase {
    const char* Name;
    std::function<void(WmfBuilder&)> Draw;
    std::vector<QPoint> Filled; // red
    std::vector<QPoint> Untouched;
};

// ctest and failures name the case, not its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.Name;
}

class WmfShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(WmfShape, FillsWhereItDrawsAndLeavesTheRestTransparent) {
    WmfBuilder wmf = Canvas();
    GetParam().Draw(wmf);
    const QImage image = ReadWmf(wmf.Bytes());
    ASSERT_EQ(image.size(), QSize(100, 100));
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    for (const QPoint& p : GetParam().Filled)
        EXPECT_EQ(image.pixel(p), Red) << "at " << p.x() << "," << p.y();
    for (const QPoint& p : GetParam().Untouched)
        EXPECT_EQ(qAlpha(image.pixel(p)), 0) << "at " << p.x() << "," << p.y();
}

// Records without a builder helper go through Record as a function number and parameter words. As
// in the metafile itself, the words come in reverse order, last coordinate first.
const ShapeCase ShapeCases[] = {
    {"rectangle",
     [](WmfBuilder& w) { w.Rectangle(10, 10, 50, 50); },
     {{11, 11}, {30, 30}, {48, 48}},
     {{5, 5}, {60, 60}, {30, 55}}},
    {"ellipse",
     [](WmfBuilder& w) { w.Ellipse(10, 10, 90, 90); },
     {{50, 50}, {50, 12}, {12, 50}},
     {{13, 13}, {87, 87}, {95, 50}}},
    {"polygon",
     [](WmfBuilder& w) {
         w.Polygon({QPoint(10, 90), QPoint(90, 90), QPoint(50, 10)});
     },
     {{50, 70}, {50, 20}},
     {{15, 15}, {85, 20}}},
    {"round rectangle",
     [](WmfBuilder& w) {
         // Corner height and width 40, then bottom 90, right 90, top 10, left 10; the rounded
         // corners leave (11, 11) and (88, 88) clear.
         w.Record(0x061C, {40, 40, 90, 90, 10, 10});
     },
     {{50, 50}, {50, 11}, {11, 50}},
     {{11, 11}, {88, 88}}},
    // Counter-clockwise from the radial at 0 degrees to the one at 90: the
    // upper right quarter.
    {"pie",
     [](WmfBuilder& w) {
         // The second radial (50, 0), the first radial (100, 50), then the bounding box as bottom
         // 100, right 100, top 0, left 0.
         w.Record(0x081A, {0, 50, 50, 100, 100, 100, 0, 0});
     },
     {{75, 25}, {55, 10}, {90, 45}},
     {{25, 25}, {25, 75}, {75, 75}}},
    {"pie the other way",
     [](WmfBuilder& w) {
         // With the radials swapped, the sweep covers the other three quarters.
         w.Record(0x081A, {50, 100, 0, 50, 100, 100, 0, 0});
     },
     {{25, 25}, {25, 75}, {75, 75}},
     {{75, 25}}},
    // The same radials as a chord: only the part beyond the straight line.
    {"chord",
     [](WmfBuilder& w) {
         // The chord's straight line runs from (100, 50) to (50, 0). Only points beyond it toward
         // the corner, such as (85, 15), are filled, while (60, 40) lies on the centre side.
         w.Record(0x0830, {0, 50, 50, 100, 100, 100, 0, 0});
     },
     {{85, 15}},
     {{60, 40}, {25, 25}, {75, 75}}},
    // Squares one inside the other: alternate fill leaves the inner one out.
    {"polypolygon alternate",
     [](WmfBuilder& w) {
         // Two polygons of four points each: the outer square 10..90 and the inner square 30..70,
         // both wound the same way.
         w.Record(0x0538,
                  {2, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70});
     },
     {{20, 20}, {80, 80}},
     {{50, 50}, {95, 95}}},
    {"polypolygon winding",
     [](WmfBuilder& w) {
         // 0x0106 with 2 selects winding fill, so the inner square, wound like the outer one, is
         // filled as well.
         w.Record(0x0106, {2});
         w.Record(0x0538,
                  {2, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70});
     },
     {{20, 20}, {50, 50}},
     {{95, 95}}},
    {"null brush draws nothing",
     [](WmfBuilder& w) { w.Brush(NullBrush, Red).Select(2).Rectangle(10, 10, 90, 90); },
     {},
     {{50, 50}}},
    {"unknown records are skipped",
     [](WmfBuilder& w) {
         // An unknown function number; its size field alone lets the reader pass over it.
         w.Record(0x0999, {1, 2, 3});
         w.Record(0x0626, {15, 4, 0x4141, 0x4141}); // an escape
         w.Rectangle(10, 10, 50, 50);
     },
     {{30, 30}},
     {{60, 60}}},
    {"clip rectangle",
     [](WmfBuilder& w) {
         w.Record(0x0416, {50, 50, 0, 0}); // intersect: the upper left quarter
         w.Rectangle(0, 0, 100, 100);
     },
     {{25, 25}},
     {{75, 75}, {75, 25}}},
    {"excluded rectangle",
     [](WmfBuilder& w) {
         // 0x0415 takes the same quarter out of the clip instead of keeping only it.
         w.Record(0x0415, {50, 50, 0, 0});
         w.Rectangle(0, 0, 100, 100);
     },
     {{75, 75}, {75, 25}},
     {{25, 25}}},
    {"saved state comes back",
     [](WmfBuilder& w) {
         // The state is saved before the clip is set. Restoring it drops the clip, so the full
         // rectangle reaches (50, 50), which lies outside the 10 x 10 clip.
         w.Record(0x001E, {});
         w.Record(0x0416, {10, 10, 0, 0});
         w.Record(0x0127, {0xFFFF}); // RestoreDC(-1)
         w.Rectangle(0, 0, 100, 100);
     },
     {{50, 50}},
     {}},
    {"window mapping",
     [](WmfBuilder& w) {
         // Ten units across 100 pixels give ten pixels a unit, so the rectangle from 5 to 10
         // covers pixels 50 to 100.
         w.WindowOrg(0, 0).WindowExt(10, 10);
         w.Rectangle(5, 5, 10, 10);
     },
     {{75, 75}},
     {{25, 25}}},
    {"pattern fill with black",
     [](WmfBuilder& w) {
         // Raster operation 0x00F00021 written low word first, then height 20, width 20, y 10, x
         // 10: the selected brush fills pixels 10 to 30.
         w.Record(0x061D, {0x21, 0xF0, 20, 20, 10, 10});
     },
     {{15, 15}},
     {{40, 40}}},
};

// Spaces become underscores, since gtest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WmfReader, WmfShape, testing::ValuesIn(ShapeCases), [](const auto& p) {
    std::string name = p.param.Name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(WmfReader, LinesUseTheSelectedPen) {
    WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 100, 100, 96);
    wmf.Pen(0, 0, Blue).Select(0).MoveTo(0, 50).LineTo(100, 50);
    // Three points (20, 0), (20, 99), (21, 99): a vertical line down x = 20.
    wmf.Record(0x0325, {3, 20, 0, 20, 99, 21, 99}); // polyline
    const QImage image = ReadWmf(wmf.Bytes());
    EXPECT_EQ(image.pixel(70, 50), Blue);
    EXPECT_EQ(image.pixel(20, 70), Blue);
    // The pen has width 0, and rows five pixels off the line stay untouched.
    EXPECT_FALSE(Drawn(image, 70, 45));
    EXPECT_FALSE(Drawn(image, 70, 55));
    EXPECT_FALSE(Drawn(image, 40, 70));
}

// A new object takes the lowest free slot, so after a deletion the indices
// of later selections refer to the new object.
TEST(WmfReader, ObjectTableReusesTheLowestFreeSlot) {
    WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 100, 100, 96);
    wmf.Pen(NullPen, 0, 0).Select(0);  // slot 0
    wmf.Brush(0, Red).Brush(0, Green); // slots 1 and 2
    wmf.Delete(1).Brush(0, Blue);      // blue takes slot 1
    wmf.Select(1).Rectangle(0, 0, 50, 50);
    wmf.Delete(1).Rectangle(50, 0, 100, 50);           // the selection outlives its slot
    wmf.Select(7).Select(1).Rectangle(0, 50, 50, 100); // empty slots select nothing
    wmf.Select(2).Rectangle(50, 50, 100, 100);
    const QImage image = ReadWmf(wmf.Bytes());
    EXPECT_EQ(image.pixel(25, 25), Blue);
    EXPECT_EQ(image.pixel(75, 25), Blue);
    EXPECT_EQ(image.pixel(25, 75), Blue);
    // Slot 2 was never deleted and still holds green.
    EXPECT_EQ(image.pixel(75, 75), Green);
}

TEST(WmfReader, DefaultPenAndBrushAreBlackOnWhite) {
    const QImage image =
        ReadWmf(WmfBuilder::Placeable(0, 0, 100, 100, 96).Rectangle(10, 10, 90, 90).Bytes());
    // With nothing selected, the rectangle gets a black outline and a white fill, and the area
    // outside stays transparent.
    EXPECT_EQ(image.pixel(50, 50), White);
    EXPECT_EQ(image.pixel(10, 50), Black);
    EXPECT_FALSE(Drawn(image, 5, 5));
}

// A 2 x 2 bitmap: red and green above, blue and white below.
QImage TwoByTwo() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, Red);
    image.setPixel(1, 0, Green);
    image.setPixel(0, 1, Blue);
    image.setPixel(1, 1, White);
    return image;
}

// DIBStretchBlt parameters as little-endian words: the raster operation 0x00CC0020 low word first,
// the 2 x 2 source from (0, 0), then destination height, width, y and x, followed by the bitmap.
QByteArray DibStretchBlt(int x, int y, int w, int h, const QByteArray& dib) {
    QByteArray params;
    for (int v : {0x0020, 0x00CC, 2, 2, 0, 0, h, w, y, x})
        params.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
    return params + dib;
}

// DIBBitBlt has no destination size: source origin (0, 0), height and width 2, then destination y
// and x; the window mapping alone decides how large it lands.
QByteArray DibBitBlt(int x, int y, const QByteArray& dib) {
    QByteArray params;
    for (int v : {0x0020, 0x00CC, 0, 0, 2, 2, y, x})
        params.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
    return params + dib;
}

TEST(WmfReader, BitmapsLandWhereTheRecordsPlaceThem) {
    struct Case {
        const char* Name;
        std::function<void(WmfBuilder&)> Draw;
        QPoint Origin; // the bitmap covers 40 x 40 pixels from here
        QRgb TopLeft, TopRight, BottomLeft, BottomRight;
    };
    // A negative destination width mirrors the bitmap: x 50 with width -40 covers pixels 10 to 50
    // with left and right swapped, so green comes out top left.
    const Case cases[] = {
        {"StretchDIB 24 bits",
         [](WmfBuilder& w) { w.StretchDib(10, 10, 40, 40, MakeDib(TwoByTwo()), 2, 2); },
         {10, 10},
         Red,
         Green,
         Blue,
         White},
        {"StretchDIB 8 bits",
         [](WmfBuilder& w) { w.StretchDib(10, 10, 40, 40, MakeDib(TwoByTwo(), 8), 2, 2); },
         {10, 10},
         Red,
         Green,
         Blue,
         White},
        {"StretchDIB mirrored",
         [](WmfBuilder& w) { w.StretchDib(50, 10, -40, 40, MakeDib(TwoByTwo()), 2, 2); },
         {10, 10},
         Green,
         Red,
         White,
         Blue},
        {"DIBStretchBlt",
         [](WmfBuilder& w) {
             w.RecordBytes(0x0B41, DibStretchBlt(30, 20, 40, 40, MakeDib(TwoByTwo())));
         },
         {30, 20},
         Red,
         Green,
         Blue,
         White},
        // 20 pixels a unit, so the bitmap's 2 x 2 units cover 40 pixels.
        {"DIBBitBlt",
         [](WmfBuilder& w) {
             // WindowExt 5 across 100 pixels gives 20 pixels a unit, so position (1, 1) lands at
             // pixel (20, 20).
             w.WindowExt(5, 5).RecordBytes(0x0940, DibBitBlt(1, 1, MakeDib(TwoByTwo())));
         },
         {20, 20},
         Red,
         Green,
         Blue,
         White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 100, 100, 96);
        c.Draw(wmf);
        const QImage image = ReadWmf(wmf.Bytes());
        const QPoint o = c.Origin;
        // Points 10 and 30 pixels in fall inside each 20-pixel quarter of the 40 x 40 bitmap.
        EXPECT_EQ(image.pixel(o + QPoint(10, 10)), c.TopLeft);
        EXPECT_EQ(image.pixel(o + QPoint(30, 10)), c.TopRight);
        EXPECT_EQ(image.pixel(o + QPoint(10, 30)), c.BottomLeft);
        EXPECT_EQ(image.pixel(o + QPoint(30, 30)), c.BottomRight);
        // Just past the right and bottom edges, and far from the bitmap at (2, 2), nothing is
        // painted.
        EXPECT_FALSE(Drawn(image, o.x() + 45, o.y() + 20));
        EXPECT_FALSE(Drawn(image, o.x() + 20, o.y() + 45));
        EXPECT_FALSE(Drawn(image, 2, 2));
    }
}

// A 200 x 100 canvas with a font of height -40 in slot 0, blue text and the given background mode.
// When align is non-zero, a 0x012E record sets it; 0 skips the record and keeps the default
// alignment.
WmfBuilder TextCanvas(int bkMode, int align = 0) {
    WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 200, 100, 96);
    wmf.Font(-40, QStringLiteral("DejaVu Sans")).Select(0).TextColour(Blue).BkMode(bkMode);
    if (align)
        wmf.Record(0x012E, {align});
    return wmf;
}

TEST(WmfReader, TextIsDrawnInItsColourFromItsReferencePoint) {
    const QImage image = ReadWmf(TextCanvas(Transparent).TextOut(10, 10, "HH").Bytes());
    // The top of the cell lies above the capitals: nothing there.
    EXPECT_FALSE(AnyDrawn(image, QRect(0, 0, 200, 14)));
    EXPECT_TRUE(AnyDrawn(image, QRect(10, 14, 60, 40)));
    EXPECT_FALSE(AnyDrawn(image, QRect(0, 14, 9, 86)));
    EXPECT_FALSE(AnyDrawn(image, QRect(120, 0, 80, 100)));
    // Counting exact blue pixels checks that text is drawn in the text colour and not only in
    // blended edge shades.
    int blue = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            blue += image.pixel(x, y) == Blue;
    EXPECT_GT(blue, 100) << "the stems of the capitals are solid text colour";
}

TEST(WmfReader, OpaqueBackgroundFillsTheTextCell) {
    const QImage image = ReadWmf(TextCanvas(Opaque).TextOut(10, 10, "HH").Bytes());
    // In opaque mode the whole text cell takes the background colour, white by default, even above
    // the capitals.
    EXPECT_EQ(image.pixel(12, 11), White);
    EXPECT_FALSE(Drawn(image, 5, 5));
}

TEST(WmfReader, TextAlignmentMovesTheTextAroundItsPoint) {
    struct Case {
        const char* Name;
        int Align;
        QRect Inked, Empty;
    };
    // Align 2 is right, 6 centre, 24 baseline and 8 bottom; each case's rectangles assume the
    // reference point chosen below.
    const Case cases[] = {
        {"right", 2, QRect(100, 14, 50, 40), QRect(152, 0, 48, 100)},
        {"centre", 6, QRect(55, 14, 90, 40), QRect(0, 0, 40, 100)},
        {"baseline", 24, QRect(10, 30, 80, 20), QRect(0, 53, 200, 47)},
        {"bottom", 8, QRect(10, 10, 80, 30), QRect(0, 52, 200, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Right alignment ends the text at x 150 and centre alignment centres it on 100; the
        // others start at 10.
        const int x = c.Align == 2 ? 150 : c.Align == 6 ? 100 : 10;
        // Baseline and bottom alignments hang the text above y 50.
        const int y = c.Align == 24 || c.Align == 8 ? 50 : 10;
        const QImage image = ReadWmf(TextCanvas(Transparent, c.Align).TextOut(x, y, "HH").Bytes());
        EXPECT_TRUE(AnyDrawn(image, c.Inked));
        EXPECT_FALSE(AnyDrawn(image, c.Empty));
    }
}

TEST(WmfReader, ExtTextOutPlacesEachCharacterByItsAdvance) {
    WmfBuilder wmf = TextCanvas(Transparent);
    // ETO_OPAQUE with its rectangle in the background colour, then "II"
    // with the second letter 120 units on.
    wmf.Record(0x0209, fixtures::ColourWords(Blue));
    wmf.Record(0x0201, fixtures::ColourWords(Green));
    // y 10, x 10, two characters, option 2, the opaque rectangle as left 0, top 80, right 6,
    // bottom 100, the text "II", then one advance a character: 120 before the second letter.
    wmf.Record(0x0A32, {10, 10, 2, 2, 0, 80, 6, 100, 'I' | 'I' << 8, 120, 0});
    const QImage image = ReadWmf(wmf.Bytes());
    // (2, 90) lies in the opaque rectangle, which takes the background colour set by 0x0201.
    EXPECT_EQ(image.pixel(2, 90), Green);
    EXPECT_FALSE(Drawn(image, 10, 70));
    EXPECT_TRUE(AnyDrawn(image, QRect(10, 14, 20, 30)));
    EXPECT_TRUE(AnyDrawn(image, QRect(130, 14, 20, 30)));
    // The gap between the letters is empty because the advance of 120, not the glyph's width,
    // places the second one.
    EXPECT_FALSE(AnyDrawn(image, QRect(40, 0, 80, 100)));
}

TEST(WmfReader, PictureSizeComesFromTheMetafile) {
    // Adds a rectangle from (30, 40) to (90, 70) to the given builder and returns the bytes.
    const auto rect = [](WmfBuilder w) { return w.Rectangle(30, 40, 90, 70).Bytes(); };
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QSize Size;
    };
    // Placeable sizes scale by 96 over units an inch: 1440 x 720 twips are one by one half inch,
    // 96 x 48 pixels, and 100 x 50 at 48 an inch doubles to 200 x 100. Reversed bounds count by
    // their extent. A plain file uses its window extent with the sign dropped, or else the extent
    // of what it draws, 60 x 30 here.
    const Case cases[] = {
        {"placeable in twips", WmfBuilder::Placeable(0, 0, 1440, 720, 1440).Bytes(), {96, 48}},
        {"placeable around the origin",
         WmfBuilder::Placeable(-50, -50, 50, 50, 96).Bytes(),
         {100, 100}},
        {"placeable at 48 units an inch",
         WmfBuilder::Placeable(0, 0, 100, 50, 48).Bytes(),
         {200, 100}},
        {"placeable upside down", WmfBuilder::Placeable(0, 50, 100, 0, 96).Bytes(), {100, 50}},
        {"plain with a window", WmfBuilder::Plain().WindowExt(300, 200).Bytes(), {300, 200}},
        {"plain with a flipped window",
         WmfBuilder::Plain().WindowExt(300, -200).Bytes(),
         {300, 200}},
        {"plain without a window",
         rect(WmfBuilder::Plain().Pen(NullPen, 0, 0).Select(0)),
         {60, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadWmf(c.Bytes).size(), c.Size);
    }
}

TEST(WmfReader, PlainMetafilesMapTheirWindowOntoThePicture) {
    // Without a window: the drawn extent is the picture, all of it filled.
    const QImage drawn = ReadWmf(WmfBuilder::Plain()
                                     .Pen(NullPen, 0, 0)
                                     .Select(0)
                                     .Brush(0, Red)
                                     .Select(1)
                                     .Rectangle(30, 40, 90, 70)
                                     .Bytes());
    // The drawn extent (30, 40) to (90, 70) becomes the whole 60 x 30 picture, so even its corner
    // pixels are red.
    EXPECT_EQ(drawn.pixel(0, 0), Red);
    EXPECT_EQ(drawn.pixel(59, 29), Red);

    // A flipped window: logical y grows upwards from the bottom edge.
    const QImage flipped = ReadWmf(WmfBuilder::Plain()
                                       .WindowOrg(0, 100)
                                       .WindowExt(100, -100)
                                       .Pen(NullPen, 0, 0)
                                       .Select(0)
                                       .Brush(0, Red)
                                       .Select(1)
                                       .Rectangle(0, 0, 50, 50)
                                       .Bytes());
    // Origin y 100 and extent -100 send logical y 0..50 to pixels 100..50, the lower half.
    EXPECT_EQ(flipped.pixel(25, 75), Red);
    EXPECT_FALSE(Drawn(flipped, 25, 25));

    // Tenths of a millimetre: 254 of them are an inch, 96 pixels.
    const QImage metric = ReadWmf(WmfBuilder::Plain()
                                      .Record(0x0103, {2})
                                      .Pen(NullPen, 0, 0)
                                      .Select(0)
                                      .Brush(0, Red)
                                      .Select(1)
                                      .Rectangle(0, 0, 254, -254)
                                      .Bytes());
    // 0x0103 with 2 counts tenths of a millimetre with y growing upwards, hence the -254; 254
    // units make an inch, so 96 pixels.
    EXPECT_EQ(metric.size(), QSize(96, 96));
    EXPECT_EQ(metric.pixel(48, 48), Red);
}

TEST(WmfReader, MetafileOfNoSizeIsEmptyNotAnError) {
    // Left equals right, so the width is zero and the result is a null image; a plain file with no
    // records has no extent either.
    EXPECT_TRUE(ReadWmf(WmfBuilder::Placeable(10, 10, 10, 50, 96).Bytes()).isNull());
    EXPECT_TRUE(ReadWmf(WmfBuilder::Plain().Bytes()).isNull());
    const LoadedPicture picture =
        LoadPictureData(WmfBuilder::Plain().Bytes(), QStringLiteral("wmf"));
    EXPECT_TRUE(picture.Image.isNull());
}

TEST(WmfReader, DamagedMetafilesAreErrors) {
    const QByteArray good = Canvas().Rectangle(10, 10, 50, 50).Bytes();
    const auto records = [](std::function<void(WmfBuilder&)> add) {
        WmfBuilder w = Canvas();
        add(w);
        return w.Bytes();
    };
    // shortDib loses its last four bytes, and oddDib's leading header-size field claims 20 bytes.
    QByteArray shortDib = MakeDib(TwoByTwo());
    shortDib.chop(4);
    QByteArray oddDib = MakeDib(TwoByTwo());
    oddDib[0] = 20;
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    // good.left(22) keeps just the 22-byte placeable header, and left(30) stops inside the 18-byte
    // header after it. The record cases give counts larger than the words that follow (100 points,
    // 50 characters), or 0xFFFF, which is negative when read signed.
    std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"text", QByteArray("this is a text file and no metafile")},
        {"placeable header only", good.left(22)},
        {"header cut short", good.left(30)},
        {"without its end record", Canvas().Rectangle(10, 10, 50, 50).Bytes(false)},
        {"cut in a record", good.left(good.size() - 8)},
        {"zero units per inch", WmfBuilder::Placeable(0, 0, 100, 100, 0).Bytes()},
        {"polygon with more points than its record", records([](WmfBuilder& w) {
             w.Record(0x0324, {100, 1, 2});
         })},
        {"polygon with a negative count", records([](WmfBuilder& w) {
             w.Record(0x0324, {0xFFFF, 1, 2});
         })},
        {"text longer than its record", records([](WmfBuilder& w) {
             w.Record(0x0521, {50, 0x4141});
         })},
        {"rectangle without corners", records([](WmfBuilder& w) {
             w.Record(0x041B, {1, 2});
         })},
        {"bitmap cut short",
         records([&](WmfBuilder& w) { w.StretchDib(0, 0, 10, 10, shortDib, 2, 2); })},
        {"bitmap header of no known size",
         records([&](WmfBuilder& w) { w.StretchDib(0, 0, 10, 10, oddDib, 2, 2); })},
        {"larger than any picture", WmfBuilder::Placeable(0, 0, 32000, 32000, 1).Bytes()},
        {"plain window larger than any picture", WmfBuilder::Plain().WindowExt(30001, 10).Bytes()},
    };
    QByteArray wrongType = good;
    // Offset 22 is the metafile type, the first field of the standard header after the placeable
    // one.
    wrongType[22] = 3;
    cases.push_back({"unknown type", wrongType});
    QByteArray wrongHeader = good;
    // Offset 24 holds the standard header's size in words.
    wrongHeader[24] = 10;
    cases.push_back({"header of the wrong size", wrongHeader});
    // 0 and 2 words cannot hold a record's own four-byte size and two-byte function, and
    // 0x7FFFFFFF words run far past the file.
    for (quint32 words : {0u, 2u, 0x7FFFFFFFu}) {
        QByteArray bad = good;
        // 22 placeable bytes plus the 18-byte header; the first four bytes of a record give its
        // size in words.
        const int at = 22 + 18; // the first record
        for (int i = 0; i < 4; ++i)
            bad[at + i] = char(words >> (8 * i) & 0xFF);
        cases.push_back({"record size that cannot be", bad});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // ReadWmf itself throws PictureError for every case.
        EXPECT_THROW(ReadWmf(c.Bytes), PictureError);
    }
}

} // namespace
