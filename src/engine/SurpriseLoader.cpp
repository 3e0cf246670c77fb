#include "engine/SurpriseLoader.h"

#include "core/gUtils.h"
#include "build/BuildProcedure.h"
#include "build/DataArchive.h"
#include "platform/PictureReader.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMaxPasswordLength = 50;

[[noreturn]] void Damaged(const QString& why) {
    throw DamagedSurprise(why.toStdString());
}

quint32 U32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Qt's reader takes a BMP whose pixel rows stop early and leaves the rest of
// the picture undefined; an uncompressed BMP must hold every row it declares.
bool HoldsAllRows(const QByteArray& bmp) {
    constexpr qsizetype kFileHeader = 14;
    if (bmp.size() < kFileHeader + 12 || !bmp.startsWith("BM"))
        return false;
    const qint64 pixelsAt = U32At(bmp, 10);
    const quint32 infoSize = U32At(bmp, kFileHeader);
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    if (infoSize == 12) {
        width = U16At(bmp, kFileHeader + 4);
        height = U16At(bmp, kFileHeader + 6);
        bitCount = U16At(bmp, kFileHeader + 10);
    } else {
        if (infoSize < 40 || bmp.size() < kFileHeader + 40)
            return false;
        width = qint32(U32At(bmp, kFileHeader + 4));
        height = qint32(U32At(bmp, kFileHeader + 8));
        bitCount = U16At(bmp, kFileHeader + 14);
        compression = U32At(bmp, kFileHeader + 16);
    }
    if (width <= 0 || height == 0)
        return false;
    // Run-length pictures have no fixed size; their reader checks them.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (!uncompressed)
        return true;
    const qint64 rowBytes = (qint64(bitCount) * width + 31) / 32 * 4;
    return pixelsAt >= kFileHeader + infoSize &&
           pixelsAt + rowBytes * std::abs(height) <= bmp.size();
}

QImage DecodePicture(const QString& name, const QByteArray& bytes) {
    if (!HoldsAllRows(bytes))
        Damaged(QStringLiteral("The picture \"%1\" is not a complete BMP.").arg(name));
    try {
        // Always read as BMP: that is what the builder writes, whatever the name.
        return LoadPictureData(bytes, QStringLiteral("bmp")).Image;
    } catch (const PictureError& e) {
        Damaged(QStringLiteral("The picture \"%1\" is not a valid BMP: %2")
                    .arg(name, QString::fromStdString(e.what())));
    }
}

bool IsBareName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

QString DamagedSurpriseMessage() {
    return QStringLiteral("This surprise is damaged and cannot be opened.");
}

ExtractedSurprise ExtractSurprise(const SurpriseContents& contents) {
    const SurpriseRecord& record = contents.Record;
    QList<ArchiveEntry> entries;
    try {
        entries = ReadValidSurpriseArchive(contents, true);
    } catch (const InvalidSurprise& e) {
        Damaged(QString::fromStdString(e.what()));
    }
    QHash<QString, QByteArray> data;
    for (ArchiveEntry& entry : entries)
        data.insert(entry.Name, std::move(entry.Data));
    const QString soundSlots[] = {record.PacketSoundFile, record.OpenEffectSoundFile,
                                  record.SurpriseSoundFile};

    ExtractedSurprise extracted;
    extracted.Record = record;
    extracted.PacketImage = DecodePicture(record.PacketPicture, data.value(record.PacketPicture));
    extracted.SurpriseImage =
        DecodePicture(record.SurprisePicture, data.value(record.SurprisePicture));
    for (const QString& name : soundSlots) {
        if (name.isEmpty())
            continue;
        const bool known = std::any_of(extracted.Sounds.cbegin(), extracted.Sounds.cend(),
                                       [&](const auto& sound) { return sound.first == name; });
        if (!known)
            extracted.Sounds.append({name, data.value(name)});
    }
    return extracted;
}

ExtractedSurprise LoadSurpriseFile(const QString& path) {
    SurpriseContents contents;
    try {
        contents = ReadSurpriseContainer(path, kMaxSurpriseArchiveSize);
    } catch (const ContainerError& e) {
        Damaged(QString::fromStdString(e.what()));
    }
    return ExtractSurprise(contents);
}

