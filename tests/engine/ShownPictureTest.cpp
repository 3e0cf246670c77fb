#include "engine/ShownPicture.h"

#include "engine/SurpriseFixture.h"

#include <gtest/gtest.h>

namespace {

const QRgb kFill = qRgb(200, 30, 30);
const QRgb kKey = qRgb(255, 0, 255);

// Red with a key-coloured block: the fixture of every surprise test.
QImage Packet() {
    return MakePicture(40, 30, kFill, kKey);
}

TEST(KeyApplies, OnlyWhenSomeButNotAllPixelsHaveTheKey) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(1, 1, qRgba(255, 0, 255, 0)); // alpha plays no part
    EXPECT_TRUE(KeyApplies(image, Bgr(kKey)));
    EXPECT_FALSE(KeyApplies(image, Bgr(qRgb(254, 0, 255)))); // a near miss
    QImage allKey(3, 3, QImage::Format_RGB32);
    allKey.fill(kKey);
    EXPECT_FALSE(KeyApplies(allKey, Bgr(kKey)));
}

TEST(KeyedAndScaled, SmoothScalingLeavesNoHaloOfTheKeyColour) {
    // 150 % and a fit to the screen: every pixel that shows at all is the
    // picture's own red (or its white mark), never tinted by the key.
    for (const QSize size : {QSize(60, 45), QSize(27, 20)}) {
        SCOPED_TRACE(size.width());
        const QImage shown = KeyedAndScaled(Packet(), true, Bgr(kKey), size, true);
        ASSERT_EQ(shown.size(), size);
        ASSERT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage plain = shown.convertToFormat(QImage::Format_ARGB32);
        bool partial = false;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = plain.pixel(x, y);
                partial = partial || (qAlpha(p) > 0 && qAlpha(p) < 255);
                if (y < size.height() / 2)
                    continue; // the white mark lies in the top half
                // Blended with clear only: the red at the pixel's coverage.
                const QRgb premultiplied = reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x];
                EXPECT_NEAR(qRed(premultiplied), 200 * qAlpha(p) / 255, 2) << x << "," << y;
                EXPECT_NEAR(qBlue(premultiplied), 30 * qAlpha(p) / 255, 2) << x << "," << y;
            }
        EXPECT_TRUE(partial);
        // Drawn opaque for a mask, the edge keeps the red too.
        const QImage opaque = Opaque(shown);
        const QRegion solid = SolidRegion(shown, 1.0, QPoint(), 128);
        for (int y = size.height() / 2; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                if (solid.contains(QPoint(x, y))) {
                    EXPECT_NEAR(qBlue(opaque.pixel(x, y)), 30, 4) << x << "," << y;
                }
            }
    }
}

TEST(KeyedAndScaled, AWholeFactorRepeatsPixelsWithoutBlending) {
    const QImage shown = KeyedAndScaled(Packet(), true, Bgr(kKey), QSize(80, 60), false);
    int clear = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb p = shown.pixel(x, y);
            clear += qAlpha(p) == 0;
            EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y;
        }
    EXPECT_EQ(clear, 4 * 20 * 10); // the key block, four times its area
    // Unkeyed, nothing is clear.
    const QImage plain = KeyedAndScaled(Packet(), false, Bgr(kKey), QSize(80, 60), false);
    EXPECT_EQ(plain.pixel(2, 58), kKey);
}

TEST(SolidRegion, TheWindowsLogicalPixelsOverSolidPicture) {
    const QImage shown = KeyedAndScaled(Packet(), true, Bgr(kKey), QSize(40, 30), false);
    const QRegion atOne = SolidRegion(shown, 1.0, QPoint(), 1);
    EXPECT_FALSE(atOne.contains(QPoint(5, 25))); // the key block
    EXPECT_FALSE(atOne.contains(QPoint(19, 20)));
    EXPECT_TRUE(atOne.contains(QPoint(20, 25))); // just beside it
    EXPECT_TRUE(atOne.contains(QPoint(3, 3)));
    EXPECT_EQ(atOne.boundingRect(), QRect(0, 0, 40, 30));

    // At 200 % a logical pixel covers four: the picture drawn at twice its
    // size, its top-left at screen pixel (100, 50), masks the same pixels,
    // moved by half that.
    const QImage doubled = KeyedAndScaled(Packet(), true, Bgr(kKey), QSize(80, 60), false);
    const QRegion atTwo = SolidRegion(doubled, 2.0, QPoint(100, 50), 1);
    EXPECT_EQ(atTwo, atOne.translated(50, 25));
}

} // namespace
