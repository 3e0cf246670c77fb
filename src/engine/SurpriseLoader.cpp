/*
 * Reads a surprise's own file into pictures and sound files. ExtractSurprise works on contents
 * already read and validated whole, and PlaceSurprise writes their sounds into a
 * PrivateSoundFolder. SurpriseFileReader checks the record and the archive's directory once, then
 * StreamEntry pushes one entry at a time through the shift, decryption and inflation into a sink.
 * ReadPicture feeds that sink into StreamedBmp, and PlaceSound writes it to a file. Large entries
 * are read and inflated on two threads joined by a BlockPipe. Every failure leaves as
 * DamagedSurprise through Damaged.
 */
#include "engine/SurpriseLoader.h"

#include "core/gUtils.h"
#include "engine/EngineTexts.h"
#include "surprise/BuildProcedure.h"
#include "surprise/DataArchive.h"
#include "platform/PictureReader.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QtEndian>

#include "winengine/ZipReader.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The typed password is cut to this many characters before it is compared.
constexpr int kMaxPasswordLength = 50;

[[noreturn]] void Damaged(const QString& why) {
    throw DamagedSurprise(why.toStdString());
}

// Callers check that the bytes reach this far before reading.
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
    // 26 bytes hold the file header and the 12-byte core header.
    if (bmp.size() < kFileHeader + 12 || !bmp.startsWith("BM"))
        return false;
    const qint64 pixelsAt = U32At(bmp, 10);
    const quint32 infoSize = U32At(bmp, kFileHeader);
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    // A 12-byte core header has 16-bit unsigned dimensions. Longer headers have 32-bit signed
    // ones, where a negative height means the rows run top-down.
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
    // Only the width must be positive; the height's sign gives the row order.
    if (width <= 0 || height == 0)
        return false;
    // Run-length pictures have no fixed size; their reader checks them.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (!uncompressed)
        return true;
    // Rows are padded to 4 bytes. For example, 24 bits at width 5 gives 120 bits, so (120 + 31) /
    // 32 * 4 = 16 bytes.
    const qint64 rowBytes = (qint64(bitCount) * width + 31) / 32 * 4;
    // The pixels must start after the headers, and all |height| rows must lie within the file.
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

// Rejects empty, "." and ".." names, and any name with a slash or NUL, so the name joined to a
// folder names a file directly in it.
bool IsBareName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

QString DamagedSurpriseMessage() {
    return EngineText(&surprise::RecipientTexts::Damaged);
}

