#include "editor/DrawPixels.h"

#include "DrawFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using drawtest::Filled;
using drawtest::Numbered;

namespace {

constexpr QRgb kKey = 0xFFFFFFFFu; // opaque white, the key of these cases

// A picture with its key colour laid out by a rule, Numbered elsewhere.
QImage WithKey(int w, int h, const std::function<bool(int x, int y)>& keyed) {
    QImage image = Numbered(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (keyed(x, y))
                image.setPixel(x, y, kKey);
    return image;
}

} // namespace

// A keying or a Reset, undone and redone from what it recorded, gives back
// exactly the bitmap before and after it; and what it recorded stays small
// however the changed pixels lie.
TEST(AlphaChange, UndoAndRedoGiveBackTheBitmapAndHoldLittle) {
    struct Case {
        const char* What;
        QImage Picture;
        bool Keying; // else Reset
        qint64 MaxBytes;
    };
    // The already transparent and partly transparent pixels of the key's
    // colour are no match: undo must leave them as they were.
    QImage seeThrough = WithKey(9, 4, [](int x, int) { return x < 3; });
    seeThrough.setPixel(1, 1, kKey & 0x00FFFFFFu);
    seeThrough.setPixel(2, 2, (kKey & 0x00FFFFFFu) | 0x80000000u);
    // Arrived partly transparent: Reset must keep each old value.
    QImage soft = Numbered(7, 5);
    for (int x = 0; x < 7; ++x)
        soft.setPixel(x, 2, (soft.pixel(x, 2) & 0x00FFFFFFu) | (QRgb(x * 40) << 24));
    QImage keyedHoles = Numbered(50, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 5; x < 45; ++x)
            keyedHoles.setPixel(x, y, keyedHoles.pixel(x, y) & 0x00FFFFFFu);

    const std::vector<Case> cases = {
        // Two runs a row at most, most rows one run joined to the next row.
        {"plain background round a block",
         WithKey(300, 200, [](int x, int y) { return x < 100 || x >= 200 || y < 50 || y >= 150; }),
         true, 4 * 200},
        {"every other pixel: one bit each",
         WithKey(301, 200, [](int x, int y) { return (x + y) % 2 == 0; }), true,
         (301 * 200 + 7) / 8},
        {"runs across the row ends",
         WithKey(10, 3, [](int x, int y) { return (y == 0 && x >= 7) || (y == 1 && x < 2); }), true,
         4},
        {"no pixel of the key", Numbered(20, 20), true, 0},
        {"every pixel the key", Filled(64, 64, kKey), true, 6},
        {"one pixel wide", WithKey(1, 9, [](int, int y) { return y % 3 == 0; }), true, 9},
        {"key beside see-through pixels of its colour", seeThrough, true, 16},
        {"Reset of keyed holes", keyedHoles, false, 3 * 40},
        {"Reset of a soft row", soft, false, 7 + 4},
        {"Reset of an opaque picture", Numbered(30, 30), false, 0},
    };
    for (const Case& c : cases) {
        QImage expected = c.Picture.copy();
        if (c.Keying)
            MakeColorTransparent(expected, kKey);
        else
            MakeOpaque(expected);

        QImage bitmap = c.Picture.copy();
        const AlphaChange change =
            c.Keying ? AlphaChange::Key(bitmap, kKey) : AlphaChange::Opaque(bitmap);
        EXPECT_EQ(bitmap, expected) << c.What;
        EXPECT_LE(change.Bytes(), c.MaxBytes) << c.What;
        change.Undo(bitmap);
        EXPECT_EQ(bitmap, c.Picture) << c.What;
        change.Redo(bitmap);
        EXPECT_EQ(bitmap, expected) << c.What;
        change.Undo(bitmap);
        EXPECT_EQ(bitmap, c.Picture) << c.What;
    }
}
