#include "library/ImportDialog.h"

#include "core/gRegistry.h"
#include "core/gUtils.h"
#include "core/gVars.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <stdexcept>
#include <sys/stat.h>

namespace {

// The translations of this file's texts are filed under this name.
struct ImportTexts {
    Q_DECLARE_TR_FUNCTIONS(ImportTexts)
};

} // namespace

namespace {

// Cleaned and absolute, ending in the separator, so that comparing two of
// them as prefixes compares whole folder names.
QString FolderKey(const QString& folder) {
    return IncludeBackslash(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
}

// Whether fileFolder is folder or lies below it, compared as the file system
// compares: by the folder's identity where it exists, so that a folder that
// only differs in letter case is another folder on a case-sensitive file
// system and the same one on a case-insensitive one.
bool IsInsideFolder(const QString& folder, const QString& fileFolder) {
    struct stat root {};
    if (::stat(QFile::encodeName(folder).constData(), &root) != 0)
        return fileFolder.startsWith(folder);
    QString current = QDir::cleanPath(fileFolder);
    for (;;) {
        struct stat info {};
        if (::stat(QFile::encodeName(current).constData(), &info) == 0 &&
            info.st_dev == root.st_dev && info.st_ino == root.st_ino)
            return true;
        const QString parent = QFileInfo(current).path();
        if (parent == current || parent.isEmpty())
            return false;
        current = parent;
    }
}

} // namespace

QString ImportDialogValueName(const QFileDialog& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!owner || owner->objectName().isEmpty() || dialog.objectName().isEmpty())
        throw std::logic_error("An import dialog needs a named owner form and a name.");
    return owner->objectName() + dialog.objectName();
}

bool ExecuteImportDialog(QFileDialog& dialog) {
    QCoreApplication::processEvents();
    const QString valueName = ImportDialogValueName(dialog);
    const QString remembered = TrimBlanks(ReadSetting(kSettingsKey, valueName));
    // Qt's own dialog everywhere: it shows the filter texts as written and
    // behaves alike on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        dialog.setDirectory(remembered);
    } else {
        const QString desktop = GetDesktopFolder();
        if (!desktop.isEmpty())
            dialog.setDirectory(desktop);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    QCoreApplication::processEvents();
    WriteSetting(kSettingsKey, valueName, QFileInfo(files.first()).absolutePath());
    return true;
}

void SetImportFilter(QFileDialog& dialog, const QString& filterList) {
    const QStringList parts = filterList.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt takes the patterns from the last parentheses, separated by
        // blanks; hiding the details leaves the description as written.
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns.simplified() +
                       QLatin1Char(')'));
    }
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
}

QString AlreadyImportedMessage() {
    return ImportTexts::tr("You cannot import already imported files.\n\nYou must browse outside "
                           "the %1 working directory.\nThe file you try to import reside in the "
                           "working directory mentioned above.")
        .arg(appFolders().LibraryFolder);
}

bool IsAlreadyImported(const QString& workingFolder, const QString& fileName) {
    if (workingFolder.isEmpty())
        return false;
    const QString folder = FolderKey(workingFolder);
    const QString fileFolder = FolderKey(QFileInfo(fileName).absolutePath());
    if (!IsInsideFolder(folder, fileFolder))
        return false;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvane"), AlreadyImportedMessage(),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    return true;
}