ExtractedSurprise ExtractSurprise(const SurpriseContents& contents) {
    const SurpriseRecord& record = contents.Record;
    QList<ArchiveEntry> entries;
    try {
        // The whole archive is read and checked at once. Its names become keys below, and a
        // repeated name keeps its last data.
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
    // A picture the archive lacks arrives as empty bytes, which HoldsAllRows rejects as damage.
    extracted.PacketImage = DecodePicture(record.PacketPicture, data.value(record.PacketPicture));
    extracted.SurpriseImage =
        DecodePicture(record.SurprisePicture, data.value(record.SurprisePicture));
    // Slots that name the same entry keep one sound. If the packet and surprise sounds are both
    // "a.wav", one element results and it is written once.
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

namespace {
constexpr char kSoundFolderPrefix[] = "Surprise-";
} // namespace

// All private folders share one prefix in the temporary directory, which is how RemoveAbandoned
// finds leftovers.
PrivateSoundFolder::PrivateSoundFolder()
    : Folder(QDir::tempPath(), QLatin1String(kSoundFolderPrefix)) {}

void PrivateSoundFolder::RemoveAbandoned() {
    RemoveAbandonedFolders(QDir::tempPath(), QLatin1String(kSoundFolderPrefix));
}

QString PrivateSoundFolder::Write(const QString& name, const QByteArray& bytes) const {
    if (!IsBareName(name))
        return {};
    const QString path = Folder.Path() + QLatin1Char('/') + name;
    QFile file(path);
    // NewOnly refuses an existing file, so nothing already there is overwritten. Any failure gives
    // an empty path and removes what was partly written.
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
    // Trimmed, cut to 50 characters and put through the ANSI form, the typed text compares as it
    // would have been stored. An empty stored password never matches.
    const QString stored = FromAnsi(ToAnsi(TrimBlanks(typed).left(kMaxPasswordLength)));
    return !record.OpenPassword.isEmpty() && stored == record.OpenPassword;
}

QUrl GoToAddress(const SurpriseRecord& record) {
    const QString text = TrimBlanks(record.GoToUrl);
    if (!record.HasGoToUrl || text.isEmpty() || !IsValidGoToUrl(text) || GoToUrlHasUserInfo(text))
        return {};
    // Checked again after parsing: only http or https with a host and no user info is returned.
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    return url;
}

namespace {

// 262144 bytes per block.
constexpr qint64 kStreamBlock = qint64(1) << 18;

using Block = std::vector<char>;

// Blocks handed from the thread that reads and decrypts to the one that
// inflates, a few at a time, their buffers handed back for reuse.
class BlockPipe {
public:
    // A buffer for the next block; waits while enough are on their way.
    Block Free() {
        std::unique_lock lock(Mutex);
        // InFlight counts buffers handed out by Free and not yet recycled. At most 4 are out at
        // once, which bounds the memory held. When the pipe is stopping, Free returns anyway so
        // the reader wakes up and sees Stopped.
        Changed.wait(lock, [this] { return Stopping || InFlight < kMaxInFlight; });
        ++InFlight;
        // An empty block is resized by whoever fills it.
        if (Spare.empty())
            return {};
        Block block = std::move(Spare.back());
        Spare.pop_back();
        return block;
    }
    bool Stopped() {
        std::lock_guard lock(Mutex);
        return Stopping;
    }
    void Put(Block block) {
        std::lock_guard lock(Mutex);
        Full.push_back(std::move(block));
        Changed.notify_all();
    }
    // The end of the blocks: all read, or what stopped the reading.
    void Close(std::exception_ptr error = nullptr) {
        std::lock_guard lock(Mutex);
        Closed = true;
        Error = std::move(error);
        Changed.notify_all();
    }
    // The next block; false after the last. Rethrows what stopped the reading.
    bool Take(Block& block) {
        std::unique_lock lock(Mutex);
        Changed.wait(lock, [this] { return !Full.empty() || Closed; });
        // Blocks put before Close are still handed out. The error is rethrown only once they are
        // gone.
        if (Full.empty()) {
            if (Error)
                std::rethrow_exception(Error);
            return false;
        }
        block = std::move(Full.front());
        Full.pop_front();
        return true;
    }
    void Recycle(Block block) {
        std::lock_guard lock(Mutex);
        --InFlight;
        Spare.push_back(std::move(block));
        Changed.notify_all();
    }
    // The inflating side gave up: the reading ends at its next block.
    void Stop() {
        std::lock_guard lock(Mutex);
        Stopping = true;
        Changed.notify_all();
    }

private:
    static constexpr int kMaxInFlight = 4;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<Block> Full;
    std::vector<Block> Spare;
    int InFlight = 0;
    bool Closed = false;
    bool Stopping = false;
    std::exception_ptr Error;
};

// A name that, joined to a folder, stays directly inside it.
bool IsPlainEntryName(const QString& name) {
    // Backslashes and control characters are refused as well.
    if (!IsBareName(name))
        return false;
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c == QLatin1Char('\\') || c.unicode() < 0x20; });
}

// Pixels of the builder's own BMP layout (40-byte header, 24 bits, no
// compression) decoded as the entry streams in, so the file's bytes are
// never held beside the picture. Any other layout is kept whole and goes to
// the general reader.
class StreamedBmp {
public:
    explicit StreamedBmp(QString name) : Name(std::move(name)) {}

    // Bytes gather in Header until the 54-byte header is complete. After Start, they go straight
    // to Pixels. In the fallback case the whole entry collects in Header for DecodePicture.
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
        // An entry shorter than the header never started an image, so the general reader reports
        // it.
        if (Fallback || Image.isNull())
            return DecodePicture(Name, Header);
        // An entry that ends before its last declared row is damage.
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
        // Only the exact layout streams: pixelsAt equal to 54 means the pixels follow the header
        // directly.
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
        // A null image here means its memory could not be had, so it is reported as out of memory.
        if (Image.isNull())
            throw std::bad_alloc();
    }

    void Pixels(const char* data, qint64 size) {
        while (size > 0 && Row < Height) {
            // A row may span chunks; Filled remembers how much of it has arrived.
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
        // The archive lies after the engine's EngineSize bytes. The check reads only the directory
        // and local headers, and Declared is kept for StreamEntry.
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
        // A failed seek or a short read gives fewer bytes, left for ListSurpriseArchive to judge.
        if (file.seek(start + offset))
            bytes = file.read(length);
        // Adding the negated shift to each byte, modulo 256, undoes the archive's shift.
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

void SurpriseFileReader::StreamEntry(const QString& name,
                                     const std::function<void(const char*, qint64)>& sink) const {
    const auto declared = std::find_if(Declared.cbegin(), Declared.cend(),
                                       [&name](const DeclaredEntry& e) { return e.Name == name; });
    if (declared == Declared.cend())
        Damaged(QStringLiteral("The archive lacks the entry \"%1\".").arg(name));
    // The entry is rebuilt from what the constructor checked. For example, 600000 compressed bytes
    // go through as blocks of 262144, 262144 and 75712.
    zip::Entry entry;
    entry.Name = name.toStdString();
    entry.Flags = declared->Flags;
    entry.Method = declared->Method;
    entry.ModTime = declared->ModTime;
    entry.Crc = declared->Crc;
    entry.CompressedSize = std::uint64_t(declared->CompressedSize);
    entry.Size = std::uint64_t(declared->Size);

    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(Rec.EngineSize + declared->DataOffset))
        Damaged(QStringLiteral("The surprise's own file cannot be read."));
    try {
        zip::EntryStream stream(entry, kDataArchivePassword.toStdString(),
                                [&sink](const std::uint8_t* data, std::size_t size) {
                                    sink(reinterpret_cast<const char*>(data), qint64(size));
                                });
        // The next block of the stored entry, the shift undone and decrypted.
        const auto readBlock = [&file, &stream](Block& block, qint64 wanted) {
            block.resize(size_t(wanted));
            if (file.read(block.data(), wanted) != wanted)
                Damaged(QStringLiteral("The surprise's own file is shorter than its record "
                                       "says."));
            AddToEveryByte(block.data(), wanted, std::uint8_t(-kArchiveShift));
            stream.Decrypt(reinterpret_cast<std::uint8_t*>(block.data()), block.size());
        };
        const auto inflateBlock = [&stream](const Block& block) {
            stream.Inflate(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
        };
        const qint64 size = declared->CompressedSize;
        // Below TwoThreadsFrom, one thread reads and inflates each block in turn.
        if (size < TwoThreadsFrom) {
            Block block;
            for (qint64 at = 0; at < size; at += kStreamBlock) {
                readBlock(block, std::min(kStreamBlock, size - at));
                inflateBlock(block);
            }
        } else {
            // Decrypting and inflating a large picture take about as long
            // as each other, and neither can be split: one thread each.
            BlockPipe pipe;
            // The reading thread uses file, stream and pipe by reference. Every way out of this
            // block waits for it before they go.
            auto reading = std::async(std::launch::async, [&] {
                try {
                    for (qint64 at = 0; at < size; at += kStreamBlock) {
                        Block block = pipe.Free();
                        // After Stop, reading ends without touching the file again.
                        if (pipe.Stopped())
                            return;
                        readBlock(block, std::min(kStreamBlock, size - at));
                        pipe.Put(std::move(block));
                    }
                    pipe.Close();
                } catch (...) {
                    pipe.Close(std::current_exception());
                }
            });
            try {
                Block block;
                while (pipe.Take(block)) {
                    inflateBlock(block);
                    pipe.Recycle(std::move(block));
                }
            } catch (...) {
                pipe.Stop();
                reading.wait();
                throw;
            }
            reading.wait();
        }
        // Runs only after every block has been inflated.
        stream.Finish();
    } catch (const zip::ZipError& e) {
        // The password is the archive's own: anything it does not open is damage.
        Damaged(QString::fromStdString(e.what()));
    }
}

QImage SurpriseFileReader::ReadPicture(const QString& name) const {
    StreamedBmp bmp(name);
    StreamEntry(name, [&bmp](const char* data, qint64 size) { bmp.Add(data, size); });
    return bmp.Finish();
}

QString SurpriseFileReader::PlaceSound(const QString& name,
                                       const PrivateSoundFolder& folder) const {
    // Written under a passing name and renamed when whole, so that a
    // sound's name never shows a file still being written.
    const QString target = folder.Path() + QLatin1Char('/') + name;
    QFile file(folder.Path() + QStringLiteral("/.") + name + QStringLiteral(".part"));
    // A name that is not plain, or a part file that cannot be made, still streams the entry so
    // damage is found, but nothing is written. After a short write, further writes are skipped.
    bool writing = IsPlainEntryName(name) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    try {
        StreamEntry(name, [&](const char* data, qint64 size) {
            writing = writing && file.write(data, size) == size;
        });
    } catch (...) {
        // A failed stream removes the part file before the failure goes on.
        if (file.isOpen())
            file.remove();
        throw;
    }
    if (writing && file.flush()) {
        file.close();
        // QFile::rename does not replace an existing target, so a sound already placed under that
        // name stays.
        if (file.rename(target))
            return target;
    }
    // On any failure the part file is removed and an empty path is returned.
    if (file.isOpen() || file.exists())
        file.remove();
    return {};
}
