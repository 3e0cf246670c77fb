#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The desktop's shared thumbnail cache, as file managers keep it: one PNG
// per file under $XDG_CACHE_HOME/thumbnails/large, named after the MD5 of
// the file's URI and carrying that URI and the file's modification time.
// Any program's thumbnail is reused; a file changed since is made again.

// The longest side of a cached thumbnail ("large"): twice the list's
// 90 pixels, with room to spare.
constexpr int kCachedThumbnailSide = 256;

// The file's absolute URI as the cache keys it: file:// and the path,
// percent-encoded.
QString ThumbnailUri(const QString& path);
// The cache's file name of path: the MD5 of its URI in lower-case hex, .png.
QString ThumbnailFileName(const QString& path);

// $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
QString ThumbnailCacheFolder();
// Where the thumbnail of path lies, and where our failure to make one does.
QString CachedThumbnailPath(const QString& path);
QString FailedThumbnailPath(const QString& path);

// The file's modification time in whole seconds since the epoch, the cache's
// measure; empty when the file is missing.
std::optional<qint64> ThumbnailMTime(const QString& path);

// The cached thumbnail of path when one exists for this URI and mtime.
std::optional<QImage> ReadCachedThumbnail(const QString& path, qint64 mtime);
// True when we failed on path before and it has not changed since.
bool HasFailedThumbnail(const QString& path, qint64 mtime);

// The size a cached thumbnail of a picture of size has: the longest side
// kCachedThumbnailSide, aspect kept, never larger than the picture.
QSize CachedThumbnailSize(const QSize& size);

// Write the entries, complete or not at all (a temporary file renamed),
// readable by the user only. False when the cache cannot be written; the
// caller goes on without it.
bool WriteCachedThumbnail(const QString& path, qint64 mtime, const QImage& thumbnail);
bool WriteFailedThumbnail(const QString& path, qint64 mtime);
