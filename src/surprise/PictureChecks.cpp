/*
 * Loads pictures as 32-bit ARGB images, checks them (whether they have more than one colour,
 * whether they are large enough) and writes them as uncompressed 24-bit BMP files. The routines
 * taking a path load the file through LoadWorkingPicture and hand the result to their QImage
 * overload. Both BMP writers first check the size and work out the padded row length, then share
 * WriteBmp24Rows. That writer writes the headers and the rows bottom-up through a QSaveFile, so
 * the target is replaced only on commit. WriteWorkingPictureBmp also draws every pixel over white
 * and returns the bottom-left colour as blue, green, red.
 */
#include "surprise/PictureChecks.h"

#include "platform/PictureReader.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <vector>

namespace {

// The translations of this file's texts are filed under this name.
struct PictureCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureCheckTexts)
};

} // namespace

namespace {

constexpr int kMinWidth = 100;
constexpr int kMinHeight = 80;
// A 14-byte file header followed by a 40-byte info header; the pixel data starts straight after
// them, at offset 54.
constexpr int kBmpHeadersSize = 14 + 40;

// One pixel of the working bitmap: the picture's pixel drawn over white.
QRgb OverWhite(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    if (alpha == 255)
        return pixel | 0xFF000000u;
    // Blends each channel toward white, rounding to nearest: with alpha 128 a channel of 0 becomes
    // (0 + 255*127 + 127)/255 = 127, and a channel of 255 stays 255 for any alpha, so alpha 0
    // always gives white.
    const auto mix = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)));
}

bool SameColour(QRgb a, QRgb b) {
    // Compares red, green and blue only, so two pixels differing just in their alpha byte count as
    // the same colour.
    return (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
}

// Packs the colour as 0x00BBGGRR, the reverse of QRgb's 0xAARRGGBB: red 0x11, green 0x22, blue
// 0x33 gives 0x00332211.
std::uint32_t ColourValue(QRgb rgb) {
    return std::uint32_t(qRed(rgb)) | (std::uint32_t(qGreen(rgb)) << 8) |
           (std::uint32_t(qBlue(rgb)) << 16);
}

// Little-endian, as every BMP header field is stored.
void PutU16(char* at, std::uint32_t value) {
    at[0] = char(value & 0xFF);
    at[1] = char((value >> 8) & 0xFF);
}

void PutU32(char* at, std::uint32_t value) {
    PutU16(at, value & 0xFFFF);
    PutU16(at + 2, value >> 16);
}

QByteArray BmpHeaders(int width, int height, std::uint32_t imageSize) {
    QByteArray headers(kBmpHeadersSize, '\0');
    char* h = headers.data();
    // BITMAPFILEHEADER
    h[0] = 'B';
    h[1] = 'M';
    // The whole file's size: both headers plus the pixel data.
    PutU32(h + 2, kBmpHeadersSize + imageSize);
    PutU32(h + 10, kBmpHeadersSize);
    // BITMAPINFOHEADER: positive height, so rows run bottom-up; BI_RGB.
    PutU32(h + 14, 40);
    PutU32(h + 18, std::uint32_t(width));
    PutU32(h + 22, std::uint32_t(height));
    // One plane at 24 bits per pixel; the compression, resolution and palette fields stay zero
    // from the array's initial fill.
    PutU16(h + 26, 1);
    PutU16(h + 28, 24);
    PutU32(h + 34, imageSize);
    return headers;
}

[[noreturn]] void FailWrite(const QSaveFile& file) {
    throw FileError(PictureCheckTexts::tr("Cannot write the picture %1: %2")
                        .arg(file.fileName(), file.errorString())
                        .toStdString());
}

} // namespace

