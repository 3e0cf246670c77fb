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

// Quarter turns: clockwise, the source pixel (x, y) lands at (H - 1 - y, x);
// counter-clockwise at (y, W - 1 - x). The half turn works in place.
QImage RotatedClockwise(const QImage& bitmap);
QImage RotatedCounterClockwise(const QImage& bitmap);
void RotateHalfTurn(QImage& bitmap);

void FlipHorizontally(QImage& bitmap);
void FlipVertically(QImage& bitmap);
