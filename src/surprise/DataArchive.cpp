#include "surprise/DataArchive.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <memory>
#include <thread>
#include <vector>

const QString kDataArchivePassword = QStringLiteral("Kq4!)=");

namespace {

constexpr size_t kBlockSize = 65536;
// A surprise holds five entries; a list this long is damage or an attack.
constexpr int kMaxEntries = 1024;
// What one read may hold in memory, in entry-size caps.
constexpr qint64 kMaxReadEntrySizes = 8;

struct ReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using ReadArchivePtr = std::unique_ptr<archive, ReadDeleter>;
using WriteArchivePtr = std::unique_ptr<archive, WriteDeleter>;
using EntryPtr = std::unique_ptr<archive_entry, EntryDeleter>;

QString ErrorText(archive* a) {
    const char* text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

QString EntryName(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char* raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return {};
}

// A name that, joined to a folder, stays directly inside it.
bool IsBareName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    return true;
}

ReadArchivePtr NewReader(const QString& password) {
    ReadArchivePtr reader(archive_read_new());
    if (!reader)
        throw ArchiveError("Out of memory.");
    archive_read_support_format_zip(reader.get());
    if (!password.isEmpty())
        archive_read_add_passphrase(reader.get(), password.toUtf8().constData());
    return reader;
}

// The writer with the program's settings: zip, deflate level 9, and
// ZipCrypto when a password is given.
WriteArchivePtr NewWriter(const QString& password) {
    WriteArchivePtr writer(archive_write_new());
    if (!writer || archive_write_set_format_zip(writer.get()) != ARCHIVE_OK ||
        archive_write_set_format_option(writer.get(), "zip", "compression", "deflate") !=
            ARCHIVE_OK ||
        archive_write_set_format_option(writer.get(), "zip", "compression-level", "9") !=
            ARCHIVE_OK)
        return nullptr;
    if (!password.isEmpty() &&
        (archive_write_set_format_option(writer.get(), "zip", "encryption", "zipcrypt") !=
             ARCHIVE_OK ||
         archive_write_set_passphrase(writer.get(), password.toUtf8().constData()) != ARCHIVE_OK))
        return nullptr;
    // Unblocked: a ZIP file must end with its directory, not with padding.
    if (archive_write_set_bytes_per_block(writer.get(), 0) != ARCHIVE_OK)
        return nullptr;
    return writer;
}

// Copies the entries of the existing archive whose names are not in
// replaced; false when it cannot be read whole.
bool CopyKeptEntries(const QString& archivePath, const QString& password,
                     const QSet<QString>& replaced, archive* writer) {
    ReadArchivePtr reader = NewReader(password);
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(),
                                   kBlockSize) != ARCHIVE_OK)
        return false;
    std::vector<char> block(kBlockSize);
    archive_entry* entry = nullptr;
    int status;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        if (replaced.contains(EntryName(entry)))
            continue;
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            return false;
        la_ssize_t n;
        while ((n = archive_read_data(reader.get(), block.data(), block.size())) > 0)
            if (archive_write_data(writer, block.data(), size_t(n)) != n)
                return false;
        if (n < 0 || archive_write_finish_entry(writer) != ARCHIVE_OK)
            return false;
    }
    return status == ARCHIVE_EOF;
}

enum class AddResult { Added, Unreadable, WriteFailed };

