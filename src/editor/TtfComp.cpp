/*
 * Pulls the strings out of a TrueType file's name table. ReadFontFile opens the path and hands the
 * file to ReadFontData, which looks through up to kMaxTables directory entries for the "name" tag,
 * reads that table's record count and string storage offset, then walks the records and decodes
 * each requested platform 3 string into its field through NameString. Every read goes through
 * ReadAt, which refuses ranges outside the device; Be assembles big-endian integers.
 */
#include "editor/TtfComp.h"

#include <QFile>
#include <QIODevice>

#include <optional>

namespace {

// Reads count bytes at offset, or nothing when they do not all lie in the file.
std::optional<QByteArray> ReadAt(QIODevice& device, qint64 offset, qint64 count) {
    // Comparing count with size minus offset, rather than offset plus count with size, keeps the
    // sum from overflowing; with size 100, offset 90 and count 20, 20 exceeds 10 and nothing is
    // read.
    if (offset < 0 || count < 0 || offset > device.size() || count > device.size() - offset)
        return std::nullopt;
    if (!device.seek(offset))
        return std::nullopt;
    QByteArray bytes = device.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

// Big-endian unsigned value of width bytes starting at at; bytes 0x01 0x02 with width 2 give 258.
// Callers keep at + width within bytes.
quint32 Be(const QByteArray& bytes, int at, int width) {
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Windows-1252 keeps these characters in its 0x80-0x9F range.
bool InCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    static const char16_t kHigh[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                     0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                     0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (char16_t h : kHigh)
        if (h == c)
            return true;
    return false;
}

// UTF-16 big-endian bytes: the first 150 characters, Windows-1252 only, up
// to the first zero. An odd last byte is no character.
QString NameString(const QByteArray& bytes) {
    QString text;
    // Integer division drops an odd last byte: 301 bytes give 150 units, and 400 bytes are capped
    // at 150.
    const int units = std::min(int(bytes.size() / 2), TTtfComp::kMaxChars);
    for (int i = 0; i < units; ++i) {
        const auto c = char16_t(Be(bytes, 2 * i, 2));
        if (c == 0)
            break;
        text.append(InCp1252(c) ? QChar(c) : QLatin1Char('?'));
    }
    return text;
}

} // namespace

bool TTtfComp::ReadFontFile(const QString& path) {
    Status = StatusReading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Copyright = FontFamilyName = FontSubFamName = FontFullName = FontVersion = PostScriptName =
            TrademarkInfo = QString();
        Status = StatusCannotOpen;
        return false;
    }
    return ReadFontData(file);
}

bool TTtfComp::ReadFontData(QIODevice& device) {
    Status = StatusReading;
    Copyright = FontFamilyName = FontSubFamName = FontFullName = FontVersion = PostScriptName =
        TrademarkInfo = QString();

    qint64 table = 0;
    for (int i = 0; i < kMaxTables; ++i) {
        // The directory follows a 12-byte header in 16-byte entries, with the tag first and the
        // table offset 8 bytes in; entry 2 starts at byte 44.
        const qint64 entry = 12 + qint64(i) * 16;
        if (entry >= device.size())
            break;
        const auto tag = ReadAt(device, entry, 4);
        if (tag && *tag == QByteArrayLiteral("name")) {
            if (const auto offset = ReadAt(device, entry + 8, 4))
                table = Be(*offset, 0, 4);
            // The first "name" tag ends the search even when its offset cannot be read; table then
            // stays 0, which is the same as not found.
            break;
        }
    }
    if (table == 0) {
        Status = StatusNoNameTable;
        return false;
    }
    const auto header = ReadAt(device, table + 2, 4);
    const quint32 count = header ? Be(*header, 0, 2) : 0;
    const quint32 storage = header ? Be(*header, 2, 2) : 0;
    if (count == 0 || storage == 0) {
        Status = StatusNoNameTable;
        return false;
    }

    struct Wanted {
        quint16 Id;
        bool On;
        QString* Out;
    };
    const Wanted wanted[] = {
        {0, InclCopyright, &Copyright},           {1, InclFontFamilyName, &FontFamilyName},
        {2, InclFontSubFamName, &FontSubFamName}, {4, InclFontFullName, &FontFullName},
        {5, InclFontVersion, &FontVersion},       {6, InclPostScriptName, &PostScriptName},
        {7, InclTrademarkInfo, &TrademarkInfo}};
    for (quint32 r = 0; r < count; ++r) {
        // A record table cut short by the end of the file ends the reading.
        const auto record = ReadAt(device, table + 6 + qint64(r) * 12, 12);
        if (!record)
            break;
        // Set for every record, platform 3 or not, so after the loop they describe the last record
        // read.
        PlatformID = quint16(Be(*record, 0, 2));
        EncodingID = quint16(Be(*record, 2, 2));
        LanguageID = quint16(Be(*record, 4, 2));
        const auto nameId = quint16(Be(*record, 6, 2));
        const qint64 length = Be(*record, 8, 2);
        const qint64 offset = Be(*record, 10, 2);
        if (PlatformID != 3)
            continue;
        // Languages are not told apart: when several platform 3 records share a name ID, the last
        // readable one wins.
        for (const Wanted& w : wanted) {
            if (w.Id != nameId || !w.On)
                continue;
            // Past 150 characters nothing is kept, so nothing more is read.
            const auto text =
                ReadAt(device, table + storage + offset, std::min<qint64>(length, 2 * kMaxChars));
            if (text)
                *w.Out = NameString(*text);
        }
    }
    // Ok even when no wanted record turned up; those strings are then empty.
    Status = StatusOk;
    return true;
}
