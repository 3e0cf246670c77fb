/*
 * Keeps the builder's list boxes in step with the picture library: selection and item helpers, and
 * a thumbnail filler per picture list. Each list gets at most one TThumbnailFiller child, found by
 * its object name, made on the first Load, Sync or Pause and deleted with the list. The filler
 * lists every path with a null image, starts a ThumbnailQueue, and as Made reports come in stores
 * each image in its row and records the file's modification time in the item's UserRole. Sync
 * compares the folder with the list and requeues only new and changed pictures. The image vector
 * must stay row for row with the items, so every insertion and removal touches both.
 */
#include "app/gPictureLists.h"

#include "app/fmMainWidgets.h"
#include "library/SeriesFolders.h"
#include "library/ThumbnailCache.h"
#include "library/ThumbnailQueue.h"
#include "library/Thumbnails.h"

#include <QHash>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace {

// The list repaints once, with its final content, however the fill ends.
class RedrawGuard {
public:
    // Restores the earlier state, not plain true, so a guard inside another leaves updates off
    // until the outer one ends; the destructor also runs when the fill throws.
    explicit RedrawGuard(QWidget* widget) : Widget(widget), WasEnabled(widget->updatesEnabled()) {
        Widget->setUpdatesEnabled(false);
    }
    ~RedrawGuard() { Widget->setUpdatesEnabled(WasEnabled); }
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;

private:
    QWidget* Widget;
    bool WasEnabled;
};

} // namespace

int ItemIndex(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Goes by the selection, not the current row, so a list with a current row but nothing
    // selected gives -1.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SetItemIndex(QListWidget* list, int index) {
    if (index >= 0 && index < list->count()) {
        // Current row and selection become the same single row; -1 or count clears both.
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
    }
}

