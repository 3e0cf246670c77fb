#pragma once

#include "library/Thumbnails.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <optional>

// Makes thumbnails on worker threads and hands each back on the thread that
// owns the queue, in the order asked for; the window never waits for one.
class ThumbnailQueue : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailQueue(QObject* parent = nullptr);
    // Drops the waiting work and waits for the thumbnails being made.
    ~ThumbnailQueue() override;
    ThumbnailQueue(const ThumbnailQueue&) = delete;
    ThumbnailQueue& operator=(const ThumbnailQueue&) = delete;

    // Replaces whatever waits by paths; thumbnails of earlier work that are
    // still being made are never handed back.
    void Start(const QStringList& paths, qreal pixelRatio);
    // Adds paths after those already waiting.
    void Add(const QStringList& paths);
    // Moves those of paths that still wait to the front, in their order.
    void Prefer(const QStringList& paths);
    // Forgets paths: no thumbnail of theirs is handed back any more.
    void Drop(const QStringList& paths);
    void Cancel();
    // A paused queue takes no new work; what waits keeps its place. Work
    // that needs the machine more (and tests) hold it.
    void SetPaused(bool paused);
    // True while some asked-for thumbnail has not been handed back.
    bool Busy() const;

signals:
    // thumbnail is empty when the file turned out not to be a picture.
    void Made(const QString& path, const std::optional<Thumbnail>& thumbnail);
    void Idle();

private:
    struct State;
    void StartWorkers();
    void Deliver(quint64 generation, const QString& path, std::optional<Thumbnail> thumbnail);

    std::shared_ptr<State> Shared;
    QThreadPool Pool;
};
