/*
 * Tests the zip reader (zip::ListEntries, zip::ReadEntry, zip::EntryStream, zip::IsBareName) on
 * archives from two sources. The first source is libarchive, through MakeArchive, and the Info-ZIP
 * tool, driven from the kMakers table. The second is byte-exact archives built by Make from a
 * RawArchive description, with any header field bent on purpose. List and Read wrap the
 * pointer-and-size interface so every test passes whole Bytes vectors. Encrypted archives
 * throughout share one password, and the helpers write each archive to out.zip inside a
 * QTemporaryDir before reading it back.
 */
#include "winengine/ZipReader.h"

#include "surprise/DataArchive.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <optional>

using testsupport::ReadFile;
using testsupport::WriteFile;
using zip::Bytes;

namespace {

// Copies the file's bytes into the reader's vector type; each archive read from disk passes
// through here before List or Read see it.
Bytes ToBytes(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

// With no limits given, a default-constructed zip::Limits is passed; only
// LimitsComeBeforeAnythingIsInflated sets caps of its own.
std::vector<zip::Entry> List(const Bytes& archive, const zip::Limits& limits = {}) {
    return zip::ListEntries(archive.data(), archive.size(), limits);
}

// The empty default password serves the hand-made archives, none of which are encrypted.
Bytes Read(const Bytes& archive, const zip::Entry& entry, const std::string& password = {}) {
    return zip::ReadEntry(archive.data(), archive.size(), entry, password);
}

// Content that deflates well in places and not at all in others.
QByteArray MixedContent(int size) {
    // Positions 0–1499 of every 3000 cycle through the seven letters a to g and deflate well;
    // positions 1500–2999 take the top byte of a fixed-seed multiply-and-add state. So
    // MixedContent(5000) has letters at 0–1499 and 3000–4499, noise at 1500–2999 and 4500–4999,
    // and the same bytes on every call.
    QByteArray bytes;
    std::uint32_t state = 7;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(i % 3000 < 1500 ? char('a' + i % 7) : char(state >> 24));
    }
    return bytes;
}

// ---- Archives by others --------------------------------------------------

struct Maker {
    // Shown by SCOPED_TRACE, and searched for "pipe" to decide whether one entry named "-" is
    // expected.
    const char* Name;
    // Whether entries of non-empty files are expected to come out encrypted with the shared
    // password.
    bool Encrypted;
    // Writes files (in folder) into archive; false when the tool failed.
    std::function<bool(const QString& folder, const QStringList& files, const QString& archive)>
        Make;
};

// Running in folder lets the bare file names be passed, so they are what zip records; success
// needs the tool to end within a minute with exit code 0.
bool RunZip(const QString& folder, const QStringList& args) {
    QProcess zipTool;
    zipTool.setWorkingDirectory(folder);
    zipTool.start(QStringLiteral("zip"), args);
    return zipTool.waitForFinished(60000) && zipTool.exitCode() == 0;
}

// MakeArchive is given full paths, while ReadsWhatLibarchiveAndInfoZipWrite still expects the bare
// file names back as entry names.
QStringList Paths(const QString& folder, const QStringList& files) {
    QStringList paths;
    for (const QString& file : files)
        paths << folder + QLatin1Char('/') + file;
    return paths;
}

// Six writers: libarchive with and without the password, and Info-ZIP at -9 (deflate at most
// effort), -0 (stored), plain, and reading from a pipe; -P sets the password.
const Maker kMakers[] = {
    {"libarchive, encrypted", true,
     [](const QString& folder, const QStringList& files, const QString& archive) {
         return MakeArchive(Paths(folder, files), archive, QStringLiteral("Kq4!)="));
     }},
    {"libarchive, plain", false,
     [](const QString& folder, const QStringList& files, const QString& archive) {
         return MakeArchive(Paths(folder, files), archive, QString());
     }},
    {"Info-ZIP -P, deflated", true,
     [](const QString& folder, const QStringList& files, const QString& archive) {
         return RunZip(folder, QStringList{"-q", "-9", "-P", "Kq4!)=", archive} + files);
     }},
    {"Info-ZIP -P, stored", true,
     [](const QString& folder, const QStringList& files, const QString& archive) {
         return RunZip(folder, QStringList{"-q", "-0", "-P", "Kq4!)=", archive} + files);
     }},
    {"Info-ZIP, plain", false,
     [](const QString& folder, const QStringList& files, const QString& archive) {
         return RunZip(folder, QStringList{"-q", "-9", archive} + files);
     }},
    {"Info-ZIP from a pipe, encrypted", true,
     // Streamed (without ZIP64, which no surprise needs): the sizes follow the
     // data, and the check byte is the time's.
     [](const QString& folder, const QStringList& files, const QString& archive) {
         // Only the first file is fed on standard input and the archive comes out on standard
         // output (the two "-" arguments), so the piped archive holds one entry named "-".
         QProcess zipTool;
         zipTool.setWorkingDirectory(folder);
         zipTool.setStandardInputFile(folder + QLatin1Char('/') + files.first());
         zipTool.setStandardOutputFile(archive);
         zipTool.start(QStringLiteral("zip"), {"-q", "-fz-", "-P", "Kq4!)=", "-", "-"});
         return zipTool.waitForFinished(60000) && zipTool.exitCode() == 0;
     }},
};

// For each maker, three files are archived: 70000 mixed bytes, a few bytes, and an empty file.
// Their names, order, encryption and content must all come back as written.
TEST(ZipReaderTest, ReadsWhatLibarchiveAndInfoZipWrite) {
    const QTemporaryDir dir;
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("b1.bmp"), MixedContent(70000)},
        {QStringLiteral("s1.wav"), QByteArray("RIFF tiny")},
        {QStringLiteral("empty.au"), QByteArray()},
    };
    QStringList names;
    for (const auto& [name, bytes] : files) {
        WriteFile(dir.filePath(name), bytes);
        names << name;
    }
    for (const Maker& maker : kMakers) {
        SCOPED_TRACE(maker.Name);
        const QString archivePath = dir.filePath(QStringLiteral("out.zip"));
        // Removed first so each maker starts from no file; zip would otherwise add to the archive
        // the previous maker left.
        QFile::remove(archivePath);
        ASSERT_TRUE(maker.Make(dir.path(), names, archivePath));
        const Bytes archive = ToBytes(ReadFile(archivePath));
        const std::vector<zip::Entry> entries = List(archive);
        // In the piped case the single entry holds files[0], so the name and content checks below
        // still index files by i.
        const bool piped = std::string(maker.Name).find("pipe") != std::string::npos;
        ASSERT_EQ(entries.size(), piped ? 1u : 3u);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string expectedName = piped ? "-" : files[int(i)].first.toStdString();
            EXPECT_EQ(entries[i].Name, expectedName);
            // libarchive leaves an empty entry unencrypted.
            if (!files[int(i)].second.isEmpty()) {
                EXPECT_EQ(entries[i].Encrypted(), maker.Encrypted);
            }
            // The password is passed for the plain archives too; they must still read back
            // unchanged.
            EXPECT_EQ(Read(archive, entries[i], "Kq4!)="), ToBytes(files[int(i)].second));
        }
    }
}

