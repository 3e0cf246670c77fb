// Text layers drawn with the block font of fixtures/: every glyph is a
// solid box filling its cell, so at 16 pixels a line of n "M" is a
// 10n x 16 rectangle and every expected pixel can be worked out by hand.

#include "editor/NewText.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks the text layer renderer against a block font whose glyphs are solid boxes, so every
// bitmap size and pixel can be worked out by hand. BlockFont and Settings build the input each
// test starts from. ExpectPixels compares every pixel of a result with the text rectangles, the
// outline ring around them and a transparent magenta background. The tests run from measuring,
// through a worked example and a parameterised layout table, to italic, colour, blank and failing
// input, and finally the centring of a layer on a point. BlockFamily registers the fixture font on
// first call only and caches the family in a function-local static; a failed registration leaves
// it empty, which MeasuresTheBlockFont asserts against.
QString BlockFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/fixtures/BlockTest.ttf"));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// The size is set in pixels rather than points, so the font height is the 16 the expected numbers
// use, whatever the screen resolution.
QFont BlockFont(int pixels = 16) {
    QFont font(BlockFamily());
    font.setPixelSize(pixels);
    return font;
}

const QColor kText(0, 0, 255);
const QColor kOutline(255, 255, 0);

// Only the lines, font and both colours are set. Alignment, spacing and outline keep the
// TextSettings defaults, which WorkedExample gives as left, P = 100 and a 2-pixel outline.
TextSettings Settings(QStringList lines) {
    TextSettings s;
    s.Lines = std::move(lines);
    s.Font = BlockFont();
    s.FontColor = kText;
    s.OutlineColor = kOutline;
    return s;
}

// Every pixel is the text colour inside a text rectangle, the outline
// colour inside one grown by the outline's margins, and transparent magenta
// elsewhere.
void ExpectPixels(const QImage& bitmap, const QList<QRect>& text, const QMargins& outline,
                  const QColor& textColour = kText) {
    // The comparisons below use raw QRgb values, so the format must be plain ARGB32 for the
    // expected unpremultiplied values to match.
    ASSERT_EQ(bitmap.format(), QImage::Format_ARGB32);
    int wrong = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QPoint p(x, y);
            bool inText = false;
            bool inOutline = false;
            for (const QRect& r : text) {
                inText = inText || r.contains(p);
                inOutline = inOutline || r.marginsAdded(outline).contains(p);
            }
            // A pixel inside any text rectangle counts as text even when it also lies in another
            // line's outline margin, because inText is tested first.
            const QRgb expected = inText      ? textColour.rgba()
                                  : inOutline ? kOutline.rgba()
                                              : qRgba(255, 0, 255, 0);
            // Only the first five wrong pixels are reported, so a shifted block still gives a
            // readable failure; the count below still covers every wrong pixel.
            if (bitmap.pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << bitmap.pixel(x, y) << ", expected " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(NewText, MeasuresTheBlockFont) {
    ASSERT_FALSE(BlockFamily().isEmpty());
    // Font height and widths follow from the boxes: ten M are 10 x 10 = 100 pixels.
    EXPECT_EQ(GetFontHeight(BlockFont()), 16);
    EXPECT_EQ(GetTextWidth(BlockFont(), QStringLiteral("MMMMMMMMMM")), 100);
    EXPECT_EQ(GetTextWidth(BlockFont(), QStringLiteral("Mi M")), 30);
    const QStringList lines{QStringLiteral(""), QStringLiteral("MM"), QStringLiteral("iiiii"),
                            QStringLiteral("Mi")};
    // GetLongestLine returns the index of the first widest line, 1 for "MM" here, and -1 when
    // every line is empty.
    EXPECT_EQ(GetLongestLine(BlockFont(), lines), 1) << "the first of equal widths wins";
    EXPECT_EQ(GetLongestLine(BlockFont(), {QString(), QString()}), -1);
}

TEST(NewText, WorkedExample) {
    // One line 100 wide, font height 16, T = 2, outline on, P = 100, left.
    const TextLayerBitmap layer = NewText(Settings({QStringLiteral("MMMMMMMMMM")}));
    ASSERT_EQ(layer.Result, TextLayerBitmap::Outcome::Drawn);
    // Using the formulas above the table with H = 18 and T = 2: 144 = (100 + 2) + 2 + 40 and 40 =
    // 18 + 2 + 20. The text block then starts at (21, 11).
    EXPECT_EQ(layer.Bitmap.size(), QSize(144, 40));
    ExpectPixels(layer.Bitmap, {QRect(21, 11, 100, 16)}, QMargins(2, 2, 2, 2));
}

// One row of the layout table: the inputs given to NewText, the expected bitmap size and the
// rectangle of each drawn line.
struct LayoutCase {
    const char* Name;
    QStringList Lines;
    int Alignment;
    int ParagraphLine;
    bool Outline;
    int Thick;
    QSize Size;
    QList<QRect> Text;
    // How far the outline reaches past each text rectangle; ignored when Outline is false.
    QMargins Margins = QMargins(2, 2, 2, 2);
};

// ctest and failures name the case, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.Name;
}

// Parameterised fixture; PlacesEveryLine runs once for each LayoutCase below.
class NewTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NewTextLayout, PlacesEveryLine) {
    const LayoutCase& c = GetParam();
    TextSettings s = Settings(c.Lines);
    s.Alignment = c.Alignment;
    s.ParagraphLine = c.ParagraphLine;
    s.Outline = c.Outline;
    s.OutlineThick = c.Thick;
    const TextLayerBitmap layer = NewText(s);
    ASSERT_EQ(layer.Result, TextLayerBitmap::Outcome::Drawn);
    EXPECT_EQ(layer.Bitmap.size(), c.Size);
    // With the outline off, no outline pixel may appear, yet the bitmap still keeps room for it,
    // as OutlineOffKeepsItsMargins shows with T = 6: 148 = 102 + 6 + 40 and 44 = 18 + 6 + 20, text
    // at (23, 13).
    ExpectPixels(layer.Bitmap, c.Text, c.Outline ? c.Margins : QMargins());
}

