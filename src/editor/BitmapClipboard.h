#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QMimeData;

// The editor's bitmaps on the clipboard: the standard image, beside the
// program's own block that keeps its alpha channel.

// The format's name; on Windows Qt maps it to the clipboard format
// registered under "G32 Bitmap32 Alpha Channel".
QString AlphaChannelMimeType();

// The block: n, the pixel count, as 4 bytes little-endian, then the alpha
// byte of every pixel, row by row from the top.
QByteArray EncodeAlphaChannel(const QImage& bitmap);

// Gives the first min(n, pixels) pixels of bitmap, in row order, the alpha
// bytes of block; the others keep theirs. Any bytes are safe: a block
// shorter than its count gives what it holds, one shorter than 4 bytes
// gives nothing.
void ApplyAlphaChannel(QImage& bitmap, const QByteArray& block);

// The clipboard's content for a layer's bitmap, at the bitmap's own size.
std::unique_ptr<QMimeData> BitmapMimeData(const QImage& bitmap);

// Whether data holds a picture (the standard bitmap).
bool MimeHasBitmap(const QMimeData* data);

// The picture of data as a Format_ARGB32 bitmap: fully opaque, then the
// alpha block applied when there is one. Null when there is no picture.
QImage BitmapFromMimeData(const QMimeData* data);
