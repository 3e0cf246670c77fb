#pragma once

#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

// One running instance per user. The first start listens on a local socket;
// a later start connects, asks the first to come forward, and ends when the
// first's window has come forward. A first start that is still starting
// answers once its window exists, so the later start waits for it; if the
// first ends before that, the later start runs in its place.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        Run,        // this start listens: it is the one instance
        HandedOver, // the running instance's window came forward
        Failed,     // neither, for about two seconds
    };
    // Decides what this start does: hands over to a running instance, or
    // listens. A start that has just won the lock may not be listening yet,
    // and one that has just ended may still hold it, so both are tried again
    // for a moment.
    Start Claim();

    // True when another instance of this user answered that its window came
    // forward. Waits while that instance is still starting; false when
    // nobody listens, or the instance ended without answering. A socket or a
    // peer of another user is never trusted.
    bool ActivateRunning();

    // Starts listening; false when the name is held by a live instance, or
    // the socket cannot be made where only this user reaches it.
    bool Listen();

    // The window exists: every request, those that came while this instance
    // was starting included, now gets activationRequested and then its
    // answer.
    void AnswerRequests();

    // Stops listening and lets go of the name; a start waiting for an answer
    // then runs in this one's place.
    void Close();

    // Where the socket lives: $XDG_RUNTIME_DIR/Zorvane-<uid> when that folder
    // is this user's and closed to others; else the socket "socket" in the
    // private folder Zorvane-<uid>.instance of the temporary folder (beside,
    // not inside, the temporary root). Empty when neither can be had.
    static QString ServerName();

signals:
    void activationRequested();
    // This start reached a running instance and now waits for its answer.
    void waitingForRunning();

private:
    void OnNewConnection();
    void ReadRequest(QLocalSocket* socket);
    void Answer(QLocalSocket* socket);

    std::unique_ptr<QLockFile> Lock;
    std::unique_ptr<QLocalServer> Server;
    bool Answering = false;
    QList<QPointer<QLocalSocket>> Waiting;
};
