/*
 * Exercises the archive writer and reader. MakeArchive builds or updates a ZIP from files on disk,
 * optionally sealed with a password, and each result is checked two ways: through the ziptool
 * helper's JSON listing, and through ReadArchive and ListSurpriseArchive. Each test works in its
 * own QTemporaryDir, and every source file gets the same even-second modification time, so the
 * stored ZIP timestamp can be compared exactly. The tests cover passwords, several entries
 * deflated side by side, updating an existing archive, failures that must leave the old archive as
 * it was, and entries ReadArchive must refuse.
 */
#include "surprise/DataArchive.h"
#include "surprise/SurpriseValidation.h"
#include "support/TestSupport.h"
#include "ZipTool.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class DataArchiveTest : public ::testing::Test {
protected:
    // Every path a test touches lies inside Dir, so the whole fixture is removed with it.
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // A file with a known, even-second modification time (ZIP keeps two-second steps).
    QString File(const QString& name, const QByteArray& content) {
        const QString path = WriteFile(Path(name), content);
        QFile file(path);
        // setFileTime acts only on an open file, so the file is reopened after WriteFile has
        // written it.
        file.open(QIODevice::ReadWrite);
        // Stamping every file with kTime is what lets the listing's date_time be checked against a
        // fixed six-number array.
        file.setFileTime(kTime, QFileDevice::FileModificationTime);
        return path;
    }

    // Builds bytes that vary beyond one byte's period. For example, i = 1 gives 31, and i = 256
    // gives 7936 ^ 1 = 7937, whose low byte is 1. The i >> 8 term keeps the sequence from simply
    // repeating every 256 bytes.
    static QByteArray Pattern(int size) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 31) ^ (i >> 8));
        return bytes;
    }

    // Keeps the listing's order, so comparisons against a QStringList also check entry order.
    static QStringList Names(const QJsonObject& listing) {
        QStringList names;
        for (const auto& entry : listing["entries"].toArray())
            names << entry.toObject()["name"].toString();
        return names;
    }

    // The listing carries each entry's decrypted content as hex. A name that is not found yields
    // an empty array, which fails against any non-empty expectation.
    static QByteArray Content(const QJsonObject& listing, const QString& name) {
        for (const auto& entry : listing["entries"].toArray())
            if (entry.toObject()["name"].toString() == name)
                return QByteArray::fromHex(entry.toObject()["content"].toString().toLatin1());
        return {};
    }

    // The seconds are even because a ZIP timestamp stores time in two-second steps, so an odd
    // second could not round-trip.
    const QDateTime kTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10));
    QTemporaryDir Dir;
};

} // namespace

TEST_F(DataArchiveTest, LibraryCanWriteZipCrypto) {
    EXPECT_TRUE(CanWriteEncryptedZip());
}

