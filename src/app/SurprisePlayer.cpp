#include "app/SurprisePlayer.h"

#include "delivery/ReceivedSurprise.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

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

void ReportPlayerMessage(const QString& message) {
    if (qEnvironmentVariable("ZORVANE_ENGINE_MESSAGES") == QLatin1String("stderr") ||
        !HasDisplay()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    if (QApplication::instance()) {
        ShowBox(message);
        return;
    }
    // Without the command line: a file name must not pass for a toolkit option.
    static char name[] = "zorvane";
    int argc = 1;
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ShowBox(message);
}

int RunSurprisePlayer(const QString& path) {
    if (ExamineReceivedFile(path) != ReceivedFile::Surprise) {
        ReportPlayerMessage(NotASurpriseMessage());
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
    ReportPlayerMessage(
        QStringLiteral("Zorvane cannot play this surprise: its engine %1 cannot be started.")
            .arg(command.Program));
    return 1;
}
