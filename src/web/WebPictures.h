#pragma once

#include "surprise/SurpriseRecord.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures every browser shows, with the transparency colour see-through.

struct WebPicture {
    QByteArray Bytes;
    QString MimeType; // image/png, image/jpeg or image/webp
    int Width = 0;
    int Height = 0;
};

// The picture as the engine shows it: with transparent set, every pixel of
// exactly the transparency colour becomes clear, except when that would
// clear all of it or none (then it stays whole, as in the engine).
QImage KeyedPicture(const QImage& image, bool transparent, const BgrTriple& colour);

// Encodes a picture for the page, choosing by size: lossless PNG unless a
// lossy encoding (JPEG for an opaque picture, WebP where some of it is
// clear) is less than half its size. A picture over 1024 pixels a side whose
// middle squeezes to less than a quarter goes lossy without the PNG try.
WebPicture ToWebPicture(const QImage& image, bool transparent, const BgrTriple& colour);