PrivateSoundFolder::PrivateSoundFolder() {
    const QString temp = QDir::tempPath();
    for (int attempt = 0; attempt < 16 && Folder.isEmpty(); ++attempt) {
        const QString candidate = temp + QStringLiteral("/Surprise-") +
                                  QString::number(QRandomGenerator::system()->generate64(), 16)
                                      .rightJustified(16, QLatin1Char('0'));
        // A name that is already there belongs to somebody else's run.
        if (QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink())
            continue;
        if (MakePrivateFolder(candidate))
            Folder = candidate;
    }
    if (Folder.isEmpty())
        throw std::runtime_error("Cannot create a private folder in " + temp.toStdString());
}

PrivateSoundFolder::~PrivateSoundFolder() {
    // Never follows a link, the folder itself included: should it have been
    // swapped for a link while the surprise ran, only the link goes.
    DeleteTempTree(Folder);
}

QString PrivateSoundFolder::Write(const QString& name, const QByteArray& bytes) const {
    if (!IsBareName(name))
        return {};
    const QString path = Folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return {};
    }
    return path;
}

LoadedSurprise PlaceSurprise(const ExtractedSurprise& extracted, const PrivateSoundFolder& folder) {
    LoadedSurprise loaded;
    loaded.Record = extracted.Record;
    loaded.PacketImage = extracted.PacketImage;
    loaded.SurpriseImage = extracted.SurpriseImage;
    QHash<QString, QString> paths;
    for (const auto& [name, bytes] : extracted.Sounds)
        paths.insert(name, folder.Write(name, bytes));
    const SurpriseRecord& record = extracted.Record;
    loaded.PacketSound = paths.value(record.PacketSoundFile);
    loaded.OpenEffectSound = paths.value(record.OpenEffectSoundFile);
    loaded.SurpriseSound = paths.value(record.SurpriseSoundFile);
    return loaded;
}

bool IsOpenPassword(const SurpriseRecord& record, const QString& typed) {
    const QString stored = FromAnsi(ToAnsi(TrimBlanks(typed).left(kMaxPasswordLength)));
    return !record.OpenPassword.isEmpty() && stored == record.OpenPassword;
}

QUrl GoToAddress(const SurpriseRecord& record) {
    const QString text = TrimBlanks(record.GoToUrl);
    if (!record.HasGoToUrl || text.isEmpty() || !IsValidGoToUrl(text))
        return {};
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return {};
    return url;
}

namespace {

constexpr qint64 kStreamBlock = 65536;

// The data archive inside the surprise's file, with the shift undone as it
// is read.
struct ShiftedArchive {
    QFile File;
    qint64 Start = 0;
    qint64 Size = 0;
    qint64 Position = 0;
    std::vector<char> Block = std::vector<char>(static_cast<size_t>(kStreamBlock));
};

la_ssize_t ReadShifted(archive*, void* client, const void** buffer) {
    auto* a = static_cast<ShiftedArchive*>(client);
    const qint64 wanted = std::min<qint64>(kStreamBlock, a->Size - a->Position);
    if (wanted <= 0)
        return 0;
    if (a->File.pos() != a->Start + a->Position && !a->File.seek(a->Start + a->Position))
        return -1;
    const qint64 n = a->File.read(a->Block.data(), wanted);
    if (n <= 0)
        return -1; // the file is shorter than its record says
    AddToEveryByte(a->Block.data(), n, std::uint8_t(-kArchiveShift));
    a->Position += n;
    *buffer = a->Block.data();
    return la_ssize_t(n);
}

la_int64_t SeekShifted(archive*, void* client, la_int64_t offset, int whence) {
    auto* a = static_cast<ShiftedArchive*>(client);
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += a->Position;
    else if (whence == SEEK_END)
        target += a->Size;
    if (target < 0 || target > a->Size)
        return ARCHIVE_FATAL;
    a->Position = target;
    return target;
}

la_int64_t SkipShifted(archive*, void* client, la_int64_t request) {
    auto* a = static_cast<ShiftedArchive*>(client);
    const qint64 skipped = std::clamp<qint64>(request, 0, a->Size - a->Position);
    a->Position += skipped;
    return skipped;
}

struct ReaderDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};

