/*
 * Checks LoadPicture and LoadPictureData. They pick a reader by file extension alone, return a
 * LoadedPicture holding an ARGB32 image and the AlphaRule that applies to it, and throw
 * PictureError on anything they cannot read. Each accepted extension has a fixture of the same 16
 * x 16 four-colour picture, built by Qt's writers or by the fixture builders; one parameterised
 * suite reads it from disk under three spellings of the name and also feeds it damaged. Other
 * tests cover refused extensions, content in the wrong format, missing files, icons holding two
 * pictures, JPEG decode sizes, EXIF orientation, Targa footers and the alpha each format arrives
 * with.
 */
#include "platform/PictureReader.h"

#include "platform/PictureFixtures.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

using fixtures::MakeGif;
using fixtures::MakePcx;
using fixtures::MakeTga;
using fixtures::WmfBuilder;
using testsupport::WriteFile;

// Colours are 0xAARRGGBB with alpha 0xFF, the QRgb form image.pixel returns.
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

// 16 x 16 in four quadrants of 8 x 8 (JPEG's blocks): red, green above,
// blue, white below.
QRgb QuadrantColour(int x, int y) {
    if (y < 8)
        return x < 8 ? Red : Green;
    return x < 8 ? Blue : White;
}

QImage Quadrants() {
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, QuadrantColour(x, y));
    return image;
}

// Indices 0 to 3 follow QuadrantPalette's order, so MakeGif and MakePcx draw the same picture as
// Quadrants().
std::vector<int> QuadrantIndices() {
    std::vector<int> indices;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            indices.push_back(y < 8 ? (x < 8 ? 0 : 1) : (x < 8 ? 2 : 3));
    return indices;
}

const std::vector<QRgb> QuadrantPalette{Red, Green, Blue, White};

QByteArray WrittenByQt(const char* format, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Quality 100 keeps the JPEG error inside the tolerance of 24 used by the suite.
    writer.setQuality(100);
    // A failed write counts as a test failure, and whatever bytes were written, possibly none, are
    // still returned.
    if (!writer.write(image))
        ADD_FAILURE() << "Qt cannot write " << format << ": " << writer.errorString().toStdString();
    return bytes;
}

QByteArray QuadrantMetafile() {
    WmfBuilder wmf = WmfBuilder::Placeable(0, 0, 16, 16, 96);
    wmf.Pen(5, 0, 0).Select(0);
    const QRgb colours[] = {Red, Green, Blue, White};
    // Each quadrant is an 8 x 8 rectangle in its own brush: i % 2 picks the column and i / 2 the
    // row, so i = 1 draws (8, 0) to (16, 8) in green and i = 2 draws (0, 8) to (8, 16) in blue.
    for (int i = 0; i < 4; ++i) {
        wmf.Brush(0, colours[i]).Select(1 + i);
        const int x = i % 2 * 8, y = i / 2 * 8;
        wmf.Rectangle(x, y, x + 8, y + 8);
    }
    return wmf.Bytes();
}

// Make builds the fixture bytes, and Alpha is the rule the loader must report for them.
struct Format {
    const char* Ext;
    std::function<QByteArray()> Make;
    int Tolerance; // JPEG is lossy
    AlphaRule Alpha;
};

// ctest and failures name the case, not its bytes.
void PrintTo(const Format& c, std::ostream* os) {
    *os << c.Ext;
}

const std::vector<Format>& Formats() {
    // Built once on first use and handed to gtest through ValuesIn. The BMP is converted to RGB32
    // first so the fixture has no alpha to keep, and jpg and jpeg share one fixture, so both
    // spellings are accepted.
    static const std::vector<Format> formats = {
        {"bmp",
         [] { return WrittenByQt("bmp", Quadrants().convertToFormat(QImage::Format_RGB32)); }, 0,
         AlphaRule::Opaque},
        {"gif", [] { return MakeGif(16, 16, QuadrantIndices(), QuadrantPalette); }, 0,
         AlphaRule::TransparentWhereUndrawn},
        {"tga", [] { return MakeTga(Quadrants(), false); }, 0, AlphaRule::Opaque},
        {"tif", [] { return WrittenByQt("tiff", Quadrants()); }, 0, AlphaRule::Opaque},
        {"png", [] { return WrittenByQt("png", Quadrants()); }, 0, AlphaRule::Opaque},
        {"jpg", [] { return WrittenByQt("jpeg", Quadrants()); }, 24, AlphaRule::Opaque},
        {"jpeg", [] { return WrittenByQt("jpeg", Quadrants()); }, 24, AlphaRule::Opaque},
        {"pcx", [] { return MakePcx(16, 16, QuadrantIndices(), QuadrantPalette, 8, 1); }, 0,
         AlphaRule::Opaque},
        {"ico", [] { return WrittenByQt("ico", Quadrants()); }, 0,
         AlphaRule::TransparentWhereUndrawn},
        {"wmf", QuadrantMetafile, 0, AlphaRule::TransparentWhereUndrawn},
    };
    return formats;
}

