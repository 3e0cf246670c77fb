// The name-table reader on real fonts and on files composed here byte by
// byte, so that each case shows one way a file can mislead it.

#include "editor/TtfComp.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Tests how TTtfComp reads the TrueType name table, on shipped fonts and on files built byte by
// byte by ComposeFont. Put writes big-endian integers, and Record describes one name record.
// ComposeFont lays out a header, a table directory and a name table. ReadBytes feeds the bytes
// through a QBuffer to ReadFontData and collects the return value, Status and family name. The
// cases cover which record wins, the Incl switches, length limits, how far into the directory the
// name table may lie, and damaged or truncated files. Fixture builds a path into the editor test
// fixtures folder.
QString Fixture(const char* name) {
    return QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/fixtures/") + QLatin1String(name);
}

// Writes value big-endian into width bytes at offset at, growing the array with zeros when it is
// too short. For example, Put(b, 4, 2, 2) sets b[4] = 0 and b[5] = 2.
void Put(QByteArray& bytes, int at, quint32 value, int width) {
    if (bytes.size() < at + width)
        bytes.resize(at + width, '\0');
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * (width - 1 - i))) & 0xff);
}

// One name record. The defaults give the Windows platform, which the reader takes, and name ID 1,
// which the tests read back as the family.
struct Record {
    quint16 Platform = 3;
    quint16 Encoding = 1;
    quint16 Language = 0x409;
    quint16 NameId = 1;
    QString Text;
};

// A file whose table directory lists `before` other tables ahead of "name",
// followed by the name table with records in their order.
QByteArray ComposeFont(const QList<Record>& records, int before = 3) {
    // The 12-byte header holds version 0x00010000 at offset 0 and the table count at offset 4; the
    // rest stays zero.
    QByteArray bytes(12, '\0');
    Put(bytes, 0, 0x00010000, 4);
    Put(bytes, 4, quint32(before + 1), 2);
    // The name table comes right after the 16-byte directory entries; with before = 3 it starts at
    // 12 + 16 * 4 = 76.
    const int table = 12 + 16 * (before + 1);
    for (int i = 0; i <= before; ++i) {
        const int entry = 12 + 16 * i;
        bytes.resize(entry + 16, '\0');
        // Each entry has its tag at +0 and its offset at +8; the checksum and length stay zero.
        // The entries ahead of name are all tagged glyf and point at offset 0.
        bytes.replace(entry, 4,
                      i == before ? QByteArrayLiteral("name") : QByteArrayLiteral("glyf"));
        Put(bytes, entry + 8, quint32(i == before ? table : 0), 4);
    }
    // The name table header holds format 0, the record count, and the offset of the string
    // storage. That offset is measured from the table start and lies just past the 12-byte
    // records: 6 + 24 = 30 for two records.
    const int storage = 6 + 12 * int(records.size());
    Put(bytes, table, 0, 2);
    Put(bytes, table + 2, quint32(records.size()), 2);
    Put(bytes, table + 4, quint32(storage), 2);
    QByteArray strings;
    for (int r = 0; r < records.size(); ++r) {
        const Record& rec = records.at(r);
        const int at = table + 6 + 12 * r;
        Put(bytes, at, rec.Platform, 2);
        Put(bytes, at + 2, rec.Encoding, 2);
        Put(bytes, at + 4, rec.Language, 2);
        Put(bytes, at + 6, rec.NameId, 2);
        // The length is in bytes, two per UTF-16 code unit. The offset is taken within the
        // storage, so each string follows the one before it.
        Put(bytes, at + 8, quint32(rec.Text.size() * 2), 2);
        Put(bytes, at + 10, quint32(strings.size()), 2);
        // Strings are stored as big-endian UTF-16.
        for (const QChar c : rec.Text) {
            strings.append(char(c.unicode() >> 8));
            strings.append(char(c.unicode() & 0xff));
        }
    }
    bytes.resize(table + storage, '\0');
    return bytes + strings;
}

struct Outcome {
    bool Read;
    quint8 Status;
    QString Family;
};

// Reads from memory, so a composed file never touches disk. The reader passed in keeps its
// switches and whatever an earlier read left in it.
Outcome ReadBytes(const QByteArray& bytes, TTtfComp& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool read = reader.ReadFontData(buffer);
    return {read, reader.Status, reader.FontFamilyName};
}

Outcome ReadBytes(const QByteArray& bytes) {
    TTtfComp reader;
    return ReadBytes(bytes, reader);
}