// Each encrypted maker's entry must refuse, as WrongPassword rather than as general damage, an
// empty password, one missing its last character, one differing in the case of a letter, and one
// with a character added.
TEST(ZipReaderTest, AWrongPasswordIsToldApartFromDamage) {
    const QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("b1.bmp")), MixedContent(5000));
    for (const Maker& maker : kMakers) {
        if (!maker.Encrypted)
            continue;
        SCOPED_TRACE(maker.Name);
        const QString archivePath = dir.filePath(QStringLiteral("out.zip"));
        QFile::remove(archivePath);
        ASSERT_TRUE(maker.Make(dir.path(), {QStringLiteral("b1.bmp")}, archivePath));
        const Bytes archive = ToBytes(ReadFile(archivePath));
        const std::vector<zip::Entry> entries = List(archive);
        ASSERT_EQ(entries.size(), 1u);
        for (const std::string password : {"", "Kq4!)", "kq4!)=", "Kq4!)=x"})
            EXPECT_THROW(Read(archive, entries[0], password), zip::WrongPassword) << password;
    }
}

// An entry read as a streaming reader reads it: blocks of one size, and
// the decrypting half running ahead of the inflating half by lag blocks.
Bytes Stream(const Bytes& archive, const zip::Entry& entry, std::size_t blockSize,
             std::size_t lag) {
    // The sink appends whatever the stream emits, so content ends as the concatenation of all
    // output in order.
    Bytes content;
    zip::EntryStream stream(entry, "Kq4!)=", [&content](const std::uint8_t* data, std::size_t n) {
        content.insert(content.end(), data, data + n);
    });
    std::vector<Bytes> blocks;
    // Blocks are copies of the entry's packed bytes, cut from DataOffset; the last is shorter when
    // blockSize does not divide CompressedSize.
    for (std::uint64_t at = 0; at < entry.CompressedSize; at += blockSize) {
        const auto from = archive.begin() + std::ptrdiff_t(entry.DataOffset + at);
        const auto n =
            std::ptrdiff_t(std::min<std::uint64_t>(blockSize, entry.CompressedSize - at));
        blocks.emplace_back(from, from + n);
    }
    // Step i decrypts block i and inflates block i - lag, so up to lag decrypted blocks wait. With
    // 3 blocks and lag 3, steps 0–2 only decrypt and steps 3–5 only inflate blocks 0–2; with lag 0
    // each block is decrypted, then inflated at once.
    for (std::size_t i = 0; i < blocks.size() + lag; ++i) {
        if (i < blocks.size())
            stream.Decrypt(blocks[i].data(), blocks[i].size());
        if (i >= lag)
            stream.Inflate(blocks[i - lag].data(), blocks[i - lag].size());
    }
    // Finish is where a short or unchecked end is reported, so the content is only returned after
    // it.
    stream.Finish();
    return content;
}