// One pass over the archive of the file at path.
class ArchivePass {
public:
    ArchivePass(const QString& path, const SurpriseRecord& record) {
        Source.File.setFileName(path);
        if (!Source.File.open(QIODevice::ReadOnly))
            Damaged(QStringLiteral("The surprise's own file cannot be read."));
        Source.Start = record.EngineSize;
        Source.Size = record.ArchiveSize;
        Reader.reset(archive_read_new());
        if (!Reader)
            throw std::bad_alloc();
        archive* r = Reader.get();
        archive_read_support_format_zip(r);
        archive_read_add_passphrase(r, kDataArchivePassword.toUtf8().constData());
        archive_read_set_read_callback(r, ReadShifted);
        archive_read_set_seek_callback(r, SeekShifted);
        archive_read_set_skip_callback(r, SkipShifted);
        archive_read_set_callback_data(r, &Source);
        if (archive_read_open1(r) != ARCHIVE_OK)
            Fail(QStringLiteral("The data archive cannot be read"));
    }

    // The next entry's header, or null at the end.
    archive_entry* Next() {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(Reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return nullptr;
        if (status != ARCHIVE_OK)
            Fail(QStringLiteral("The data archive is damaged"));
        return entry;
    }

    // Streams the current entry's data to sink, to its end, so that its CRC
    // is checked; more than the entry-size cap is damage.
    // An entry inflates to exactly the size its directory declared.
    void Data(const QString& name, qint64 declaredSize,
              const std::function<void(const char*, qint64)>& sink) {
        std::vector<char> block(static_cast<size_t>(kStreamBlock));
        qint64 total = 0;
        la_ssize_t n;
        while ((n = archive_read_data(Reader.get(), block.data(), block.size())) > 0) {
            total += n;
            if (total > declaredSize)
                Damaged(QStringLiteral("The data archive's entry \"%1\" is larger than its "
                                       "directory says.")
                            .arg(name));
            sink(block.data(), qint64(n));
        }
        if (n < 0)
            Fail(QStringLiteral("The data archive's entry \"%1\" cannot be read").arg(name));
        if (total != declaredSize)
            Damaged(QStringLiteral("The data archive's entry \"%1\" differs from its directory.")
                        .arg(name));
    }

private:
    [[noreturn]] void Fail(const QString& what) {
        const char* text = archive_error_string(Reader.get());
        Damaged(what + QStringLiteral(": ") +
                (text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error")));
    }

    ShiftedArchive Source;
    std::unique_ptr<archive, ReaderDeleter> Reader;
};

// A name that, joined to a folder, stays directly inside it.
bool IsPlainEntryName(const QString& name) {
    if (!IsBareName(name))
        return false;
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c == QLatin1Char('\\') || c.unicode() < 0x20; });
}

QString HeaderName(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char* raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return {};
}

// Pixels of the builder's own BMP layout (40-byte header, 24 bits, no
// compression) decoded as the entry streams in, so the file's bytes are
// never held beside the picture. Any other layout is kept whole and goes to
// the general reader.
class StreamedBmp {
public:
    explicit StreamedBmp(QString name) : Name(std::move(name)) {}

    void Add(const char* data, qint64 size) {
        if (!Image.isNull()) {
            Pixels(data, size);
            return;
        }
        Header.append(data, qsizetype(size));
        if (Fallback || Header.size() < kHeaderSize)
            return;
        Start();
        if (Fallback)
            return;
        // Whatever followed the header is pixel data.
        const QByteArray rest = Header.mid(kHeaderSize);
        Header.truncate(kHeaderSize);
        Pixels(rest.constData(), rest.size());
    }

    QImage Finish() {
        if (Fallback || Image.isNull())
            return DecodePicture(Name, Header);
        if (Row < Height)
            Damaged(QStringLiteral("The picture \"%1\" is not a complete BMP.").arg(Name));
        return std::move(Image);
    }

private:
    static constexpr qsizetype kHeaderSize = 14 + 40;

    void Start() {
        const qint64 pixelsAt = U32At(Header, 10);
        const quint32 infoSize = U32At(Header, 14);
        const qint64 width = qint32(U32At(Header, 18));
        const qint64 height = qint32(U32At(Header, 22));
        const int planes = U16At(Header, 26);
        const int bitCount = U16At(Header, 28);
        const quint32 compression = U32At(Header, 30);
        if (!Header.startsWith("BM") || infoSize != 40 || planes != 1 || bitCount != 24 ||
            compression != 0 || pixelsAt != kHeaderSize || width <= 0 || height == 0) {
            Fallback = true;
            return;
        }
        try {
            CheckPictureSize(width, std::abs(height));
        } catch (const PictureError& e) {
            Damaged(QStringLiteral("The picture \"%1\" is not a valid BMP: %2")
                        .arg(Name, QString::fromStdString(e.what())));
        }
        Width = int(width);
        Height = int(std::abs(height));
        BottomUp = height > 0;
        RowBytes = (qint64(Width) * 3 + 3) / 4 * 4;
        RowBuffer.resize(size_t(RowBytes));
        Image = QImage(Width, Height, QImage::Format_RGB32);
        if (Image.isNull())
            throw std::bad_alloc();
    }

