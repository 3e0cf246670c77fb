#include "editor/DrawPixels.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

QRgb* Row(QImage& bitmap, int y) {
    return reinterpret_cast<QRgb*>(bitmap.scanLine(y));
}

const QRgb* Row(const QImage& bitmap, int y) {
    return reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
}

// Quarter turns walk the picture in tiles, so that both the rows read and
// the columns written stay in the cache on large pictures.
constexpr int kTile = 64;

template <typename Place> QImage Turned(const QImage& bitmap, Place place) {
    const int w = bitmap.width();
    const int h = bitmap.height();
    QImage turned(h, w, QImage::Format_ARGB32);
    if (turned.isNull() && w > 0 && h > 0)
        throw std::bad_alloc();
    const qsizetype stride = turned.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* target = reinterpret_cast<QRgb*>(turned.bits());
    for (int y0 = 0; y0 < h; y0 += kTile)
        for (int x0 = 0; x0 < w; x0 += kTile)
            for (int y = y0; y < std::min(y0 + kTile, h); ++y) {
                const QRgb* source = Row(bitmap, y);
                for (int x = x0; x < std::min(x0 + kTile, w); ++x) {
                    const auto [tx, ty] = place(x, y, w, h);
                    target[qsizetype(ty) * stride + tx] = source[x];
                }
            }
    return turned;
}

} // namespace

void MakeColorTransparent(QImage& bitmap, QRgb key) {
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* row = Row(bitmap, y);
        for (int x = 0; x < bitmap.width(); ++x)
            if (row[x] == key)
                row[x] &= 0x00FFFFFFu;
    }
}

void MakeOpaque(QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* row = Row(bitmap, y);
        for (int x = 0; x < bitmap.width(); ++x)
            row[x] |= 0xFF000000u;
    }
}

QByteArray AlphaPlane(const QImage& bitmap) {
    QByteArray alpha(qsizetype(bitmap.width()) * bitmap.height(), Qt::Uninitialized);
    char* out = alpha.data();
    for (int y = 0; y < bitmap.height(); ++y) {
        const QRgb* row = Row(bitmap, y);
        for (int x = 0; x < bitmap.width(); ++x)
            *out++ = char(qAlpha(row[x]));
    }
    return alpha;
}

void SetAlphaPlane(QImage& bitmap, const QByteArray& alpha) {
    const auto* in = reinterpret_cast<const unsigned char*>(alpha.constData());
    const unsigned char* end = in + alpha.size();
    for (int y = 0; y < bitmap.height() && in < end; ++y) {
        QRgb* row = Row(bitmap, y);
        for (int x = 0; x < bitmap.width() && in < end; ++x)
            row[x] = (row[x] & 0x00FFFFFFu) | (QRgb(*in++) << 24);
    }
}

QImage RotatedClockwise(const QImage& bitmap) {
    return Turned(bitmap, [](int x, int y, int, int h) { return std::pair(h - 1 - y, x); });
}

QImage RotatedCounterClockwise(const QImage& bitmap) {
    return Turned(bitmap, [](int x, int y, int w, int) { return std::pair(y, w - 1 - x); });
}

void RotateHalfTurn(QImage& bitmap) {
    bitmap.mirror(true, true);
}

void FlipHorizontally(QImage& bitmap) {
    bitmap.mirror(true, false);
}

void FlipVertically(QImage& bitmap) {
    bitmap.mirror(false, true);
}
