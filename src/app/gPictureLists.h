#pragma once

#include "app/fmMain.h"

#include <QString>

class QListWidget;

// The picture library's routines on the builder's list boxes. The series
// folders and the thumbnails themselves come from src/library.

// The selected item's index, or -1: the list box's ItemIndex.
int ItemIndex(const QListWidget* list);
// Selects item index, or nothing for -1 or an index out of range.
void SetItemIndex(QListWidget* list, int index);
// The item strings, in order.
QStringList ItemStrings(const QListWidget* list);

// Refills seriesList with the series under root, sorted, and selects item 0.
void LoadSeriesList(const QString& root, QListWidget* seriesList);

// Refills pictureList with the pictures of seriesFolder in the folder's
// order and selects item 0 at once; imageList holds a null image for each
// until its thumbnail arrives. A file that turns out not to be a picture
// then leaves the list, as a reload leaves it out.
void LoadThumbnails(const QString& seriesFolder, TThumbnailImages& imageList,
                    QListWidget* pictureList);

// Brings pictureList to what LoadThumbnails would give for seriesFolder now
// (without its selection), touching only the items that came, went or
// changed: the others keep their thumbnails.
void SyncThumbnails(const QString& seriesFolder, TThumbnailImages& imageList,
                    QListWidget* pictureList);

// Gives up the thumbnails still to come (the window closes).
void CancelThumbnails(QListWidget* pictureList);
// Holds the making of pictureList's thumbnails, or lets it go on.
void PauseThumbnails(QListWidget* pictureList, TThumbnailImages& imageList, bool paused);
// True while some item of pictureList still waits for its thumbnail.
bool ThumbnailsComing(const QListWidget* pictureList);

// The first item equal to path ignoring case, or -1.
int FindItemByPath(const QListWidget* list, const QString& path);