TEST_F(DataArchiveTest, DataArchiveOpensWithThePasswordOnly) {
    const QByteArray picture = Pattern(200000);
    const QStringList files = {File("b1.bmp", picture), File("b2.bmp", "second"),
                               File("s1.mid", "MThd")};
    ASSERT_TRUE(MakeArchive(files, Path("data.zip"), kDataArchivePassword));

    // The literal password must open what kDataArchivePassword sealed, which ties the constant to
    // the exact text ziptool is given.
    const QJsonObject listing = ziptool::List(Path("data.zip"), "Kq4!)=");
    ASSERT_FALSE(listing.contains("error")) << listing["error"].toString().toStdString();
    EXPECT_EQ(Names(listing), QStringList({"b1.bmp", "b2.bmp", "s1.mid"}));
    for (const auto& value : listing["entries"].toArray()) {
        const QJsonObject entry = value.toObject();
        // Bit 0 of the ZIP general-purpose flags marks an encrypted entry.
        EXPECT_EQ(entry["flags"].toInt() & 1, 1) << "encrypted";
        // Compression method 8 is deflate.
        EXPECT_EQ(entry["method"].toInt(), 8) << "deflate";
        EXPECT_EQ(entry["date_time"].toArray(), QJsonArray({2024, 5, 6, 7, 8, 10}));
    }
    EXPECT_EQ(Content(listing, "b1.bmp"), picture);
    EXPECT_EQ(Content(listing, "s1.mid"), "MThd");

    // Both listings must fail: one with no password at all, one with a password differing only in
    // the case of its first letter.
    EXPECT_TRUE(ziptool::List(Path("data.zip")).contains("error"));
    EXPECT_TRUE(ziptool::List(Path("data.zip"), "kq4!)=").contains("error"));

    const QList<ArchiveEntry> read =
        ReadArchive(ReadFile(Path("data.zip")), kDataArchivePassword, true);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].Name, "b1.bmp");
    EXPECT_EQ(read[0].Size, picture.size());
    EXPECT_TRUE(read[0].Encrypted);
    EXPECT_EQ(read[0].Data, picture);
    // ReadArchive reports a missing or wrong password by throwing ArchiveError, not by returning
    // partial entries.
    EXPECT_THROW(ReadArchive(ReadFile(Path("data.zip")), {}, false), ArchiveError);
    EXPECT_THROW(ReadArchive(ReadFile(Path("data.zip")), "wrong!", false), ArchiveError);
}

TEST_F(DataArchiveTest, EntriesDeflatedSideBySideJoinInTheirOrder) {
    // A whole surprise's five entries, more than there are cores, several of
    // many blocks: they finish out of order, and each but the first lands at
    // an offset other than the one its own writer gave it.
    const QList<QPair<QString, QByteArray>> contents = {
        {"b1.bmp", Pattern(900000)},
        {"b2.bmp", QByteArray(700000, 'x') + Pattern(5)},
        {"s1.mid", "MThd"},
        {"s2.wav", Pattern(300000).repeated(2)},
        {"s3.mp3", Pattern(65536).append('!')},
    };
    QStringList files;
    QStringList names;
    for (const auto& [name, bytes] : contents) {
        files << File(name, bytes);
        names << name;
    }
    // The picture of 900000 bytes and the 600000-byte doubled pattern span many deflate blocks,
    // while s1.mid holds four bytes; this spread in sizes is what makes the entries finish out of
    // order.
    ASSERT_TRUE(MakeArchive(files, Path("data.zip"), kDataArchivePassword));

    const QJsonObject listing = ziptool::List(Path("data.zip"), "Kq4!)=");
    ASSERT_FALSE(listing.contains("error")) << listing["error"].toString().toStdString();
    EXPECT_EQ(Names(listing), names);
    // CRCs are computed from the source files themselves, not from the archive, so a wrong CRC in
    // the archive cannot check out against itself.
    const QList<qint64> crcs = ziptool::Crcs(files);
    const QJsonArray entries = listing["entries"].toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        SCOPED_TRACE(names[i].toStdString());
        // The stored size must be the uncompressed length of the original bytes.
        EXPECT_EQ(entry["size"].toInteger(), contents[i].second.size());
        EXPECT_EQ(entry["crc"].toInteger(), crcs[i]);
        EXPECT_EQ(entry["flags"].toInt() & 1, 1) << "encrypted";
        EXPECT_EQ(entry["method"].toInt(), 8) << "deflate";
        EXPECT_EQ(entry["date_time"].toArray(), QJsonArray({2024, 5, 6, 7, 8, 10}));
        EXPECT_EQ(Content(listing, names[i]), contents[i].second);
    }

    // zipfile found every entry through the directory's offsets and checked
    // its CRC; those offsets must also need no shifting to be right.
    EXPECT_EQ(listing["stray_bytes"].toInt(), 0);

    // The surprise's own check: nothing before the first entry or after the
    // directory, each local header where the directory says.
    const QByteArray zip = ReadFile(Path("data.zip"));
    // ListSurpriseArchive reads only the declared names and sizes; ReadArchive then decrypts and
    // inflates, so the two results are compared index by index.
    const QList<DeclaredEntry> declared = ListSurpriseArchive(zip);
    ASSERT_EQ(declared.size(), names.size());
    const QList<ArchiveEntry> read = ReadArchive(zip, kDataArchivePassword, true);
    ASSERT_EQ(read.size(), names.size());
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(declared[i].Name, names[i]);
        EXPECT_EQ(declared[i].Size, contents[i].second.size());
        EXPECT_EQ(read[i].Data, contents[i].second) << names[i].toStdString();
    }

    // The parts are private and gone.
    QStringList left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeOne("data.zip");
    // Only the five source files may remain beside data.zip.
    EXPECT_EQ(left.size(), names.size()) << left.join(' ').toStdString();
}

