#include "app/SurprisePlayer.h"
#include "app/ZorvaneApplication.h"
#include "app/StartMeasure.h"
#include "app/fmMain.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "lang/Language.h"
#include "platform/SingleInstance.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Test runs follow a start through these lines on standard error, and may
// hold a start until a line arrives on standard input, so that another start
// can be made while this one is still starting.
void StartLine(const char* line) {
    if (qEnvironmentVariableIsSet("ZORVANE_TEST_START_LOG")) {
        std::fprintf(stderr, "zorvane start: %s\n", line);
        std::fflush(stderr);
    }
}

void HoldStartForTests() {
    if (!qEnvironmentVariableIsSet("ZORVANE_TEST_HOLD_START"))
        return;
    StartLine("held");
    std::string line;
    std::getline(std::cin, line);
}

} // namespace

int main(int argc, char** argv) {
    // A received file opened with the surprise player: no builder beside it.
    if (argc > 1 && std::strcmp(argv[1], "--play") == 0) {
        if (argc != 3) {
            std::fputs("Usage: zorvane --play FILE\n", stderr);
            return 2;
        }
        return RunSurprisePlayer(QFile::decodeName(argv[2]));
    }

    ZorvaneApplication app(argc, argv);
    InstallTranslations(app, TranslationsFolder());

    // Another start hands over to the running one and ends only when its
    // window has come forward; one that is still starting is waited for.
    // Running beside it would let the first to close delete the other's
    // builds.
    SingleInstance instance;
    QObject::connect(&instance, &SingleInstance::waitingForRunning,
                     [] { StartLine("waiting for the running start"); });
    switch (instance.Claim()) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::Failed:
        ZorvaneApplication::ShowError(
            TfrmMain::tr("Zorvane cannot start: it cannot make sure that it runs only once."));
        return 1;
    case SingleInstance::Start::Run:
        break;
    }
    StartLine("listening");
    HoldStartForTests();

    try {
        // Before anything is written: a store with no settings is a new user's.
        UpgradeStoredOptions();
        WriteSetting(kSettingsKey, QStringLiteral("ProgramLocation"),
                     QCoreApplication::applicationFilePath());
    } catch (const std::exception& error) {
        ZorvaneApplication::ShowError(QString::fromLocal8Bit(error.what()));
    }

    TfrmMain window;
    if (!window.FormCreate())
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.BringForward();
        StartLine("came forward");
    });
    // Once the window has closed, a start is no longer told that it came
    // forward: it runs in this one's place.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &instance, &SingleInstance::Close);
    MeasureStart(window);
    window.show();
    StartLine("window shown");
    instance.AnswerRequests();
    app.exec();
    return 0;
}