QImage LoadWorkingPicture(const QString& path) {
    // A picture that fails to load gives a null image, and it stays null here.
    QImage image = LoadPicture(path).Image;
    if (!image.isNull() && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

bool HasPictureContent(const QString& path) {
    return HasPictureContent(LoadWorkingPicture(path));
}

bool HasPictureContent(const QImage& image) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    // The top-left pixel is the reference, and the first pixel differing from it ends the scan.
    // Because both sides are drawn over white, a fully transparent pixel matches an opaque white
    // one.
    const QRgb reference = OverWhite(image.pixel(0, 0));
    for (int y = 0; y < image.height(); ++y) {
        // Reads scan lines as QRgb, so the image must already have 32 bits per pixel, as
        // LoadWorkingPicture gives.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!SameColour(OverWhite(row[x]), reference))
                return true;
    }
    return false;
}

QSize PictureSize(const QString& path) {
    // The loaded size before any conversion; a null picture gives 0 by 0.
    return LoadPicture(path).Image.size();
}

bool IsPictureLargeEnough(const QString& path) {
    return IsPictureLargeEnough(LoadWorkingPicture(path));
}

bool IsPictureLargeEnough(const QImage& working) {
    // 100 by 80 passes, while 99 by 200 fails; a null image has width 0 and fails.
    return working.width() >= kMinWidth && working.height() >= kMinHeight;
}

namespace {

// The one 24-bit BMP writer: rows bottom up, each pixel through pixelOf.
template <typename PixelOf>
void WriteBmp24Rows(const QImage& pixels, const QString& targetPath, qint64 rowSize,
                    qint64 imageSize, PixelOf pixelOf) {
    const int width = pixels.width();
    const int height = pixels.height();
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(BmpHeaders(width, height, std::uint32_t(imageSize))) != kBmpHeadersSize)
        FailWrite(file);
    // Sized to the padded row and zero-filled; only the first width*3 bytes are overwritten, so
    // the padding bytes are always written as zero.
    std::vector<char> row(size_t(rowSize), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Only blue, green and red of the mapped pixel are stored; its alpha is dropped.
            const QRgb pixel = pixelOf(line[x]);
            row[size_t(x) * 3] = char(qBlue(pixel));
            row[size_t(x) * 3 + 1] = char(qGreen(pixel));
            row[size_t(x) * 3 + 2] = char(qRed(pixel));
        }
        // On any failure FailWrite throws before commit, and the uncommitted QSaveFile leaves the
        // existing target untouched.
        if (file.write(row.data(), rowSize) != rowSize)
            FailWrite(file);
    }
    if (!file.commit())
        FailWrite(file);
}

} // namespace

void WriteBmp24(const QImage& image, const QString& targetPath) {
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width <= 0 || height <= 0)
        throw FileError(PictureCheckTexts::tr("Cannot write the picture %1: it is empty.")
                            .arg(targetPath)
                            .toStdString());
    // Each BMP row is padded to a multiple of 4 bytes: width 101 gives 303 bytes rounded to 304,
    // while width 100 gives exactly 300.
    const qint64 rowSize = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 imageSize = rowSize * height;
    // Both BMP size fields are 32-bit, so the whole file must fit in UINT32_MAX.
    if (imageSize + kBmpHeadersSize > qint64(UINT32_MAX))
        throw FileError(PictureCheckTexts::tr("Cannot write the picture %1: it is too large.")
                            .arg(targetPath)
                            .toStdString());
    // RGB32 and ARGB32 already have QRgb scan lines and are used as they are; any other format is
    // converted. Alpha is not blended here, so a transparent pixel writes its stored colour.
    const QImage pixels =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    WriteBmp24Rows(pixels, targetPath, rowSize, imageSize, [](QRgb pixel) { return pixel; });
}

void ConvertPictureToBmp(const QString& sourcePath, const QString& targetPath, BgrTriple& colour) {
    WriteWorkingPictureBmp(LoadWorkingPicture(sourcePath), sourcePath, targetPath, colour);
}

void WriteWorkingPictureBmp(const QImage& image, const QString& sourcePath,
                            const QString& targetPath, BgrTriple& colour) {
    const int width = image.width();
    const int height = image.height();
    // Empty or oversized pictures are reported as PictureError, naming the source, while write
    // failures inside WriteBmp24Rows remain FileError.
    if (image.isNull() || width <= 0 || height <= 0)
        throw PictureError(
            PictureCheckTexts::tr("The picture %1 is empty.").arg(sourcePath).toStdString());
    const qint64 rowSize = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 imageSize = rowSize * height;
    if (imageSize + kBmpHeadersSize > qint64(UINT32_MAX))
        throw PictureError(
            PictureCheckTexts::tr("The picture %1 is too large.").arg(sourcePath).toStdString());
    // The working picture arrives as 32-bit pixels; transparency turns white
    // row by row, so the whole picture is never copied.
    WriteBmp24Rows(image, targetPath, rowSize, imageSize, OverWhite);
    // The bottom-left pixel is the first one in the file because rows run bottom-up. It is blended
    // the same way as the written pixels, so the returned colour matches the file: red 0x11, green
    // 0x22, blue 0x33 becomes 0x00332211 and then the bytes 0x33, 0x22, 0x11.
    ColourToBgr(ColourValue(OverWhite(image.pixel(0, height - 1))), colour);
}

void ColourToBgr(std::uint32_t colour, BgrTriple& triple) {
    // Byte 0 is blue, taken from bits 16 to 23 of the 0x00BBGGRR value.
    triple[0] = std::uint8_t((colour >> 16) & 0xFF);
    triple[1] = std::uint8_t((colour >> 8) & 0xFF);
    triple[2] = std::uint8_t(colour & 0xFF);
}
