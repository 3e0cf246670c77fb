#include "app/ZorvaneApplication.h"
#include "app/StartMeasure.h"
#include "app/fmMain.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "platform/SingleInstance.h"

#include <exception>

int main(int argc, char** argv) {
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
    MeasureStart(window);
    window.show();
    app.exec();
    return 0;
}
