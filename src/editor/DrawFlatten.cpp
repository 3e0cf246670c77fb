#include "editor/DrawFlatten.h"

#include "surprise/PictureChecks.h"
#include "editor/DrawDocument.h"
#include "editor/DrawRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The translations of this file's texts are filed under this name.
struct FlattenTexts {
    Q_DECLARE_TR_FUNCTIONS(FlattenTexts)
};

} // namespace

namespace {

constexpr QRgb kUncovered = 0xFFFF00FFu; // opaque magenta

// Each colour channel: source x alpha / 255 + destination x (255 - alpha) / 255,
// rounded to the nearest value.
QRgb Blend(QRgb source, QRgb destination) {
    const int a = qAlpha(source);
    if (a == 255)
        return source;
    if (a == 0)
        return destination;
    const auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(source), qRed(destination)), mix(qGreen(source), qGreen(destination)),
                mix(qBlue(source), qBlue(destination)));
}

// For each target position from `from` to `to` (inside [0, limit)), the
// source position under its centre when `length` source pixels are
// stretched over the span [start, end).
std::vector<int> NearestMap(int start, int end, int length, int from, int to) {
    std::vector<int> map;
    const qint64 span = qint64(end) - start;
    map.reserve(size_t(std::max(0, to - from)));
    for (int t = from; t < to; ++t)
        map.push_back(int(((2 * (qint64(t) - start) + 1) * length) / (2 * span)));
    return map;
}

[[noreturn]] void TooLarge(const QSize& size) {
    throw FileError(FlattenTexts::tr("The picture of %1 x %2 pixels is too large to save.")
                        .arg(size.width())
                        .arg(size.height())
                        .toStdString());
}

} // namespace

QImage FlattenLayers(const DrawDocument& document) {
    const QSize size = GetSize(document);
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    if (qint64(size.width()) * size.height() > qint64(256) * 1024 * 1024)
        TooLarge(size);
    QImage flat(size, QImage::Format_RGB32);
    if (flat.isNull())
        TooLarge(size);
    flat.fill(kUncovered);

    const LayerExtents extents = GetExtens(document);
    const double dx = -double(extents.Left);
    const double dy = -double(extents.Top);
    for (const DrawLayer& layer : document.Layers()) {
        const QImage& bitmap = layer.Bitmap;
        const LayerLocation& l = layer.Location;
        // Only the top-left corner is rounded; the placed size is rounded on
        // its own, so a layer at half pixels (an odd picture centred on the
        // view) keeps every column and row instead of losing one to the two
        // edges rounding apart.
        const int x0 = RoundHalfEven(l.Left + dx);
        const int y0 = RoundHalfEven(l.Top + dy);
        const int x1 = x0 + RoundHalfEven(double(l.Right) - double(l.Left));
        const int y1 = y0 + RoundHalfEven(double(l.Bottom) - double(l.Top));
        if (x1 <= x0 || y1 <= y0 || bitmap.isNull())
            continue;
        const int left = std::max(x0, 0);
        const int top = std::max(y0, 0);
        const int right = std::min(x1, flat.width());
        const int bottom = std::min(y1, flat.height());
        if (right <= left || bottom <= top)
            continue;
        const std::vector<int> columns = NearestMap(x0, x1, bitmap.width(), left, right);
        for (int y = top; y < bottom; ++y) {
            const int sy =
                int(((2 * (qint64(y) - y0) + 1) * bitmap.height()) / (2 * (qint64(y1) - y0)));
            const auto* source = reinterpret_cast<const QRgb*>(bitmap.constScanLine(sy));
            auto* target = reinterpret_cast<QRgb*>(flat.scanLine(y)) + left;
            for (const int sx : columns) {
                *target = Blend(source[sx], *target);
                ++target;
            }
        }
    }
    return flat;
}

void FlatAndSave(DrawDocument& document, const QString& path) {
    document.SetSelection(0);
    WriteBmp24(FlattenLayers(document), path);
}
