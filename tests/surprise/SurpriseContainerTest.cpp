/*
 * Checks how a surprise is put together and read back. The engine bytes come first, then the
 * archive with every byte shifted, then the 415-byte record and a two-byte length word, so the
 * tail is 417 bytes. Build writes an engine and an archive into a temporary folder and lets
 * AppendSurpriseData append to the engine copy. The file is then read back either as bytes with
 * ParseSurpriseContainer or by path with ReadSurpriseContainer. The build generator is reset
 * before and after each test, because the record's tag follows the draws made since the last
 * reset.
 */
#include "surprise/SurpriseContainer.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Seventeen bytes long, which the layout test reads back from the record as 11 00 00 00 at offset
// 16.
const QByteArray kEngine = QByteArray("\x7F"
                                      "ELF engine bytes",
                                      17);

// The last two bytes of a good container. 9F 01 read little-endian is 0x019F = 415, the record's
// length, and the record plus this word are the 417 bytes the tests count back from the end.
QByteArray LengthWord() {
    return QByteArray::fromHex("9F01");
}

class SurpriseContainerTest : public ::testing::Test {
protected:
    // Resetting in both places means no test inherits another's draws, so the tag test always sees
    // the first draws of a run.
    void SetUp() override { ResetBuildRandom(); }
    void TearDown() override { ResetBuildRandom(); }

    QString Path(const char* name) const { return Dir.filePath(name); }

    // Appends archive to a fresh engine copy; returns the container's bytes.
    QByteArray Build(const QByteArray& archive, SurpriseRecord& record) {
        // The engine is written afresh on each call because AppendSurpriseData adds to
        // Surprise.exe in place; without this a second Build in one test would append to the
        // earlier container.
        WriteFile(Path("Surprise.exe"), kEngine);
        WriteFile(Path("data.zip"), archive);
        AppendSurpriseData(Path("Surprise.exe"), Path("data.zip"), record);
        return ReadFile(Path("Surprise.exe"));
    }

    QTemporaryDir Dir;
};

} // namespace

// The deltas are the shift, its inverse, 1, 0xFF and 0x80. Starts 1 and 7 leave the range
// unaligned, and the lengths around 8 and 16 give tails shorter than a group of eight, exactly one
// group, and just past it.
TEST_F(SurpriseContainerTest, ShiftWrapsEveryByteAloneAtAnyOffsetAndLength) {
    // Eight bytes go at a time: a carry must never reach the next byte, and
    // the bytes before and after a range stay as they were.
    QByteArray all(256 + 24, '\0');
    // Neighbours differ (i*7+1), so a byte that is moved or shifted twice shows up. Byte 0 holds
    // 1, which delta 0xFF turns into 0 with a carry that must stay out of byte 1.
    for (int i = 0; i < all.size(); ++i)
        all[i] = char(i * 7 + 1);
    for (const std::uint8_t delta : {kArchiveShift, std::uint8_t(-kArchiveShift), std::uint8_t(1),
                                     std::uint8_t(0xFF), std::uint8_t(0x80)}) {
        for (const int start : {0, 1, 7}) {
            for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 256}) {
                // Each combination starts from an untouched copy, so earlier shifts cannot leak
                // into the comparison.
                QByteArray bytes = all;
                AddToEveryByte(bytes.data() + start, length, delta);
                for (int i = 0; i < bytes.size(); ++i) {
                    // Only bytes inside the range may change, and they change by addition modulo
                    // 256 through the uint8 casts. Start 7 with length 256 ends at 263, below the
                    // 280 bytes, so there are always bytes after the range to check.
                    const bool inside = i >= start && i < start + length;
                    const auto wanted = std::uint8_t(std::uint8_t(all[i]) + (inside ? delta : 0));
                    ASSERT_EQ(std::uint8_t(bytes[i]), wanted)
                        << "delta " << int(delta) << ", start " << start << ", length " << length
                        << ", byte " << i;
                }
            }
        }
    }
}

