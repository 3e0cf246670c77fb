#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

// The pixel operations of the editor's commands, on Format_ARGB32 bitmaps.

// Every pixel whose 32-bit value equals key exactly, alpha included, gets
// alpha 0; its red, green and blue stay, so that Reset can bring it back.
// There is no tolerance.
void MakeColorTransparent(QImage& bitmap, QRgb key);

// Every pixel's alpha back to 255, colours as they are.
void MakeOpaque(QImage& bitmap);

// The alpha byte of every pixel, row by row from the top; and back.
QByteArray AlphaPlane(const QImage& bitmap);
void SetAlphaPlane(QImage& bitmap, const QByteArray& alpha);

// A set of pixels of a bitmap, by their place in row order (y x width + x),
// held as runs of neighbours, or as one bit per pixel when the runs would
// take more: never more than width x height / 8 bytes.
class PixelSet {
public:
    class Builder {
    public:
        explicit Builder(qint64 pixels);
        // Runs come in row order, each after the one before.
        void Add(qint64 start, qint64 length);
        PixelSet Finish();

    private:
        void Flush();
        void SwitchToBits();
        qint64 Pixels;
        qint64 End = 0;
        qint64 PendingStart = 0;
        qint64 PendingLength = 0;
        QByteArray Runs;
        QByteArray Bits;
    };

    // The runs in row order: f(start, length).
    template <typename F> void ForEachRun(F f) const;
    // What the set holds on the heap.
    qint64 Bytes() const { return Runs.size() + Bits.size(); }

private:
    QByteArray Runs; // unsigned LEB128 pairs: the gap since the last run, its length
    QByteArray Bits; // bit i % 8 of byte i / 8, when runs would take more
};

// What a keying or a Reset changed in a bitmap's alpha, kept so that undo
// and redo need not hold the whole alpha plane: keying only clears opaque
// pixels, and Reset only raises what was not opaque, mostly the keyed ones.
class AlphaChange {
public:
    // Keys the bitmap as MakeColorTransparent does and records the change.
    static AlphaChange Key(QImage& bitmap, QRgb key);
    // Makes the bitmap opaque as MakeOpaque does and records the change.
    static AlphaChange Opaque(QImage& bitmap);

    // The bitmap as it was before, given it as it was after; and again.
    void Undo(QImage& bitmap) const;
    void Redo(QImage& bitmap) const;
    qint64 Bytes() const { return Pixels.Bytes() + OldValues.size(); }

private:
    PixelSet Pixels;
    unsigned char NewAlpha = 0;
    // The alpha all of them had, unless they differed: then one byte for
    // each, in row order.
    unsigned char OldAlpha = 0;
    QByteArray OldValues;
};

template <typename F> void PixelSet::ForEachRun(F f) const {
    if (!Bits.isEmpty()) {
        const auto* bits = reinterpret_cast<const unsigned char*>(Bits.constData());
        const qint64 bytes = Bits.size();
        qint64 start = -1;
        for (qint64 i = 0; i < bytes; ++i) {
            const unsigned char b = bits[i];
            if ((b == 0 && start < 0) || (b == 0xFF && start >= 0))
                continue;
            for (int k = 0; k < 8; ++k) {
                const bool set = (b >> k) & 1;
                const qint64 at = i * 8 + k;
                if (set && start < 0)
                    start = at;
                else if (!set && start >= 0) {
                    f(start, at - start);
                    start = -1;
                }
            }
        }
        if (start >= 0)
            f(start, bytes * 8 - start);
        return;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(Runs.constData());
    const unsigned char* end = in + Runs.size();
    const auto next = [&in, end]() {
        qint64 value = 0;
        for (int shift = 0; in < end; shift += 7) {
            const unsigned char b = *in++;
            value |= qint64(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        return value;
    };
    qint64 at = 0;
    while (in < end) {
        const qint64 start = at + next();
        const qint64 length = next();
        f(start, length);
        at = start + length;
    }
}

// Quarter turns: clockwise, the source pixel (x, y) lands at (H - 1 - y, x);
// counter-clockwise at (y, W - 1 - x). The half turn works in place.
QImage RotatedClockwise(const QImage& bitmap);
QImage RotatedCounterClockwise(const QImage& bitmap);
void RotateHalfTurn(QImage& bitmap);

void FlipHorizontally(QImage& bitmap);
void FlipVertically(QImage& bitmap);
