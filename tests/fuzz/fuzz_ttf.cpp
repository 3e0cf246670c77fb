// The TrueType name-table reader on arbitrary bytes: it must never read
// outside them, whatever the offsets, counts and lengths say.

#include "editor/TtfComp.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    TTtfComp reader;
    reader.InclCopyright = reader.InclFontVersion = reader.InclPostScriptName =
        reader.InclTrademarkInfo = true;
    (void)reader.ReadFontData(buffer);
    return 0;
}
