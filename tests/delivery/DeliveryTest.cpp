/*
 * Tests the delivery helpers on real files: the ZIP path derived from a built file, creating or
 * updating that archive, copying a delivery file to its target, the Save As proposal and starting
 * a preview. Archives are read back through Python's zipfile with ReadZip, so the check does not
 * depend on the code that wrote them. FilesIn confirms that no stray or temporary file is left
 * beside a result. Preview tests write a shell script as the engine and wait for the file it
 * writes, which shows the arguments it got.
 */
#include "delivery/Delivery.h"

#include "core/gVars.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// One archive member as ReadZip reports it: its stored name, its uncompressed bytes and whether
// its encryption flag bit is set.
struct ZipEntry {
    QString Name;
    QByteArray Content;
    bool Encrypted = false;
};

// The archive as Python's zipfile reads it: an independent reader.
QList<ZipEntry> ReadZip(const QString& archive) {
    QProcess python;
    // The script prints a JSON list with each member's name, its contents as hex and bit 0 of its
    // flag bits; hex keeps binary contents intact through text output.
    python.start("python3", {"-c",
                             "import json, sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1])\n"
                             "print(json.dumps([{'name': i.filename, 'hex': z.read(i).hex(),"
                             " 'encrypted': bool(i.flag_bits & 1)} for i in z.infolist()]))\n",
                             archive});
    // Blocks for up to Qt's default 30 seconds. If python3 is missing or fails, the output is
    // empty, parses to an empty array, and the list comes back empty.
    python.waitForFinished();
    QList<ZipEntry> entries;
    for (const auto& value : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        const QJsonObject entry = value.toObject();
        entries.append({entry["name"].toString(),
                        QByteArray::fromHex(entry["hex"].toString().toLatin1()),
                        entry["encrypted"].toBool()});
    }
    return entries;
}

QStringList FilesIn(const QString& folder) {
    // Hidden and system entries are included so a leftover dotfile would show, and folders are
    // left out. QDir sorts by name by default, which the ordered comparisons below rely on.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(Delivery, CompressedPathReplacesTheExtension) {
    // Only the last extension is replaced, and a dot inside a folder name is not taken for one. A
    // file without an extension gets ".zip" appended.
    const std::pair<const char*, const char*> cases[] = {
        {"/b/Surprise.exe", "/b/Surprise.zip"},
        {"/b/Birthday.exe", "/b/Birthday.zip"},
        {"/b/Happy.Day.exe", "/b/Happy.Day.zip"},
        {"/b.d/NoExtension", "/b.d/NoExtension.zip"},
    };
    for (const auto& [built, zip] : cases)
        EXPECT_EQ(CompressedPath(built), zip) << built;
}

TEST(Delivery, NormalOrCompressed) {
    QTemporaryDir dir;
    // The literal is split because a hex escape takes every following hex digit, and the E would
    // otherwise join \x7f.
    const QByteArray engine = "\x7f"
                              "ELF fake engine with data";
    const QString built = WriteFile(dir.filePath("Birthday.exe"), engine);

    // Without compression, the built path comes back unchanged and nothing is written next to it.
    EXPECT_EQ(NormalOrCompressed(built, false), built);
    EXPECT_EQ(FilesIn(dir.path()), QStringList({"Birthday.exe"})) << "no ZIP without compression";

    const QString zip = NormalOrCompressed(built, true);
    EXPECT_EQ(zip, dir.filePath("Birthday.zip"));
    QList<ZipEntry> entries = ReadZip(zip);
    ASSERT_EQ(entries.size(), 1);
    // The member is named by the file name alone, not its full path, and is stored without
    // encryption.
    EXPECT_EQ(entries[0].Name, "Birthday.exe");
    EXPECT_EQ(entries[0].Content, engine);
    EXPECT_FALSE(entries[0].Encrypted);

    // Delivering again updates the same archive: still one entry.
    WriteFile(built, engine + "!");
    NormalOrCompressed(built, true);
    entries = ReadZip(zip);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Content, engine + "!");
    EXPECT_EQ(FilesIn(dir.path()), QStringList({"Birthday.exe", "Birthday.zip"}));
}

TEST(Delivery, NormalOrCompressedUsesTheBuilderState) {
    QTemporaryDir dir;
    AppFolders& folders = appFolders();
    BuilderState& state = builderState();
    // These are process-wide objects, so copies are taken and the values set here can be put back
    // at the end for the other tests.
    const AppFolders savedFolders = folders;
    const BuilderState savedState = state;
    folders.BuildFolder = dir.path() + "/";
    state.OutputFileName = "Party.exe";
    WriteFile(dir.filePath("Party.exe"), "engine");

    QString path;
    state.CompressedDelivery = false;
    // This overload reads the build folder and output name from the globals and writes the
    // resulting path into its argument.
    NormalOrCompressed(path);
    EXPECT_EQ(path, dir.filePath("Party.exe"));
    state.CompressedDelivery = true;
    NormalOrCompressed(path);
    EXPECT_EQ(path, dir.filePath("Party.zip"));
    EXPECT_TRUE(QFileInfo::exists(path));

    folders = savedFolders;
    state = savedState;
}

