/*
 * Finds how the installed font families know a font, and imports a dropped TrueType file into a
 * fonts folder. Names are matched in upper case under the default locale against QFontDatabase's
 * family list. FaceOfFile reads a file's family and style through QRawFont and turns them into the
 * database's family, weight and italic flag. FaceNamed and DropFont read a file's own family name
 * with TTtfComp. DropFont then selects an installed family, or copies and registers the file, and
 * falls back to the file's face when the family is known only as a style.
 */
#include "editor/FontImport.h"

#include "core/gUtils.h"
#include "editor/TtfComp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QRawFont>

#include <algorithm>

namespace {

// The installed family's own spelling of family, or empty.
QString InstalledFamily(const QString& family) {
    // A default-constructed QLocale is the application's default locale, which is used both here
    // and in FaceNamed.
    const QLocale locale;
    const QString wanted = locale.toUpper(family);
    const QStringList families = QFontDatabase::families();
    // The first family in the database's order whose upper-case form matches is returned, in its
    // own spelling.
    for (const QString& installed : families)
        if (locale.toUpper(installed) == wanted)
            return installed;
    return {};
}

} // namespace

bool IsFontRegistered(const QString& family) {
    // An empty name never counts as registered.
    return !family.isEmpty() && !InstalledFamily(family).isEmpty();
}

std::optional<FontFace> FaceOfFile(const QString& path) {
    // QRawFont and QFontDatabase need a GUI application, so without one there is no face.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    // The family and style the font lists give the file, not the names it
    // gives itself.
    const QRawFont raw(path, 12);
    if (!raw.isValid())
        return std::nullopt;
    FontFace face;
    face.Family = InstalledFamily(raw.familyName());
    if (face.Family.isEmpty())
        return std::nullopt;
    const QStringList styles = QFontDatabase::styles(face.Family);
    // The database's style is matched to the file's style name without regard to case.
    const auto style = std::find_if(styles.begin(), styles.end(), [&](const QString& s) {
        return s.compare(raw.styleName(), Qt::CaseInsensitive) == 0;
    });
    if (style == styles.end())
        return std::nullopt;
    face.Weight = QFontDatabase::weight(face.Family, *style);
    // QFontDatabase::weight returns -1 for an unknown family or style.
    if (face.Weight < 0)
        return std::nullopt;
    face.Italic = QFontDatabase::italic(face.Family, *style);
    return face;
}

std::optional<FontFace> FaceNamed(const QString& name, const QString& fontsFolder) {
    if (name.isEmpty() || fontsFolder.isEmpty())
        return std::nullopt;
    const QLocale locale;
    const QString wanted = locale.toUpper(TrimBlanks(name));
    const QDir folder(fontsFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    // The first file, in the folder's listing order, whose family matches decides the result, even
    // when FaceOfFile then finds nothing for it.
    for (const QString& file : files) {
        TTtfComp reader;
        if (reader.ReadFontFile(folder.filePath(file)) &&
            locale.toUpper(TrimBlanks(reader.FontFamilyName)) == wanted)
            return FaceOfFile(folder.filePath(file));
    }
    return std::nullopt;
}

DropFontResult DropFont(const QString& path, const QString& fontsFolder) {
    DropFontResult result;
    TTtfComp reader;
    reader.InclFontVersion = reader.InclPostScriptName = reader.InclTrademarkInfo = true;
    if (!reader.ReadFontFile(path))
        return result;
    const QString family = TrimBlanks(reader.FontFamilyName);
    if (family.isEmpty())
        return result;
    result.Family = family;
    // An installed family is only selected: no copy, no registration and no Face.
    if (IsFontRegistered(family)) {
        result.Select = true;
        return result;
    }
    // If the folder can't be created, the result is left without Select.
    if (!QDir().mkpath(fontsFolder))
        return result;
    const QString target = IncludeBackslash(fontsFolder) + QFileInfo(path).fileName();
    // A file imported from the Fonts folder itself is already in place.
    const bool same = QFileInfo(path).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    // Copied reflects only the registration. A failed copy leaves it false, but the family is
    // still selected below.
    if (same || CopyFileWhole(path, target))
        result.Copied = RegisterFontFile(target);
    // A family that the lists still don't know by this name gets the face read from the original
    // file.
    if (!IsFontRegistered(family))
        result.Face = FaceOfFile(path);
    result.Select = true;
    return result;
}

QString DroppedFontFile(const QStringList& files) {
    if (files.isEmpty())
        return {};
    const QString suffix = QFileInfo(files.first()).suffix().toLower();
    const QString key = QStringLiteral("*.") + suffix + QLatin1Char(';');
    // The trailing semicolon stops partial matches: "A.TTF" gives "*.ttf;", which is found, while
    // "a.tt" gives "*.tt;", which is not.
    if (suffix.isEmpty() || !QStringLiteral("*.ttf;").contains(key))
        return {};
    return files.first();
}
