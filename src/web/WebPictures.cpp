/*
 * Turns a surprise picture into bytes a browser can show. KeyedPicture applies the colour key
 * first. ToWebPicture then chooses PNG or a lossy format by comparing encoded sizes, testing a
 * centre sample of a large picture first so the costly full PNG can be skipped. Encode is the
 * shared in-memory writer.
 */
#include "web/WebPictures.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

constexpr int kLossyQuality = 85;
// Larger pictures are judged by a sample of this size from their middle
// first: a lossless encoding of a whole photograph takes seconds.
constexpr int kSampleSide = 512;

// A quality below zero leaves the writer's default. An empty result means the format is
// unavailable or writing failed, and callers treat that as no encoding.
QByteArray Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return buffer.data();
}

} // namespace

QImage KeyedPicture(const QImage& image, bool transparent, const BgrTriple& colour) {
    // Alpha plays no part: the colour key alone decides.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    if (!transparent)
        return opaque;
    QImage out = opaque.convertToFormat(QImage::Format_ARGB32);
    // BgrTriple is stored blue, green, red, so index 2 is red. qRgb sets full alpha, matching the
    // alpha of every pixel converted from RGB32.
    const QRgb key = qRgb(colour[2], colour[1], colour[0]);
    bool keyed = false;
    bool visible = false;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
                keyed = true;
            } else {
                visible = true;
            }
        }
    }
    // A key that clears all or none of the picture returns the opaque copy, so hasAlphaChannel is
    // false and JPEG is chosen.
    if (!keyed || !visible)
        return opaque;
    return out;
}

WebPicture ToWebPicture(const QImage& image, bool transparent, const BgrTriple& colour) {
    const QImage keyed = KeyedPicture(image, transparent, colour);
    const bool clear = keyed.hasAlphaChannel();
    const char* lossyFormat = clear ? "webp" : "jpeg";
    const QString lossyType = clear ? QStringLiteral("image/webp") : QStringLiteral("image/jpeg");
    WebPicture picture;
    picture.Width = keyed.width();
    picture.Height = keyed.height();
    // A large picture is judged by a sample from its middle first: the
    // lossless encoding of a whole photograph takes seconds.
    if (keyed.width() > 2 * kSampleSide || keyed.height() > 2 * kSampleSide) {
        const int w = qMin(kSampleSide, keyed.width());
        const int h = qMin(kSampleSide, keyed.height());
        // For a 3000x2000 picture, the 512x512 sample starts at (1244, 744).
        const QImage sample = keyed.copy((keyed.width() - w) / 2, (keyed.height() - h) / 2, w, h);
        const qsizetype lossless = Encode(sample, "png", -1).size();
        const qsizetype squeezed = Encode(sample, lossyFormat, kLossyQuality).size();
        // For example, a PNG of 400,000 bytes and a lossy sample of 90,000 bytes gives 360,000 <
        // 400,000, so the picture goes lossy.
        if (squeezed > 0 && squeezed * 4 < lossless) {
            picture.Bytes = Encode(keyed, lossyFormat, kLossyQuality);
            picture.MimeType = lossyType;
            if (!picture.Bytes.isEmpty())
                return picture;
        }
    }
    picture.Bytes = Encode(keyed, "png", -1);
    picture.MimeType = QStringLiteral("image/png");
    const QByteArray lossy = Encode(keyed, lossyFormat, kLossyQuality);
    // The lossy encoding also wins when PNG failed. A PNG of 100,000 bytes loses to a lossy one of
    // 45,000 bytes.
    if (!lossy.isEmpty() && (picture.Bytes.isEmpty() || lossy.size() * 2 < picture.Bytes.size())) {
        picture.Bytes = lossy;
        picture.MimeType = lossyType;
    }
    return picture;
}
