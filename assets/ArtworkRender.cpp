/*
 * Looks up table entries, does the size arithmetic, rasterises an SVG, and recolours pixels to
 * turn one rendered glyph into each listed style. The functions hold no state. RenderSvg produces
 * the plain glyph, and ComposeImage then applies the entry's style using Greyed or Monochrome.
 */
#include "ArtworkRender.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstring>

namespace artwork {

// The scan is linear and the first match is returned.
const ImageSpec* FindImage(const char* name) {
    for (const ImageSpec& entry : kImages) {
        if (std::strcmp(entry.Name, name) == 0)
            return &entry;
    }
    return nullptr;
}

QSize GlyphSize(const ImageSpec& entry) {
    const bool paired = entry.Style == ImageStyle::NormalAndDisabled;
    // The width is halved with integer division, so an odd pair width loses one pixel.
    return QSize(paired ? entry.Width / 2 : entry.Width, entry.Height);
}

QSize DeviceSize(QSize size, qreal dpr) {
    // Example: 21 at 1.25 is 26.25, which gives 26; a side that rounds to 0 becomes 1.
    return QSize(std::max(1, qRound(size.width() * dpr)), std::max(1, qRound(size.height() * dpr)));
}

QImage RenderSvg(QSvgRenderer& renderer, QSize size) {
    // The image is painted in premultiplied form, then converted so that the pixel loops below
    // read straight, unpremultiplied channels.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Greyed(const QImage& glyph) {
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Luminance runs from 0 to 255 with weights of 299, 587 and 114 per thousand; grey
            // keeps 35% of it above 150, so the greys lie between 150 and 239.
            const int luminance =
                (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
            const int grey = 150 + luminance * 35 / 100;
            // Rounded up, so the faintest edge of the glyph stays part of it.
            line[x] = qRgba(grey, grey, grey, (qAlpha(pixel) * 55 + 99) / 100);
        }
    }
    return image;
}

QImage Monochrome(const QImage& glyph) {
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Alpha below 128 becomes fully clear; every other pixel becomes opaque black if its
            // luminance is below 128, or opaque white otherwise.
            if (qAlpha(pixel) < 128) {
                line[x] = 0;
                continue;
            }
            const int luminance =
                (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
            line[x] = luminance < 128 ? 0xff000000u : 0xffffffffu;
        }
    }
    return image;
}

QImage ComposeImage(const ImageSpec& entry, const QImage& glyph) {
    switch (entry.Style) {
    case ImageStyle::Normal:
        return glyph;
    case ImageStyle::Disabled:
        return Greyed(glyph);
    case ImageStyle::Monochrome:
        return Monochrome(glyph);
    case ImageStyle::NormalAndDisabled: {
        // The pair is twice the glyph's width, with the plain glyph on the left and the greyed
        // copy on the right.
        QImage image(glyph.width() * 2, glyph.height(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Source mode copies each pixel's alpha as it is instead of blending it onto the canvas.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, glyph);
        painter.drawImage(glyph.width(), 0, Greyed(glyph));
        return image;
    }
    }
    // Reached only for a style value outside the cases above, which returns the glyph unchanged.
    return glyph;
}

} // namespace artwork