TEST(TtfComp, ReadsTheFamilyOfRealFonts) {
    struct Case {
        QString Path;
        QString Family;
        QString SubFamily;
    };
    const Case cases[] = {
        {QStringLiteral(ZORVANE_STAGE_DIR "/Fonts/CabinSketch-Regular.ttf"),
         QStringLiteral("Cabin Sketch"), QStringLiteral("Regular")},
        {QStringLiteral(ZORVANE_STAGE_DIR "/Fonts/Comfortaa-Bold.ttf"), QStringLiteral("Comfortaa"),
         QStringLiteral("Bold")},
        {Fixture("BlockTest.ttf"), QStringLiteral("Zorvane Block Test"), QStringLiteral("Regular")},
    };
    for (const Case& c : cases) {
        TTtfComp reader;
        ASSERT_TRUE(reader.ReadFontFile(c.Path)) << c.Path.toStdString();
        EXPECT_EQ(reader.Status, TTtfComp::StatusOk);
        EXPECT_EQ(reader.FontFamilyName, c.Family);
        EXPECT_EQ(reader.FontSubFamName, c.SubFamily);
        // The real fonts end their record list with Windows records, so PlatformID holds the
        // platform of the last record read.
        EXPECT_EQ(reader.PlatformID, 3) << "Windows records come last";
    }
}

TEST(TtfComp, LastWindowsLanguageWins) {
    // Records in the order German, English, French; the Mac record is not read.
    TTtfComp reader;
    ASSERT_TRUE(reader.ReadFontFile(Fixture("LanguagesTest.ttf")));
    EXPECT_EQ(reader.FontFamilyName, QStringLiteral("Zorvane Langues"));
    EXPECT_EQ(reader.LanguageID, 0x40c);

    // The first Windows record is replaced by the last one, and the platform 1 record in the
    // middle is skipped.
    const QList<Record> records{{3, 1, 0x407, 1, QStringLiteral("Sprachen Öl")},
                                {1, 0, 0, 1, QStringLiteral("Macintosh")},
                                {3, 1, 0x419, 1, QStringLiteral("Шрифт €é")}};
    const Outcome out = ReadBytes(ComposeFont(records));
    EXPECT_TRUE(out.Read);
    // Outside Windows-1252 a character becomes "?"; the euro sign is inside it.
    EXPECT_EQ(out.Family, QStringLiteral("????? €é"));
}

TEST(TtfComp, SwitchesChooseTheStrings) {
    const QList<Record> records{{3, 1, 0x409, 0, QStringLiteral("(c) Someone")},
                                {3, 1, 0x409, 1, QStringLiteral("Family")},
                                {3, 1, 0x409, 5, QStringLiteral("Version 2")},
                                {3, 1, 0x409, 7, QStringLiteral("Mark")}};
    TTtfComp plain;
    ReadBytes(ComposeFont(records), plain);
    EXPECT_EQ(plain.FontFamilyName, QStringLiteral("Family"));
    EXPECT_TRUE(plain.Copyright.isEmpty());
    EXPECT_TRUE(plain.FontVersion.isEmpty());
    TTtfComp all;
    all.InclCopyright = all.InclFontVersion = all.InclTrademarkInfo = true;
    ReadBytes(ComposeFont(records), all);
    EXPECT_EQ(all.Copyright, QStringLiteral("(c) Someone"));
    EXPECT_EQ(all.FontVersion, QStringLiteral("Version 2"));
    EXPECT_EQ(all.TrademarkInfo, QStringLiteral("Mark"));
    // A second read starts empty.
    ReadBytes(ComposeFont({{3, 1, 0x409, 1, QStringLiteral("Other")}}), all);
    EXPECT_TRUE(all.Copyright.isEmpty());
}

TEST(TtfComp, LongNamesCutAt150Characters) {
    const QString longName = QString(400, QLatin1Char('x'));
    // 400 characters are cut to the first 150.
    EXPECT_EQ(ReadBytes(ComposeFont({{3, 1, 0x409, 1, longName}})).Family,
              QString(150, QLatin1Char('x')));
    // A name cut short by a zero character ends there.
    QString withZero = QStringLiteral("Before");
    withZero.append(QChar(0)).append(QStringLiteral("After"));
    EXPECT_EQ(ReadBytes(ComposeFont({{3, 1, 0x409, 1, withZero}})).Family,
              QStringLiteral("Before"));
}

