/*
 * Finds an image's entry in the artwork table by name, renders its SVG from the compiled-in
 * resource at a device size, and keeps each render in Qt's pixmap cache, keyed by source and size.
 * ArtworkPixmap applies the entry's full style to the render, so it can be greyed, monochrome or a
 * side-by-side pair, and marks the pixmap with the pixel ratio. The icon engine instead renders
 * one glyph at each size it is asked for, and greys it only when the icon is disabled or the entry
 * is a Disabled image. The engine holds a reference into the table, so the table entry must
 * outlive every icon made from it.
 */
#include "Artwork.h"

#include "ArtworkNames.h"
#include "ArtworkRender.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

using artwork::ImageSpec;

// strcmp needs an exact byte match, case included.
const ImageSpec* Find(const QString& name) {
    return artwork::FindImage(name.toLatin1().constData());
}

// The glyph of entry drawn at size device pixels, kept in Qt's pixmap cache
// so that repainting a toolbar does not parse its SVG again.
QImage Glyph(const ImageSpec& entry, QSize size) {
    // The key holds both sides, so renders at 40x40 and 80x80 live side by side, and names that
    // list the same Source share one render.
    const QString key = QStringLiteral("zorvane-art:%1:%2x%3")
                            .arg(QLatin1String(entry.Source))
                            .arg(size.width())
                            .arg(size.height());
    QPixmap cached;
    // The cache stores pixmaps, so a hit is converted back to the same straight ARGB32 that
    // RenderSvg returns.
    if (QPixmapCache::find(key, &cached))
        return cached.toImage().convertToFormat(QImage::Format_ARGB32);
    QFile file(QStringLiteral(":/art/") + QLatin1String(entry.Source) + QStringLiteral(".svg"));
    // A missing file or an invalid SVG gives a null image, which the callers turn into a null
    // pixmap; failures are not cached, so each later call tries again.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid())
        return {};
    const QImage glyph = artwork::RenderSvg(renderer, size);
    // The cache may drop or refuse the entry, but the render is returned either way.
    QPixmapCache::insert(key, QPixmap::fromImage(glyph));
    return glyph;
}

class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(const ImageSpec& entry) : Entry(entry) {}

    // The glyph is never enlarged: a 40x40 glyph asked for 100x100 stays 40x40, asked for 20x20
    // gives 20x20, and asked for 60x30 gives 30x30.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize glyph = artwork::GlyphSize(Entry);
        if (glyph.width() <= size.width() && glyph.height() <= size.height())
            return glyph;
        return glyph.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels here: QIcon has multiplied it already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // Unlike actualSize, this also scales up, so a 25x25 glyph asked for 50x50 at ratio 2
        // renders 50x50 SVG pixels instead of an enlarged 25x25 image.
        const QSize device = artwork::GlyphSize(Entry).scaled(size, Qt::KeepAspectRatio);
        if (device.isEmpty())
            return {};
        const QImage glyph = Glyph(Entry, device);
        if (glyph.isNull())
            return {};
        // Only greying is applied here: a Monochrome entry's icon shows its plain render, and a
        // pair's icon shows one glyph because GlyphSize halves the pair's width.
        const bool greyed = mode == QIcon::Disabled || Entry.Style == artwork::ImageStyle::Disabled;
        QPixmap pixmap = QPixmap::fromImage(greyed ? artwork::Greyed(glyph) : glyph);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // A painter with no device is treated as ratio 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // DeviceSize rounds each side: a 25x25 rect at ratio 1.5 asks for 38x38 device pixels,
        // because 37.5 rounds up.
        const QPixmap pixmap =
            scaledPixmap(artwork::DeviceSize(rect.size(), dpr), mode, state, dpr);
        if (pixmap.isNull())
            return;
        const QSizeF shown = QSizeF(pixmap.size()) / dpr;
        // The pixmap is fitted with its aspect kept, so it may be narrower or shorter than rect;
        // it is centred on both axes.
        const QPointF at(rect.x() + (rect.width() - shown.width()) / 2,
                         rect.y() + (rect.height() - shown.height()) / 2);
        painter->drawPixmap(QRectF(at, shown), pixmap, QRectF(pixmap.rect()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {artwork::GlyphSize(Entry)};
    }

    QIconEngine* clone() const override { return new ArtworkIconEngine(Entry); }

    QString key() const override { return QStringLiteral("zorvane-artwork"); }

    QString iconName() override { return QLatin1String(Entry.Name); }

private:
    const ImageSpec& Entry;
};

} // namespace

// !(dpr > 0) also turns away NaN. Example: a 40x40 image at 1.5 renders 60x60 pixels and shows at
// 40x40.
QPixmap ArtworkPixmap(const QString& name, qreal dpr) {
    const ImageSpec* entry = Find(name);
    if (!entry || !(dpr > 0))
        return {};
    // For a pair listed 42x21, only one 21x21 glyph is rendered (42x42 at ratio 2), and
    // ComposeImage doubles its width.
    const QImage glyph = Glyph(*entry, artwork::DeviceSize(artwork::GlyphSize(*entry), dpr));
    if (glyph.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(artwork::ComposeImage(*entry, glyph));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon ArtworkIcon(const QString& name) {
    const ImageSpec* entry = Find(name);
    if (!entry)
        return {};
    // The QIcon owns the engine from here on.
    return QIcon(new ArtworkIconEngine(*entry));
}

QIcon ApplicationIcon() {
    QIcon icon;
    // One pixmap per listed size, each from its own image named after that size, all at ratio 1.
    for (int size : artwork::kIconSizes)
        icon.addPixmap(ArtworkPixmap(QStringLiteral("zorvane-%1").arg(size)));
    return icon;
}

QCursor EyedropperCursor() {
    // Built at ratio 1, so the hot spot is in the image's listed pixels.
    return QCursor(ArtworkPixmap(QStringLiteral("eyedropper")), artwork::kEyedropperHotX,
                   artwork::kEyedropperHotY);
}
