/*
 * Prepares a picture for the engine's window. KeyApplies decides whether the colour key is worth
 * using, and KeyedAndScaled clears the key's pixels before any scaling. Opaque flattens that
 * result for a window shaped by a mask, and SolidRegion derives the mask from the shown image's
 * alpha in logical pixels.
 */
#include "engine/ShownPicture.h"

#include <QBitmap>

#include <cmath>

namespace {

// BgrTriple holds blue, green and red in that order, while qRgb takes red first. Its alpha of 255
// matches every RGB32 pixel, so a plain equality test finds the key.
QRgb KeyOf(const BgrTriple& colour) {
    return qRgb(colour[2], colour[1], colour[0]);
}

} // namespace

bool KeyApplies(const QImage& image, const BgrTriple& colour) {
    // Alpha plays no part: the colour key alone decides.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = KeyOf(colour);
    bool keyed = false;
    bool visible = false;
    // Rows stop being scanned once both kinds have been seen. A one-colour picture is read in full
    // and gives false.
    for (int y = 0; y < rgb.height() && !(keyed && visible); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] == key)
                keyed = true;
            else
                visible = true;
        }
    }
    return keyed && visible;
}

QImage KeyedAndScaled(const QImage& picture, bool keyed, const BgrTriple& colour,
                      const QSize& size, bool smooth) {
    const Qt::TransformationMode mode =
        smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
    if (!keyed) {
        // Shared, not copied, when shown at its own size: the packet shows
        // sooner.
        const QImage opaque = picture.hasAlphaChannel()
                                  ? picture.convertToFormat(QImage::Format_RGB32)
                                  : picture;
        return opaque.size() == size ? opaque
                                     : opaque.scaled(size, Qt::IgnoreAspectRatio, mode);
    }
    // Going through RGB32 first drops any alpha, so every pixel carries 255 and matches the key
    // exactly. Premultiplied storage then lets scaled() blend the cleared pixels as nothing.
    QImage image = picture.convertToFormat(QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = KeyOf(colour);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = line[x] == key ? 0 : line[x];
    }
    return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, mode);
}

QImage Opaque(const QImage& keyedAndScaled) {
    // Unpremultiplied, an edge pixel takes the colour of what it was blended
    // from, never the key's.
    QImage opaque = keyedAndScaled.convertToFormat(QImage::Format_ARGB32);
    // Setting alpha to 255 keeps each pixel's own colour; the cleared pixels, all zero, become
    // black.
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return opaque.convertToFormat(QImage::Format_RGB32);
}

QRegion SolidRegion(const QImage& shown, qreal devicePixelRatio, const QPoint& at, int threshold) {
    // A ratio of zero or less counts as 1.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Example: at.x 3, width 10, dpr 2 gives left floor(1.5) = 1 and right ceil(6.5) = 7, so
    // logical columns 1 to 6 are covered.
    const int left = int(std::floor(at.x() / dpr));
    const int top = int(std::floor(at.y() / dpr));
    const int right = int(std::ceil((at.x() + shown.width()) / dpr));
    const int bottom = int(std::ceil((at.y() + shown.height()) / dpr));
    QImage mask(right - left, bottom - top, QImage::Format_Mono);
    // A bitmap's black pixels are its set ones.
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Colour index 0, white, is the unset value.
    mask.fill(0);
    const QImage argb = shown.convertToFormat(QImage::Format_ARGB32);
    for (int y = top; y < bottom; ++y) {
        // Samples the device pixel under the logical pixel's centre: y 1 at dpr 2 gives 3, less
        // at.y.
        const int py = int(std::floor((y + 0.5) * dpr)) - at.y();
        if (py < 0 || py >= argb.height())
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(py));
        for (int x = left; x < right; ++x) {
            const int px = int(std::floor((x + 0.5) * dpr)) - at.x();
            if (px >= 0 && px < argb.width() && qAlpha(line[px]) >= threshold)
                mask.setPixel(x - left, y - top, 1);
        }
    }
    return QRegion(QBitmap::fromImage(mask)).translated(left, top);
}
