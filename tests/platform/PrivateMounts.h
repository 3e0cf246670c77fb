#pragma once

#include <QString>

// Mounts of the test process alone, for the errors a root user does not
// meet through permissions: a read-only folder, a full disk. The process
// takes a mount namespace of its own before main, so nothing it mounts is
// seen outside or outlives it.

namespace testsupport {

// False when the process could not have its own mounts (not root); the
// reason is in why.
bool PrivateMountsAvailable(QString* why = nullptr);

// A mount over an existing folder, undone when the object goes.
class ScopedMount {
public:
    ScopedMount() = default;
    ~ScopedMount();
    ScopedMount(ScopedMount&& other) noexcept;
    ScopedMount& operator=(ScopedMount&&) = delete;
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    bool IsMounted() const { return !Folder.isEmpty(); }

    // The folder itself, read-only from now on.
    static ScopedMount ReadOnly(const QString& folder);
    // An empty file system of bytes over folder.
    static ScopedMount Small(const QString& folder, int bytes);

private:
    QString Folder;
};

} // namespace testsupport
