/*
 * Small path, file and font helpers shared across the program. Folder paths come back ending in
 * '/' through IncludeBackslash, which ExistingFolder and GetTempFolder both use. Whole-file writes
 * go through QSaveFile, so a target changes only when commit() succeeds. One process-wide table
 * maps absolute font paths to font ids and is shared by RegisterFolderFonts and RegisterFontFile.
 * As a result, a font added by either function can later be removed with the rest of its folder.
 */
#include "core/gUtils.h"

#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Empty when the platform reports no location or names something that is not an existing folder.
QString ExistingFolder(QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return IncludeBackslash(path);
}

// Font ids added by RegisterFolderFonts, by file path, so that they can be removed again.
QHash<QString, int>& RegisteredFonts() {
    static QHash<QString, int> fonts;
    return fonts;
}

} // namespace

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every code unit at or below 0x20 counts as blank, so tabs and newlines go too: "\t a b\n"
    // gives "a b", and all-blank input gives empty.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString IncludeBackslash(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool IsValidFileName(const QString& name) {
    static const QString refused = QStringLiteral(".\\/:*?\"<>|");
    for (const QChar c : name)
        if (refused.contains(c))
            return false;
    return true;
}

QString GetDesktopFolder() {
    return ExistingFolder(QStandardPaths::DesktopLocation);
}

QString GetDocumentsFolder() {
    return ExistingFolder(QStandardPaths::DocumentsLocation);
}

QString GetTempFolder() {
    // An unset or empty TMPDIR falls back to /tmp. TMPDIR=/var/tmp gives "/var/tmp/".
    const QString tmp = qEnvironmentVariable("TMPDIR");
    return IncludeBackslash(tmp.isEmpty() ? QStringLiteral("/tmp") : tmp);
}

void CollectFolderTree(const QString& folder, QStringList& files, QStringList& folders) {
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // A folder is appended before anything below it, so in folders a parent always comes
        // before its children.
        if (entry.isDir() && !entry.isSymLink()) {
            folders.append(path);
            CollectFolderTree(path, files, folders);
        } else {
            files.append(path);
        }
    }
}

void DeleteTempTree(const QString& root) {
    // The path without a trailing separator, so that a root swapped for a
    // link is seen as the link and not as its target.
    const QString cleaned = QDir::cleanPath(root);
    if (!cleaned.isEmpty())
        RemoveTreeNoFollow(QFile::encodeName(cleaned).constData());
}

void RegisterFolderFonts(const QString& folder, bool reg) {
    // QFontDatabase needs a GUI application, so in a process without one the call does nothing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    auto& fonts = RegisteredFonts();
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (reg) {
            if (fonts.contains(path))
                continue;
            const int id = QFontDatabase::addApplicationFont(path);
            // A negative id means the file was not taken as a font. It is not recorded, so a later
            // removal skips it.
            if (id >= 0)
                fonts.insert(path, id);
        } else if (fonts.contains(path)) {
            QFontDatabase::removeApplicationFont(fonts.take(path));
        }
    }
}

bool RegisterFontFile(const QString& path) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    auto& fonts = RegisteredFonts();
    // The old id is dropped before the new contents are added, so the file copied over it gets a
    // fresh id.
    if (fonts.contains(absolute))
        QFontDatabase::removeApplicationFont(fonts.take(absolute));
    const int id = QFontDatabase::addApplicationFont(absolute);
    if (id < 0)
        return false;
    fonts.insert(absolute, id);
    return true;
}

bool CopyFileWhole(const QString& source, const QString& target, bool keepPermissions) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (keepPermissions)
        out.setPermissions(in.permissions());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        // A read error cancels the save, so commit() returns false and target stays as it was.
        if (got < 0) {
            out.cancelWriting();
            break;
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got)
            break; // QSaveFile remembers the failure and commit() discards the copy
    }
    return out.commit();
}

bool WriteFileWhole(const QString& target, const QByteArray& bytes, QString* error) {
    QSaveFile out(target);
    // Unbuffered and written until the system refuses, so that a failure
    // keeps the system's reason (a full disk first takes what fits).
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A write may take fewer bytes than asked. The loop resumes at the offset reached and stops at
    // the first write that takes none.
    for (qint64 at = 0; written && at < bytes.size();) {
        const qint64 n = out.write(bytes.constData() + at, bytes.size() - at);
        written = n > 0;
        at += n;
    }
    written = written && out.commit();
    // The reason comes from QSaveFile, whether open, a write or commit failed.
    if (!written && error)
        *error = out.errorString();
    return written;
}
