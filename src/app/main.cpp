#include "app/SurprisePlayer.h"
#include "app/ZorvaneApplication.h"
#include "app/fmMain.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "platform/SingleInstance.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <exception>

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

    SingleInstance instance;
    if (instance.ActivateRunning())
        return 0;
    if (!instance.Listen()) {
        // Another start won the race to listen: hand over to it. Running
        // beside it would let the first to close delete the other's builds.
        if (instance.HandOver())
            return 0;
        ZorvaneApplication::ShowError(
            QStringLiteral("Zorvane cannot start: it cannot make sure that it runs only once."));
        return 1;
    }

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
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &TfrmMain::BringForward);
    window.show();
    app.exec();
    return 0;
}