QStringList ItemStrings(const QListWidget* list) {
    QStringList items;
    items.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

void LoadSeriesList(const QString& root, QListWidget* seriesList) {
    RedrawGuard guard(seriesList);
    seriesList->clear();
    seriesList->addItems(SeriesNames(root));
    // An empty root leaves nothing selected.
    if (seriesList->count() > 0)
        SetItemIndex(seriesList, 0);
}

namespace {

// Fills one picture list: every item at once with a placeholder, the
// thumbnails as the workers hand them back, the visible ones first. It lives
// as long as its list.
class TThumbnailFiller : public QObject {
public:
    // Parented to the list so it dies with it; the object name is how Filler finds it again.
    // Scrolling or a change of scroll range asks again for the rows now visible.
    TThumbnailFiller(QListWidget* list, TThumbnailImages& images)
        : QObject(list), List(list), Images(images) {
        setObjectName(QStringLiteral("ThumbnailFiller"));
        connect(&Queue, &ThumbnailQueue::Made, this, &TThumbnailFiller::Made);
        connect(List->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &TThumbnailFiller::AskForVisible);
        connect(List->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                &TThumbnailFiller::AskForVisible);
    }

    void Load(const QString& seriesFolder) {
        const QStringList paths = SeriesPictureCandidates(seriesFolder);
        {
            RedrawGuard guard(List);
            List->clear();
            List->addItems(paths);
            Images = TThumbnailImages(paths.size());
            if (List->count() > 0)
                SetItemIndex(List, 0);
        }
        // A persistent index follows its row as rows above it go; on an empty list it is invalid,
        // so no removal counts as the load's choice.
        AutoSelected = QPersistentModelIndex(List->model()->index(0, 0));
        // The list's device pixel ratio lets the thumbnails be made for its screen.
        Queue.Start(paths, List->devicePixelRatioF());
        AskForVisible();
    }

    void Sync(const QString& seriesFolder) {
        QHash<QString, qint64> mtimes;
        const QStringList paths = SeriesPictureCandidates(seriesFolder, &mtimes);
        const QStringList current = ItemStrings(List);
        const QSet<QString> now(paths.begin(), paths.end());
        const QSet<QString> before(current.begin(), current.end());
        QStringList gone;
        QStringList kept;
        for (const QString& path : current)
            (now.contains(path) ? kept : gone).append(path);
        QStringList added;
        QStringList staying;
        for (const QString& path : paths)
            (before.contains(path) ? staying : added).append(path);
        {
            RedrawGuard guard(List);
            // Example: items a, b, c and folder a, c, d give gone b, added d, and kept and staying
            // both a, c, so only b is removed and d inserted. Folder b, a for items a, b makes
            // kept and staying differ, and the list is rebuilt.
            if (kept == staying) {
                // From the end, so a removal never shifts a row still to be checked.
                for (int row = List->count() - 1; row >= 0; --row) {
                    if (!now.contains(List->item(row)->text()))
                        RemoveRow(row);
                }
                for (int row = 0; row < paths.size(); ++row) {
                    if (!before.contains(paths.at(row))) {
                        // After the removals the rows before this one already match paths, so each
                        // new path goes straight to its final row: a, c then d inserted at row 2.
                        List->insertItem(row, paths.at(row));
                        Images.insert(row, QImage());
                    }
                }
            } else {
                // The folder gave the old entries another order: the list
                // follows it, keeping the thumbnails it has.
                QHash<QString, QPair<QImage, QVariant>> made;
                for (int row = 0; row < List->count(); ++row)
                    made.insert(List->item(row)->text(),
                                {Images.at(row), List->item(row)->data(Qt::UserRole)});
                List->clear();
                List->addItems(paths);
                Images = TThumbnailImages(paths.size());
                for (int row = 0; row < paths.size(); ++row) {
                    const auto found = made.constFind(paths.at(row));
                    if (found != made.constEnd()) {
                        Images[row] = found->first;
                        List->item(row)->setData(Qt::UserRole, found->second);
                    }
                }
            }
            // A picture changed in place is made again.
            for (int row = 0; row < List->count(); ++row) {
                QListWidgetItem* item = List->item(row);
                const QVariant madeAt = item->data(Qt::UserRole);
                // Only rows whose thumbnail was made have a time. A path the folder scan gave no
                // time for compares against -1, the same value Made records for an unknown time,
                // so such a row is not remade.
                if (madeAt.isValid() && madeAt.toLongLong() != mtimes.value(item->text(), -1)) {
                    Images[row] = QImage();
                    item->setData(Qt::UserRole, QVariant());
                    added.append(item->text());
                }
            }
        }
        // The queue is told only after the list is final: vanished paths are dropped, new and
        // changed ones queued.
        Queue.Drop(gone);
        Queue.Add(added);
        AskForVisible();
    }

    void Cancel() { Queue.Cancel(); }
    void SetPaused(bool paused) { Queue.SetPaused(paused); }
    bool Busy() const { return Queue.Busy(); }

private:
    void RemoveRow(int row) {
        delete List->takeItem(row);
        Images.removeAt(row);
    }

    int RowOf(const QString& path) const {
        // Thumbnails mostly come in the list's order: look near the last one.
        const int count = List->count();
        // Starts at the last row found and wraps: with 5 items and LastRow 3 it checks 3, 4, 0, 1,
        // 2. On an empty list the loop never runs, so there is no modulo by zero, and a LastRow
        // past the end after removals is folded back.
        for (int step = 0; step < count; ++step) {
            const int row = (LastRow + step) % count;
            if (List->item(row)->text() == path)
                return row;
        }
        return -1;
    }

    void Made(const QString& path, const std::optional<Thumbnail>& thumbnail) {
        const int row = RowOf(path);
        // A path no longer listed, for instance one Sync removed, is ignored.
        if (row < 0)
            return;
        LastRow = row;
        QListWidgetItem* item = List->item(row);
        if (thumbnail) {
            Images[row] = thumbnail->Image;
            // The time stored here is what Sync compares to spot a picture changed in place; only
            // this row is repainted.
            item->setData(Qt::UserRole, QVariant(ThumbnailMTime(path).value_or(-1)));
            List->viewport()->update(List->visualItemRect(item));
            return;
        }
        // Not a picture after all: it leaves the list as a reload would leave
        // it out. The load's own choice of the first item moves on with it.
        const bool selected = item->isSelected();
        // Taken before the removal, which invalidates the persistent index.
        const bool chosenByLoad = AutoSelected.isValid() && AutoSelected.row() == row;
        RemoveRow(row);
        if (selected) {
            if (chosenByLoad && List->count() > 0) {
                // Example: three items, row 2 chosen by the load and removed, leaves two, and row
                // min(2, 1) = 1 is selected. A row the user picked leaves nothing selected;
                // removing an unselected row keeps the selection.
                SetItemIndex(List, std::min(row, List->count() - 1));
                AutoSelected = List->model()->index(ItemIndex(List), 0);
            } else {
                SetItemIndex(List, -1);
            }
        }
        // Only a list inside a TfrmMain window calls back to it.
        if (auto* window = qobject_cast<TfrmMain*>(List->window()))
            window->KeyState();
    }

    void AskForVisible() {
        if (List->count() == 0 || !Queue.Busy())
            return;
        // The item at the viewport's top-left corner gives the first visible row. With a viewport
        // 350 pixels high, 350 / 100 + 2 = 5 rows are taken, covering partial rows at both edges;
        // only rows still without an image are sent.
        const QModelIndex top = List->indexAt(QPoint(1, 1));
        const int first = top.isValid() ? top.row() : 0;
        const int rows = List->viewport()->height() / TPictureList::kItemHeight + 2;
        QStringList visible;
        for (int row = first; row < std::min(List->count(), first + rows); ++row) {
            if (Images.at(row).isNull())
                visible.append(List->item(row)->text());
        }
        Queue.Prefer(visible);
    }

    QListWidget* List;
    TThumbnailImages& Images;
    ThumbnailQueue Queue;
    QPersistentModelIndex AutoSelected;
    int LastRow = 0;
};

// Made on first need; the images given when it is made are the ones it keeps, and the argument of
// later calls is not used.
TThumbnailFiller& Filler(QListWidget* list, TThumbnailImages& images) {
    if (auto* filler = list->findChild<TThumbnailFiller*>(QStringLiteral("ThumbnailFiller"),
                                                          Qt::FindDirectChildrenOnly))
        return *filler;
    return *new TThumbnailFiller(list, images); // owned by the list
}

// Never makes a filler, so cancelling or asking about a list that was never loaded does nothing
// and gives false.
TThumbnailFiller* FoundFiller(const QListWidget* list) {
    return list->findChild<TThumbnailFiller*>(QStringLiteral("ThumbnailFiller"),
                                              Qt::FindDirectChildrenOnly);
}

} // namespace

void LoadThumbnails(const QString& seriesFolder, TThumbnailImages& imageList,
                    QListWidget* pictureList) {
    Filler(pictureList, imageList).Load(seriesFolder);
}

void SyncThumbnails(const QString& seriesFolder, TThumbnailImages& imageList,
                    QListWidget* pictureList) {
    Filler(pictureList, imageList).Sync(seriesFolder);
}

void CancelThumbnails(QListWidget* pictureList) {
    if (TThumbnailFiller* filler = FoundFiller(pictureList))
        filler->Cancel();
}

void PauseThumbnails(QListWidget* pictureList, TThumbnailImages& imageList, bool paused) {
    Filler(pictureList, imageList).SetPaused(paused);
}

bool ThumbnailsComing(const QListWidget* pictureList) {
    const TThumbnailFiller* filler = FoundFiller(pictureList);
    return filler && filler->Busy();
}

int FindItemByPath(const QListWidget* list, const QString& path) {
    return FindItemByPath(ItemStrings(list), path);
}
