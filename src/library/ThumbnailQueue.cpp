/*
 * Turns lists of paths into thumbnails on a thread pool and hands each result back on the queue's
 * own thread. All shared bookkeeping lives in one State under one mutex: the paths still waiting,
 * the set asked for and not yet handed back, a generation counter and the number of running
 * workers. Workers take paths from the front of the waiting list, make each thumbnail outside the
 * lock and post it to Deliver, which emits Made only when the generation is unchanged and the path
 * is still pending and not queued again. Start and Cancel advance the generation, which discards
 * every result already in flight.
 */
#include "library/ThumbnailQueue.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Niceness given to each worker thread; a higher value means a lower scheduling priority.
constexpr int kWorkerNice = 5;

} // namespace

struct ThumbnailQueue::State {
    QMutex Lock;
    QStringList Waiting;
    // Asked for and not yet handed back: waiting or being made.
    QSet<QString> Pending;
    quint64 Generation = 0;
    qreal PixelRatio = 1.0;
    // Workers started and not yet returned; each worker lowers it itself, under the lock, as it
    // exits.
    int Running = 0;
    bool Paused = false;
};

ThumbnailQueue::ThumbnailQueue(QObject* parent)
    : QObject(parent), Shared(std::make_shared<State>()) {
    // At least one thread, whatever the detected core count.
    Pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

ThumbnailQueue::~ThumbnailQueue() {
    // With nothing left waiting, each worker returns after its current path, and waitForDone
    // blocks until all of them have.
    Cancel();
    Pool.waitForDone();
}

void ThumbnailQueue::Start(const QStringList& paths, qreal pixelRatio) {
    {
        QMutexLocker lock(&Shared->Lock);
        // Raising the generation makes Deliver discard every result of earlier work.
        ++Shared->Generation;
        Shared->PixelRatio = pixelRatio;
        Shared->Waiting = paths;
        // A path given twice waits twice but is pending once; the first result handed back for it
        // removes it from Pending, so the second is discarded.
        Shared->Pending = QSet<QString>(paths.begin(), paths.end());
    }
    StartWorkers();
}

void ThumbnailQueue::Add(const QStringList& paths) {
    {
        QMutexLocker lock(&Shared->Lock);
        for (const QString& path : paths) {
            // A path already waiting is not added again; one that is pending but being made is
            // queued anew, and Deliver then drops the older result because the path waits again.
            if (!Shared->Pending.contains(path) || !Shared->Waiting.contains(path))
                Shared->Waiting.append(path);
            Shared->Pending.insert(path);
        }
    }
    StartWorkers();
}

void ThumbnailQueue::Prefer(const QStringList& paths) {
    QMutexLocker lock(&Shared->Lock);
    QStringList front;
    for (const QString& path : paths) {
        // removeOne takes only the first occurrence; paths being made, already handed back or
        // never asked for are skipped.
        if (Shared->Waiting.removeOne(path))
            front.append(path);
    }
    // Waiting [a, b, c, d] with Prefer([d, b]) becomes [d, b, a, c].
    Shared->Waiting = front + Shared->Waiting;
}

void ThumbnailQueue::Drop(const QStringList& paths) {
    QMutexLocker lock(&Shared->Lock);
    for (const QString& path : paths) {
        // A dropped path that is being made still finishes, but Deliver discards it because
        // Pending no longer holds it.
        Shared->Waiting.removeAll(path);
        Shared->Pending.remove(path);
    }
}

void ThumbnailQueue::Cancel() {
    QMutexLocker lock(&Shared->Lock);
    ++Shared->Generation;
    Shared->Waiting.clear();
    Shared->Pending.clear();
}

void ThumbnailQueue::SetPaused(bool paused) {
    {
        QMutexLocker lock(&Shared->Lock);
        // Workers test Paused before taking each path, so they stop after the one in hand;
        // StartWorkers restarts them once the queue is unpaused.
        Shared->Paused = paused;
    }
    StartWorkers();
}

bool ThumbnailQueue::Busy() const {
    QMutexLocker lock(&Shared->Lock);
    return !Shared->Pending.isEmpty();
}

void ThumbnailQueue::StartWorkers() {
    QMutexLocker lock(&Shared->Lock);
    // E.g. 8 threads and 3 waiting paths want 3 workers; only the shortfall against Running is
    // started, and none while paused.
    const int wanted =
        Shared->Paused ? 0 : std::min<qsizetype>(Pool.maxThreadCount(), Shared->Waiting.size());
    for (; Shared->Running < wanted; ++Shared->Running) {
        // The workers hold the state, not the queue: the queue waits for them
        // before it goes, and only its own thread reads what they hand back.
        Pool.start([state = Shared, this] {
            // The window's thread goes first whenever both want a core, so
            // that it answers while a series of thousands is being made.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice);
            for (;;) {
                QString path;
                quint64 generation = 0;
                qreal ratio = 1.0;
                {
                    QMutexLocker workLock(&state->Lock);
                    // The exit test and the decrement of Running share one lock, so a StartWorkers
                    // that runs afterwards sees the true count and starts a replacement.
                    if (state->Waiting.isEmpty() || state->Paused) {
                        --state->Running;
                        return;
                    }
                    path = state->Waiting.takeFirst();
                    // The generation and the ratio are read together with the path, so the result
                    // is later judged against the work it came from.
                    generation = state->Generation;
                    ratio = state->PixelRatio;
                }
                // Made without the lock, so the other calls never wait on a decode.
                std::optional<Thumbnail> thumbnail = MakeThumbnail(path, ratio);
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, path, made = std::move(thumbnail)]() mutable {
                        Deliver(generation, path, std::move(made));
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

void ThumbnailQueue::Deliver(quint64 generation, const QString& path,
                             std::optional<Thumbnail> thumbnail) {
    bool idle = false;
    {
        QMutexLocker lock(&Shared->Lock);
        // Work given up since, or a path dropped or asked for again.
        if (generation != Shared->Generation || !Shared->Pending.contains(path) ||
            Shared->Waiting.contains(path))
            return;
        // The signals are emitted after the lock is released, so slots may call back into the
        // queue without deadlocking on its mutex.
        Shared->Pending.remove(path);
        idle = Shared->Pending.isEmpty();
    }
    // An empty result also counts as handed back and may end the busy state.
    emit Made(path, thumbnail);
    if (idle)
        emit Idle();
}