TEST(TtfComp, WhereTheNameTableLies) {
    // Entry i sits at 12 + 16i. With before = 23 the name entry is index 23, and its table starts
    // at 12 + 16 * 24 = 396; with before = 24 it is index 24.
    const QList<Record> family{{3, 1, 0x409, 1, QStringLiteral("Found")}};
    // The 24th directory entry is still read; the 25th is not.
    EXPECT_EQ(ReadBytes(ComposeFont(family, 23)).Family, QStringLiteral("Found"));
    const Outcome past = ReadBytes(ComposeFont(family, 24));
    EXPECT_FALSE(past.Read);
    EXPECT_EQ(past.Status, TTtfComp::StatusNoNameTable);
    EXPECT_TRUE(past.Family.isEmpty());
}

TEST(TtfComp, DamagedFilesAreRefusedOrReadSafely) {
    const QList<Record> records{{3, 1, 0x409, 1, QStringLiteral("Family")},
                                {3, 1, 0x409, 2, QStringLiteral("Bold")}};
    const QByteArray good = ComposeFont(records);
    QByteArray zeroCount = good;
    // With before = 3 the name table starts at 76, so the record count is at 78 and the storage
    // offset at 80.
    Put(zeroCount, 12 + 16 * 4 + 2, 0, 2);
    QByteArray zeroStorage = good;
    Put(zeroStorage, 12 + 16 * 4 + 4, 0, 2);
    QByteArray farOffset = good;
    // Offset 68 is the offset field of entry 3, the name entry, sent near the top of the 32-bit
    // range.
    Put(farOffset, 12 + 16 * 3 + 8, 0xFFFFFFF0u, 4);
    QByteArray manyRecords = good;
    Put(manyRecords, 12 + 16 * 4 + 2, 0xFFFF, 2);
    QByteArray farString = good;
    // Offset 92 = 76 + 6 + 10 is the string offset of the first record, Family, which then points
    // past the end of the file.
    Put(farString, 12 + 16 * 4 + 6 + 10, 0xFFFF, 2);

    struct Case {
        const char* Name;
        QByteArray Bytes;
        bool Read;
        QString Family;
    };
    // The directory cuts fall at 62, two bytes into the name tag, and at 76, just before the
    // table. The last case drops 6 bytes from the 20 bytes of strings, so only the 8-byte "Bold"
    // is cut.
    const Case cases[] = {
        {"not a font", QByteArrayLiteral("This is a text file, not a font.\n"), false, {}},
        {"empty", QByteArray(), false, {}},
        {"directory cut inside the name tag", good.left(12 + 16 * 3 + 2), false, {}},
        {"cut before the name table", good.left(12 + 16 * 4), false, {}},
        {"no records", zeroCount, false, {}},
        {"no string storage", zeroStorage, false, {}},
        {"table offset past the end", farOffset, false, {}},
        // Records past the end of the file end the reading; what was read stays.
        {"more records than the file holds", manyRecords, true, QStringLiteral("Family")},
        // A string past the end of the file is skipped.
        {"string past the end", farString, true, {}},
        {"cut inside the strings", good.left(good.size() - 6), true, QStringLiteral("Family")},
    };
    // A refused file must report StatusNoNameTable, and every file that is read must report
    // StatusOk.
    for (const Case& c : cases) {
        const Outcome out = ReadBytes(c.Bytes);
        EXPECT_EQ(out.Read, c.Read) << c.Name;
        EXPECT_EQ(out.Status, c.Read ? TTtfComp::StatusOk : TTtfComp::StatusNoNameTable) << c.Name;
        EXPECT_EQ(out.Family, c.Family) << c.Name;
    }

    // The block font cut at every length never reads past its end.
    const QByteArray block = ReadFile(Fixture("BlockTest.ttf"));
    // Each prefix of the file is read, from zero bytes up to one byte short of the whole. Nothing
    // is asserted, so this case passes as long as every read returns.
    for (int length = 0; length < block.size(); ++length)
        ReadBytes(block.left(length));
}

TEST(TtfComp, FileThatCannotBeOpened) {
    QTemporaryDir dir;
    TTtfComp reader;
    // A value left from an earlier read, to show that the field is cleared even when opening
    // fails.
    reader.FontFamilyName = QStringLiteral("left over");
    EXPECT_FALSE(reader.ReadFontFile(dir.filePath(QStringLiteral("missing.ttf"))));
    EXPECT_EQ(reader.Status, TTtfComp::StatusCannotOpen);
    EXPECT_TRUE(reader.FontFamilyName.isEmpty());
    // A folder path is refused as well.
    EXPECT_FALSE(reader.ReadFontFile(dir.path()));
}

} // namespace
