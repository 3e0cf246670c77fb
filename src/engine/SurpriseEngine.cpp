#include "engine/SurpriseEngine.h"

#include "engine/EngineTexts.h"
#include "engine/SurpriseLoader.h"
#include "engine/fmSurprise.h"
#include "platform/PrivateFolder.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the watch's thread. Made once and
// never closed: a handler may still run on another thread while a watch ends.
int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int signal) {
    // Nothing else is safe in a signal handler; the watch's thread does the rest.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

bool MakeSignalPipe() {
    static const bool made = [] {
        if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) == 0)
            return true;
        gSignalPipe[0] = gSignalPipe[1] = -1;
        return false;
    }();
    return made;
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr unsigned char kWatchEnds = 0;

// Ends the surprise on SIGTERM, SIGINT and SIGHUP whatever its main thread
// is doing. While the event loop runs, a signal quits it and the run ends
// as after a close; when the loop does not run (the pictures still being
// read, the window's first showing stuck on the desktop bus, the end of
// the run stuck on a sound), or when it does not end soon after being
// asked, or at a second signal, the watch's thread removes the private
// folder itself and ends the process as the signal would have. It does so
// with plain system calls on a path kept apart, since the main thread may
// be stopped holding any of Qt's locks.
class TerminationWatch {
public:
    TerminationWatch() {
        if (!MakeSignalPipe())
            return;
        unsigned char stale;
        while (::read(gSignalPipe[0], &stale, 1) > 0) {
        }
        Thread = std::thread([this] { Watch(); });
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i)
            ::sigaction(kTerminationSignals[i], &action, &Previous[i]);
    }

    ~TerminationWatch() {
        if (!Thread.joinable())
            return;
        for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i)
            ::sigaction(kTerminationSignals[i], &Previous[i], nullptr);
        [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &kWatchEnds, 1);
        Thread.join();
    }

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // The folder to remove when the process has to end at once.
    void RemoveOnTermination(const std::string& folder) {
        std::lock_guard lock(Mutex);
        Folder = folder;
    }

    int RunEventLoop() {
        {
            std::lock_guard lock(Mutex);
            Looping = true;
        }
        // A quit posted before exec() runs is taken as soon as it does.
        const int code = QApplication::exec();
        std::lock_guard lock(Mutex);
        Looping = false;
        return code;
    }

private:
    // How long the run may take to end after its loop was asked to quit.
    static constexpr int kEndingMs = 5000;

    // The next byte from the pipe, or -1 when none came within timeoutMs
    // (-1: waits for ever).
    static int NextByte(int timeoutMs) {
        for (;;) {
            pollfd wanted{gSignalPipe[0], POLLIN, 0};
            const int ready = ::poll(&wanted, 1, timeoutMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return -1;
            unsigned char byte;
            if (::read(gSignalPipe[0], &byte, 1) == 1)
                return byte;
        }
    }

    void Watch() {
        const int signal = NextByte(-1);
        if (signal <= kWatchEnds)
            return;
        {
            std::unique_lock lock(Mutex);
            if (!Looping) {
                lock.unlock();
                EndNow(signal);
            }
        }
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        const int next = NextByte(kEndingMs);
        if (next != kWatchEnds)
            EndNow(signal);
    }

    [[noreturn]] void EndNow(int signal) {
        std::string folder;
        {
            std::lock_guard lock(Mutex);
            folder = Folder;
        }
        // A sound still being written may add a file between two tries.
        for (int attempt = 0; attempt < 8 && !folder.empty(); ++attempt)
            if (RemoveTreeNoFollow(folder.c_str()))
                break;
        ::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
        ::_exit(128 + signal);
    }

    std::thread Thread;
    struct sigaction Previous[std::size(kTerminationSignals)]{};
    std::mutex Mutex;
    bool Looping = false;
    std::string Folder;
};

void ReportDamaged(const char* why) {
    if (qEnvironmentVariable("ZORVANE_ENGINE_MESSAGES") == QLatin1String("stderr")) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(DamagedSurpriseMessage()), why);
        return;
    }
    QMessageBox box(QMessageBox::Critical, EngineText(&surprise::RecipientTexts::Title),
                    DamagedSurpriseMessage(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(EngineText(&surprise::RecipientTexts::Ok));
    box.exec();
}

} // namespace

int RunSurpriseEngine(const QString& ownFile, const QElapsedTimer& sinceStart) {
    // The packet first: the window shows as soon as the packet picture and
    // its sound are read; the rest follows on a thread of its own.
    // Watched from the start, so that the private folder goes however early
    // the surprise is stopped; it goes last, after the folder.
    TerminationWatch watch;
    std::optional<SurpriseFileReader> reader;
    LoadedSurprise loaded;
    std::unique_ptr<PrivateSoundFolder> folder;
    try {
        reader.emplace(ownFile);
        loaded.Record = reader->Record();
        loaded.PacketImage = reader->ReadPicture(loaded.Record.PacketPicture);
        // Without a private folder the surprise still shows, only silently.
        try {
            folder = std::make_unique<PrivateSoundFolder>();
            watch.RemoveOnTermination(folder->NativePath());
        } catch (const std::runtime_error&) {
        }
        if (folder && !loaded.Record.PacketSoundFile.isEmpty())
            loaded.PacketSound = reader->PlaceSound(loaded.Record.PacketSoundFile, *folder);
    } catch (const std::exception& e) {
        // Out of memory on a picture is no less a surprise that cannot open.
        ReportDamaged(e.what());
        return 1;
    }
    const QString packetSound = loaded.PacketSound;
    TfrmSurprise window(std::move(loaded));
    window.ExpectRest();
    const QString timing = qEnvironmentVariable("ZORVANE_ENGINE_TIMING");
    if (!timing.isEmpty()) {
        QObject::connect(&window, &TfrmSurprise::PacketShown, &window, [&sinceStart, timing] {
            std::fprintf(stderr, "Surprise: packet shown after %lld ms\n",
                         static_cast<long long>(sinceStart.elapsed()));
            if (timing == QLatin1String("quit"))
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }

    // Declared after the window, so that it is waited for before the window,
    // the folder and the reader go.
    auto rest = std::async(std::launch::async, [&reader, &folder, &window, packetSound] {
        const SurpriseRecord& record = reader->Record();
        try {
            const QImage surpriseImage = reader->ReadPicture(record.SurprisePicture);
            // Slots that share an entry share its file.
            QHash<QString, QString> placed;
            if (!record.PacketSoundFile.isEmpty())
                placed.insert(record.PacketSoundFile, packetSound);
            const auto place = [&](const QString& name) {
                if (name.isEmpty() || !folder)
                    return QString();
                if (!placed.contains(name))
                    placed.insert(name, reader->PlaceSound(name, *folder));
                return placed.value(name);
            };
            const QString openEffect = place(record.OpenEffectSoundFile);
            const QString surpriseSound = place(record.SurpriseSoundFile);
            QMetaObject::invokeMethod(&window, [&window, surpriseImage, openEffect, surpriseSound] {
                window.ReceiveRest(surpriseImage, openEffect, surpriseSound);
            });
        } catch (const std::exception& e) {
            const std::string why = e.what();
            QMetaObject::invokeMethod(&window, [why] {
                ReportDamaged(why.c_str());
                QCoreApplication::exit(1);
            });
        }
        // Once the surprise is whole, so that it never waits on this.
        PrivateSoundFolder::RemoveAbandoned();
    });
    window.Present();
    return watch.RunEventLoop();
}
