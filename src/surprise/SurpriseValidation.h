#pragma once

#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"

#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

// The one check of a built surprise that every reader makes before it
// trusts or inflates anything: the engine, each zorvane-cli command that
// reads a surprise, and any other program that opens one.

// What a surprise can hold: two pictures and up to three sounds, each entry
// at most 64 MiB inflated (a 24-bit BMP of about 22 megapixels).
constexpr int kMaxSurpriseEntries = 5;
constexpr qint64 kMaxSurpriseEntrySize = qint64(64) << 20;
constexpr qint64 kMaxSurpriseInflatedSize = kMaxSurpriseEntries * kMaxSurpriseEntrySize;
// The archive as stored: deflate never grows data by more than a little,
// plus the archive's own bookkeeping.
constexpr qint64 kMaxSurpriseArchiveSize = kMaxSurpriseInflatedSize + (qint64(1) << 20);

class InvalidSurprise : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry as the archive's central directory declares it.
struct DeclaredEntry {
    QString Name;
    qint64 Size = 0;           // inflated
    qint64 CompressedSize = 0; // its stored data, the encryption header included
    bool Encrypted = false;
    // What a reader of the stored data needs, from the directory and the
    // local header.
    quint16 Flags = 0;
    quint16 Method = 0;
    quint16 ModTime = 0;
    quint32 Crc = 0;
    qint64 DataOffset = 0; // where its stored data begins in the archive
};

// Reads the entry list of a data archive from its central directory,
// without inflating anything, and checks its form: the archive starts with
// its first entry and ends with its directory (nothing before or after),
// at most kMaxSurpriseEntries entries, every name a plain file name without
// NUL or control characters and the same in the local header, no name
// twice, every entry encrypted and declared at most kMaxSurpriseEntrySize,
// its stored data inside the archive before the directory.
// Throws InvalidSurprise.
QList<DeclaredEntry> ListSurpriseArchive(const QByteArray& zip);

// The same over an archive that is not in memory: read returns the length
// bytes at offset of the archive (un-shifted), size is the archive's size.
// Only the directory and the local headers are read.
using ArchiveBytes = std::function<QByteArray(qint64 offset, qint64 length)>;
QList<DeclaredEntry> ListSurpriseArchive(const ArchiveBytes& read, qint64 size);

// Checks that the record and the declared entries make one surprise: the
// record names both pictures, and the archive holds exactly the entries
// the record names. Throws InvalidSurprise.
void CheckSurpriseEntries(const SurpriseRecord& record, const QList<DeclaredEntry>& entries);

// The whole check of a read container: the entry list and the record, then
// the archive read with its password, every entry inflating to exactly its
// declared size and never more. withData keeps the entries' bytes. Throws
// InvalidSurprise.
QList<ArchiveEntry> ReadValidSurpriseArchive(const SurpriseContents& contents, bool withData);

// Reads the file at path (at most kMaxSurpriseArchiveSize of archive) and
// checks it whole. Throws InvalidSurprise, also for a file that is not a
// surprise or cannot be read.
struct ValidSurprise {
    SurpriseRecord Record;
    QList<ArchiveEntry> Entries;
};
ValidSurprise ReadValidSurprise(const QString& path, bool withData);
