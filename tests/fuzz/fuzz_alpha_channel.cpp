// The editor's paste on arbitrary clipboard bytes: the first two bytes give
// the pasted bitmap's width and height (up to 63), the rest is the alpha
// block as another program may have left it. Any block must be safe, and
// the pixels' colours must stay.

#include "editor/BitmapClipboard.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int width = data[0] & 0x3F;
    const int height = data[1] & 0x3F;
    QImage bitmap(width, height, QImage::Format_ARGB32);
    bitmap.fill(qRgb(1, 2, 3));
    const QByteArray block(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    ApplyAlphaChannel(bitmap, block);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((bitmap.pixel(x, y) & 0xFFFFFFu) != 0x010203u)
                std::abort();
    return 0;
}
