// The builder's picture commands: import, remove, modify, drops and drags.
#include "app/fmMain.h"

#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"
#include "core/gUtils.h"
#include "core/gVars.h"
#include "editor/fmDraw.h"
#include "library/ImportDialog.h"
#include "library/PictureImport.h"
#include "library/PicturePreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// One of the two picture libraries as the commands see it.
struct PictureLibrary {
    QListWidget* SeriesList;
    QListWidget* PictureList;
    TThumbnailImages& Images;
    QString Root;
    // A reference into the shared builder state, so Reload's write of -2 changes the state that
    // the series handler compares against; -2 never equals a row index, so the next handler call
    // always loads the series again.
    int& LoadedSeries;
    // The window's own series handler, called through the pointer as (window.*SeriesChanged)(); it
    // loads the chosen series into PictureList and then calls KeyState.
    void (TfrmMain::*SeriesChanged)();
};

// Made anew for each command; the references stay bound to the window's members and to
// builderState(), and Root holds its own copy of the packets root.
PictureLibrary Packets(TfrmMain& window) {
    return {window.lbPacketsSeries,
            window.lbPackets,
            window.imgPackets,
            appFolders().PacketsRoot,
            builderState().LoadedPacketsSeries,
            &TfrmMain::lbPacketsSeriesChanged};
}

PictureLibrary Surprises(TfrmMain& window) {
    return {window.lbSurprisesSeries,
            window.lbSurprises,
            window.imgSurprises,
            appFolders().SurprisesRoot,
            builderState().LoadedSurprisesSeries,
            &TfrmMain::lbSurprisesSeriesChanged};
}

// After every change the list shows the folder as it is now. Only what
// changed is touched: a series of thousands stays as it was around it.
void Reload(TfrmMain& window, const PictureLibrary& library) {
    // When the list already shows the selected series, only its thumbnails are synced with the
    // folder; in any other case, including no selection, the series is loaded in full.
    const int series = ItemIndex(library.SeriesList);
    if (series >= 0 && series == library.LoadedSeries) {
        SyncThumbnails(library.Root + library.SeriesList->item(series)->text() + QLatin1Char('/'),
                       library.Images, library.PictureList);
        window.KeyState();
        return;
    }
    // Without this, a series already loaded at this index would be skipped by the handler's index
    // check.
    library.LoadedSeries = -2;
    (window.*library.SeriesChanged)();
}

void AddPicture(TfrmMain& window, const PictureLibrary& library, const QString& path) {
    const int series = ItemIndex(library.SeriesList);
    const bool hasSeries = library.SeriesList->count() > 0 && series >= 0;
    // The folder is worked out from the selection before the series list is read again, because
    // reading it again can change the selection.
    const QString folder = ImportSeriesFolder(
        library.Root, hasSeries ? library.SeriesList->item(series)->text() : QString());
    if (!hasSeries) {
        LoadSeriesList(library.Root, library.SeriesList);
        (window.*library.SeriesChanged)();
    }
    const QString target = CopyIntoSeries(path, folder);
    // An empty target means nothing was copied: the lists and the build state stay as they were.
    if (target.isEmpty())
        return;
    Reload(window, library);
    // The new picture is found by its path, because syncing can move it to any row.
    SetItemIndex(library.PictureList, FindItemByPath(library.PictureList, target));
    window.FalsizeBuilded();
}

