#include "editor/FontImport.h"

#include "core/gUtils.h"
#include "editor/TtfComp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QSaveFile>

bool IsFontRegistered(const QString& family) {
    const QLocale locale;
    const QString wanted = locale.toUpper(family);
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families)
        if (locale.toUpper(installed) == wanted)
            return true;
    return false;
}

namespace {

// Overwrites target with source's bytes; an existing target stays whole
// until the copy is complete.
bool CopyOver(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer, got) != got)
            return false;
    }
    return out.commit();
}

} // namespace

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
    if (same || CopyOver(path, target))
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