// Worked size: 17 engine bytes + 5 archive bytes + 417 = 439.
TEST_F(SurpriseContainerTest, LayoutIsEngineShiftedArchiveRecordAndLength) {
    const QByteArray archive = QByteArray::fromHex("D6FF00012A");
    SurpriseRecord record;
    record.PacketPicture = "b1.bmp";
    const QDateTime before = QDateTime::currentDateTime();
    const QByteArray file = Build(archive, record);

    ASSERT_EQ(file.size(), kEngine.size() + archive.size() + 417);
    EXPECT_EQ(file.left(kEngine.size()), kEngine);
    // Each archive byte gains 0x2A modulo 256: D6 wraps to 00, FF to 29, 01 to 2B and 2A to 54.
    EXPECT_EQ(file.mid(kEngine.size(), 5), QByteArray::fromHex("00292A2B54"));
    EXPECT_EQ(file.right(2), LengthWord());
    // The record starts 417 bytes from the end with the first four signature bytes.
    EXPECT_EQ(file.mid(file.size() - 417, 4), QByteArray::fromHex("05A1AB9F"));

    // AppendSurpriseData fills the sizes into the caller's record, which is why the stored bytes
    // equal record.ToBytes().
    EXPECT_EQ(record.EngineSize, quint32(kEngine.size()));
    EXPECT_EQ(record.ArchiveSize, quint32(archive.size()));
    const QByteArray stored = file.mid(file.size() - 417, 415);
    EXPECT_EQ(stored, record.ToBytes());
    // Both sizes are little-endian: 0x11 = 17 for the engine and 5 for the archive.
    EXPECT_EQ(stored.mid(16, 4), QByteArray::fromHex("11000000"));
    EXPECT_EQ(stored.mid(20, 4), QByteArray::fromHex("05000000"));

    ASSERT_EQ(record.BuildTime.size(), 17);
    const QDateTime stamp = QDateTime::fromString(record.BuildTime, "yyyyMMddhhmmsszzz");
    ASSERT_TRUE(stamp.isValid()) << record.BuildTime.toStdString();
    // BuildTime is 17 digits down to milliseconds and must lie within five seconds of the moment
    // taken before Build.
    EXPECT_LE(qAbs(stamp.msecsTo(before)), 5000);
}

TEST_F(SurpriseContainerTest, TagPositionsFollowTheGeneratorFromTheStartOfTheRun) {
    // The draws 0, 0, 9 take the tag from positions 1, 1 and 9.
    for (int start : {1, 1, 9}) {
        SurpriseRecord record;
        // No reset happens between iterations, so each build sees the next draw of the run.
        Build("zip", record);
        // The tag is the eight characters of BuildTime starting at the draw; a 1-based start minus
        // one gives that draw.
        EXPECT_EQ(record.BuildTag, record.BuildTime.mid(start - 1, 8));
        EXPECT_EQ(record.BuildTag.size(), 8);
    }
}

// 3*65536+123 bytes are three full 64 KiB blocks and a short one.
TEST_F(SurpriseContainerTest, ArchiveLargerThanOneBlockIsShiftedWhole) {
    QByteArray archive(3 * 65536 + 123, '\0');
    // Adding i/65536 makes each block's pattern differ from the last, so a repeated or misplaced
    // block would not match.
    for (int i = 0; i < archive.size(); ++i)
        archive[i] = char(i * 7 + i / 65536);
    SurpriseRecord record;
    const QByteArray file = Build(archive, record);
    // The same container is checked both by path and as bytes, and the record must come back byte
    // for byte.
    const SurpriseContents contents = ReadSurpriseContainer(Path("Surprise.exe"));
    EXPECT_EQ(contents.Archive, archive);
    EXPECT_EQ(contents.Record.ToBytes(), record.ToBytes());
    EXPECT_EQ(ParseSurpriseContainer(file).Archive, archive);
}

// With nothing to shift the file is 17 + 417 = 434 bytes and still parses.
TEST_F(SurpriseContainerTest, EmptyArchiveStillGivesAReadableContainer) {
    SurpriseRecord record;
    const QByteArray file = Build({}, record);
    EXPECT_EQ(file.size(), kEngine.size() + 417);
    EXPECT_TRUE(ParseSurpriseContainer(file).Archive.isEmpty());
}

