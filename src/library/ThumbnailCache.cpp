/*
 * Reads and writes entries of the desktop's shared thumbnail cache, each a PNG whose file name
 * comes from the MD5 of the picture's URI and whose text keys record that URI, the picture's
 * modification time and its size. A read counts only when those keys still describe the file as it
 * is now, so a stale or foreign entry is treated as missing. Pictures that could not be decoded
 * get a 1 x 1 transparent marker under a fail folder named with the program's version, so later
 * runs skip them. Every write creates missing folders with mode 0700 and goes through QSaveFile
 * with owner-only permissions.
 */
#include "library/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>

namespace {

// The PNG text keys of an entry: Matches requires the URI and mtime to be equal and checks the
// size only when an entry has one.
const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");

// The cache's folders are the user's alone; one made by another program
// is left as it is.
bool MakePrivateFolders(const QString& folder) {
    // The recursion stops at the first folder that exists; the parent != folder test below also
    // ends it at the file system root, whose parent is itself.
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !MakePrivateFolders(parent))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST counts as success, so a folder created meanwhile by another thread or program does
    // not fail the write.
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

// The mtime is compared as its decimal text, so a file with mtime 42 needs exactly "42" under the
// key.
bool Matches(const QImage& image, const QString& path, qint64 mtime) {
    if (image.text(kUriKey) != ThumbnailUri(path) ||
        image.text(kMTimeKey) != QString::number(mtime))
        return false;
    // Optional, but it tells apart a file rewritten within the same second.
    const QString size = image.text(kSizeKey);
    // An entry without a size key, as other programs may write, is accepted on URI and mtime
    // alone.
    return size.isEmpty() || size == QString::number(QFileInfo(path).size());
}

std::optional<QImage> ReadEntry(const QString& file, const QString& path, qint64 mtime) {
    QImageReader reader(file, "png");
    // The format is forced to PNG, so a cache file with other content fails to read and counts as
    // no entry.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    // A missing file, an unreadable one and a stale one all give nullopt, which callers treat as a
    // cache miss.
    if (image.isNull() || !Matches(image, path, mtime))
        return std::nullopt;
    return image;
}

// The image is taken by value, so the text keys set below stay off the caller's image.
bool WriteEntry(const QString& file, const QString& path, qint64 mtime, QImage image) {
    if (!MakePrivateFolders(QFileInfo(file).absolutePath()))
        return false;
    image.setText(kUriKey, ThumbnailUri(path));
    image.setText(kMTimeKey, QString::number(mtime));
    image.setText(kSizeKey, QString::number(QFileInfo(path).size()));
    image.setText(QStringLiteral("Software"), QStringLiteral("Zorvane " ZORVANE_VERSION));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The permissions are set before any data is written, so the entry is readable by the user
    // only from the moment it appears.
    if (!out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    QImageWriter writer(&out, "png");
    if (!writer.write(image))
        return false;
    // Only commit puts the file in place; every earlier false return leaves the previous entry, if
    // any, untouched.
    return out.commit();
}

} // namespace

// The path is made absolute and cleaned first, so a relative "a/../b.png" and its absolute form
// give the same URI and the same file name; full encoding turns a space into %20.
QString ThumbnailUri(const QString& path) {
    return QString::fromLatin1(
        QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
            .toEncoded(QUrl::FullyEncoded));
}

QString ThumbnailFileName(const QString& path) {
    const QByteArray hash =
        QCryptographicHash::hash(ThumbnailUri(path).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(hash.toHex()) + QStringLiteral(".png");
}

QString ThumbnailCacheFolder() {
    // The empty case and the relative case both fall back to the home folder.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative value is invalid and ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
}

QString CachedThumbnailPath(const QString& path) {
    return ThumbnailCacheFolder() + QStringLiteral("/large/") + ThumbnailFileName(path);
}

// Markers written by another version of the program lie in another folder and are not found, so
// each version tries such files afresh.
QString FailedThumbnailPath(const QString& path) {
    return ThumbnailCacheFolder() + QStringLiteral("/fail/zorvane-" ZORVANE_VERSION "/") +
           ThumbnailFileName(path);
}

std::optional<qint64> ThumbnailMTime(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // Only whole seconds are kept; a rewrite within the same second is told apart by the size key.
    return info.lastModified().toSecsSinceEpoch();
}

std::optional<QImage> ReadCachedThumbnail(const QString& path, qint64 mtime) {
    return ReadEntry(CachedThumbnailPath(path), path, mtime);
}

bool HasFailedThumbnail(const QString& path, qint64 mtime) {
    return ReadEntry(FailedThumbnailPath(path), path, mtime).has_value();
}

// A picture of 200 x 100 is returned unchanged; 1000 x 500 gives 256 x 128; 300 x 1 scales to 256
// x 0 and is raised to 256 x 1.
QSize CachedThumbnailSize(const QSize& size) {
    if (size.width() <= kCachedThumbnailSide && size.height() <= kCachedThumbnailSide)
        return size;
    return size.scaled(kCachedThumbnailSide, kCachedThumbnailSide, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

bool WriteCachedThumbnail(const QString& path, qint64 mtime, const QImage& thumbnail) {
    return WriteEntry(CachedThumbnailPath(path), path, mtime, thumbnail);
}

bool WriteFailedThumbnail(const QString& path, qint64 mtime) {
    // The marker's pixels never matter; only its text keys are read back.
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return WriteEntry(FailedThumbnailPath(path), path, mtime, empty);
}
