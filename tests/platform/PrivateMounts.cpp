#include "PrivateMounts.h"

#include <QFile>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

namespace {

// Taken while the process has one thread, as unshare wants.
const int kNamespaceError = [] {
    if (unshare(CLONE_NEWNS) != 0)
        return errno;
    // Mounts made from here on stay in this namespace.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return errno;
    return 0;
}();

} // namespace

bool PrivateMountsAvailable(QString* why) {
    if (kNamespaceError != 0 && why)
        *why = QStringLiteral("no mount namespace of its own: ") +
               QString::fromLocal8Bit(std::strerror(kNamespaceError));
    return kNamespaceError == 0;
}

ScopedMount::~ScopedMount() {
    if (!Folder.isEmpty())
        umount2(QFile::encodeName(Folder).constData(), MNT_DETACH);
}

ScopedMount::ScopedMount(ScopedMount&& other) noexcept : Folder(std::move(other.Folder)) {
    other.Folder.clear();
}

ScopedMount ScopedMount::ReadOnly(const QString& folder) {
    ScopedMount mounted;
    if (!PrivateMountsAvailable())
        return mounted;
    const QByteArray path = QFile::encodeName(folder);
    if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return mounted;
    mounted.Folder = folder;
    // A bind mount takes its read-only flag only on a remount.
    if (mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return ScopedMount(); // the destructor of mounted undoes the bind
    return mounted;
}

ScopedMount ScopedMount::Small(const QString& folder, int bytes) {
    ScopedMount mounted;
    if (!PrivateMountsAvailable())
        return mounted;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0)
        mounted.Folder = folder;
    return mounted;
}

} // namespace testsupport