// Streamed reading must match ReadEntry for every maker, block size and lag.
TEST(ZipReaderTest, AStreamedEntryReadsTheSameInBlocksOfAnySize) {
    const QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("b1.bmp")), MixedContent(200000));
    for (const Maker& maker : kMakers) {
        SCOPED_TRACE(maker.Name);
        const QString archivePath = dir.filePath(QStringLiteral("out.zip"));
        QFile::remove(archivePath);
        ASSERT_TRUE(maker.Make(dir.path(), {QStringLiteral("b1.bmp")}, archivePath));
        const Bytes archive = ToBytes(ReadFile(archivePath));
        const zip::Entry entry = List(archive).at(0);
        const Bytes whole = Read(archive, entry, "Kq4!)=");
        // Split inside the encryption header, right after it, and at random.
        for (const std::size_t blockSize :
             {std::size_t(1), std::size_t(5), std::size_t(11), std::size_t(12), std::size_t(13),
              std::size_t(4096), std::size_t(entry.CompressedSize)}) {
            // A lag of 0 interleaves, while 3 leaves decryption three blocks ahead; the one-byte,
            // lag-3 pair is left out.
            for (const std::size_t lag : {0, 3}) {
                if (blockSize == 1 && lag == 3)
                    continue;
                EXPECT_EQ(Stream(archive, entry, blockSize, lag), whole) << blockSize << " " << lag;
            }
        }
    }
}

