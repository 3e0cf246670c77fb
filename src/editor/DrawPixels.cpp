/*
 * Changes Format_ARGB32 bitmaps for the editor's commands: keying a colour to transparent, forcing
 * alpha to 255, copying the alpha plane, turning and flipping. AlphaChange::Key and
 * AlphaChange::Opaque make the change and record the touched pixels in a PixelSet, fed run by run
 * through PixelSet::Builder. Undo and Redo walk those runs with ForEachPiece and rewrite only each
 * pixel's alpha byte.
 */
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

// The result is h wide and w high, and place maps a source (x, y) to its target column and row. An
// empty source gives the null image back; a null result for a non-empty source is treated as out
// of memory.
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

// One byte per pixel, width x height in all, with no row padding; SetAlphaPlane reads the same
// order.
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
    // Example: in a 3 x 2 picture, source (0, 0) lands at (1, 0) of the 2 x 3 result.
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

// --- What a keying or a Reset changed ---

namespace {

// Seven bits per byte, lowest first, with the top bit set on every byte but the last: 300 becomes
// 0xAC 0x02.
void AppendVarint(QByteArray& out, qint64 value) {
    while (value >= 0x80) {
        out.append(char((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

qint64 MaskBytes(qint64 pixels) {
    return (pixels + 7) / 8;
}

void SetBits(QByteArray& bits, qint64 start, qint64 length) {
    auto* b = reinterpret_cast<unsigned char*>(bits.data());
    for (qint64 i = start; i < start + length; ++i)
        b[i / 8] = static_cast<unsigned char>(b[i / 8] | (1u << (i % 8)));
}

// f(pixels, count) over the run's pieces, one per row it crosses; pixels of
// a run beyond the bitmap are left out.
template <typename F> void ForEachPiece(QImage& bitmap, qint64 start, qint64 length, F f) {
    const qint64 w = bitmap.width();
    const qint64 end = std::min(start + length, w * bitmap.height());
    while (start < end) {
        const int y = int(start / w);
        // The count is the rest of the run or the rest of the row, whichever is shorter. A run of
        // 10 from x = 6 in an 8-wide bitmap gives pieces of 2 and then 8.
        const int x = int(start % w);
        const int count = int(std::min(end - start, w - x));
        f(Row(bitmap, y) + x, count);
        start += count;
    }
}

} // namespace

PixelSet::Builder::Builder(qint64 pixels) : Pixels(pixels) {}

// A run that starts exactly where the pending one ends joins it, so a keyed span cut only by a row
// end is stored as one run.
void PixelSet::Builder::Add(qint64 start, qint64 length) {
    if (length <= 0)
        return;
    if (PendingLength > 0 && start == PendingStart + PendingLength) {
        PendingLength += length;
        return;
    }
    Flush();
    PendingStart = start;
    PendingLength = length;
}

void PixelSet::Builder::Flush() {
    if (PendingLength <= 0)
        return;
    if (!Bits.isEmpty()) {
        SetBits(Bits, PendingStart, PendingLength);
    } else {
        // Gaps are measured from the end of the last written run, which needs runs in rising
        // order, as Add's callers supply them.
        AppendVarint(Runs, PendingStart - End);
        AppendVarint(Runs, PendingLength);
        End = PendingStart + PendingLength;
        // Once the runs take more bytes than the mask would, they are replayed into the mask, and
        // every later run sets bits directly.
        if (Runs.size() > MaskBytes(Pixels))
            SwitchToBits();
    }
    PendingLength = 0;
}

void PixelSet::Builder::SwitchToBits() {
    PixelSet sofar;
    sofar.Runs = std::move(Runs);
    Runs = QByteArray();
    Bits = QByteArray(MaskBytes(Pixels), '\0');
    sofar.ForEachRun([this](qint64 start, qint64 length) { SetBits(Bits, start, length); });
}

PixelSet PixelSet::Builder::Finish() {
    Flush();
    PixelSet set;
    set.Runs = std::move(Runs);
    set.Bits = std::move(Bits);
    set.Runs.squeeze();
    return set;
}

// Each stretch of pixels equal to key is cleared to alpha 0 and recorded as one run. Only exact
// matches change, so key's own alpha is the old alpha of all of them and one byte serves.
AlphaChange AlphaChange::Key(QImage& bitmap, QRgb key) {
    PixelSet::Builder pixels(qint64(bitmap.width()) * bitmap.height());
    const int w = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* row = Row(bitmap, y);
        for (int x = 0; x < w;) {
            if (row[x] != key) {
                ++x;
                continue;
            }
            const int start = x;
            for (; x < w && row[x] == key; ++x)
                row[x] &= 0x00FFFFFFu;
            pixels.Add(qint64(y) * w + start, x - start);
        }
    }
    AlphaChange change;
    change.Pixels = pixels.Finish();
    change.NewAlpha = 0;
    change.OldAlpha = qAlpha(key);
    return change;
}

// Records every pixel below alpha 255. Old alphas are gathered one byte per pixel while scanning
// but kept only when they differ; when all match, OldAlpha alone holds them, and with no such
// pixel it is 0 and the set is empty.
AlphaChange AlphaChange::Opaque(QImage& bitmap) {
    PixelSet::Builder pixels(qint64(bitmap.width()) * bitmap.height());
    QByteArray values;
    bool uniform = true;
    int first = -1;
    const int w = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* row = Row(bitmap, y);
        for (int x = 0; x < w;) {
            if (qAlpha(row[x]) == 255) {
                ++x;
                continue;
            }
            const int start = x;
            for (; x < w && qAlpha(row[x]) != 255; ++x) {
                const int alpha = qAlpha(row[x]);
                if (first < 0)
                    first = alpha;
                uniform = uniform && alpha == first;
                values.append(char(alpha));
                row[x] |= 0xFF000000u;
            }
            pixels.Add(qint64(y) * w + start, x - start);
        }
    }
    AlphaChange change;
    change.Pixels = pixels.Finish();
    change.NewAlpha = 255;
    change.OldAlpha = static_cast<unsigned char>(std::max(first, 0));
    if (!uniform) {
        values.squeeze();
        change.OldValues = std::move(values);
    }
    return change;
}

void AlphaChange::Undo(QImage& bitmap) const {
    const auto* values = reinterpret_cast<const unsigned char*>(OldValues.constData());
    const qint64 count = OldValues.size();
    qint64 k = 0;
    const QRgb uniform = QRgb(OldAlpha) << 24;
    Pixels.ForEachRun([&](qint64 start, qint64 length) {
        ForEachPiece(bitmap, start, length, [&](QRgb* p, int n) {
            for (int i = 0; i < n; ++i) {
                // Stored values are consumed in the same row order the runs are walked, with k
                // running on across runs; a pixel beyond the stored values gets alpha 0.
                const QRgb alpha = count == 0 ? uniform : k < count ? QRgb(values[k]) << 24 : 0;
                ++k;
                p[i] = (p[i] & 0x00FFFFFFu) | alpha;
            }
        });
    });
}

void AlphaChange::Redo(QImage& bitmap) const {
    const QRgb alpha = QRgb(NewAlpha) << 24;
    Pixels.ForEachRun([&](qint64 start, qint64 length) {
        ForEachPiece(bitmap, start, length, [alpha](QRgb* p, int n) {
            for (int i = 0; i < n; ++i)
                p[i] = (p[i] & 0x00FFFFFFu) | alpha;
        });
    });
}