TEST_F(DataArchiveTest, DeliveryArchiveHasNoPasswordAndTheBareName) {
    QDir().mkpath(Path("build"));
    const QString container = File("build/Birthday.exe", "container");
    // An empty password gives an archive with no encryption.
    ASSERT_TRUE(MakeArchive({container}, Path("build/Birthday.zip"), {}));
    const QJsonObject listing = ziptool::List(Path("build/Birthday.zip"));
    ASSERT_FALSE(listing.contains("error")) << listing["error"].toString().toStdString();
    EXPECT_EQ(Names(listing), QStringList{"Birthday.exe"});
    // Flag bit 0 is clear, so the entry is stored unencrypted.
    EXPECT_EQ(listing["entries"][0]["flags"].toInt() & 1, 0);
    // ReadArchive needs no password here, and the entry reports itself as not encrypted.
    EXPECT_FALSE(ReadArchive(ReadFile(Path("build/Birthday.zip")), {}, false)[0].Encrypted);
}

TEST_F(DataArchiveTest, ExistingArchiveIsUpdated) {
    // The second call writes to the same x.zip under the same password, so the old entries can be
    // decrypted and carried over.
    ASSERT_TRUE(MakeArchive({File("a.txt", "old a"), File("b.txt", "old b")}, Path("x.zip"),
                            kDataArchivePassword));
    ASSERT_TRUE(MakeArchive({File("b.txt", "new b"), File("c.txt", "new c")}, Path("x.zip"),
                            kDataArchivePassword));
    const QJsonObject listing = ziptool::List(Path("x.zip"), "Kq4!)=");
    // The untouched a.txt keeps its place, the replaced b.txt keeps its position, and the new
    // c.txt is appended last.
    EXPECT_EQ(Names(listing), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Content(listing, "a.txt"), "old a");
    EXPECT_EQ(Content(listing, "b.txt"), "new b");

    // Compressed delivery twice: still one entry.
    ASSERT_TRUE(MakeArchive({File("Surprise.exe", "one")}, Path("Surprise.zip"), {}));
    // Writing the same name again replaces the entry instead of adding a duplicate.
    ASSERT_TRUE(MakeArchive({File("Surprise.exe", "two")}, Path("Surprise.zip"), {}));
    const QJsonObject delivery = ziptool::List(Path("Surprise.zip"));
    EXPECT_EQ(Names(delivery), QStringList{"Surprise.exe"});
    EXPECT_EQ(Content(delivery, "Surprise.exe"), "two");
}