TEST(Delivery, CopyReplacesTheTargetAndKeepsPermissions) {
    QTemporaryDir from;
    QTemporaryDir to;
    // The source is 300000 bytes, with the owner read, write and execute bits set.
    const QString source = WriteFile(from.filePath("Surprise.exe"), QByteArray(300000, 'x'));
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString target = to.filePath("Surprise.exe");

    ASSERT_TRUE(CopyDeliveryFile(source, target));
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeOwner);

    WriteFile(target, "older and different");
    // A second copy over an existing, different target must replace it; FilesIn, which lists
    // hidden files too, shows that no temporary file remains.
    ASSERT_TRUE(CopyDeliveryFile(source, target));
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    EXPECT_EQ(FilesIn(to.path()), QStringList({"Surprise.exe"})) << "no temporary file left";
}

TEST(Delivery, FailedCopyLeavesNothingBehind) {
    QTemporaryDir from;
    QTemporaryDir to;
    const QString source = WriteFile(from.filePath("Surprise.exe"), "engine");

    // No source: the target already there stays as it was.
    const QString existing = WriteFile(to.filePath("Surprise.exe"), "keep me");
    // Copying from a missing source fails and leaves the target already in place as it was.
    EXPECT_FALSE(CopyDeliveryFile(from.filePath("missing.exe"), existing));
    EXPECT_EQ(ReadFile(existing), "keep me");

    // A target that cannot be written: a folder in its place, a missing folder.
    QDir(to.path()).mkdir("Folder.exe");
    EXPECT_FALSE(CopyDeliveryFile(source, to.filePath("Folder.exe")));
    EXPECT_TRUE(QFileInfo(to.filePath("Folder.exe")).isDir());
    EXPECT_FALSE(CopyDeliveryFile(source, to.filePath("missing/Surprise.exe")));
    // After the failures only the earlier file is in the folder: no partial or temporary file was
    // left, and no missing folder was created.
    EXPECT_EQ(FilesIn(to.path()), QStringList({"Surprise.exe"}));
}

TEST(Delivery, SaveAsProposal) {
    // The proposed name is the last path component, and the filter and suffix follow the
    // compressed flag, not the file's extension.
    SaveAsProposal zip = ProposeSaveAs("/t/Zorvane-0/240101/Birthday.zip", true);
    EXPECT_EQ(zip.FileName, "Birthday.zip");
    EXPECT_EQ(zip.NameFilter, "Zip files (*.zip)");
    EXPECT_EQ(zip.DefaultSuffix, "zip");
    SaveAsProposal exe = ProposeSaveAs("/t/Zorvane-0/240101/Surprise.exe", false);
    EXPECT_EQ(exe.FileName, "Surprise.exe");
    EXPECT_EQ(exe.NameFilter, "Executable files (*.exe)");
    EXPECT_EQ(exe.DefaultSuffix, "exe");
}

TEST(Delivery, PreviewStartsTheBuiltFileItself) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    // A stand-in engine that records how it was started.
    const QString built =
        WriteFile(dir.filePath("Surprise.exe"),
                  QString("#!/bin/sh\necho \"$0 $#\" > '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(built, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(PreviewBuiltFile(built));
    // The file is started without waiting for it, so the marker is polled for up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(marker).isEmpty(); }, 5000));
    EXPECT_EQ(ReadFile(marker), (built + " 0\n").toUtf8());

    // A missing file cannot be started and yields false.
    EXPECT_FALSE(PreviewBuiltFile(dir.filePath("missing.exe")));
}

TEST(Delivery, PreviewPlaysAWindowsSurpriseWithThisSystemsEngine) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    const QString engine =
        WriteFile(dir.filePath("Engines/Surprise.exe"),
                  QString("#!/bin/sh\necho \"$0 $# $1\" > '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Explicit lengths are needed because the header bytes contain NULs, which would end a plain C
    // string.
    QByteArray windows("MZ", 2);
    windows.append(QByteArray(0x3A, '\0'));
    windows.append(QByteArray("\x40\0\0\0PE\0\0", 8));
    const QString built = WriteFile(dir.filePath("For Windows.exe"), windows);

    EXPECT_TRUE(PreviewBuiltFile(built, engine));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(marker).isEmpty(); }, 5000));
    // Given a file with this header, the engine passed in is started with one argument, the built
    // file's path, instead of the file itself.
    EXPECT_EQ(ReadFile(marker), (engine + " 1 " + built + "\n").toUtf8());
}
