/*
 * Picks the engine's recipient texts by the system's preferred UI languages in order, skipping the
 * "C" and "POSIX" entries.
 */
#include "engine/EngineTexts.h"

#include <QLocale>

const surprise::RecipientTexts& EngineTexts() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        // "C" is no language; the next one decides.
        if (language != QLatin1String("C") && language != QLatin1String("POSIX"))
            languages.push_back(language.toStdString());
    }
    return surprise::RecipientTextsFor(languages);
}