// Feeding the exact packed bytes is the only accepted input. Anything shorter fails in Finish,
// anything longer fails during Feed, and a declared size that disagrees with the inflated length
// fails as well.
TEST(ZipReaderTest, AStreamedEntryMustArriveWholeAndNoMore) {
    const QTemporaryDir dir;
    const QString file = WriteFile(dir.filePath(QStringLiteral("b1.bmp")), MixedContent(5000));
    const QString archivePath = dir.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(MakeArchive({file}, archivePath, QStringLiteral("Kq4!)=")));
    const Bytes archive = ToBytes(ReadFile(archivePath));
    const zip::Entry entry = List(archive).at(0);
    const auto discard = [](const std::uint8_t*, std::size_t) {};
    // Fed copies: the stream decrypts in place.
    const Bytes stored(archive.begin() + std::ptrdiff_t(entry.DataOffset),
                       archive.begin() + std::ptrdiff_t(entry.DataOffset + entry.CompressedSize));
    {
        SCOPED_TRACE("one byte short");
        zip::EntryStream stream(entry, "Kq4!)=", discard);
        Bytes shorter(stored.begin(), stored.end() - 1);
        stream.Feed(shorter.data(), shorter.size());
        EXPECT_THROW(stream.Finish(), zip::ZipError);
    }
    {
        SCOPED_TRACE("one byte more");
        zip::EntryStream stream(entry, "Kq4!)=", discard);
        Bytes longer = stored;
        longer.push_back(0);
        EXPECT_THROW(stream.Feed(longer.data(), longer.size()), zip::ZipError);
    }
    {
        SCOPED_TRACE("ended inside the encryption header");
        zip::EntryStream stream(entry, "Kq4!)=", discard);
        Bytes copy = stored;
        // Five bytes stop partway through the encryption header, so no content has begun before
        // Finish.
        stream.Feed(copy.data(), 5);
        EXPECT_THROW(stream.Finish(), zip::ZipError);
    }
    {
        // The inflated data runs out one byte before the declared size, which only Finish can
        // notice.
        SCOPED_TRACE("declared one byte larger than it inflates");
        zip::Entry larger = entry;
        ++larger.Size;
        zip::EntryStream stream(larger, "Kq4!)=", discard);
        Bytes copy = stored;
        stream.Feed(copy.data(), copy.size());
        EXPECT_THROW(stream.Finish(), zip::ZipError);
    }
    {
        // Output passes the declared size while feeding, so Feed itself throws before Finish is
        // reached.
        SCOPED_TRACE("declared one byte smaller than it inflates");
        zip::Entry smaller = entry;
        --smaller.Size;
        zip::EntryStream stream(smaller, "Kq4!)=", discard);
        Bytes copy = stored;
        EXPECT_THROW(stream.Feed(copy.data(), copy.size()), zip::ZipError);
    }
}

// ---- Archives made to be wrong -------------------------------------------

