#pragma once

#include <QString>

#include <functional>

// zorvane --play FILE, what the surprise player's desktop entry starts: a
// surprise, made for either system, becomes the installation's engine
// reading the file as data; anything else is refused with a message and
// never run. Runs before any application object exists and touches neither
// the settings nor the library. Returns only when nothing plays: 1.
int RunSurprisePlayer(const QString& path);

// Shows message in a box when there is a display to show it on, otherwise
// (and when ZORVANE_ENGINE_MESSAGES=stderr asks, as for the engine) writes
// it to the standard error. The message is made once the user's language
// is loaded.
void ReportPlayerMessage(const std::function<QString()>& message);