    void Pixels(const char* data, qint64 size) {
        while (size > 0 && Row < Height) {
            const qint64 take = std::min(size, RowBytes - Filled);
            std::copy(data, data + take, RowBuffer.begin() + Filled);
            Filled += take;
            data += take;
            size -= take;
            if (Filled == RowBytes) {
                auto* line =
                    reinterpret_cast<QRgb*>(Image.scanLine(BottomUp ? Height - 1 - Row : Row));
                const auto* bgr = reinterpret_cast<const std::uint8_t*>(RowBuffer.data());
                for (int x = 0; x < Width; ++x, bgr += 3)
                    line[x] = qRgb(bgr[2], bgr[1], bgr[0]);
                ++Row;
                Filled = 0;
            }
        }
        // Bytes after the last row are ignored, as the general reader does.
    }

    QString Name;
    QByteArray Header;
    bool Fallback = false;
    QImage Image;
    int Width = 0;
    int Height = 0;
    bool BottomUp = true;
    qint64 RowBytes = 0;
    std::vector<char> RowBuffer;
    qint64 Filled = 0;
    int Row = 0;
};

} // namespace

SurpriseFileReader::SurpriseFileReader(const QString& path) : Path(path) {
    try {
        Rec = ReadSurpriseRecord(path, kMaxSurpriseArchiveSize);
    } catch (const ContainerError& e) {
        Damaged(QString::fromStdString(e.what()));
    }
    if (Rec.PacketPicture.isEmpty() || Rec.SurprisePicture.isEmpty())
        Damaged(QStringLiteral("The record names no picture."));
    // The check every reader of a surprise makes, on the archive's directory
    // and local headers only, before anything is inflated.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Damaged(QStringLiteral("The surprise's own file cannot be read."));
    const qint64 start = Rec.EngineSize;
    const auto read = [&file, start](qint64 offset, qint64 length) {
        QByteArray bytes;
        if (file.seek(start + offset))
            bytes = file.read(length);
        AddToEveryByte(bytes.data(), bytes.size(), std::uint8_t(-kArchiveShift));
        return bytes;
    };
    try {
        Declared = ListSurpriseArchive(read, Rec.ArchiveSize);
        CheckSurpriseEntries(Rec, Declared);
    } catch (const InvalidSurprise& e) {
        Damaged(QString::fromStdString(e.what()));
    }
}

qint64 SurpriseFileReader::DeclaredSize(const QString& name) const {
    for (const DeclaredEntry& entry : Declared)
        if (entry.Name == name)
            return entry.Size;
    Damaged(QStringLiteral("The archive lacks the entry \"%1\".").arg(name));
}

QImage SurpriseFileReader::ReadPicture(const QString& name) const {
    ArchivePass pass(Path, Rec);
    while (archive_entry* header = pass.Next()) {
        if (HeaderName(header) != name)
            continue;
        StreamedBmp bmp(name);
        pass.Data(name, DeclaredSize(name),
                  [&bmp](const char* data, qint64 size) { bmp.Add(data, size); });
        return bmp.Finish();
    }
    Damaged(QStringLiteral("The archive lacks the entry \"%1\".").arg(name));
}

QString SurpriseFileReader::PlaceSound(const QString& name,
                                       const PrivateSoundFolder& folder) const {
    ArchivePass pass(Path, Rec);
    while (archive_entry* header = pass.Next()) {
        if (HeaderName(header) != name)
            continue;
        // Written under a passing name and renamed when whole, so that a
        // sound's name never shows a file still being written.
        const QString target = folder.Path() + QLatin1Char('/') + name;
        QFile file(folder.Path() + QStringLiteral("/.") + name + QStringLiteral(".part"));
        bool writing =
            IsPlainEntryName(name) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        pass.Data(name, DeclaredSize(name), [&](const char* data, qint64 size) {
            writing = writing && file.write(data, size) == size;
        });
        if (writing && file.flush()) {
            file.close();
            if (file.rename(target))
                return target;
        }
        if (file.exists())
            file.remove();
        return {};
    }
    Damaged(QStringLiteral("The archive lacks the entry \"%1\".").arg(name));
}