// A missing archive and a missing folder for the engine must both surface as ContainerError rather
// than another exception.
TEST_F(SurpriseContainerTest, AppendErrorsAreThrown) {
    WriteFile(Path("Surprise.exe"), kEngine);
    SurpriseRecord record;
    EXPECT_THROW(AppendSurpriseData(Path("Surprise.exe"), Path("missing.zip"), record),
                 ContainerError);
    WriteFile(Path("data.zip"), "zip");
    EXPECT_THROW(AppendSurpriseData(Path("no/such/Surprise.exe"), Path("data.zip"), record),
                 ContainerError);
}

// Each case damages one thing in a good container. The good file holds 17 engine bytes and 13
// archive bytes ("archive bytes").
TEST_F(SurpriseContainerTest, DamagedContainersAreRefused) {
    SurpriseRecord record;
    const QByteArray good = Build("archive bytes", record);
    // Offset of the record's first byte; the field offsets below are counted from here.
    const int recordAt = good.size() - 417;
    const auto with = [&good](int offset, const QByteArray& bytes) {
        QByteArray b = good;
        b.replace(offset, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* What;
        QByteArray File;
    };
    // The 416-byte case is one short of the smallest tail. In the wrap case 0xFFFFFFFF + 0x1F =
    // 0x10000001E, which equals the true 30 only when summed in 32 bits, so the sizes must be
    // checked without wrapping. Offset 42 is the packet picture's length byte, and 9 exceeds its
    // eight characters. The 4096 'x' bytes end in 78 78 as a length word.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"only the length word", LengthWord()},
        {"416 bytes", QByteArray(414, '\0') + LengthWord()},
        {"the record alone without its engine", good.right(417)},
        {"length word 416", with(good.size() - 2, QByteArray::fromHex("A001"))},
        {"length word 0", with(good.size() - 2, QByteArray::fromHex("0000"))},
        {"signature", with(recordAt + 3, QByteArray(1, '\0'))},
        {"engine size one more", with(recordAt + 16, QByteArray::fromHex("12000000"))},
        {"archive size one less", with(recordAt + 20, QByteArray::fromHex("0C000000"))},
        {"sizes that wrap around 32 bits",
         with(recordAt + 16, QByteArray::fromHex("FFFFFFFF") + QByteArray::fromHex("1F000000"))},
        {"a byte cut from the engine", good.mid(1)},
        {"a byte added at the end", good + '\0'},
        {"a string longer than its field", with(recordAt + 42, "\x09")},
        {"not a surprise at all", QByteArray(4096, 'x')},
    };
    QTemporaryDir dir;
    // Every case is refused both as bytes and from a file; the one path is overwritten on each
    // pass.
    for (const Case& c : cases) {
        EXPECT_THROW(ParseSurpriseContainer(c.File), ContainerError) << c.What;
        const QString path = WriteFile(dir.filePath("damaged.exe"), c.File);
        EXPECT_THROW(ReadSurpriseContainer(path), ContainerError) << c.What;
    }
    // The undamaged file still parses, so each refusal above comes from its damage.
    EXPECT_NO_THROW(ParseSurpriseContainer(good));
    EXPECT_THROW(ReadSurpriseContainer(dir.filePath("missing.exe")), ContainerError);
}

// The limit is inclusive: a 1000-byte archive is refused at 999 and read at 1000, by path as well
// as from bytes.
TEST_F(SurpriseContainerTest, ArchiveAboveTheReadLimitIsRefused) {
    SurpriseRecord record;
    const QByteArray file = Build(QByteArray(1000, 'a'), record);
    EXPECT_THROW(ParseSurpriseContainer(file, 999), ContainerError);
    EXPECT_THROW(ReadSurpriseContainer(Path("Surprise.exe"), 999), ContainerError);
    EXPECT_EQ(ReadSurpriseContainer(Path("Surprise.exe"), 1000).Archive.size(), 1000);
}
