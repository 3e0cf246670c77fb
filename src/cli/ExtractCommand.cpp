/*
 * Implements the extract command: it reads and validates a whole surprise, creates the target
 * folder, then writes each archive entry into it and prints the entry's name. Validation finishes
 * before the folder is created, so a refused surprise leaves nothing on disk. Each entry is
 * written to a temporary file beside its destination and renamed over it, so a reader never sees a
 * half-written entry.
 */
#include "cli/CliCommand.h"

#include "surprise/PictureChecks.h"
#include "surprise/SurpriseValidation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts", "Usage: zorvane-cli extract FILE DIR\n"
                "\n"
                "Writes the entries of a surprise's data archive into DIR (made when missing)\n"
                "and prints their names. The record and the archive are checked as the engine\n"
                "checks them; a surprise that fails is refused whole, and nothing is ever\n"
                "written outside DIR.\n"
                "\n"
                "Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong\n"
                "arguments.");

// Written beside and renamed over: a link of that name is replaced, never
// followed (QSaveFile would write through it).
void WriteEntry(const QString& path, const QByteArray& data) {
    // The temporary file gets a unique suffix in the destination's own folder, so the rename stays
    // within one file system.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    // Any failed step throws, and the QTemporaryFile then still removes its file on destruction,
    // so no partial file is left. The permissions replace the owner-only mode a QTemporaryFile is
    // created with by owner read-write and read for group and others.
    if (!file.open() || file.write(data) != data.size() || !file.flush() ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther) ||
        std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        throw FileError(CliTexts::tr("Cannot write %1.").arg(path).toStdString());
    // After the rename the data lives under path, so automatic removal is switched off.
    file.setAutoRemove(false);
}

int Run(const QStringList& arguments) {
    const CliArguments args = ParseArguments(arguments, {}, 2);
    // Checked and read whole before anything is written, as the engine
    // does: what it would refuse is not extracted either.
    const QList<ArchiveEntry> entries = ReadValidSurprise(args.Positional[0], true).Entries;
    const QString folder = args.Positional[1];
    if (!QDir().mkpath(folder))
        throw FileError(CliTexts::tr("Cannot create the folder %1.").arg(folder).toStdString());
    for (const ArchiveEntry& entry : entries) {
        WriteEntry(QDir(folder).filePath(entry.Name), entry.Data);
        PrintLine(entry.Name);
    }
    return kExitOk;
}

} // namespace

const CliCommand kExtractCommand = {
    "extract", QT_TRANSLATE_NOOP("CliTexts", "write a surprise's pictures and sounds to a folder"),
    kHelp, Run};
