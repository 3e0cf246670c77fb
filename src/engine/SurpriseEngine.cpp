#include "engine/SurpriseEngine.h"

#include "engine/SurpriseLoader.h"
#include "engine/fmSurprise.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <future>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(gSignalPipe[0], &byte, 1);
}

// A terminated surprise still removes its private folder: termination
// signals end the event loop instead of the process.
std::unique_ptr<QSocketNotifier> QuitOnTerminationSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(gSignalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, qApp, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(gSignalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    return notifier;
}

void ReportDamaged(const char* why) {
    if (qEnvironmentVariable("ZORVANE_ENGINE_MESSAGES") == QLatin1String("stderr")) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(DamagedSurpriseMessage()), why);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Surprise"), DamagedSurpriseMessage(),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

int RunSurpriseEngine(const QString& ownFile, const QElapsedTimer& sinceStart) {
    // The packet first: the window shows as soon as the packet picture and
    // its sound are read; the rest follows on a thread of its own.
    // Termination signals end the event loop from the start, so that the
    // private folder goes however early the surprise is stopped.
    const auto signalNotifier = QuitOnTerminationSignals();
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
    });
    window.Present();
    return QApplication::exec();
}