std::string FormatName(const testing::TestParamInfo<Format>& info) {
    return info.param.Ext;
}

void ExpectColour(const QImage& image, int x, int y, QRgb expected, int tolerance) {
    const QRgb got = image.pixel(x, y);
    // Colour channels may each be off by the tolerance, but alpha must be exactly 255, so even
    // formats whose rule is TransparentWhereUndrawn arrive opaque at these drawn points.
    EXPECT_NEAR(qRed(got), qRed(expected), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(qGreen(got), qGreen(expected), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(qBlue(got), qBlue(expected), tolerance) << "at " << x << "," << y;
    EXPECT_EQ(qAlpha(got), 255) << "at " << x << "," << y;
}

class EveryFormat : public testing::TestWithParam<Format> {
protected:
    // A fresh temporary directory for each test, removed together with the fixture object.
    QTemporaryDir Dir;
};

TEST_P(EveryFormat, ReadsItsFixtureByExtensionInAnyCase) {
    const Format& f = GetParam();
    const QByteArray bytes = f.Make();
    const QString ext = QString::fromLatin1(f.Ext);
    // Lower case, upper case and a capital first letter, such as PICTURE.JPEG and Mixed.Tif, must
    // all match the extension.
    for (const QString& name :
         {QStringLiteral("picture.") + ext, QStringLiteral("PICTURE.") + ext.toUpper(),
          QStringLiteral("Mixed.") + ext.left(1).toUpper() + ext.mid(1)}) {
        SCOPED_TRACE(name.toStdString());
        const LoadedPicture picture = LoadPicture(WriteFile(Dir.filePath(name), bytes));
        ASSERT_EQ(picture.Image.size(), QSize(16, 16));
        EXPECT_EQ(picture.Image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(picture.Alpha, f.Alpha);
        // Points at 3 and 12 sit inside the quadrants, away from the 8-pixel borders where JPEG
        // blurs colours together.
        for (const QPoint& at : {QPoint(3, 3), QPoint(12, 3), QPoint(3, 12), QPoint(12, 12)})
            ExpectColour(picture.Image, at.x(), at.y(), QuadrantColour(at.x(), at.y()),
                         f.Tolerance);
    }
}

// Damage of every kind a file meets: cut short anywhere, emptied, or
// overwritten with bytes of no picture at all.
TEST_P(EveryFormat, DamagedOrTruncatedFileIsAnError) {
    const Format& f = GetParam();
    const QByteArray good = f.Make();
    struct Damage {
        const char* Name;
        QByteArray Bytes;
    };
    // The zeros keep the good file's length, so a length check alone cannot catch them.
    std::vector<Damage> damages = {
        {"empty", QByteArray()},
        {"first byte", good.left(1)},
        {"first 10 bytes", good.left(10)},
        {"half", good.left(good.size() / 2)},
        {"all but the last 2 bytes", good.left(good.size() - 2)},
        {"text", QByteArray("This is not a picture at all, only a few words of text.")},
        {"zeros", QByteArray(good.size(), '\0')},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.Name);
        EXPECT_THROW(LoadPictureData(d.Bytes, QString::fromLatin1(f.Ext)), PictureError);
    }
}

INSTANTIATE_TEST_SUITE_P(PictureReader, EveryFormat, testing::ValuesIn(Formats()), FormatName);

QByteArray Png() {
    return WrittenByQt("png", Quadrants());
}

TEST(PictureReader, OtherExtensionsAreRefusedWhateverTheContent) {
    QTemporaryDir dir;
    // The content is a valid PNG every time. Still .tiff and .jpe are refused though .tif and
    // .jpeg are read, and so are no extension, a trailing dot and the double .png.txt.
    for (const char* name : {"picture.webp", "picture.svg", "picture.tiff", "picture.jpe",
                             "picture", "picture.png.txt", "picture."}) {
        SCOPED_TRACE(name);
        const QString path = WriteFile(dir.filePath(QString::fromLatin1(name)), Png());
        EXPECT_THROW(LoadPicture(path), PictureError);
    }
    EXPECT_THROW(LoadPictureData(Png(), QStringLiteral("webp")), PictureError);
    // LoadPictureData accepts the extension with or without its leading dot and in any case.
    EXPECT_NO_THROW(LoadPictureData(Png(), QStringLiteral(".PNG")));
}

// The extension chooses the reader; the content never does.
TEST(PictureReader, ContentOfAnotherFormatIsAnError) {
    const QByteArray bmp = WrittenByQt("bmp", Quadrants());
    const QByteArray pcx = MakePcx(16, 16, QuadrantIndices(), QuadrantPalette, 8, 1);
    const struct {
        QByteArray Bytes;
        const char* Ext;
    } cases[] = {
        {Png(), "bmp"}, {bmp, "png"},   {Png(), "jpg"}, {pcx, "wmf"}, {QuadrantMetafile(), "pcx"},
        {bmp, "gif"},   {Png(), "tga"}, {bmp, "ico"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ext);
        EXPECT_THROW(LoadPictureData(c.Bytes, QString::fromLatin1(c.Ext)), PictureError);
    }
}

TEST(PictureReader, MissingFileIsAnErrorNamingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.png"));
    try {
        LoadPicture(path);
        FAIL() << "no error";
    } catch (const PictureError& e) {
        // The message must contain the file name so the reader of the error sees which file is
        // missing.
        EXPECT_NE(std::string(e.what()).find("gone.png"), std::string::npos) << e.what();
    }
    // A directory path is an error as well.
    EXPECT_THROW(LoadPicture(dir.path()), PictureError);
}

QImage OnePixelAfterAnother(std::initializer_list<QRgb> pixels) {
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

// Two icon files of one picture each made into one file of both.
QByteArray IconOfTwo(const QByteArray& a, const QByteArray& b) {
    // Icon header: reserved 0, type 1, then a count of 2, each a 16-bit little-endian field.
    QByteArray out("\0\0\1\0\2\0", 6);
    // Each input must be a one-picture icon: a 6-byte header, one 16-byte entry, then its image
    // data from byte 22.
    const qsizetype sizeA = a.size() - 22, sizeB = b.size() - 22;
    QByteArray entryA = a.mid(6, 16), entryB = b.mid(6, 16);
    // Bytes 12 to 15 of a directory entry give the file offset where that entry's image data
    // starts.
    const auto setOffset = [](QByteArray& entry, quint32 offset) {
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = char(offset >> (8 * i) & 0xFF);
    };
    // Two entries make the header 6 + 32 = 38 bytes, and the second image follows the first at 38
    // + sizeA.
    setOffset(entryA, 6 + 32);
    setOffset(entryB, quint32(6 + 32 + sizeA));
    out += entryA + entryB + a.mid(22, sizeA) + b.mid(22, sizeB);
    return out;
}

TEST(PictureReader, IconGivesItsLargestPicture) {
    QImage small(16, 16, QImage::Format_ARGB32), large(48, 48, QImage::Format_ARGB32);
    small.fill(Red);
    large.fill(Blue);
    const QByteArray both = IconOfTwo(WrittenByQt("ico", small), WrittenByQt("ico", large));
    // The 48 x 48 picture must win over the 16 x 16 one, though it comes second.
    const LoadedPicture picture = LoadPictureData(both, QStringLiteral("ico"));
    EXPECT_EQ(picture.Image.size(), QSize(48, 48));
    EXPECT_EQ(picture.Image.pixel(20, 20), Blue);
}

TEST(PictureReader, DecodeSizeScalesJpegOnly) {
    QImage big(64, 48, QImage::Format_RGB32);
    big.fill(Green);
    // A requested size makes the JPEG decode at that size, 64 x 48 down to 16 x 12, while the PNG
    // ignores it and stays 64 x 48.
    EXPECT_EQ(LoadPictureData(WrittenByQt("jpeg", big), QStringLiteral("jpg"), QSize(16, 12))
                  .Image.size(),
              QSize(16, 12));
    EXPECT_EQ(
        LoadPictureData(WrittenByQt("png", big), QStringLiteral("png"), QSize(16, 12)).Image.size(),
        QSize(64, 48));
}

// A JPEG with an EXIF block that holds only the orientation tag, put right
// after the start marker as cameras do.
QByteArray WithOrientation(const QByteArray& jpeg, quint16 orientation) {
    QByteArray tiff("II*\0\x08\0\0\0", 8);             // little-endian, first directory at 8
    tiff += QByteArray("\x01\0", 2);                   // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8); // 0x0112, SHORT, count 1
    tiff += char(orientation & 0xFF);
    tiff += char(orientation >> 8);
    tiff += QByteArray(2, '\0'); // value padding
    tiff += QByteArray(4, '\0'); // no next directory
    // The APP1 payload starts with the Exif identifier and two zero bytes, then the TIFF data.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length is big-endian and counts its own two bytes but not the 0xFFE1 marker.
    const int length = int(payload.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    // Inserted right after the 2-byte start-of-image marker, so the APP1 segment comes first.
    return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

bool Near(QRgb a, QRgb b) {
    // 48 per channel allows for JPEG error yet still tells the four block colours apart, since any
    // two of them differ by 255 in at least one channel.
    return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
           std::abs(qBlue(a) - qBlue(b)) < 48;
}

// A phone stores a portrait photograph sideways and says how to turn it; every
// viewer turns it, so must we. The stored picture is 32 x 16 in four blocks of
// 16 x 8 (red, green above; blue, white below); each orientation maps a shown
// pixel back to the stored one.
TEST(PictureReader, PhotographsAreTurnedAsTheirOrientationSays) {
    constexpr int W = 32, H = 16;
    QImage stored(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            stored.setPixel(x, y,
                            y < H / 2 ? (x < W / 2 ? Red : Green) : (x < W / 2 ? Blue : White));
    const QByteArray jpeg = WrittenByQt("jpeg", stored);
    struct Case {
        quint16 Orientation;
        std::function<QPoint(int, int)> StoredPixelOf; // of the shown pixel (X, Y)
    };
    const Case cases[] = {
        {1, [](int X, int Y) { return QPoint(X, Y); }},
        {2, [](int X, int Y) { return QPoint(W - 1 - X, Y); }},
        {3, [](int X, int Y) { return QPoint(W - 1 - X, H - 1 - Y); }},
        {4, [](int X, int Y) { return QPoint(X, H - 1 - Y); }},
        {5, [](int X, int Y) { return QPoint(Y, X); }},
        {6, [](int X, int Y) { return QPoint(Y, H - 1 - X); }},
        {7, [](int X, int Y) { return QPoint(W - 1 - Y, H - 1 - X); }},
        {8, [](int X, int Y) { return QPoint(W - 1 - Y, X); }},
    };
    for (const Case& c : cases) {
        // Orientations 5 to 8 swap the axes, so the shown picture is 16 x 32.
        const bool sideways = c.Orientation >= 5;
        const QSize shown = sideways ? QSize(H, W) : QSize(W, H);
        const QImage image =
            LoadPictureData(WithOrientation(jpeg, c.Orientation), QStringLiteral("jpg")).Image;
        ASSERT_EQ(image.size(), shown) << "orientation " << c.Orientation;
        // The middle of each block, where JPEG keeps the colour.
        for (const QPoint& at : {QPoint(8, 4), QPoint(24, 4), QPoint(8, 12), QPoint(24, 12)}) {
            // The probe points are written for the unturned 32 x 16 layout and swapped for
            // sideways results to stay inside 16 x 32. For example, orientation 6 shows (4, 8)
            // from stored (8, 11), which is blue.
            const QPoint X = sideways ? QPoint(at.y(), at.x()) : at;
            const QPoint from = c.StoredPixelOf(X.x(), X.y());
            EXPECT_TRUE(Near(image.pixel(X), stored.pixel(from)))
                << "orientation " << c.Orientation << " at " << X.x() << "," << X.y();
        }
        // A size asked for is the size shown, also for a sideways photograph.
        const QSize half = shown / 2;
        EXPECT_EQ(LoadPictureData(WithOrientation(jpeg, c.Orientation), QStringLiteral("jpg"), half)
                      .Image.size(),
                  half)
            << "orientation " << c.Orientation;
    }
}

TEST(PictureReader, TargaReadsWithAndWithoutTheVersionTwoFooter) {
    const QByteArray v1 = MakeTga(Quadrants(), false);
    // A TGA 2.0 footer: zero 4-byte offsets for the extension and developer areas, then the
    // 18-byte signature.
    const QByteArray v2 = v1 + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18);
    for (const QByteArray& bytes : {v1, v2}) {
        const QImage image = LoadPictureData(bytes, QStringLiteral("tga")).Image;
        ASSERT_EQ(image.size(), QSize(16, 16));
        // (3, 12) lies in the blue lower-left quadrant, so a picture read upside down fails here
        // with or without the footer.
        EXPECT_EQ(image.pixel(3, 12), Blue);
    }
}

// What each format's alpha becomes on arrival, for a pixel of each kind.
TEST(PictureReader, AlphaOnArrivalFollowsTheFormatsRule) {
    // halfRed over white keeps red at 255 and gives green and blue 255 * 127 / 255 = 127, hence
    // 0xFFFF7F7F in the Opaque cases.
    const QRgb halfRed = qRgba(255, 0, 0, 128), clear = qRgba(0, 0, 255, 0);
    const QImage mixed = OnePixelAfterAnother({Red, halfRed, clear});
    // Only (0, 0) is drawn, and the rest of the icon stays clear.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(clear);
    icon.setPixel(0, 0, Red);
    // Both fourth bytes are zero, so the BMP's alpha counts as unused and the pixel arrives as
    // opaque 0xFFABCDEF under rule Opaque.
    QImage unused(2, 1, QImage::Format_ARGB32);
    unused.setPixel(0, 0, 0x00123456);
    unused.setPixel(1, 0, 0x00ABCDEF);
    struct Case {
        const char* Name;
        QByteArray Bytes;
        const char* Ext;
        AlphaRule Rule;
        QPoint At;
        QRgb Expected; // alpha 0 compares alpha only
    };
    // In the GIF cases the fixture's last argument marks index 1 as the clear one, so x 1 arrives
    // transparent while blue at x 2 stays. The empty 4 x 4 metafile draws nothing, so its pixels
    // stay clear.
    const Case cases[] = {
        {"png opaque", WrittenByQt("png", mixed), "png", AlphaRule::Opaque, {0, 0}, Red},
        {"png half over white",
         WrittenByQt("png", mixed),
         "png",
         AlphaRule::Opaque,
         {1, 0},
         0xFFFF7F7F},
        {"png clear is white", WrittenByQt("png", mixed), "png", AlphaRule::Opaque, {2, 0}, White},
        {"tga clear is white", MakeTga(mixed, true), "tga", AlphaRule::Opaque, {2, 0}, White},
        {"tif half over white",
         WrittenByQt("tiff", mixed),
         "tif",
         AlphaRule::Opaque,
         {1, 0},
         0xFFFF7F7F},
        {"bmp32 keeps alpha",
         fixtures::MakeBmp32(mixed),
         "bmp",
         AlphaRule::Bmp32Alpha,
         {1, 0},
         halfRed},
        {"bmp32 keeps clear",
         fixtures::MakeBmp32(mixed),
         "bmp",
         AlphaRule::Bmp32Alpha,
         {2, 0},
         clear},
        {"bmp32 of unused fourth bytes is opaque",
         fixtures::MakeBmp32(unused),
         "bmp",
         AlphaRule::Opaque,
         {1, 0},
         0xFFABCDEF},
        {"gif transparent index",
         MakeGif(3, 1, {0, 1, 2}, QuadrantPalette, 1),
         "gif",
         AlphaRule::TransparentWhereUndrawn,
         {1, 0},
         0},
        {"gif other index",
         MakeGif(3, 1, {0, 1, 2}, QuadrantPalette, 1),
         "gif",
         AlphaRule::TransparentWhereUndrawn,
         {2, 0},
         Blue},
        {"ico clear",
         WrittenByQt("ico", icon),
         "ico",
         AlphaRule::TransparentWhereUndrawn,
         {5, 5},
         0},
        {"ico drawn",
         WrittenByQt("ico", icon),
         "ico",
         AlphaRule::TransparentWhereUndrawn,
         {0, 0},
         Red},
        {"wmf undrawn", QuadrantMetafile(), "wmf", AlphaRule::TransparentWhereUndrawn, {4, 4}, Red},
        {"wmf nothing drawn",
         WmfBuilder::Placeable(0, 0, 4, 4, 96).Bytes(),
         "wmf",
         AlphaRule::TransparentWhereUndrawn,
         {1, 1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LoadedPicture picture = LoadPictureData(c.Bytes, QString::fromLatin1(c.Ext));
        EXPECT_EQ(picture.Alpha, c.Rule);
        const QRgb got = picture.Image.pixel(c.At);
        if (qAlpha(c.Expected) == 0)
            EXPECT_EQ(qAlpha(got), 0);
        else
            EXPECT_EQ(got, c.Expected);
    }
}

} // namespace
