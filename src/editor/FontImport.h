#pragma once

#include <QString>

#include <optional>

// TrueType files imported into the working folder's Fonts folder, for the
// text dialog.

// True when family is one of the installed font families, compared in upper
// case with the user's locale, whole names only.
bool IsFontRegistered(const QString& family);

// How font lists know one cut of a family: a light or medium file names
// itself "Family Light", while the lists show it only as the style "Light"
// of "Family", so the file's own name draws the regular cut.
struct FontFace {
    QString Family;   // as the installed families spell it
    int Weight = 400; // QFont::Weight
    bool Italic = false;
};

// The face of a font file, when its family is installed and has the file's
// style; otherwise nothing.
std::optional<FontFace> FaceOfFile(const QString& path);

// The face of the TrueType file in fontsFolder whose own family name is name
// (compared as IsFontRegistered compares), or nothing.
std::optional<FontFace> FaceNamed(const QString& name, const QString& fontsFolder);

// What DropFont decided: the family to select in the dialog, or none.
struct DropFontResult {
    bool Select = false; // set the dialog font's name to Family
    QString Family;
    bool Copied = false; // the file now lies in the Fonts folder and is registered
    // Set when Family is no installed family but names the file's face.
    std::optional<FontFace> Face;
};

// Imports one TrueType file: an installed family is only selected; another
// is copied into fontsFolder (created when missing, a file of the same name
// overwritten), registered for this run and selected, also when the copy
// failed, through its face when the lists know it only as a style. Every
// failure is silent: no Select.
DropFontResult DropFont(const QString& path, const QString& fontsFolder);

// The one file of a drop that counts: the first, when its extension is
// ".ttf" in any letter case; otherwise empty.
QString DroppedFontFile(const QStringList& files);
