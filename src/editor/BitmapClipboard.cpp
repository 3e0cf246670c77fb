/*
 * Puts an editor bitmap on the clipboard in two forms: Qt's standard image and a private block
 * that carries each pixel's alpha. Reading it back takes the image, makes it opaque, then lays the
 * block's alpha over it. EncodeAlphaChannel and ApplyAlphaChannel write and read that block: a
 * 4-byte pixel count, then the alpha plane.
 */
#include "editor/BitmapClipboard.h"

#include "editor/DrawPixels.h"

#include <QMimeData>

#include <algorithm>
#include <cstdint>

QString AlphaChannelMimeType() {
    return QStringLiteral("application/x-qt-windows-mime;value=\"G32 Bitmap32 Alpha Channel\"");
}

QByteArray EncodeAlphaChannel(const QImage& bitmap) {
    const QImage argb = bitmap.format() == QImage::Format_ARGB32
                            ? bitmap
                            : bitmap.convertToFormat(QImage::Format_ARGB32);
    // Width times height, cut to 32 bits: a 300 by 2 bitmap gives 600, stored below as the bytes
    // 58 02 00 00 (hex).
    const std::uint32_t n = std::uint32_t(qint64(argb.width()) * argb.height());
    QByteArray block(4, '\0');
    for (int i = 0; i < 4; ++i)
        block[i] = char((n >> (8 * i)) & 0xFF);
    block += AlphaPlane(argb);
    return block;
}

void ApplyAlphaChannel(QImage& bitmap, const QByteArray& block) {
    if (block.size() < 4 || bitmap.isNull())
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.constData());
    const std::uint32_t n = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
                            (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
    // The smallest of the stored count, the bitmap's pixels and the bytes after the header: a
    // count of 600 on a 10 by 10 bitmap, with 50 bytes following, applies 50.
    const qint64 count =
        std::min({qint64(n), qint64(bitmap.width()) * bitmap.height(), qint64(block.size()) - 4});
    SetAlphaPlane(bitmap, block.mid(4, qsizetype(count)));
}

std::unique_ptr<QMimeData> BitmapMimeData(const QImage& bitmap) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(bitmap);
    data->setData(AlphaChannelMimeType(), EncodeAlphaChannel(bitmap));
    return data;
}

bool MimeHasBitmap(const QMimeData* data) {
    return data && data->hasImage();
}

QImage BitmapFromMimeData(const QMimeData* data) {
    if (!MimeHasBitmap(data))
        return {};
    QImage bitmap = qvariant_cast<QImage>(data->imageData());
    if (bitmap.isNull())
        return {};
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Opaque first, so pixels past the block's count end fully opaque, and so do all pixels when
    // there is no block.
    MakeOpaque(bitmap);
    if (data->hasFormat(AlphaChannelMimeType()))
        ApplyAlphaChannel(bitmap, data->data(AlphaChannelMimeType()));
    return bitmap;
}
