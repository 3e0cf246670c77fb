/*
 * Picks the interface language from the desktop's ordered list and installs the matching
 * translators. ChooseLanguage reduces each entry to its lower-cased base language and returns the
 * first one that is English (as empty) or translated. InstallTranslations loads the program's own
 * file from the given folder and Qt's base translations, and installs each one only when it loads.
 */
#include "lang/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList TranslatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("pt_BR")};
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList ours = TranslatedLanguages();
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Only the part before the first separator counts: "de-AT" becomes "de_AT", then "de".
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        // "C" and "POSIX" are no language: the next one decides.
        if (language.isEmpty() || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            continue;
        // English ends the search even when a later entry is translated, because the user ranked
        // it higher.
        if (language == QLatin1String("en"))
            return {};
        if (ours.contains(language))
            return language;
        // Brazilian Portuguese reads well in every Portuguese-speaking country.
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
    }
    return {};
}

QString InstallTranslations(QCoreApplication& app, const QString& folder) {
    const QString language = ChooseLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return {};
    // The application owns the translators, so they live as long as it does.
    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral("zorvane_") + language, folder))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    // Qt's file is tried under the full name first, then under the base language: for pt_BR,
    // qtbase_pt_BR and then qtbase_pt.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

QString TranslationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