// One "MM" line is 22 + 2 + 40 = 64 wide. Blank lines before the first text are dropped and each
// line is trimmed, so those cases match a single MM line. A blank last line still counts and adds
// 18 to the height.
const QString MM = QStringLiteral("MM");
// A second line adds 18 to the height and starts at y = 11 + 18 = 29. P = 200 doubles that step to
// 36, with the second line at 47 and height 76, and P = 0 puts every line at y = 11. Centre
// alignment puts both line centres at x = 73 (23 + 50, 63 + 10). Right alignment ends both lines
// at x = 125 (25 + 100, 105 + 20).
const QString M10 = QStringLiteral("MMMMMMMMMM");

// H = 18; W = maxW + T + 40 with maxW = widest + 2; V = nH - R + T + 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewTextLayout,
    ::testing::Values(LayoutCase{"BlankFirstLinesDropped",
                                 {QString(), QStringLiteral(" \t "), MM},
                                 0,
                                 100,
                                 true,
                                 2,
                                 QSize(64, 40),
                                 {QRect(21, 11, 20, 16)}},
                      LayoutCase{"BlankLastLineAddsAPitch",
                                 {MM, QStringLiteral("  ")},
                                 0,
                                 100,
                                 true,
                                 2,
                                 QSize(64, 58),
                                 {QRect(21, 11, 20, 16)}},
                      LayoutCase{"LinesTrimmedBeforeMeasuring",
                                 {QStringLiteral("  MM\t")},
                                 0,
                                 100,
                                 true,
                                 2,
                                 QSize(64, 40),
                                 {QRect(21, 11, 20, 16)}},
                      LayoutCase{"TwoLinesSingleSpaced",
                                 {M10, MM},
                                 0,
                                 100,
                                 true,
                                 2,
                                 QSize(144, 58),
                                 {QRect(21, 11, 100, 16), QRect(21, 29, 20, 16)}},
                      LayoutCase{"CentreAlignment",
                                 {M10, MM},
                                 1,
                                 100,
                                 true,
                                 2,
                                 QSize(144, 58),
                                 {QRect(23, 11, 100, 16), QRect(63, 29, 20, 16)}},
                      LayoutCase{"RightAlignmentFourPixelsIn",
                                 {M10, MM},
                                 2,
                                 100,
                                 true,
                                 2,
                                 QSize(144, 58),
                                 {QRect(25, 11, 100, 16), QRect(105, 29, 20, 16)}},
                      LayoutCase{"DoubleSpacing",
                                 {MM, MM},
                                 0,
                                 200,
                                 true,
                                 2,
                                 QSize(64, 76),
                                 {QRect(21, 11, 20, 16), QRect(21, 47, 20, 16)}},
                      LayoutCase{"NoSpacingStacksEveryLine",
                                 {MM, MM, MM},
                                 0,
                                 0,
                                 true,
                                 2,
                                 QSize(64, 40),
                                 {QRect(21, 11, 20, 16)}},
                      LayoutCase{"OutlineOffKeepsItsMargins",
                                 {M10},
                                 0,
                                 100,
                                 false,
                                 6,
                                 QSize(148, 44),
                                 {QRect(23, 13, 100, 16)}},
                      // x0 = y0 = 12.5 and every copy rounds half to even: 22.5 gives 22,
                      // 17.5 gives 18 and 27.5 gives 28, so the outline is 4 and 6 wide.
                      LayoutCase{"HalfPixelOriginRoundsToEven",
                                 {M10},
                                 0,
                                 100,
                                 true,
                                 5,
                                 QSize(147, 43),
                                 {QRect(22, 12, 100, 16)},
                                 QMargins(4, 4, 6, 6)}),
    [](const auto& row) { return std::string(row.param.Name); });