TEST_F(DataArchiveTest, FailuresGiveFalseAndLeaveAGoodArchiveAlone) {
    const QString a = File("a.txt", "a");
    // A missing file: the others are added, the result is false.
    EXPECT_FALSE(MakeArchive({a, Path("missing.txt")}, Path("part.zip"), {}));
    EXPECT_EQ(Names(ziptool::List(Path("part.zip"))), QStringList{"a.txt"});

    // The target folder does not exist, so nothing can be written.
    EXPECT_FALSE(MakeArchive({a}, Path("no/such/folder/x.zip"), {}));

    // An archive that cannot be read is not replaced by a new one.
    WriteFile(Path("damaged.zip"), "PK\x03\x04 this is not an archive");
    // The file begins with a local-header signature but cannot be parsed. MakeArchive must refuse
    // it rather than overwrite it, and the bytes must stay identical.
    EXPECT_FALSE(MakeArchive({a}, Path("damaged.zip"), {}));
    EXPECT_EQ(ReadFile(Path("damaged.zip")), "PK\x03\x04 this is not an archive");

    // Old entries under another password cannot be carried over.
    ASSERT_TRUE(MakeArchive({a}, Path("locked.zip"), "first"));
    const QByteArray locked = ReadFile(Path("locked.zip"));
    // The existing entry was sealed with "first", so it cannot be read with "second" and carried
    // over. The call fails and leaves the file byte for byte as it was.
    EXPECT_FALSE(MakeArchive({File("b.txt", "b")}, Path("locked.zip"), "second"));
    EXPECT_EQ(ReadFile(Path("locked.zip")), locked);

    const QStringList left = QDir(Dir.path()).entryList(QDir::Files);
    // Exactly part.zip, damaged.zip and locked.zip may exist. The failed writes must leave no
    // temporary or partial ZIP files.
    EXPECT_EQ(left.filter(".zip").size(), 3) << left.join(' ').toStdString();
}

TEST_F(DataArchiveTest, ReadArchiveRefusesUnsafeOrDamagedArchives) {
    struct Case {
        const char* What;
        QStringList Entries;
    };
    // Each entry is written as a name, an equals sign, then hex content. "dir/=" therefore makes
    // an empty entry whose name ends in a slash.
    const std::vector<Case> cases = {
        {"a parent folder", {"../evil.bmp=00"}},
        {"a sub-folder", {"dir/b1.bmp=00"}},
        {"an absolute path", {"/tmp/b1.bmp=00"}},
        {"a backslash", {"..\\evil.bmp=00"}},
        {"a folder entry", {"dir/="}},
        {"a good entry, then a bad one", {"b1.bmp=00", "../b2.bmp=00"}},
    };
    for (const Case& c : cases) {
        const QString path = Path("crafted.zip");
        // The crafted archive is rebuilt from nothing for each case, so entries from an earlier
        // case cannot leak into the next.
        QFile::remove(path);
        ziptool::Make(path, c.Entries);
        // One bad name anywhere fails the whole read, even after a good entry, as the last case
        // shows.
        EXPECT_THROW(ReadArchive(ReadFile(path), {}, true), ArchiveError) << c.What;
    }

    ziptool::Make(Path("big.zip"), {"b1.bmp=" + QByteArray(5000, 'a').toHex()});
    // The fourth argument is an inclusive size limit: a 5000-byte entry is refused at 4999 and
    // accepted at exactly 5000.
    EXPECT_THROW(ReadArchive(ReadFile(Path("big.zip")), {}, false, 4999), ArchiveError);
    EXPECT_EQ(ReadArchive(ReadFile(Path("big.zip")), {}, false, 5000)[0].Size, 5000);

    ASSERT_TRUE(MakeArchive({File("b1.bmp", Pattern(70000))}, Path("good.zip"), "pw"));
    const QByteArray good = ReadFile(Path("good.zip"));
    ASSERT_EQ(ReadArchive(good, "pw", true).size(), 1);
    // Empty input, a truncated archive and a single changed byte must all surface as ArchiveError
    // rather than as wrong data.
    const std::vector<std::pair<const char*, QByteArray>> damaged = {
        {"empty", {}},
        {"cut in half", good.left(good.size() / 2)},
        {"a data byte changed", QByteArray(good).replace(200, 1, "\x55")},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_THROW(ReadArchive(bytes, "pw", true), ArchiveError) << what;
}
