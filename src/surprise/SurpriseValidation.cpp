/*
 * Decides whether a built surprise can be trusted, throwing InvalidSurprise at the first problem.
 * ReadValidSurprise reads the container; ReadValidSurpriseArchive then lists the ZIP archive from
 * its central directory without inflating and checks that list against the names in the record.
 * Only then does it decrypt and inflate, with the largest declared size as a cap, and require the
 * result to match the directory entry by entry. Container and archive errors are rethrown as
 * InvalidSurprise, so callers handle one exception type.
 */
#include "surprise/SurpriseValidation.h"

#include <QSet>
#include <QtEndian>

namespace {

// ZIP signatures, fixed header sizes and general-purpose flag bits (bit 0 marks encryption, bit 11
// marks UTF-8 names), as the ZIP format defines them.
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr qsizetype kLocalHeaderSize = 30;
constexpr qsizetype kCentralHeaderSize = 46;
constexpr qsizetype kEndOfDirectorySize = 22;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kUtf8Flag = 0x0800;

[[noreturn]] void Invalid(const QString& why) {
    throw InvalidSurprise(why.toStdString());
}

// Unchecked little-endian reads; callers make sure the bytes exist first.
quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A name that, joined to a folder, stays directly inside it, read as the
// archive stores it: a NUL byte anywhere refuses it rather than cutting it.
QString PlainName(const QByteArray& raw, bool utf8) {
    // The raw bytes are checked before decoding: any byte below 0x20 (NUL included), a slash, a
    // backslash or DEL refuses the name. After decoding, the empty name, "." and ".." are refused.
    for (const char c : raw)
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == 0x7f)
            Invalid(QStringLiteral("The data archive holds an entry whose name is not a plain "
                                   "file name."));
    const QString name = utf8 ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        Invalid(QStringLiteral("The data archive holds an entry whose name is not a plain "
                               "file name."));
    return name;
}

} // namespace

QList<DeclaredEntry> ListSurpriseArchive(const ArchiveBytes& read, qint64 size) {
    // Exactly length bytes at offset, or the archive is cut short.
    const auto bytesAt = [&](qint64 offset, qint64 length) {
        QByteArray bytes;
        if (offset >= 0 && length >= 0 && offset + length <= size)
            bytes = read(offset, length);
        if (bytes.size() != length)
            Invalid(QStringLiteral("The data archive's directory is damaged."));
        return bytes;
    };
    // Our own writer never adds a comment, so the directory's end is the
    // archive's last 22 bytes.
    const qint64 endAt = size - kEndOfDirectorySize;
    if (endAt < 0)
        Invalid(QStringLiteral("The data archive does not end with its directory."));
    const QByteArray end = bytesAt(endAt, kEndOfDirectorySize);
    if (U32(end, 0) != kEndOfDirectory)
        Invalid(QStringLiteral("The data archive does not end with its directory."));
    // End-of-directory fields: total entries at 10, directory size at 12, directory offset at 16.
    const quint16 count = U16(end, 10);
    const qint64 directorySize = U32(end, 12);
    const qint64 directoryAt = U32(end, 16);
    // Disk numbers must be 0, the entries on this disk must equal the total, and the comment
    // length must be 0, which makes the last-22-bytes assumption exact.
    if (U16(end, 4) != 0 || U16(end, 6) != 0 || U16(end, 8) != count || U16(end, 20) != 0)
        Invalid(QStringLiteral("The data archive's directory is damaged."));
    if (count > kMaxSurpriseEntries)
        Invalid(QStringLiteral("The data archive holds %1 entries; a surprise has at most %2.")
                    .arg(count)
                    .arg(kMaxSurpriseEntries));
    // The directory must end exactly where the end record starts and must leave room for at least
    // one local header before it. The archive must also open with a local header, so nothing lies
    // before the first entry or after the directory.
    if (directoryAt + directorySize != endAt || directoryAt < kLocalHeaderSize ||
        U32(bytesAt(0, 4), 0) != kLocalHeader)
        Invalid(QStringLiteral("The data archive does not start where the record says."));
    // Five entries with the longest names, extras and comments fit in this.
    if (directorySize > kMaxSurpriseEntries * (kCentralHeaderSize + 3 * 0xffff))
        Invalid(QStringLiteral("The data archive's directory is damaged."));
    const QByteArray directory = bytesAt(directoryAt, directorySize);

    QList<DeclaredEntry> entries;
    QSet<QString> seen;
    qint64 declaredTotal = 0;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + kCentralHeaderSize > directory.size() || U32(directory, at) != kCentralHeader)
            Invalid(QStringLiteral("The data archive's directory is damaged."));
        const quint16 flags = U16(directory, at + 8);
        const qint64 compressed = U32(directory, at + 20);
        const qint64 inflated = U32(directory, at + 24);
        const qsizetype nameLength = U16(directory, at + 28);
        // Each header is 46 fixed bytes plus its name, extra and comment lengths: a 6-byte name
        // with no extra or comment puts the next header 52 bytes on.
        const qsizetype next = at + kCentralHeaderSize + nameLength + U16(directory, at + 30) +
                               U16(directory, at + 32);
        const qint64 localAt = U32(directory, at + 42);
        if (next > directory.size())
            Invalid(QStringLiteral("The data archive's directory is damaged."));
        // Kept undecoded so the local header's name can be compared byte for byte.
        const QByteArray rawName = directory.mid(at + kCentralHeaderSize, nameLength);

        DeclaredEntry entry;
        entry.Name = PlainName(rawName, (flags & kUtf8Flag) != 0);
        entry.Size = inflated;
        entry.CompressedSize = compressed;
        entry.Encrypted = (flags & kEncryptedFlag) != 0;
        entry.Flags = flags;
        entry.Method = U16(directory, at + 10);
        entry.ModTime = U16(directory, at + 12);
        entry.Crc = U32(directory, at + 16);
        if (seen.contains(entry.Name))
            Invalid(QStringLiteral("The archive holds \"%1\" twice.").arg(entry.Name));
        seen.insert(entry.Name);
        // Only the builder's own archive is trusted, and it encrypts everything.
        if (!entry.Encrypted)
            Invalid(QStringLiteral("The entry \"%1\" is not encrypted.").arg(entry.Name));
        // A compressed size at or past directoryAt cannot fit before the directory; the exact
        // placement is checked once DataOffset is known.
        if (inflated > kMaxSurpriseEntrySize || compressed >= directoryAt)
            Invalid(
                QStringLiteral("The data archive's entry \"%1\" is too large.").arg(entry.Name));
        declaredTotal += inflated;

        // The local header must name the same file, inside the archive.
        const QString damaged =
            QStringLiteral("The data archive's entry \"%1\" is damaged.").arg(entry.Name);
        if (localAt + kLocalHeaderSize > directoryAt)
            Invalid(damaged);
        const QByteArray local = bytesAt(localAt, kLocalHeaderSize);
        // Local header fields: name length at 26, extra length at 28. The local extra may differ
        // from the directory's, so the data offset uses the local one.
        const qsizetype localNameLength = U16(local, 26);
        if (U32(local, 0) != kLocalHeader ||
            localAt + kLocalHeaderSize + localNameLength > directoryAt ||
            bytesAt(localAt + kLocalHeaderSize, localNameLength) != rawName)
            Invalid(damaged);
        // For an entry at 0 with a 6-byte name and no extra, DataOffset = 0 + 30 + 6 + 0 = 36.
        entry.DataOffset = localAt + kLocalHeaderSize + localNameLength + U16(local, 28);
        if (entry.DataOffset + compressed > directoryAt)
            Invalid(damaged);
        entries.append(entry);
        at = next;
    }
    // Bytes left over after count headers mean the declared count and size disagree.
    if (at != directory.size())
        Invalid(QStringLiteral("The data archive's directory is damaged."));
    if (declaredTotal > kMaxSurpriseInflatedSize)
        Invalid(QStringLiteral("The data archive is larger than a surprise can be."));
    return entries;
}

