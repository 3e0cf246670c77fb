#include "editor/FontImport.h"

#include "core/gUtils.h"
#include "editor/TtfComp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>

bool IsFontRegistered(const QString& family) {
    const QLocale locale;
    const QString wanted = locale.toUpper(family);
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families)
        if (locale.toUpper(installed) == wanted)
            return true;
    return false;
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
    if (IsFontRegistered(family)) {
        result.Select = true;
        return result;
    }
    if (!QDir().mkpath(fontsFolder))
        return result;
    const QString target = IncludeBackslash(fontsFolder) + QFileInfo(path).fileName();
    // A file imported from the Fonts folder itself is already in place.
    const bool same = QFileInfo(path).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (same || CopyFileWhole(path, target))
        result.Copied = RegisterFontFile(target);
    result.Select = true;
    return result;
}

QString DroppedFontFile(const QStringList& files) {
    if (files.isEmpty())
        return {};
    const QString suffix = QFileInfo(files.first()).suffix().toLower();
    const QString key = QStringLiteral("*.") + suffix + QLatin1Char(';');
    if (suffix.isEmpty() || !QStringLiteral("*.ttf;").contains(key))
        return {};
    return files.first();
}
