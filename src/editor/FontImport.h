#pragma once

#include <QString>

class QFont;

// TrueType files imported into the working folder's Fonts folder, for the
// text dialog.

// True when family is one of the installed font families, compared in upper
// case with the user's locale, whole names only.
bool IsFontRegistered(const QString& family);

// What DropFont decided: the family to select in the dialog, or none.
struct DropFontResult {
    bool Select = false; // set the dialog font's name to Family
    QString Family;
    bool Copied = false; // the file now lies in the Fonts folder and is registered
};

// Imports one TrueType file: an installed family is only selected; another
// is copied into fontsFolder (created when missing, a file of the same name
// overwritten), registered for this run and selected, also when the copy
// failed. Every failure is silent: no Select.
DropFontResult DropFont(const QString& path, const QString& fontsFolder);

// The one file of a drop that counts: the first, when its extension is
// ".ttf" in any letter case; otherwise empty.
QString DroppedFontFile(const QStringList& files);
