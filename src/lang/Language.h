#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's languages besides English, as the translation files name them.
QStringList TranslatedLanguages();

// The language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in
// that order of weight): the first of the user's languages that is English or
// one we translate; an empty text stands for English.
QString ChooseLanguage(const QStringList& uiLanguages);

// Loads the program's translation for the desktop's language from folder, and
// Qt's own for its dialogs, into app. Returns the language chosen ("" for
// English). Stored values never pass through here: only what a person reads.
QString InstallTranslations(QCoreApplication& app, const QString& folder);

// The folder next to the program that holds the compiled translations.
QString TranslationsFolder();
