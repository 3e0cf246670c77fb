/*
 * Checks the path and folder helpers: trailing-separator handling, file-name validation, temp,
 * desktop and documents lookup, folder-tree collection, DeleteTempTree's removal rules and
 * MakePrivateFolder. Each test builds its own files under a QTemporaryDir or a TestHome, so
 * results depend only on what the test writes. DeleteTempTree is driven through hidden, read-only,
 * linked and undeletable entries. MakePrivateFolder is checked for the mode it sets and for the
 * paths it refuses.
 */
#include "core/gUtils.h"
#include "platform/PrivateFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::TestHome;
using testsupport::WriteFile;

TEST(gUtils, IncludeBackslash) {
    // A separator is added only when one is missing, and an empty path stays empty rather than
    // becoming the root "/".
    EXPECT_EQ(IncludeBackslash(""), "");
    EXPECT_EQ(IncludeBackslash("/a/b"), "/a/b/");
    EXPECT_EQ(IncludeBackslash("/a/b/"), "/a/b/");
    EXPECT_EQ(IncludeBackslash("/"), "/");
}

TEST(gUtils, IsValidFileName) {
    // The empty name counts as valid, while each listed character, including a lone dot, makes a
    // name invalid even between ordinary letters; the failing character is streamed so a failure
    // names it.
    EXPECT_TRUE(IsValidFileName(""));
    EXPECT_TRUE(IsValidFileName("Happy Birthday 2"));
    for (const char* bad : {".", "\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        EXPECT_FALSE(IsValidFileName(QString("a") + bad + "b")) << bad;
}

TEST(gUtils, TempFolderFollowsTmpdir) {
    {
        testsupport::ScopedEnv tmp("TMPDIR", "/var/tmp/x");
        EXPECT_EQ(GetTempFolder(), "/var/tmp/x/");
    }
    testsupport::ScopedEnv tmp("TMPDIR", "");
    EXPECT_EQ(GetTempFolder(), "/tmp/");
}

TEST(gUtils, DesktopAndDocumentsExistOrAreEmpty) {
    TestHome home;
    // While the folders exist, each is returned with a trailing separator; once the Desktop is
    // removed, the result is the empty string rather than a path to a missing folder.
    EXPECT_EQ(GetDesktopFolder(), home.Desktop() + "/");
    EXPECT_EQ(GetDocumentsFolder(), home.Documents() + "/");
    QDir(home.Desktop()).removeRecursively();
    EXPECT_EQ(GetDesktopFolder(), "");
}

TEST(gUtils, CollectFolderTreeIsDepthFirst) {
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + "/a/x/one", "1");
    WriteFile(root + "/a/two", "2");
    QStringList files;
    QStringList folders;
    // The root itself is not reported: only a and a/x are, parent before child, and both files at
    // different depths are found.
    CollectFolderTree(root, files, folders);
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], root + "/a");
    EXPECT_EQ(folders[1], root + "/a/x");
    EXPECT_EQ(files.size(), 2);
}

TEST(gUtils, DeleteTempTreeRemovesNestedHiddenAndReadOnly) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/Zorvane-test";
    WriteFile(root + "/250101120000000/Surprise.exe", "exe");
    WriteFile(root + "/250101120000000/.hidden", "h");
    WriteFile(root + "/250101120000000/deep/er/.x/file", "f");
    const QString readOnly = WriteFile(root + "/250101120000001/readonly.bmp", "bmp");
    // Only the owner's read bit is left, so the file cannot be written; the whole root must still
    // go, together with the hidden file and the hidden folder nested three levels down.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    DeleteTempTree(root);
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST(gUtils, DeleteTempTreeNeverFollowsLinks) {
    QTemporaryDir dir;
    const QString outside = dir.path() + "/outside";
    WriteFile(outside + "/precious.txt", "keep me");
    const QString root = dir.path() + "/root";
    WriteFile(root + "/build/file", "f");
    // One link points at a folder outside the tree and one at a file outside it; deleting the tree
    // must remove the links and leave the file they point to with its content.
    ASSERT_EQ(::symlink(qPrintable(outside), qPrintable(root + "/build/link")), 0);
    ASSERT_EQ(::symlink(qPrintable(outside + "/precious.txt"), qPrintable(root + "/file-link")), 0);
    DeleteTempTree(root);
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(testsupport::ReadFile(outside + "/precious.txt"), "keep me");

    // A root that is itself a link: the link goes, the target stays, also
    // when the root is named with its trailing separator as the builder does.
    for (const QString& named : {root, root + "/"}) {
        // The root was removed above, so the first link can be made; the second pass can only
        // create it again if the first DeleteTempTree removed the link.
        ASSERT_EQ(::symlink(qPrintable(outside), qPrintable(root)), 0);
        DeleteTempTree(named);
        EXPECT_FALSE(QFileInfo(root).isSymLink()) << named.toStdString();
        EXPECT_EQ(testsupport::ReadFile(outside + "/precious.txt"), "keep me");
    }
}

TEST(gUtils, DeleteTempTreeLeavesWhatCannotGo) {
    // A process running as root is not stopped by a folder's missing write bit, so the locked
    // entry would go and the test could not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may delete inside a read-only folder";
    QTemporaryDir dir;
    const QString root = dir.path() + "/root";
    WriteFile(root + "/locked/kept", "k");
    WriteFile(root + "/free/gone", "g");
    // Without the write bit no entry in locked can be removed; the checks below expect
    // DeleteTempTree to carry on and still remove free.
    QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::ExeOwner);
    DeleteTempTree(root);
    EXPECT_TRUE(QFileInfo::exists(root + "/locked/kept"));
    EXPECT_FALSE(QFileInfo::exists(root + "/free"));
    // Write permission is given back so QTemporaryDir can remove the folder when the test ends.
    QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(PrivateFolder, MadeWithParentsAndMode0700) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/a/b/Zorvane-1/";
    // The path has a trailing separator and two missing parents, and all of them must be made.
    ASSERT_TRUE(MakePrivateFolder(path));
    struct stat info {};
    ASSERT_EQ(::stat(qPrintable(path), &info), 0);
    // Only the permission bits are compared, masked with 0777: owner read, write and search, and
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(MakePrivateFolder(path)) << "an existing private folder is reused";
}

TEST(PrivateFolder, RefusesLinksFilesAndForeignFolders) {
    QTemporaryDir dir;
    const QString target = dir.path() + "/target";
    QDir().mkpath(target);
    ASSERT_EQ(::symlink(qPrintable(target), qPrintable(dir.path() + "/link")), 0);
    EXPECT_FALSE(MakePrivateFolder(dir.path() + "/link"));
    WriteFile(dir.path() + "/file", "x");
    EXPECT_FALSE(MakePrivateFolder(dir.path() + "/file"));
    WriteFile(dir.path() + "/blocker", "x");
    EXPECT_FALSE(MakePrivateFolder(dir.path() + "/blocker/sub"));
    // Giving a folder another owner needs root, so this case runs only then.
    if (::geteuid() == 0) {
        const QString foreign = dir.path() + "/foreign";
        QDir().mkpath(foreign);
        ASSERT_EQ(::chown(qPrintable(foreign), 12345, 12345), 0);
        EXPECT_FALSE(MakePrivateFolder(foreign));
    }
}