AddResult AddFile(const QString& path, const QString& name, archive* writer) {
    QFile file(path);
    struct stat info {};
    if (!file.open(QIODevice::ReadOnly) || fstat(file.handle(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return AddResult::Unreadable;
    EntryPtr entry(archive_entry_new());
    archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), info.st_mode & 0777);
    archive_entry_set_size(entry.get(), info.st_size);
    archive_entry_set_mtime(entry.get(), info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK)
        return AddResult::WriteFailed;
    std::vector<char> block(kBlockSize);
    qint64 total = 0;
    for (;;) {
        const qint64 n = file.read(block.data(), qint64(block.size()));
        if (n < 0)
            return AddResult::WriteFailed; // the entry is half written
        if (n == 0)
            break;
        if (archive_write_data(writer, block.data(), size_t(n)) != n)
            return AddResult::WriteFailed;
        total += n;
    }
    if (total != info.st_size || archive_write_finish_entry(writer) != ARCHIVE_OK)
        return AddResult::WriteFailed;
    return AddResult::Added;
}

// A private temporary file beside the archive, its name removed as soon as
// it is made, so that nothing of it is left behind whatever happens.
struct ArchivePart {
    int Fd = -1;

    ArchivePart() = default;
    ArchivePart(const ArchivePart&) = delete;
    ArchivePart& operator=(const ArchivePart&) = delete;
    ~ArchivePart() {
        if (Fd >= 0)
            ::close(Fd);
    }

    bool Open(const QString& folder) {
        QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.zorvane-part-XXXXXX"));
        Fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (Fd < 0)
            return false;
        ::unlink(pattern.constData());
        return true;
    }

    bool ReadAt(qint64 offset, char* data, qint64 length) const {
        while (length > 0) {
            const ssize_t n =
                ::pread(Fd, data, size_t(std::min<qint64>(length, SSIZE_MAX)), off_t(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            offset += n;
            length -= n;
        }
        return true;
    }
};

// Runs work(0) ... work(count - 1), as many at once as there are cores.
template <typename Work> void RunInParallel(size_t count, const Work& work) {
    const size_t threads =
        std::max<size_t>(1, std::min<size_t>(count, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    auto take = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(take);
    take();
    for (std::thread& helper : helpers)
        helper.join();
}

quint16 Le16(const char* p) {
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}
quint32 Le32(const char* p) {
    return quint32(Le16(p)) | quint32(Le16(p + 2)) << 16;
}
void PutLe16(char* p, quint16 v) {
    p[0] = char(v);
    p[1] = char(v >> 8);
}
void PutLe32(char* p, quint32 v) {
    PutLe16(p, quint16(v));
    PutLe16(p + 2, quint16(v >> 16));
}

constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kDirectoryRecordSize = 46;
constexpr qint64 kNoZip64Limit = 0xFFFFFFFF;

// Appends the first size bytes of part to output: in the kernel where it
// can, through block where it cannot.
bool CopyEntries(const ArchivePart& part, qint64 size, QSaveFile& output,
                 std::vector<char>& block) {
    if (!output.flush())
        return false;
    const int to = output.handle();
    qint64 copied = 0;
    while (copied < size) {
        loff_t from = copied;
        const ssize_t n = ::copy_file_range(part.Fd, &from, to, nullptr, size_t(size - copied), 0);
        if (n <= 0)
            break;
        copied += n;
    }
    // The device's position follows what was written behind its back.
    if (!output.seek(output.size()))
        return false;
    while (copied < size) {
        const qint64 n = std::min<qint64>(qint64(block.size()), size - copied);
        if (!part.ReadAt(copied, block.data(), n) || output.write(block.data(), n) != n)
            return false;
        copied += n;
    }
    return true;
}

// Writes the parts' entries in order, then their directory records with the
// local headers' offsets moved to where the entries now lie, then the end
// record. False when a part is not the plain archive libarchive writes below
// 4 GB (no comment, no ZIP64 records), or on a read or write error.
bool JoinParts(const std::vector<ArchivePart>& parts, QSaveFile& output) {
    QByteArray directory;
    qint64 entries = 0;
    qint64 offset = 0;
    std::vector<char> block(kBlockSize);
    for (const ArchivePart& part : parts) {
        struct stat info {};
        if (::fstat(part.Fd, &info) != 0 || info.st_size < kEndRecordSize)
            return false;
        char end[kEndRecordSize];
        if (!part.ReadAt(info.st_size - kEndRecordSize, end, kEndRecordSize) ||
            Le32(end) != 0x06054b50 || Le16(end + 20) != 0)
            return false;
        const qint64 count = Le16(end + 10);
        const qint64 directorySize = Le32(end + 12);
        const qint64 directoryOffset = Le32(end + 16);
        if (directoryOffset + directorySize + kEndRecordSize != info.st_size)
            return false;

        QByteArray records(directorySize, Qt::Uninitialized);
        if (!part.ReadAt(directoryOffset, records.data(), directorySize))
            return false;
        qint64 at = 0;
        for (qint64 i = 0; i < count; ++i) {
            char* record = records.data() + at;
            if (at + kDirectoryRecordSize > directorySize || Le32(record) != 0x02014b50)
                return false;
            const qint64 localHeader = Le32(record + 42);
            if (localHeader >= directoryOffset || offset + localHeader >= kNoZip64Limit)
                return false;
            PutLe32(record + 42, quint32(offset + localHeader));
            at += kDirectoryRecordSize + Le16(record + 28) + Le16(record + 30) + Le16(record + 32);
        }
        if (at != directorySize)
            return false;
        directory += records;
        entries += count;

        if (!CopyEntries(part, directoryOffset, output, block))
            return false;
        offset += directoryOffset;
    }
    if (entries > 0xFFFF || offset + directory.size() >= kNoZip64Limit)
        return false;

    QByteArray end(kEndRecordSize, '\0');
    PutLe32(end.data(), 0x06054b50);
    PutLe16(end.data() + 8, quint16(entries));
    PutLe16(end.data() + 10, quint16(entries));
    PutLe32(end.data() + 12, quint32(directory.size()));
    PutLe32(end.data() + 16, quint32(offset));
    return output.write(directory) == directory.size() && output.write(end) == end.size();
}

} // namespace

bool CanWriteEncryptedZip() {
    return NewWriter(kDataArchivePassword) != nullptr;
}

bool MakeArchive(const QStringList& files, const QString& archivePath, const QString& password) {
    // Later files of a name already listed would give the archive two entries of one name.
    QStringList names;
    QStringList paths;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        if (!names.contains(name)) {
            names.append(name);
            paths.append(path);
        }
    }
    const bool update = QFileInfo(archivePath).isFile();

    // Declared first so that it outlives the parts' writers.
    QSaveFile output(archivePath);
    if (!NewWriter(password) || !output.open(QIODevice::WriteOnly))
        return false;

    // Each entry is deflated by a writer of its own on its own thread into a
    // part; the entries kept from the old archive make one part before them.
    // Joining the parts only moves the directory's offsets: every byte of
    // every entry is libarchive's.
    const QString folder = QFileInfo(archivePath).absolutePath();
    const qsizetype first = update ? 1 : 0;
    std::vector<ArchivePart> parts(size_t(first + paths.size()));
    for (ArchivePart& part : parts)
        if (!part.Open(folder))
            return false;
    const QSet<QString> replaced(names.cbegin(), names.cend());
    std::vector<AddResult> results(parts.size(), AddResult::WriteFailed);
    RunInParallel(parts.size(), [&](size_t i) {
        WriteArchivePtr writer = NewWriter(password);
        if (!writer || archive_write_open_fd(writer.get(), parts[i].Fd) != ARCHIVE_OK)
            return;
        AddResult result;
        if (qsizetype(i) < first)
            result = CopyKeptEntries(archivePath, password, replaced, writer.get())
                         ? AddResult::Added
                         : AddResult::WriteFailed;
        else
            result =
                AddFile(paths[qsizetype(i) - first], names[qsizetype(i) - first], writer.get());
        if (archive_write_close(writer.get()) != ARCHIVE_OK)
            result = AddResult::WriteFailed;
        results[i] = result;
    });

    bool allAdded = true;
    for (const AddResult result : results) {
        if (result == AddResult::WriteFailed)
            return false; // for the old archive too: it stays as it was
        allAdded = allAdded && result == AddResult::Added;
    }
    return JoinParts(parts, output) && output.commit() && allAdded;
}

QList<ArchiveEntry> ReadArchive(const QByteArray& zip, const QString& password, bool withData,
                                qint64 maxEntrySize) {
    ReadArchivePtr reader = NewReader(password);
    if (archive_read_open_memory(reader.get(), zip.constData(), size_t(zip.size())) != ARCHIVE_OK)
        throw ArchiveError(QStringLiteral("The data archive cannot be read: %1")
                               .arg(ErrorText(reader.get()))
                               .toStdString());
    QList<ArchiveEntry> entries;
    std::vector<char> block(kBlockSize);
    qint64 keptTotal = 0;
    archive_entry* header = nullptr;
    int status;
    while ((status = archive_read_next_header(reader.get(), &header)) == ARCHIVE_OK) {
        ArchiveEntry entry;
        entry.Name = EntryName(header);
        if (!IsBareName(entry.Name) || archive_entry_filetype(header) != AE_IFREG)
            throw ArchiveError(QStringLiteral("The data archive holds an entry that is not a "
                                              "plain file name: \"%1\".")
                                   .arg(entry.Name)
                                   .toStdString());
        if (entries.size() >= kMaxEntries)
            throw ArchiveError("The data archive holds too many entries.");
        const QString tooLarge =
            QStringLiteral("The data archive's entry \"%1\" is too large.").arg(entry.Name);
        if (archive_entry_size_is_set(header) && archive_entry_size(header) > maxEntrySize)
            throw ArchiveError(tooLarge.toStdString());
        entry.Encrypted = archive_entry_is_encrypted(header) != 0;
        // The data is always read, so that damage and a wrong password show
        // in a listing too; it is kept only when asked for.
        qint64 size = 0;
        la_ssize_t n;
        while ((n = archive_read_data(reader.get(), block.data(), block.size())) > 0) {
            size += n;
            if (size > maxEntrySize)
                throw ArchiveError(tooLarge.toStdString());
            if (withData) {
                keptTotal += n;
                if (keptTotal > kMaxReadEntrySizes * maxEntrySize)
                    throw ArchiveError("The data archive is too large to read.");
                entry.Data.append(block.data(), qsizetype(n));
            }
        }
        if (n < 0)
            throw ArchiveError(QStringLiteral("The data archive's entry \"%1\" cannot be read: %2")
                                   .arg(entry.Name, ErrorText(reader.get()))
                                   .toStdString());
        entry.Size = size;
        entries.append(entry);
    }
    if (status != ARCHIVE_EOF)
        throw ArchiveError(QStringLiteral("The data archive is damaged: %1")
                               .arg(ErrorText(reader.get()))
                               .toStdString());
    return entries;
}
