/*
 * Builds and reads surprise files, which are an engine executable followed by the data archive and
 * then a tail. In the archive, every byte is shifted by kArchiveShift. The tail is the serialized
 * record plus its length as two little-endian bytes. AppendSurpriseData writes the archive and the
 * tail onto the end of an existing engine file. Its readers locate the record from the tail
 * through CheckTail before any offset is used, then unshift the archive in memory. The file also
 * identifies an engine as ELF or PE from its first bytes. It keeps one global state for the
 * build's pseudo-random draws, which ResetBuildRandom sets back to zero so the same sequence
 * repeats.
 */
#include "surprise/SurpriseContainer.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

std::uint32_t gBuildRandomState = 0;

// Copy block of 64 KiB, so an archive of any size is appended without being held in memory whole.
constexpr qint64 kAppendBlockSize = 65536;

[[noreturn]] void Fail(const QString& message) {
    throw ContainerError(message.toStdString());
}

[[noreturn]] void FailFile(const QFile& file, const QString& action) {
    Fail(QStringLiteral("Cannot %1 %2: %3").arg(action, file.fileName(), file.errorString()));
}

// Checks the tail (the last 417 bytes) against the file's size and returns
// its record; nothing of the file is trusted before this has passed.
SurpriseRecord CheckTail(const QByteArray& tail, qint64 fileSize, qint64 maxArchiveSize) {
    if (fileSize < kSurpriseTailSize || tail.size() != kSurpriseTailSize)
        Fail(QStringLiteral("The file is too short to be a surprise."));
    // The two bytes after the record hold its length, little-endian; they must equal the record
    // size, which turns away files that merely happen to be long enough.
    const int length = static_cast<std::uint8_t>(tail[kSurpriseRecordSize]) |
                       (static_cast<std::uint8_t>(tail[kSurpriseRecordSize + 1]) << 8);
    if (length != kSurpriseRecordSize)
        Fail(QStringLiteral("The file is not a surprise: it does not end in a surprise record."));
    const auto record = SurpriseRecord::FromBytes(tail.left(kSurpriseRecordSize));
    if (!record)
        Fail(QStringLiteral("The file is not a surprise: its record is damaged."));
    // The engine size is also the archive's offset, so the three parts must add up exactly: engine
    // 1000 and archive 500 require a file of 1500 bytes plus the tail.
    if (qint64(record->EngineSize) + qint64(record->ArchiveSize) + kSurpriseTailSize != fileSize)
        Fail(QStringLiteral("The surprise is damaged: its sizes do not match the file."));
    // Limits the size of the archive before it is read into memory.
    if (qint64(record->ArchiveSize) > maxArchiveSize)
        Fail(QStringLiteral("The surprise's data archive is too large to read."));
    return *record;
}

void Unshift(QByteArray& archive) {
    // Adding the negated shift, wrapped to a byte, undoes the shift AppendSurpriseData applied.
    AddToEveryByte(archive.data(), archive.size(), std::uint8_t(-kArchiveShift));
}

} // namespace

void AddToEveryByte(char* data, qint64 size, std::uint8_t delta) {
    // Each byte's low seven bits are added apart, so that no carry crosses
    // into the next byte; the top bit is then set by exclusive or.
    constexpr std::uint64_t kTop = 0x8080808080808080u;
    // The delta repeated in all eight byte lanes.
    const std::uint64_t add = 0x0101010101010101u * delta;
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, data + i, 8);
        // The sum of two low-seven-bit values is at most 0xFE, so the only carry lands in that
        // byte's own top bit. For example, x 0xFF and delta 1: the low bits give 0x80, the XOR of
        // the top bits gives 0x80, and the result 0x00 equals 0xFF + 1 wrapped.
        x = ((x & ~kTop) + (add & ~kTop)) ^ ((x ^ add) & kTop);
        std::memcpy(data + i, &x, 8);
    }
    // Bytes left over after the last full group of eight are shifted one by one.
    for (; i < size; ++i)
        data[i] = static_cast<char>(static_cast<std::uint8_t>(data[i]) + delta);
}

EngineKind EngineKindOf(const QByteArray& head) {
    // The literal is split because a hex escape swallows every following hex digit, and E and F
    // are hex digits.
    if (head.startsWith(QByteArray("\x7f"
                                   "ELF",
                                   4)))
        return EngineKind::Linux;
    // The PE file format keeps, at 0x3C, a 32-bit little-endian offset to the "PE\0\0" signature.
    constexpr int kPeOffsetAt = 0x3C;
    if (head.startsWith("MZ") && head.size() >= kPeOffsetAt + 4) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(head.constData()) + kPeOffsetAt;
        const qint64 pe =
            qint64(p[0]) | (qint64(p[1]) << 8) | (qint64(p[2]) << 16) | (qint64(p[3]) << 24);
        // A signature lying beyond the bytes read gives Unknown rather than an out-of-range read.
        if (pe + 4 <= head.size() && head.mid(pe, 4) == QByteArray("PE\0\0", 4))
            return EngineKind::Windows;
    }
    return EngineKind::Unknown;
}

EngineKind EngineKindOfFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened is reported as Unknown, not as an error.
    if (!file.open(QIODevice::ReadOnly))
        return EngineKind::Unknown;
    // The PE header lies within the first few hundred bytes of any linker's output.
    return EngineKindOf(file.read(4096));
}