void Put16(Bytes& out, std::uint32_t value) {
    // Little-endian, low byte first: 0x1234 is written as 34 12.
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}
// Low half first, so 0x04034b50 comes out as 50 4b 03 04.
void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
void Append(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Negative window bits give raw deflate with no zlib header or trailer. The buffer is sized by
// deflateBound, so one Z_FINISH call ends the stream; the result is trimmed to total_out.
Bytes Deflate(const Bytes& data) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&stream, uLong(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// One entry of a hand-made, unencrypted archive; every field can be bent.
struct RawEntry {
    // Written in the central directory, and in the local header too unless LocalName is set.
    std::string Name;
    // The real content: the default CRC and declared sizes are computed from it even when Packed
    // replaces what is written.
    Bytes Data;
    bool Deflated = false;
    std::optional<std::string> LocalName;
    std::optional<std::uint32_t> Size;      // declared in both headers
    std::optional<std::uint32_t> LocalSize; // declared in the local header only
    std::optional<std::uint32_t> Crc;
    std::optional<std::uint32_t> Offset; // of the local header, in the directory
    std::optional<Bytes> Packed;         // written instead of the data
};

// Bent fields of the end record; Comment follows the end record, preceded by its length.
struct RawArchive {
    std::vector<RawEntry> Entries;
    std::optional<std::uint16_t> Count;
    std::optional<std::uint32_t> DirectoryOffset;
    std::string Comment;
};

// One pass writes each local header with its data and records offsets and packed bytes. A second
// pass writes the central directory from them, and the end record closes the archive. The packed
// size is always the true length written; only the declared size, CRC, names and offsets can be
// bent.
Bytes Make(const RawArchive& wanted) {
    Bytes out;
    std::vector<std::uint32_t> offsets;
    std::vector<Bytes> packed;
    for (const RawEntry& e : wanted.Entries) {
        offsets.push_back(std::uint32_t(out.size()));
        packed.push_back(e.Packed ? *e.Packed : e.Deflated ? Deflate(e.Data) : e.Data);
        const std::string name = e.LocalName.value_or(e.Name);
        const std::uint32_t crc =
            e.Crc.value_or(std::uint32_t(crc32(0, e.Data.data(), uInt(e.Data.size()))));
        // Local header: signature, version 20, flags 0, method 8 (deflate) or 0 (stored), zero
        // time and date, CRC, packed size, size, name length, no extra field.
        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, e.Deflated ? 8 : 0);
        Put32(out, 0);
        Put32(out, crc);
        Put32(out, std::uint32_t(packed.back().size()));
        // The local size prefers LocalSize, then Size, then the data's length.
        Put32(out, e.LocalSize.value_or(e.Size.value_or(std::uint32_t(e.Data.size()))));
        Put16(out, std::uint32_t(name.size()));
        Put16(out, 0);
        Append(out, name);
        out.insert(out.end(), packed.back().begin(), packed.back().end());
    }
    const auto directory = std::uint32_t(out.size());
    for (std::size_t i = 0; i < wanted.Entries.size(); ++i) {
        const RawEntry& e = wanted.Entries[i];
        // Directory header: signature, versions made by and needed, flags, method, zero time and
        // date, then CRC and sizes as in the local header.
        Put32(out, 0x02014b50);
        Put16(out, 20);
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, e.Deflated ? 8 : 0);
        Put32(out, 0);
        Put32(out, e.Crc.value_or(std::uint32_t(crc32(0, e.Data.data(), uInt(e.Data.size())))));
        Put32(out, std::uint32_t(packed[i].size()));
        Put32(out, e.Size.value_or(std::uint32_t(e.Data.size())));
        Put16(out, std::uint32_t(e.Name.size()));
        // Zero extra and comment lengths, disk number and internal attributes, then zero external
        // attributes.
        for (int k = 0; k < 4; ++k)
            Put16(out, 0);
        Put32(out, 0);
        Put32(out, e.Offset.value_or(offsets[i]));
        Append(out, e.Name);
    }
    const auto directorySize = std::uint32_t(out.size()) - directory;
    // End record: the two disk numbers as zero, entry counts for this disk and in total, directory
    // size and offset.
    Put32(out, 0x06054b50);
    Put32(out, 0);
    const auto count = wanted.Count.value_or(std::uint16_t(wanted.Entries.size()));
    Put16(out, count);
    Put16(out, count);
    Put32(out, directorySize);
    Put32(out, wanted.DirectoryOffset.value_or(directory));
    Put16(out, std::uint32_t(wanted.Comment.size()));
    Append(out, wanted.Comment);
    return out;
}

RawArchive Of(std::vector<RawEntry> entries) {
    RawArchive archive;
    archive.Entries = std::move(entries);
    return archive;
}

// A stored entry whose content defaults to the four bytes "data".
RawEntry Stored(const std::string& name, const std::string& text = "data") {
    RawEntry entry;
    entry.Name = name;
    entry.Data = Bytes(text.begin(), text.end());
    return entry;
}

