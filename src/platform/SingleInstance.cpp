#include "platform/SingleInstance.h"

#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kCameForward = QByteArrayLiteral("forward\n");
constexpr int kConnectTimeoutMs = 500;
constexpr int kClaimAttempts = 20;
constexpr unsigned long kClaimPauseMs = 100;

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
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return false;
    emit waitingForRunning();
    // The answer comes when the running instance's window has come forward,
    // which takes as long as that instance still needs to start: ending
    // earlier would leave the user with nothing on the screen.
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kCameForward.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(-1))
            break;
        answer += socket.readAll();
    }
    return answer.startsWith(kCameForward);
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

SingleInstance::Start SingleInstance::Claim() {
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        if (ActivateRunning())
            return Start::HandedOver;
        if (Listen())
            return Start::Run;
        QThread::msleep(kClaimPauseMs);
    }
    return Start::Failed;
}

void SingleInstance::AnswerRequests() {
    Answering = true;
    const QList<QPointer<QLocalSocket>> waiting = std::exchange(Waiting, {});
    for (const QPointer<QLocalSocket>& socket : waiting) {
        if (socket)
            Answer(socket);
    }
}

void SingleInstance::Close() {
    Answering = false;
    Waiting.clear();
    Server.reset();
    Lock.reset();
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        ReadRequest(socket);
    }
}

void SingleInstance::ReadRequest(QLocalSocket* socket) {
    if (!socket->canReadLine())
        return;
    if (socket->readLine() != kActivate)
        return;
    if (Answering)
        Answer(socket);
    else
        Waiting.append(socket);
}

void SingleInstance::Answer(QLocalSocket* socket) {
    emit activationRequested();
    socket->write(kCameForward);
    socket->flush();
}
