#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kLockName[] = ".lock";
constexpr char kPassingSuffix[] = ".new";
constexpr int kRandomDigits = 16;

// An open descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : Value(fd) {}
    ~Fd() {
        if (Value >= 0)
            ::close(Value);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return Value; }
    bool Valid() const { return Value >= 0; }
    int Release() {
        const int fd = Value;
        Value = -1;
        return fd;
    }

private:
    int Value;
};

int DupCloseOnExec(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int OpenFolderAt(int parent, const char* name) {
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes what the open folder fd holds, one entry at a time relative to
// the folder itself: a sub-folder swapped for a link while this runs is
// removed as a link, never entered. Closes fd.
void EmptyFolderAt(int fd) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    for (const std::string& name : names) {
        const int child = OpenFolderAt(fd, name.c_str());
        if (child >= 0) {
            EmptyFolderAt(child);
            ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(fd, name.c_str(), 0);
        }
    }
    ::closedir(dir); // closes fd
}

// Empties the folder open as dir and removes name, its entry in parent.
void RemoveFolderAt(int parent, const char* name, int dir) {
    EmptyFolderAt(DupCloseOnExec(dir));
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

bool LockWaiting(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool IsHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

bool MakePrivateFolder(const QString& path) {
    QString folder = QDir::cleanPath(path);
    if (folder.isEmpty())
        return false;
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

bool RemoveTreeNoFollow(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        struct stat info {};
        if (::lstat(path, &info) != 0)
            return errno == ENOENT;
        return !S_ISDIR(info.st_mode) && ::unlink(path) == 0;
    }
    EmptyFolderAt(fd);
    return ::rmdir(path) == 0 || errno == ENOENT;
}

LockedFolder::LockedFolder(const QString& parent, const QString& prefix) {
    const QString cleanParent = QDir::cleanPath(parent);
    const Fd parentFd(
        ::open(QFile::encodeName(cleanParent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int attempt = 0; parentFd.Valid() && attempt < 16 && Folder.isEmpty(); ++attempt) {
        const QString name = prefix + QString::number(QRandomGenerator::system()->generate64(), 16)
                                          .rightJustified(kRandomDigits, QLatin1Char('0'));
        const QByteArray finalName = QFile::encodeName(name);
        const QByteArray passing = finalName + kPassingSuffix;
        // A name that is already there belongs to somebody else's run.
        if (::mkdirat(parentFd.Get(), passing.constData(), 0700) != 0)
            continue;
        const Fd dir(OpenFolderAt(parentFd.Get(), passing.constData()));
        struct stat info {};
        if (!dir.Valid() || ::fstat(dir.Get(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid() || ::fchmod(dir.Get(), 0700) != 0) {
            ::unlinkat(parentFd.Get(), passing.constData(), AT_REMOVEDIR);
            continue;
        }
        Fd lock(::openat(dir.Get(), kLockName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0600));
        if (!lock.Valid()) {
            // Removed as empty by another run's clean-up before the lock file was made.
            ::unlinkat(parentFd.Get(), passing.constData(), AT_REMOVEDIR);
            continue;
        }
        // Where locks are not kept (a network file system) the folder still
        // serves; nobody then takes it for abandoned, since nobody can lock it.
        const bool locked = LockWaiting(lock.Get());
        // Another run's clean-up may have locked the new file first and
        // removed the folder: the lock then holds a file that is gone.
        struct stat lockInfo {};
        if (locked && (::fstat(lock.Get(), &lockInfo) != 0 || lockInfo.st_nlink == 0))
            continue;
        if (::renameat2(parentFd.Get(), passing.constData(), parentFd.Get(), finalName.constData(),
                        RENAME_NOREPLACE) != 0) {
            RemoveFolderAt(parentFd.Get(), passing.constData(), dir.Get());
            continue;
        }
        Folder = cleanParent + QLatin1Char('/') + name;
        Native = (QFile::encodeName(cleanParent) + '/' + finalName).toStdString();
        LockFd = lock.Release();
    }
    if (Folder.isEmpty())
        throw std::runtime_error("Cannot create a private folder in " + parent.toStdString());
}

LockedFolder::~LockedFolder() {
    // Should the folder have been swapped for a link meanwhile, only the link goes.
    RemoveTreeNoFollow(Native.c_str());
    ::close(LockFd);
}

void RemoveAbandonedFolders(const QString& parent, const QString& prefix) {
    const Fd parentFd(::open(QFile::encodeName(QDir::cleanPath(parent)).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.Valid())
        return;
    const std::string start = QFile::encodeName(prefix).toStdString();
    std::vector<std::pair<std::string, bool>> candidates; // name, still passing
    {
        const int listed = DupCloseOnExec(parentFd.Get());
        DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!listing && listed >= 0)
            ::close(listed);
        if (!listing)
            return;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name.compare(0, start.size(), start) != 0)
                continue;
            std::string digits = name.substr(start.size());
            const bool passing =
                digits.size() == kRandomDigits + sizeof kPassingSuffix - 1 &&
                digits.compare(kRandomDigits, std::string::npos, kPassingSuffix) == 0;
            if (passing)
                digits.resize(kRandomDigits);
            if (digits.size() == kRandomDigits && IsHex(digits))
                candidates.emplace_back(name, passing);
        }
        ::closedir(listing);
    }
    for (const auto& [name, passing] : candidates) {
        // A link is never opened as a folder, so never followed.
        const Fd dir(OpenFolderAt(parentFd.Get(), name.c_str()));
        struct stat info {};
        if (!dir.Valid() || ::fstat(dir.Get(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        const Fd lock(
            ::openat(dir.Get(), kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!lock.Valid()) {
            if (passing && errno == ENOENT)
                ::unlinkat(parentFd.Get(), name.c_str(), AT_REMOVEDIR); // only when empty
            continue;
        }
        // Only a free lock tells that the run is over; a process id could
        // have been given to another program since.
        struct stat lockInfo {};
        if (::fstat(lock.Get(), &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode) ||
            ::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Another clean-up may have removed it between our opening and locking.
        if (::fstat(lock.Get(), &lockInfo) != 0 || lockInfo.st_nlink == 0)
            continue;
        // The lock is held until the folder is gone, so that a maker still
        // waiting for it sees its file removed.
        RemoveFolderAt(parentFd.Get(), name.c_str(), dir.Get());
    }
}