// Two entries, one stored and one deflated, followed by a comment after the end record. Both must
// read back exactly.
TEST(ZipReaderTest, AHandMadeArchiveReadsAsWritten) {
    RawEntry deflated = Stored("b2.bmp", std::string(5000, 'x'));
    deflated.Deflated = true;
    RawArchive wanted = Of({Stored("b1.bmp", "hello"), deflated});
    wanted.Comment = "a comment";
    const Bytes archive = Make(wanted);
    const auto entries = List(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Read(archive, entries[0]), Bytes({'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(Read(archive, entries[1]), Bytes(5000, 'x'));
}

TEST(ZipReaderTest, RefusesArchivesThatAreDamagedOrUnsafe) {
    // The overlapping pair: the second entry lies inside the first one's data.
    const Bytes inner = Make(Of({Stored("b.bmp", "inner")}));
    // The embedded archive starts with a 30-byte local header, the 5-byte name and the 5 bytes
    // "inner", so those 40 bytes become a.bmp's data. They start 30 + 5 bytes in, after a.bmp's
    // own header and name, which is where overlapping's directory offset points.
    RawEntry outer = Stored("a.bmp");
    outer.Data = Bytes(inner.begin(), inner.begin() + 30 + 5 + 5); // its local header and data
    RawEntry overlapping = Stored("b.bmp", "inner");
    overlapping.Offset = 30 + 5;

    // 1000 bytes inflate while 999, or 1001 below, are declared in both headers.
    RawEntry inflatesMore = Stored("b1.bmp", std::string(1000, 'z'));
    inflatesMore.Deflated = true;
    inflatesMore.Size = 999;
    RawEntry inflatesLess = inflatesMore;
    inflatesLess.Size = 1001;
    RawEntry badCrc = Stored("b1.bmp");
    badCrc.Crc = 1234;
    RawEntry storedSizes = Stored("b1.bmp");
    // Stored, so 4 bytes are written while both headers declare 3.
    storedSizes.Size = 3;
    RawEntry localName = Stored("b1.bmp");
    localName.LocalName = "b2.bmp";
    RawEntry localSize = Stored("b1.bmp");
    localSize.LocalSize = 99;
    RawEntry offsetOutside = Stored("b1.bmp");
    offsetOutside.Offset = 100000;
    RawEntry notDeflate = Stored("b1.bmp", "junk that is not a deflate stream");
    notDeflate.Deflated = true;
    // Forty 0xFF bytes are written in place of a deflate stream; the CRC and declared size still
    // follow the text.
    notDeflate.Packed = Bytes(40, 0xFF);
    // Built with an explicit length, since a literal alone would end the string at the NUL.
    const std::string nul("a\0b", 3);
    RawArchive wrongCount = Of({Stored("b1.bmp")});
    wrongCount.Count = 2;
    RawArchive directoryElsewhere = Of({Stored("b1.bmp")});
    directoryElsewhere.DirectoryOffset = 3;

    const std::pair<const char*, RawArchive> cases[] = {
        {"the same name twice", Of({Stored("s1.wav"), Stored("s1.wav")})},
        {"the same name in another case", Of({Stored("s1.wav"), Stored("S1.WAV")})},
        {"a folder in the name", Of({Stored("a/b1.bmp")})},
        {"a backslash in the name", Of({Stored("..\\b1.bmp")})},
        {"a drive in the name", Of({Stored("c:b1.bmp")})},
        {"a parent folder", Of({Stored("..")})},
        {"an empty name", Of({Stored("")})},
        {"a NUL in the name", Of({Stored(nul)})},
        {"a control character in the name", Of({Stored("b1\n.bmp")})},
        {"overlapping entries", Of({outer, overlapping})},
        {"more data than declared", Of({inflatesMore})},
        {"less data than declared", Of({inflatesLess})},
        {"a wrong CRC", Of({badCrc})},
        {"a stored entry of two sizes", Of({storedSizes})},
        {"a local header naming another entry", Of({localName})},
        {"a local header of other sizes", Of({localSize})},
        {"a local header outside the archive", Of({offsetOutside})},
        {"a broken deflate stream", Of({notDeflate})},
        {"a count that is not the directory's", wrongCount},
        {"a directory elsewhere", directoryElsewhere},
    };
    // Each case passes only if ZipError comes from listing or from reading some entry; no archive
    // may read cleanly.
    for (const auto& [name, wanted] : cases) {
        SCOPED_TRACE(name);
        const Bytes archive = Make(wanted);
        EXPECT_THROW(
            {
                for (const zip::Entry& entry : List(archive))
                    Read(archive, entry);
            },
            zip::ZipError);
    }
}

TEST(ZipReaderTest, LimitsComeBeforeAnythingIsInflated) {
    // 64 MiB of zeros deflate to a few dozen KiB.
    RawEntry bomb = Stored("b1.bmp");
    // 64 MiB declared against a 1 MiB cap; List must throw from the declared size alone, before
    // any inflating.
    bomb.Data = Bytes(std::size_t(64) << 20, 0);
    bomb.Deflated = true;
    const Bytes archive = Make(Of({bomb}));
    zip::Limits limits;
    limits.MaxEntrySize = std::uint64_t(1) << 20;
    EXPECT_THROW(List(archive, limits), zip::ZipError);

    zip::Limits two;
    // Three entries exceed the cap of two, while exactly two are accepted.
    two.MaxEntries = 2;
    EXPECT_THROW(List(Make(Of({Stored("a"), Stored("b"), Stored("c")})), two), zip::ZipError);
    EXPECT_EQ(List(Make(Of({Stored("a"), Stored("b")})), two).size(), 2u);
}

TEST(ZipReaderTest, EveryCutOrChangedByteIsRefusedOrReadsTheSame) {
    const QTemporaryDir dir;
    // 600 bytes all fall in the letter run of MixedContent, so this content deflates well.
    const QByteArray content = MixedContent(600);
    const QString file = WriteFile(dir.filePath(QStringLiteral("b1.bmp")), content);
    const QString archivePath = dir.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(MakeArchive({file}, archivePath, QStringLiteral("Kq4!)=")));
    const Bytes archive = ToBytes(ReadFile(archivePath));
    // A ZipError counts as refused; any other exception escapes and fails the test. Reading
    // different content returns false.
    const auto readsTheSameOrThrows = [&content](const Bytes& bytes) {
        try {
            for (const zip::Entry& entry : List(bytes))
                if (Read(bytes, entry, "Kq4!)=") != ToBytes(content))
                    return false;
        } catch (const zip::ZipError&) {
        }
        return true;
    };
    // Every proper prefix, from empty up to one byte short, must fail already in listing.
    for (std::size_t length = 0; length < archive.size(); ++length) {
        const Bytes cut(archive.begin(), archive.begin() + std::ptrdiff_t(length));
        EXPECT_THROW(List(cut), zip::ZipError) << length;
    }
    for (std::size_t at = 0; at < archive.size(); ++at) {
        Bytes changed = archive;
        // Each byte in turn is changed by XOR with 0x21, one change per copy.
        changed[at] ^= 0x21;
        EXPECT_TRUE(readsTheSameOrThrows(changed)) << at;
    }
}

// Leading dots, spaces and a non-ASCII byte are accepted. Empty and dot names, separators, a drive
// colon, wildcard and quoting characters, a tab and a 256-character name are refused.
TEST(ZipReaderTest, BareNames) {
    for (const std::string good : {"b1.bmp", "s3.midi", "a b", "caf\xe9.wav", ".hidden"})
        EXPECT_TRUE(zip::IsBareName(good)) << good;
    const std::string bad[] = {"",   ".",   "..", "a/b", "a\\b", "c:",    "a*",
                               "a?", "a\"", "a<", "a>",  "a|",   "tab\t", std::string(256, 'a')};
    for (const std::string& name : bad)
        EXPECT_FALSE(zip::IsBareName(name)) << name;
}

} // namespace
