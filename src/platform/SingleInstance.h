#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// One running instance per user. The first start listens on a local socket;
// a later start connects, asks the first to come forward and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance of this user answered and has been asked to
    // come forward. A socket or a peer of another user is never trusted.
    bool ActivateRunning();

    // Starts listening; false when the name is held by a live instance, or
    // the socket cannot be made where only this user reaches it.
    bool Listen();

    // After a failed Listen: asks the instance that holds the name to come
    // forward, giving it a moment to start listening. True when it answered.
    bool HandOver();

    // Where the socket lives: $XDG_RUNTIME_DIR/Zorvane-<uid> when that folder
    // is this user's and closed to others; else the socket "socket" in the
    // private folder Zorvane-<uid>.instance of the temporary folder (beside,
    // not inside, the temporary root). Empty when neither can be had.
    static QString ServerName();

signals:
    void activationRequested();

private:
    void OnNewConnection();

    std::unique_ptr<QLockFile> Lock;
    std::unique_ptr<QLocalServer> Server;
};
