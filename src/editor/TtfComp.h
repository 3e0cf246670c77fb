#pragma once

#include <QString>

class QIODevice;

// Reads the strings of a TrueType file's "name" table: the family name
// under which an imported font is selected, and the others on request.
// Safe on any bytes: every offset is checked against the file's size.
class TTtfComp {
public:
    // Which strings to read (name IDs 0, 1, 2, 4, 5, 6, 7).
    bool InclCopyright = false;
    bool InclFontFamilyName = true;
    bool InclFontSubFamName = true;
    bool InclFontFullName = true;
    bool InclFontVersion = false;
    bool InclPostScriptName = false;
    bool InclTrademarkInfo = false;

    // Each at most 150 characters of Windows-1252 ("?" for the others).
    QString Copyright;
    QString FontFamilyName;
    QString FontSubFamName;
    QString FontFullName;
    QString FontVersion;
    QString PostScriptName;
    QString TrademarkInfo;

    enum : quint8 { StatusOk = 0, StatusNoNameTable = 1, StatusCannotOpen = 2, StatusReading = 3 };
    quint8 Status = StatusOk;
    // Of the last name record read.
    quint16 PlatformID = 0;
    quint16 EncodingID = 0;
    quint16 LanguageID = 0;

    // True when the name table was read; the strings hold what was found.
    bool ReadFontFile(const QString& path);
    // The same on a device open for reading, from its start.
    bool ReadFontData(QIODevice& device);

    static constexpr int kMaxTables = 24;
    static constexpr int kMaxChars = 150;
};