void ImportByDialog(TfrmMain& window, const QString& dialogName, const PictureLibrary& library) {
    QFileDialog dialog(&window);
    dialog.setObjectName(dialogName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    SetImportFilter(dialog, PictureDialogFilter());
    AddPicturePreview(dialog);
    // In ExistingFile mode the dialog returns a single file, so only the first selected path is
    // used.
    if (ExecuteImportDialog(dialog))
        AddPicture(window, library, dialog.selectedFiles().value(0));
}

// A build lets pending events run; a drop arriving then must not change the
// pictures the build has taken, nor the state its close-out records.
bool DropsRefused() {
    return builderState().Building;
}

void DropFiles(TfrmMain& window, const PictureLibrary& library, const QStringList& files) {
    if (DropsRefused())
        return;
    for (const QString& file : files) {
        // Files that match none of the picture patterns are skipped one by one; the rest of the
        // drop still goes in.
        if (!AcceptsDroppedFile(file, PictureDropPatterns()))
            continue;
        AddPicture(window, library, file);
        // Letting events run between files keeps the window painting while a large drop is copied.
        QCoreApplication::processEvents();
    }
}

// Copies the other list's selected pictures; the originals stay.
void DropFromList(TfrmMain& window, const PictureLibrary& library, const QListWidget* source) {
    if (DropsRefused())
        return;
    QStringList paths;
    // Each item's text is the picture's full path, the same text that RemovePicture passes to
    // QFile::remove.
    for (int i = 0; i < source->count(); ++i) {
        if (source->item(i)->isSelected())
            paths.append(source->item(i)->text());
    }
    for (const QString& path : paths)
        AddPicture(window, library, path);
}

void RemovePicture(TfrmMain& window, const PictureLibrary& library) {
    QListWidget* list = library.PictureList;
    const int index = ItemIndex(list);
    if (list->count() == 0 || index < 0)
        return;
    QMessageBox confirm(QMessageBox::Question, TfrmMain::tr("Confirm"),
                        TfrmMain::tr("Are you sure you want to remove the selected item?"),
                        QMessageBox::Yes | QMessageBox::No, &window);
    if (confirm.exec() != QMessageBox::Yes)
        return;
    QCoreApplication::processEvents();
    // The selection may have moved while the question was open: the file
    // removed is the one selected now.
    const int selected = ItemIndex(list);
    if (selected < 0 || !QFile::remove(list->item(selected)->text()))
        return;
    Reload(window, library);
    // The previous row is chosen from the index selected before the question: removing row 3
    // selects row 2, and removing row 0 selects row 0, the picture that followed it.
    SetItemIndex(list, index > 0 ? index - 1 : 0);
    window.FalsizeBuilded();
}

void ModifyPicture(TfrmMain& window, const PictureLibrary& library, const QString& caption) {
    QListWidget* list = library.PictureList;
    const int index = ItemIndex(list);
    if (list->count() == 0 || index < 0)
        return;
    const QString source = list->item(index)->text();
    // The edit goes to a new file in the source's folder, named from the current time, so the
    // original picture is kept.
    const QString target =
        FreeEditName(QFileInfo(source).absolutePath(), QDateTime::currentDateTime());
    // Only a result of 1 counts as a saved edit; any other result leaves the list and the build
    // state unchanged.
    if (EditPicture(caption, source, target, &window) != 1)
        return;
    QCoreApplication::processEvents();
    Reload(window, library);
    // The edited copy is selected by its path, not by the row that was edited.
    SetItemIndex(list, FindItemByPath(list, target));
    window.FalsizeBuilded();
}

} // namespace

void TfrmMain::ActImportPacketPictureExecute() {
    ImportByDialog(*this, QStringLiteral("OpenPictureDialog1"), Packets(*this));
}

void TfrmMain::ActImportSurprisePictureExecute() {
    ImportByDialog(*this, QStringLiteral("OpenPictureDialog2"), Surprises(*this));
}

void TfrmMain::ActRemovePacketPictureExecute() {
    RemovePicture(*this, Packets(*this));
}

void TfrmMain::ActRemoveSurprisePictureExecute() {
    RemovePicture(*this, Surprises(*this));
}

void TfrmMain::ActModifyPacketPictureExecute() {
    ModifyPicture(*this, Packets(*this), TfrmMain::tr("Modify packet picture"));
}

void TfrmMain::ActModifySurprisePictureExecute() {
    ModifyPicture(*this, Surprises(*this), TfrmMain::tr("Modify surprise picture"));
}

void TfrmMain::LDAPacketPicture(const QString& path) {
    AddPicture(*this, Packets(*this), path);
}

void TfrmMain::LDASurprisePicture(const QString& path) {
    AddPicture(*this, Surprises(*this), path);
}

void TfrmMain::DropFileTargetPacketsDrop(const QStringList& files) {
    DropFiles(*this, Packets(*this), files);
}

void TfrmMain::DropFileTargetSurprisesDrop(const QStringList& files) {
    DropFiles(*this, Surprises(*this), files);
}

// A drag is accepted only from the other picture list; a drag within the same list is refused.
bool TfrmMain::lbPacketsDragOver(QObject* source) {
    return source == lbSurprises;
}

bool TfrmMain::lbSurprisesDragOver(QObject* source) {
    return source == lbPackets;
}

void TfrmMain::lbPacketsDragDrop(QObject* source) {
    // The source is checked again on drop, so a drop from anything other than the surprise list
    // adds nothing.
    if (lbPacketsDragOver(source))
        DropFromList(*this, Packets(*this), lbSurprises);
}

void TfrmMain::lbSurprisesDragDrop(QObject* source) {
    if (lbSurprisesDragOver(source))
        DropFromList(*this, Surprises(*this), lbPackets);
}

// Through the action, so that a double-click does nothing while the command
// is unavailable (during a build, for one).
void TfrmMain::lbPacketsDblClick() {
    ActModifyPacketPicture->trigger();
}

void TfrmMain::lbSurprisesDblClick() {
    ActModifySurprisePicture->trigger();
}