QList<DeclaredEntry> ListSurpriseArchive(const QByteArray& zip) {
    return ListSurpriseArchive(
        [&zip](qint64 offset, qint64 length) { return zip.mid(offset, length); }, zip.size());
}

// Names in the record are counted once each, so two slots naming the same entry need it only once.
// Every entry must be named, and every named file must be held.
void CheckSurpriseEntries(const SurpriseRecord& record, const QList<DeclaredEntry>& entries) {
    if (record.PacketPicture.isEmpty() || record.SurprisePicture.isEmpty())
        Invalid(QStringLiteral("The record names no picture."));
    QStringList named;
    for (const QString& name :
         {record.PacketPicture, record.SurprisePicture, record.PacketSoundFile,
          record.OpenEffectSoundFile, record.SurpriseSoundFile})
        if (!name.isEmpty() && !named.contains(name))
            named.append(name);
    QSet<QString> held;
    for (const DeclaredEntry& entry : entries) {
        if (!named.contains(entry.Name))
            Invalid(
                QStringLiteral("The archive holds an unexpected entry \"%1\".").arg(entry.Name));
        held.insert(entry.Name);
    }
    for (const QString& name : named)
        if (!held.contains(name))
            Invalid(QStringLiteral("The archive lacks the entry \"%1\".").arg(name));
}

QList<ArchiveEntry> ReadValidSurpriseArchive(const SurpriseContents& contents, bool withData) {
    const QList<DeclaredEntry> declared = ListSurpriseArchive(contents.Archive);
    CheckSurpriseEntries(contents.Record, declared);
    qint64 largest = 0;
    for (const DeclaredEntry& entry : declared)
        largest = std::max(largest, entry.Size);
    QList<ArchiveEntry> entries;
    try {
        // No entry may inflate beyond the largest declared size, so the
        // whole read stays within what the directory promised.
        entries = ReadArchive(contents.Archive, kDataArchivePassword, withData, largest);
    } catch (const ArchiveError& e) {
        Invalid(QString::fromStdString(e.what()));
    }
    // Entries are compared by position, so a valid archive passes only if ReadArchive returns them
    // in directory order, with the declared names, sizes and encryption.
    if (entries.size() != declared.size())
        Invalid(QStringLiteral("The data archive's entries differ from its directory."));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].Name != declared[i].Name || entries[i].Size != declared[i].Size ||
            !entries[i].Encrypted)
            Invalid(QStringLiteral("The data archive's entry \"%1\" differs from its directory.")
                        .arg(declared[i].Name));
    }
    return entries;
}

// The record is returned only after the archive check passes; any failure leaves by exception.
ValidSurprise ReadValidSurprise(const QString& path, bool withData) {
    ValidSurprise surprise;
    SurpriseContents contents;
    try {
        contents = ReadSurpriseContainer(path, kMaxSurpriseArchiveSize);
    } catch (const ContainerError& e) {
        Invalid(QString::fromStdString(e.what()));
    }
    surprise.Entries = ReadValidSurpriseArchive(contents, withData);
    surprise.Record = contents.Record;
    return surprise;
}
