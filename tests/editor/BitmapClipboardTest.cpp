#include "editor/BitmapClipboard.h"

#include "DrawFixtures.h"

#include <QMimeData>

#include <gtest/gtest.h>

using drawtest::Numbered;

namespace {

QByteArray Block(quint32 count, const QByteArray& alpha) {
    QByteArray block;
    for (int i = 0; i < 4; ++i)
        block.append(char((count >> (8 * i)) & 0xFF));
    return block + alpha;
}

QByteArray AlphaOf(const QImage& image) {
    QByteArray alpha;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha.append(char(qAlpha(image.pixel(x, y))));
    return alpha;
}

} // namespace

TEST(BitmapClipboard, TheBlockIsTheCountThenTheAlphaRowByRow) {
    QImage bitmap = Numbered(3, 2);
    bitmap.setPixel(1, 0, qRgba(1, 1, 1, 0));
    bitmap.setPixel(0, 1, qRgba(1, 1, 1, 0x80));
    EXPECT_EQ(EncodeAlphaChannel(bitmap), QByteArray::fromHex("06000000"
                                                              "ff00ff"
                                                              "80ffff"));
    EXPECT_EQ(EncodeAlphaChannel(QImage()), QByteArray::fromHex("00000000"));
}

TEST(BitmapClipboard, AnyBlockIsReadSafely) {
    struct Case {
        const char* What;
        QByteArray Block;
        QByteArray Alpha; // of the 3 x 2 bitmap afterwards, which starts opaque
    };
    const std::vector<Case> cases = {
        {"exact", Block(6, QByteArray::fromHex("010203040506")),
         QByteArray::fromHex("010203040506")},
        {"count smaller than the pixels", Block(2, QByteArray::fromHex("010203040506")),
         QByteArray::fromHex("0102ffffffff")},
        {"count larger than the pixels", Block(900, QByteArray::fromHex("01020304050607")),
         QByteArray::fromHex("010203040506")},
        {"block shorter than its count", Block(6, QByteArray::fromHex("0102")),
         QByteArray::fromHex("0102ffffffff")},
        {"count only", Block(6, {}), QByteArray::fromHex("ffffffffffff")},
        {"short of a count", QByteArray::fromHex("0600"), QByteArray::fromHex("ffffffffffff")},
        {"empty", {}, QByteArray::fromHex("ffffffffffff")},
        {"largest count", Block(0xFFFFFFFFu, QByteArray::fromHex("00")),
         QByteArray::fromHex("00ffffffffff")},
    };
    for (const Case& c : cases) {
        QImage bitmap = Numbered(3, 2);
        ApplyAlphaChannel(bitmap, c.Block);
        EXPECT_EQ(AlphaOf(bitmap).toHex(), c.Alpha.toHex()) << c.What;
        EXPECT_EQ(bitmap.pixel(2, 1) & 0xFFFFFFu, Numbered(3, 2).pixel(2, 1) & 0xFFFFFFu);
    }
}

TEST(BitmapClipboard, CopyThenPasteKeepsTransparencyAndAForeignBitmapComesInOpaque) {
    QImage bitmap = Numbered(4, 3);
    bitmap.setPixel(2, 1, qRgba(9, 8, 7, 0));
    bitmap.setPixel(3, 2, qRgba(90, 80, 70, 33));
    const auto data = BitmapMimeData(bitmap);
    ASSERT_TRUE(MimeHasBitmap(data.get()));
    EXPECT_EQ(BitmapFromMimeData(data.get()), bitmap);

    QMimeData foreign;
    foreign.setImageData(bitmap);
    QImage opaque = bitmap;
    opaque.setPixel(2, 1, qRgb(9, 8, 7));
    opaque.setPixel(3, 2, qRgb(90, 80, 70));
    EXPECT_EQ(BitmapFromMimeData(&foreign), opaque);

    QMimeData text;
    text.setText(QStringLiteral("no picture"));
    EXPECT_FALSE(MimeHasBitmap(&text));
    EXPECT_TRUE(BitmapFromMimeData(&text).isNull());
    EXPECT_FALSE(MimeHasBitmap(nullptr));
}
