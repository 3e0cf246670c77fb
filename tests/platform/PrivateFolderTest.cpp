/*
 * Tests a folder owner that makes a private folder under a parent and a clean-up that later
 * removes folders left behind by dead runs. LockedFolder is expected to create a folder named
 * after a prefix, mode 0700, and hold an exclusive lock on its .lock file for as long as the
 * object lives. When the object goes, the folder and everything in it go too.
 * RemoveAbandonedFolders may delete only folders whose name it could have made and whose lock
 * nobody holds. The tests check this with a separate lock probe, a table of look-alike entries, a
 * foreign owner and a race against a clean-up thread.
 */
#include "platform/PrivateFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Both the maker and the clean-up get this prefix, and a made folder is named the prefix plus 16
// lowercase hex digits; kHex supplies those digits for hand-built names.
const QString kPrefix = QStringLiteral("Run-");
const QString kHex = QStringLiteral("0123456789abcdef");

// Whether another open of path's lock file can take the lock now.
bool LockIsFree(const QString& folder) {
    // The probe opens the lock file separately, so it has its own open file description; if the
    // file cannot be opened, the lock counts as not free.
    const int fd = ::open(qPrintable(folder + QStringLiteral("/.lock")), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // flock locks belong to open file descriptions, so this attempt fails even within this process
    // while a LockedFolder holds the lock; closing fd releases any lock the probe itself took.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

QStringList Entries(const QString& folder) {
    // Hidden and System are included so that a stray .lock, a .new folder or a dot-named part file
    // still counts as a leftover.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(LockedFolder, HoldsItsLockForItsLifeAndGoesWithEverythingInIt) {
    QTemporaryDir parent;
    QString path;
    {
        // The folder lives only until the end of this block, so the checks after it see the
        // destructor's effect.
        const LockedFolder folder(parent.path(), kPrefix);
        path = folder.Path();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Run-[0-9a-f]{16}$"))
                        .match(QFileInfo(path).fileName())
                        .hasMatch())
            << path.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(parent.path()).absolutePath());
        EXPECT_EQ(folder.NativePath(), QFile::encodeName(path).toStdString());
        struct stat info {};
        ASSERT_EQ(::lstat(qPrintable(path), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // Only the owner may read, write or enter the folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // Only the folder under its final name is left of its making.
        EXPECT_EQ(Entries(parent.path()), QStringList{QFileInfo(path).fileName()});
        EXPECT_FALSE(LockIsFree(path));

        WriteFile(path + QStringLiteral("/sound.wav"), "RIFF");
        // A clean-up that runs while the folder is held must leave its contents in place.
        RemoveAbandonedFolders(parent.path(), kPrefix);
        EXPECT_EQ(ReadFile(path + QStringLiteral("/sound.wav")), QByteArray("RIFF"));
    }
    // Leaving the block removed the folder together with sound.wav and .lock.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(Entries(parent.path()).isEmpty());
}

TEST(LockedFolder, TwoRunsGetTwoFolders) {
    QTemporaryDir parent;
    const LockedFolder a(parent.path(), kPrefix);
    // Both folders are held at the same moment, so their names must differ and both locks must be
    // taken.
    const LockedFolder b(parent.path(), kPrefix);
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_FALSE(LockIsFree(a.Path()));
    EXPECT_FALSE(LockIsFree(b.Path()));
}

TEST(LockedFolder, CannotBeMadeWhereThereIsNoFolder) {
    QTemporaryDir parent;
    const QString file = WriteFile(parent.filePath(QStringLiteral("file")), "x");
    // A parent that does not exist and a parent that is a regular file must each make construction
    // throw.
    for (const QString& where : {parent.filePath(QStringLiteral("missing")), file})
        EXPECT_THROW({ const LockedFolder folder(where, kPrefix); }, std::runtime_error)
            << where.toStdString();
}

TEST(RemoveAbandonedFolders, RemovesOnlyFoldersWhoseLockIsFree) {
    QTemporaryDir parent;
    // The keep folder outside the parent has a free lock and is the target of the link cases, so
    // the test proves that clean-up does not follow links out of the parent.
    QTemporaryDir outside;
    const QString kept = WriteFile(outside.filePath(QStringLiteral("keep/keep.txt")), "keep");
    WriteFile(outside.filePath(QStringLiteral("keep/.lock")), "");
    const LockedFolder live(parent.path(), kPrefix);
    const auto at = [&parent](const QString& name) { return parent.filePath(name); };
    // For example, name(1) is "Run-1111111111111111", a name a run could have made.
    const auto name = [](int n) { return kPrefix + QString(16, kHex.at(n)); };

    struct Case {
        const char* What;
        QString Name;
        std::function<void(const QString&)> Make;
        bool Removed;
    };
    // Removed is the expected outcome; a .new folder counts as a half-made run's folder and goes
    // even without a lock file.
    const Case cases[] = {
        {"a killed run's folder", name(1),
         [](const QString& path) {
             WriteFile(path + QStringLiteral("/.lock"), "");
             WriteFile(path + QStringLiteral("/s1.wav"), "RIFF");
             WriteFile(path + QStringLiteral("/.s2.wav.part"), "RI");
         },
         true},
        {"a run killed while it made its folder", name(2) + QStringLiteral(".new"),
         [](const QString& path) { WriteFile(path + QStringLiteral("/.lock"), ""); }, true},
        {"a run killed before it made its lock file", name(3) + QStringLiteral(".new"),
         [](const QString& path) { QDir().mkpath(path); }, true},
        {"a live run's folder", QFileInfo(live.Path()).fileName(), [](const QString&) {}, false},
        {"an earlier version's folder, which has no lock file", name(4),
         [](const QString& path) { WriteFile(path + QStringLiteral("/s1.wav"), "RIFF"); }, false},
        {"a lock file that is a link", name(5),
         [&kept](const QString& path) {
             QDir().mkpath(path);
             // The lock is a symlink to a file elsewhere, so the folder must stay even though that
             // target's lock is free.
             QFile::link(kept, path + QStringLiteral("/.lock"));
         },
         false},
        {"a link to a folder with a free lock", name(6),
         [&kept](const QString& path) { QFile::link(QFileInfo(kept).absolutePath(), path); },
         false},
        {"a file", name(7), [](const QString& path) { WriteFile(path, "x"); }, false},
        {"a name not made by a run", kPrefix + QStringLiteral("notsixteenhexdigit"),
         [](const QString& path) { WriteFile(path + QStringLiteral("/.lock"), ""); }, false},
        {"another prefix", QStringLiteral("Other-") + QString(16, QLatin1Char('8')),
         [](const QString& path) { WriteFile(path + QStringLiteral("/.lock"), ""); }, false},
    };
    // Every entry is built first, then a single clean-up pass runs over them all.
    for (const Case& c : cases)
        c.Make(at(c.Name));
    RemoveAbandonedFolders(parent.path(), kPrefix);
    for (const Case& c : cases) {
        QFileInfo info(at(c.Name));
        // exists() follows links, so a dangling link counts as present only through isSymLink; an
        // entry must be present exactly when it was not to be removed.
        EXPECT_NE(info.exists() || info.isSymLink(), c.Removed) << c.What;
    }
    // Links lead here from the parent, yet the files outside must survive the clean-up untouched.
    EXPECT_EQ(ReadFile(kept), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep/.lock"))));
    EXPECT_FALSE(LockIsFree(live.Path()));
}

TEST(RemoveAbandonedFolders, LeavesAnotherUsersFolder) {
    // Only root can hand files to another owner, so other users skip this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user can be made only by root";
    QTemporaryDir parent;
    const QString foreign = parent.filePath(kPrefix + QString(16, QLatin1Char('f')));
    WriteFile(foreign + QStringLiteral("/.lock"), "");
    WriteFile(foreign + QStringLiteral("/s1.wav"), "RIFF");
    for (const QString& path :
         {foreign, foreign + QStringLiteral("/.lock"), foreign + QStringLiteral("/s1.wav")})
        ASSERT_EQ(::lchown(qPrintable(path), 65534, 65534), 0);
    RemoveAbandonedFolders(parent.path(), kPrefix);
    EXPECT_EQ(ReadFile(foreign + QStringLiteral("/s1.wav")), QByteArray("RIFF"));
}

TEST(RemoveAbandonedFolders, NeverRemovesAFolderBeingMadeAlongside) {
    // A run making its folder while another cleans up: the clean-up may find
    // the new lock file before its maker locks it, and the maker must then
    // notice that the folder is gone rather than use it.
    QTemporaryDir parent;
    // cleaning is declared after parent, so it is destroyed first: the thread is stopped and
    // joined before the temporary folder goes, even when an ASSERT ends the test early.
    struct Cleaning {
        std::atomic<bool> Going{true};
        std::thread Thread;
        ~Cleaning() {
            Going = false;
            Thread.join();
        }
    } cleaning;
    cleaning.Thread = std::thread([&] {
        while (cleaning.Going)
            RemoveAbandonedFolders(parent.path(), kPrefix);
    });
    // Many runs widen the window in which the clean-up finds a new lock file before its maker has
    // locked it.
    for (int run = 0; run < 200; ++run) {
        const LockedFolder folder(parent.path(), kPrefix);
        const QString sound = folder.Path() + QStringLiteral("/s1.wav");
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << run;
        file.close();
        ASSERT_TRUE(QFileInfo::exists(sound)) << run;
    }
    // Every run's folder was removed by its own destructor, and the clean-up left nothing behind
    // either.
    EXPECT_TRUE(Entries(parent.path()).isEmpty());
}

} // namespace
