#include "platform/SingleInstance.h"

#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
constexpr int kConnectTimeoutMs = 500;
constexpr int kHandOverAttempts = 20;
constexpr unsigned long kHandOverPauseMs = 100;

// What lies at path, not followed, belongs to this user.
bool OwnedByMe(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::getuid();
}

// A folder of this user's that nobody else may write into.
bool IsMyClosedFolder(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
}

// The process at the other end of a connected socket runs as this user.
bool PeerIsMe(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    const int fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName() {
    const QString name = QStringLiteral("Zorvane-%1").arg(static_cast<qulonglong>(::getuid()));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsMyClosedFolder(QDir::cleanPath(runtime)))
        return QDir::cleanPath(runtime) + QLatin1Char('/') + name;
    // In the shared temporary folder the socket lies in a folder only this
    // user may enter, so no other user can put one there or reach it.
    const QString tmp = qEnvironmentVariable("TMPDIR");
    const QString folder = (tmp.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(tmp)) +
                           QLatin1Char('/') + name + QStringLiteral(".instance");
    if (!MakePrivateFolder(folder))
        return {};
    return folder + QStringLiteral("/socket");
}

bool SingleInstance::ActivateRunning() {
    const QString name = ServerName();
    if (name.isEmpty() || !OwnedByMe(name))
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs) || !PeerIsMe(socket))
        return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen() {
    const QString name = ServerName();
    if (name.isEmpty())
        return false;
    // Qt puts a new socket in place by renaming it over whatever lies there,
    // so the listen itself never fails for a name in use: a lock held for
    // the life of the instance decides who listens. A lock whose process has
    // ended is taken over.
    auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    if (!lock->tryLock(0))
        return false;
    // What lies there now is left over from a crash; one of another user is
    // never touched.
    if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
        if (!OwnedByMe(name))
            return false;
        QLocalServer::removeServer(name);
    }
    Server = std::make_unique<QLocalServer>();
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server.get(), &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    if (!Server->listen(name))
        return false;
    Lock = std::move(lock);
    return true;
}

bool SingleInstance::HandOver() {
    // The instance that won the lock may not be listening yet.
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        if (ActivateRunning())
            return true;
        QThread::msleep(kHandOverPauseMs);
    }
    return false;
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            if (socket->readAll().contains(kActivate.trimmed()))
                emit activationRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        if (socket->bytesAvailable() > 0)
            readRequest();
    }
}
