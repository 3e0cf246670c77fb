#include "library/Thumbnails.h"

#include "library/SeriesFolders.h"
#include "library/ThumbnailCache.h"
#include "platform/PictureReader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The design's square: the picture stretched over all of it, on white, and
// see-through wherever it has its bottom-left colour.
std::optional<Thumbnail> DrawThumbnail(const QString& path, const QImage& picture, int side,
                                       qreal pixelRatio) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return std::nullopt;
    const QImage scaled =
        picture.width() == side && picture.height() == side
            ? picture
            : picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return std::nullopt;
    QImage square(side, side, QImage::Format_RGB32);
    if (square.isNull())
        return std::nullopt;
    square.fill(Qt::white);
    {
        QPainter painter(&square);
        painter.drawImage(QRect(0, 0, side, side), scaled);
    }
    // The bottom-left pixel carries the picture's transparency colour
    // everywhere in the program.
    Thumbnail thumbnail;
    thumbnail.Path = path;
    thumbnail.MaskColour = square.pixel(0, side - 1) | 0xff000000u;
    thumbnail.Image = square.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(thumbnail.Image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            if (line[x] == thumbnail.MaskColour)
                line[x] = 0;
        }
    }
    thumbnail.Image.setDevicePixelRatio(pixelRatio);
    return thumbnail;
}

bool EnoughPixels(const QImage& image, int side) {
    return image.width() >= side && image.height() >= side;
}

// The picture's size as it stands upright, from its header alone; invalid
// for formats only the project's own readers know.
QSize UprightSize(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

// A reduced decoding that serves both the cache and a square of side.
QSize DecodeSize(const QSize& upright, int side) {
    if (!upright.isValid() || upright.isEmpty())
        return {};
    const QSize cached = CachedThumbnailSize(upright);
    if (cached.width() >= side && cached.height() >= side)
        return cached;
    return upright.scaled(side, side, Qt::KeepAspectRatioByExpanding).boundedTo(upright);
}

struct Decoded {
    QImage Picture;  // at the reduced size or in full
    QImage ForCache; // the cache's size
};

// Throws PictureError.
Decoded DecodePicture(const QString& path, int side) {
    const LoadedPicture loaded = LoadPicture(path, DecodeSize(UprightSize(path), side));
    Decoded decoded;
    decoded.Picture = loaded.Alpha == AlphaRule::Opaque && !loaded.Image.isNull()
                          ? loaded.Image.convertToFormat(QImage::Format_RGB32)
                          : loaded.Image;
    if (decoded.Picture.isNull())
        return decoded;
    const QSize cached = CachedThumbnailSize(decoded.Picture.size());
    decoded.ForCache =
        cached == decoded.Picture.size()
            ? decoded.Picture
            : decoded.Picture.scaled(cached, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return decoded;
}

} // namespace

int ThumbnailSide(qreal pixelRatio) {
    return std::max(kThumbnailSize, qRound(kThumbnailSize * pixelRatio));
}

std::optional<Thumbnail> MakeThumbnailFromPicture(const QString& path, qreal pixelRatio) {
    if (QFileInfo(path).isDir())
        return std::nullopt;
    const int side = ThumbnailSide(pixelRatio);
    try {
        const Decoded decoded = DecodePicture(path, side);
        return DrawThumbnail(path, decoded.Picture, side, pixelRatio);
    } catch (const std::exception&) {
        // A picture that cannot be shown is left out; nothing is reported.
        return std::nullopt;
    }
}

std::optional<Thumbnail> MakeThumbnail(const QString& path, qreal pixelRatio) {
    if (QFileInfo(path).isDir())
        return std::nullopt;
    const std::optional<qint64> mtime = ThumbnailMTime(path);
    if (!mtime)
        return std::nullopt;
    const int side = ThumbnailSide(pixelRatio);
    const std::optional<QImage> cached = ReadCachedThumbnail(path, *mtime);
    // A cached thumbnail keeps the picture's proportions; stretched into the
    // square it must still have a pixel for every pixel drawn (not so for a
    // panorama, or a picture smaller than the square).
    if (cached && EnoughPixels(*cached, side))
        return DrawThumbnail(path, *cached, side, pixelRatio);
    if (!cached && HasFailedThumbnail(path, *mtime))
        return std::nullopt;
    try {
        const Decoded decoded = DecodePicture(path, side);
        if (decoded.Picture.isNull()) {
            WriteFailedThumbnail(path, *mtime);
            return std::nullopt;
        }
        if (!cached)
            WriteCachedThumbnail(path, *mtime, decoded.ForCache);
        // Drawn from what the cache holds wherever that is enough, so that a
        // first start and a second one show the same squares.
        return DrawThumbnail(
            path, EnoughPixels(decoded.ForCache, side) ? decoded.ForCache : decoded.Picture, side,
            pixelRatio);
    } catch (const PictureError&) {
        WriteFailedThumbnail(path, *mtime);
        return std::nullopt;
    } catch (const std::exception&) {
        // A picture that cannot be shown is left out; nothing is reported.
        return std::nullopt;
    }
}

QList<Thumbnail> MakeThumbnails(const QStringList& paths, int workers) {
    std::vector<std::optional<Thumbnail>> made(static_cast<size_t>(paths.size()));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            made[static_cast<size_t>(i)] = MakeThumbnail(paths.at(i));
    };
    if (workers <= 0)
        workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    workers = static_cast<int>(std::min<qsizetype>(workers, paths.size()));
    {
        // This thread works too; the others join before the results are read.
        std::vector<std::thread> helpers;
        for (int i = 1; i < workers; ++i) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break; // fewer helpers, same result
            }
        }
        work();
        for (std::thread& helper : helpers)
            helper.join();
    }
    QList<Thumbnail> thumbnails;
    for (std::optional<Thumbnail>& thumbnail : made) {
        if (thumbnail)
            thumbnails.append(std::move(*thumbnail));
    }
    return thumbnails;
}

QList<Thumbnail> LoadSeriesThumbnails(const QString& seriesFolder, int workers) {
    return MakeThumbnails(SeriesPicturePaths(seriesFolder), workers);
}

namespace {

bool IsCandidate(const QFileInfo& info, const QStringList& extensions) {
    // An empty file never loads: left out at once, not when it fails.
    return !info.isDir() && info.size() > 0 && extensions.contains(info.suffix().toLower());
}

} // namespace

QStringList PictureCandidates(const QStringList& paths) {
    const QStringList extensions = PictureExtensions();
    QStringList candidates;
    for (const QString& path : paths) {
        if (IsCandidate(QFileInfo(path), extensions))
            candidates.append(path);
    }
    return candidates;
}

QStringList SeriesPictureCandidates(const QString& seriesFolder, QHash<QString, qint64>* mtimes) {
    const QStringList extensions = PictureExtensions();
    QStringList candidates;
    for (const QFileInfo& entry : SeriesPictureEntries(seriesFolder)) {
        if (!IsCandidate(entry, extensions))
            continue;
        candidates.append(seriesFolder + entry.fileName());
        if (mtimes)
            mtimes->insert(candidates.last(), entry.lastModified().toSecsSinceEpoch());
    }
    return candidates;
}
