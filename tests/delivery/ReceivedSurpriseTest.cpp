/*
 * Checks how a received file is classified before it is played, and the command used to play it.
 * Real surprises are built with BuildSurprise from a SurpriseSpec and must be recognised whatever
 * engine they carry. Copies cut or lengthened by one byte, other programs, scripts, special files
 * and missing paths must all be rejected. PlayReceivedCommand is checked for the engine path it
 * picks and for how it turns the file name into an argument.
 */
#include "delivery/ReceivedSurprise.h"

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <utility>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The first bytes of a PE program, as the Windows engine begins.
QByteArray WindowsHead() {
    // Lengths are given explicitly because the bytes contain NULs.
    QByteArray head("MZ", 2);
    head.append(QByteArray(0x3A, '\0'));
    head.append(QByteArray("\x40\0\0\0PE\0\0", 8));
    return head;
}

TEST(ReceivedSurprise, OnlyAFileEndingInASurpriseRecordIsPlayed) {
    QTemporaryDir dir;
    // Builds a surprise in the temporary folder with the given engine bytes and the spec's other
    // defaults, and returns the path of the result.
    const auto surprise = [&dir](QByteArray engine, const char* name) {
        SurpriseSpec wanted;
        wanted.Engine = std::move(engine);
        return BuildSurprise(wanted, dir.path(), QString::fromLatin1(name));
    };
    const auto edited = [&dir, &surprise](const char* name,
                                          const std::function<void(QByteArray&)>& edit) {
        // Builds a surprise with a Windows engine, applies the edit to its bytes and writes them
        // back under the same name.
        QByteArray bytes = ReadFile(surprise(WindowsHead(), name));
        edit(bytes);
        return WriteFile(dir.filePath(QString::fromLatin1(name)), bytes);
    };
    const std::pair<const char*, std::function<QString()>> surprises[] = {
        {"made for Windows", [&] { return surprise(WindowsHead(), "Windows.exe"); }},
        {"made for Linux", [&] { return surprise(SurpriseSpec().Engine, "Linux.exe"); }},
        // Ours, though damaged inside: the engine's own check says so.
        {"archive not encrypted",
         [&] {
             SurpriseSpec wanted;
             wanted.ArchivePassword.clear();
             return BuildSurprise(wanted, dir.path(), QStringLiteral("Plain.exe"));
         }},
    };
    for (const auto& [name, make] : surprises) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExamineReceivedFile(make()), ReceivedFile::Surprise);
    }

    const std::pair<const char*, std::function<QString()>> others[] = {
        {"a program",
         [&] {
             // If /bin/true cannot be copied, the lambda returns an empty path, which must also be
             // rejected.
             return QFile::copy(QStringLiteral("/bin/true"), dir.filePath("true.exe"))
                        ? dir.filePath("true.exe")
                        : QString();
         }},
        {"a script",
         [&] { return WriteFile(dir.filePath("Program.exe"), "#!/bin/sh\ntouch x\n"); }},
        {"empty", [&] { return WriteFile(dir.filePath("Empty.exe"), {}); }},
        {"a Windows program",
         [&] {
             // The header of a Windows program followed by filler, with no surprise record at the
             // end.
             return WriteFile(dir.filePath("Setup.exe"), WindowsHead() + QByteArray(4096, 'x'));
         }},
        {"last byte cut off", [&] { return edited("Cut.exe", [](QByteArray& b) { b.chop(1); }); }},
        {"a byte added",
         [&] { return edited("Longer.exe", [](QByteArray& b) { b.append('\0'); }); }},
        {"a folder",
         [&] {
             QDir(dir.path()).mkdir("Folder.exe");
             return dir.filePath("Folder.exe");
         }},
        // Opening one would wait for a writer that never comes.
        {"a pipe",
         [&] {
             ::mkfifo(QFile::encodeName(dir.filePath("Pipe.exe")).constData(), 0600);
             return dir.filePath("Pipe.exe");
         }},
        {"missing", [&] { return dir.filePath("Missing.exe"); }},
    };
    for (const auto& [name, make] : others) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExamineReceivedFile(make()), ReceivedFile::NotASurprise);
    }
}

TEST(ReceivedSurprise, TheInstallationsEngineReadsTheFileByItsAbsolutePath) {
    const QString here = QDir::currentPath();
    const PlayCommand command =
        PlayReceivedCommand(QStringLiteral("/opt/z"), QStringLiteral("-reverse"));
    EXPECT_EQ(command.Program, QStringLiteral("/opt/z/Engines/Surprise.exe"));
    // A relative name, even one starting with a dash, is resolved against the current folder, so
    // the engine gets an absolute path rather than something that reads as an option.
    EXPECT_EQ(command.Arguments, QStringList{here + QStringLiteral("/-reverse")});
    // A trailing separator on the installation folder does not double it, and an absolute path
    // with a space is passed unchanged as one argument.
    EXPECT_EQ(
        PlayReceivedCommand(QStringLiteral("/opt/z/"), QStringLiteral("/home/a b/c.exe")).Arguments,
        QStringList{QStringLiteral("/home/a b/c.exe")});
}

} // namespace
