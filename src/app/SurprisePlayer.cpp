#include "app/SurprisePlayer.h"

#include "delivery/ReceivedSurprise.h"
#include "lang/Language.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

struct PlayerTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayerTexts)
};

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

void ShowBox(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvane"), message, QMessageBox::Ok);
    box.exec();
}

} // namespace

void ReportPlayerMessage(const std::function<QString()>& message) {
    const bool toStandardError =
        qEnvironmentVariable("ZORVANE_ENGINE_MESSAGES") == QLatin1String("stderr") || !HasDisplay();
    std::unique_ptr<QCoreApplication> made;
    if (!QCoreApplication::instance()) {
        // Made only now, so that a surprise that plays starts nothing but its
        // engine; the message still needs the user's language. Without the
        // command line: a file name must not pass for a toolkit option.
        static char name[] = "zorvane";
        static int argc = 1;
        static char* argv[] = {name, nullptr};
        if (toStandardError)
            made = std::make_unique<QCoreApplication>(argc, argv);
        else
            made = std::make_unique<QApplication>(argc, argv);
        InstallTranslations(*made, TranslationsFolder());
    }
    if (toStandardError)
        std::fprintf(stderr, "%s\n", qPrintable(message()));
    else
        ShowBox(message());
}

int RunSurprisePlayer(const QString& path) {
    if (ExamineReceivedFile(path) != ReceivedFile::Surprise) {
        ReportPlayerMessage(NotASurpriseMessage);
        return 1;
    }
    // The engine beside this program, wherever the link that started it lies.
    const QString installation = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const PlayCommand command = PlayReceivedCommand(installation, path);
    const QByteArray program = QFile::encodeName(command.Program);
    std::vector<QByteArray> arguments{program};
    for (const QString& argument : command.Arguments)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The engine takes this process's place: whatever launched the player
    // sees the surprise's window and its exit code.
    ::execv(program.constData(), argv.data());
    ReportPlayerMessage([&command] {
        return PlayerTexts::tr(
                   "Zorvane cannot play this surprise: its engine %1 cannot be started.")
            .arg(command.Program);
    });
    return 1;
}
