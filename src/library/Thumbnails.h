#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

// The 90 x 90 thumbnails of the picture lists.

constexpr int kThumbnailSize = 90;

struct Thumbnail {
    QString Path;
    // Format_ARGB32: the picture stretched over the whole square on white,
    // alpha 0 wherever the square has its bottom-left colour.
    QImage Image;
    QRgb MaskColour = 0; // the bottom-left colour, opaque
};

// The square's side in device pixels on a screen of that pixel ratio.
int ThumbnailSide(qreal pixelRatio);

// AddThumbnail's loading and drawing of one file, at the screen's pixel
// ratio, through the desktop's thumbnail cache. Empty when the file cannot
// be loaded as a picture (no reader for its extension, unreadable, damaged,
// a folder) or its thumbnail cannot be drawn.
std::optional<Thumbnail> MakeThumbnail(const QString& path, qreal pixelRatio = 1.0);

// The same without the cache: the picture itself, decoded at the reduced
// size that the square needs.
std::optional<Thumbnail> MakeThumbnailFromPicture(const QString& path, qreal pixelRatio = 1.0);

// The thumbnails of paths, in the same order, leaving out those that
// MakeThumbnail refuses. Works on up to workers threads (0: one per core).
QList<Thumbnail> MakeThumbnails(const QStringList& paths, int workers = 0);

// Every picture of one series folder (ending in the separator), in the
// folder's own order.
QList<Thumbnail> LoadSeriesThumbnails(const QString& seriesFolder, int workers = 0);

// The entries of paths that may be pictures, in order: files, not empty,
// with an extension that has a reader. A list shows them at once; the few among them
// whose content turns out damaged leave it when their thumbnail fails.
QStringList PictureCandidates(const QStringList& paths);
// The same for a series folder (ending in the separator), from its listing
// alone: a series of thousands is listed without a file opened. mtimes, when
// given, receives each candidate's ThumbnailMTime.
QStringList SeriesPictureCandidates(const QString& seriesFolder,
                                    QHash<QString, qint64>* mtimes = nullptr);
