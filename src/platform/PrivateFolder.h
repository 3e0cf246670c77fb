#pragma once

#include <QString>

#include <string>

// Makes path (and any missing parents) a folder only this user may enter
// (mode 0700). False when it cannot be made, or when what lies there is a
// symbolic link or belongs to someone else: such a folder is never used.
bool MakePrivateFolder(const QString& path);

// Removes path and everything below it that can be removed, silently, one
// entry at a time relative to its open folder: a link, path itself
// included, is removed as a link and never entered. True when path is gone.
// Plain system calls only, so that it may run on any thread, also while
// another is stopped in the middle of something.
bool RemoveTreeNoFollow(const char* path);

// A private folder <parent>/<prefix><16 random hex digits> (0700, this
// user's) that holds a lock on its file ".lock" for the life of the object,
// so that a later run can tell it from a folder whose owner was killed
// (RemoveAbandonedFolders). It is made and locked under a passing name
// (the final one with ".new" after it) and only then renamed: under its
// final name it is locked from its first moment.
class LockedFolder {
public:
    // Throws std::runtime_error when no such folder can be made.
    LockedFolder(const QString& parent, const QString& prefix);
    // Removes the folder (never following a link), then lets the lock go.
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    QString Path() const { return Folder; } // without a trailing separator
    // The same path for RemoveTreeNoFollow, on any thread.
    const std::string& NativePath() const { return Native; }

private:
    QString Folder;
    std::string Native;
    int LockFd = -1;
};

// Removes the folders under parent that LockedFolder(parent, prefix) made
// for a run that was killed: those whose lock is free. A folder is left
// when it belongs to another user, is a link, has no lock file (a run of an
// earlier version, which kept none), or is locked; a passing ".new" folder
// without a lock file is removed only when empty, which its maker, not yet
// having made the file, then notices and tries again.
void RemoveAbandonedFolders(const QString& parent, const QString& prefix);