// The same right-aligned line, upright and italic, with the outline off. Only the width changes:
// 162 against 144, 18 pixels more, while the height stays 40.
TEST(NewText, ItalicIsEighteenPixelsWider) {
    TextSettings upright = Settings({M10});
    upright.Outline = false;
    upright.Alignment = 2;
    TextSettings italic = upright;
    italic.Font.setItalic(true);
    const TextLayerBitmap a = NewText(upright);
    const TextLayerBitmap b = NewText(italic);
    ASSERT_EQ(b.Result, TextLayerBitmap::Outcome::Drawn);
    EXPECT_EQ(a.Bitmap.size(), QSize(144, 40));
    EXPECT_EQ(b.Bitmap.size(), QSize(162, 40));
    // Right alignment starts the widest line 4 pixels (upright) or 22 pixels
    // (italic) into the block, which begins at x0 = 21 in both. Just above
    // the baseline (row 22) the slant moves the italic box by a pixel at most.
    auto leftmost = [](const QImage& image, int y) {
        // Returns the first column whose pixel has any alpha, or -1 for a fully transparent row.
        // With the outline off, that column belongs to the text.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return x;
        return -1;
    };
    EXPECT_EQ(leftmost(a.Bitmap, 22), 25);
    // 43 = 21 + 22; the extra pixel allows for the slant.
    EXPECT_GE(leftmost(b.Bitmap, 22), 43);
    EXPECT_LE(leftmost(b.Bitmap, 22), 44);
}

// ExpectPixels tells text from background only by alpha here: the text is magenta at alpha 255,
// the background magenta at alpha 0.
TEST(NewText, TextInMagentaStaysOpaque) {
    // The mask, not the colour, decides what is transparent.
    TextSettings s = Settings({MM});
    s.FontColor = QColor(255, 0, 255);
    s.Outline = false;
    const TextLayerBitmap layer = NewText(s);
    ASSERT_EQ(layer.Result, TextLayerBitmap::Outcome::Drawn);
    ExpectPixels(layer.Bitmap, {QRect(21, 11, 20, 16)}, QMargins(), QColor(255, 0, 255));
}

// An empty list, one empty string, and lines of only spaces and tabs all count as blank. They give
// Blank with a null bitmap, unlike the zero-width character below, which gives Failed.
TEST(NewText, BlankTextAddsNothing) {
    for (const QStringList& lines : {QStringList(), QStringList{QString()},
                                     QStringList{QStringLiteral("  "), QStringLiteral("\t")}}) {
        const TextLayerBitmap layer = NewText(Settings(lines));
        EXPECT_EQ(layer.Result, TextLayerBitmap::Outcome::Blank);
        EXPECT_TRUE(layer.Bitmap.isNull());
    }
}

TEST(NewText, FailuresGiveNoBitmap) {
    // No line with a positive width: a zero-width character is not a blank.
    TextSettings zero = Settings({QStringLiteral("\u200B")});
    // A bitmap beyond the largest the editor draws.
    TextSettings huge = Settings({M10});
    // One case grows the bitmap through the font size, the other through the number of lines; both
    // must end Failed with a null bitmap, like the zero-width case.
    huge.Font = BlockFont(20000);
    TextSettings many = Settings(QStringList(2000, MM));
    many.Font = BlockFont(400);
    for (const TextSettings& s : {zero, huge, many}) {
        const TextLayerBitmap layer = NewText(s);
        EXPECT_EQ(layer.Result, TextLayerBitmap::Outcome::Failed);
        EXPECT_TRUE(layer.Bitmap.isNull());
    }
    // TextWindowTest expects this same message in the box the editor shows for a Failed result.
    EXPECT_EQ(CannotDrawTextMessage(),
              QStringLiteral("Cannot draw text. Please check the character integrity of "
                             "selected font."));
}

TEST(NewText, LayerCentredWithTruncatedHalves) {
    // Left is x minus half the width and top is y minus half the height, each half truncated: 2 -
    // 72 = -70 and 2 - 20 = -18. For 145 x 41 the halves are still 72 and 20, and the size drops
    // to 144 x 40. For 3 x 3 at (-5, 7) both halves are 1, giving (-6, 6) and 2 x 2.
    EXPECT_EQ(TextLayerLocation(QPoint(2, 2), QSize(144, 40)), QRectF(-70, -18, 144, 40));
    // An odd width occupies one pixel less.
    EXPECT_EQ(TextLayerLocation(QPoint(2, 2), QSize(145, 41)), QRectF(-70, -18, 144, 40));
    EXPECT_EQ(TextLayerLocation(QPoint(-5, 7), QSize(3, 3)), QRectF(-6, 6, 2, 2));
}

} // namespace