QString EngineKindName(EngineKind kind) {
    switch (kind) {
    case EngineKind::Linux:
        return QStringLiteral("linux");
    case EngineKind::Windows:
        return QStringLiteral("windows");
    case EngineKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

int NextBuildRandom(int range) {
    gBuildRandomState = gBuildRandomState * 134775813u + 1u;
    // The high 32 bits of state times range, so the result falls in [0, range) for a positive
    // range. After a reset the state becomes 1, and 1*11 >> 32 gives 0.
    return static_cast<int>((std::uint64_t(gBuildRandomState) * std::uint64_t(range)) >> 32);
}

void ResetBuildRandom() {
    gBuildRandomState = 0;
}

void AppendSurpriseData(const QString& containerPath, const QString& archivePath,
                        SurpriseRecord& record) {
    QFile container(containerPath);
    if (!container.open(QIODevice::ReadWrite))
        FailFile(container, QStringLiteral("open"));
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly))
        FailFile(archive, QStringLiteral("open"));
    // The archive goes at the container's current end, whose size becomes the record's engine
    // size.
    const qint64 engineSize = container.size();
    const qint64 archiveSize = archive.size();
    if (engineSize + archiveSize + kSurpriseTailSize > qint64(UINT32_MAX))
        Fail(QStringLiteral("The surprise would be larger than 4 GB."));
    record.EngineSize = std::uint32_t(engineSize);
    record.ArchiveSize = std::uint32_t(archiveSize);
    // Yields 17 characters. tagStart runs from 1 to 10, so the 8-character slice starts at index 0
    // to 9 and, at index 9, ends exactly at the last character.
    record.BuildTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // Position 1 is twice as likely as the others: draws 0 and 1 both give it.
    const int tagStart = std::max(NextBuildRandom(11), 1);
    record.BuildTag = record.BuildTime.mid(tagStart - 1, 8);

    if (!container.seek(engineSize))
        FailFile(container, QStringLiteral("write to"));
    std::vector<char> block(kAppendBlockSize);
    qint64 copied = 0;
    for (;;) {
        const qint64 n = archive.read(block.data(), kAppendBlockSize);
        if (n < 0)
            FailFile(archive, QStringLiteral("read"));
        if (n == 0)
            break;
        // Each block is shifted before it is written; Unshift reverses this on reading.
        AddToEveryByte(block.data(), n, kArchiveShift);
        if (container.write(block.data(), n) != n)
            FailFile(container, QStringLiteral("write to"));
        copied += n;
    }
    // A record whose size disagrees with what was appended would make the file unreadable.
    if (copied != archiveSize)
        Fail(QStringLiteral("The archive %1 changed while it was appended.").arg(archivePath));
    // Same layout CheckTail expects: the record, then its length low byte first.
    QByteArray tail = record.ToBytes();
    tail.append(char(kSurpriseRecordSize & 0xFF));
    tail.append(char(kSurpriseRecordSize >> 8));
    if (container.write(tail) != tail.size() || !container.flush())
        FailFile(container, QStringLiteral("write to"));
}

namespace {

// Opens a container and reads its record, checked before any offset is trusted.
SurpriseRecord ReadRecordOf(QFile& file, qint64 maxArchiveSize) {
    // Leaves the file open and positioned after the tail; callers seek again before reading more.
    if (!file.open(QIODevice::ReadOnly))
        FailFile(file, QStringLiteral("open"));
    const qint64 size = file.size();
    // Checked before seeking so the seek position cannot be negative.
    if (size < kSurpriseTailSize)
        Fail(QStringLiteral("The file is too short to be a surprise."));
    if (!file.seek(size - kSurpriseTailSize))
        FailFile(file, QStringLiteral("read"));
    return CheckTail(file.read(kSurpriseTailSize), size, maxArchiveSize);
}

} // namespace

SurpriseContents ReadSurpriseContainer(const QString& path, qint64 maxArchiveSize) {
    QFile file(path);
    SurpriseContents contents;
    contents.Record = ReadRecordOf(file, maxArchiveSize);
    if (!file.seek(contents.Record.EngineSize))
        FailFile(file, QStringLiteral("read"));
    // A short read means the file changed or failed after the check, and it is reported as a read
    // error.
    contents.Archive = file.read(contents.Record.ArchiveSize);
    if (contents.Archive.size() != qint64(contents.Record.ArchiveSize))
        FailFile(file, QStringLiteral("read"));
    Unshift(contents.Archive);
    return contents;
}

SurpriseRecord ReadSurpriseRecord(const QString& path, qint64 maxArchiveSize) {
    QFile file(path);
    return ReadRecordOf(file, maxArchiveSize);
}

SurpriseContents ParseSurpriseContainer(const QByteArray& file, qint64 maxArchiveSize) {
    const qint64 size = file.size();
    SurpriseContents contents;
    // QByteArray::right returns the whole array when it is shorter than the tail, and CheckTail
    // rejects that through its size checks.
    contents.Record = CheckTail(file.right(kSurpriseTailSize), size, maxArchiveSize);
    // Within range because CheckTail has proven that the engine, archive and tail sizes sum to the
    // array's size.
    contents.Archive = file.mid(contents.Record.EngineSize, contents.Record.ArchiveSize);
    Unshift(contents.Archive);
    return contents;
}
