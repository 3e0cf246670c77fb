/*
 * Holds the process-wide folder and builder records and turns stored settings into builder
 * choices. FromFolders derives every path from the installation and library roots.
 * UpgradeStoredOptions converts an older store once. ReadOptions is meant to run after it, since
 * it takes only "F" as off for the mail option.
 */
#include "core/gVars.h"

#include "core/gRegistry.h"
#include "core/gUtils.h"

#include <unistd.h>

// Installation "/opt/z" gives ProgramFolder "/opt/z/" and EnginesFolder "/opt/z/Engines/".
// TempRoot and BuildFolder stay empty.
AppFolders AppFolders::FromFolders(const QString& installation, const QString& library) {
    AppFolders folders;
    folders.ProgramFolder = IncludeBackslash(installation);
    folders.EnginesFolder = folders.ProgramFolder + QStringLiteral("Engines/");
    folders.LibraryFolder = IncludeBackslash(library);
    folders.PacketsRoot = folders.LibraryFolder + QStringLiteral("Pictures/Packets/");
    folders.SurprisesRoot = folders.LibraryFolder + QStringLiteral("Pictures/Surprises/");
    folders.FontsFolder = folders.LibraryFolder + QStringLiteral("Fonts/");
    folders.SoundsFolder = folders.LibraryFolder + QStringLiteral("Sounds/");
    return folders;
}

AppFolders& appFolders() {
    static AppFolders folders;
    return folders;
}

BuilderState& builderState() {
    static BuilderState state;
    return state;
}

QString TempRootName() {
    // The user id keeps users' temporary roots apart: uid 1000 gives "Zorvane-1000".
    return QStringLiteral("Zorvane-%1").arg(static_cast<qulonglong>(::getuid()));
}

QString SurpriseForValue() {
    return QStringLiteral("SurpriseFor");
}

const QString kMailWebPageValue = QStringLiteral("MailWebPage");
const QString kOptionsVersionValue = QStringLiteral("OptionsVersion");

namespace {

// 2: the mail option defaults to on.
constexpr int kOptionsVersion = 2;

void MarkOptionsVersion() {
    WriteSetting(kSettingsKey, kOptionsVersionValue, QString::number(kOptionsVersion));
}

} // namespace

void UpgradeStoredOptions() {
    // A missing or non-numeric mark reads as 0, so any store without it goes on to be upgraded.
    if (ReadSetting(kSettingsKey, kOptionsVersionValue).toInt() >= kOptionsVersion)
        return;
    if (SettingNames(kSettingsKey).isEmpty() && SettingNames(kFlagsKey).isEmpty()) {
        MarkOptionsVersion();
        return;
    }
    // Each order leaves a store that an interrupted run upgrades right the
    // next time: a lost mark repeats the conversion, which then finds "F";
    // a lost deletion leaves "T", which reads as on.
    if (ReadSetting(kSettingsKey, kMailWebPageValue) == QLatin1String("T")) {
        MarkOptionsVersion();
        DeleteSetting(kSettingsKey, kMailWebPageValue);
    } else {
        WriteSetting(kSettingsKey, kMailWebPageValue, QStringLiteral("F"));
        MarkOptionsVersion();
    }
}

void ReadOptions(BuilderState& state) {
    // Only the exact text "Windows" selects Windows. Any other value, or none, means Linux.
    state.ForWindows = ReadSetting(kSettingsKey, SurpriseForValue()) == QLatin1String("Windows");
    state.CompressedDelivery =
        ReadSetting(kSettingsKey, QStringLiteral("g1")) != QLatin1String("F");
    const QString name = TrimBlanks(ReadSetting(kSettingsKey, QStringLiteral("g2")));
    // Blanks are trimmed first, so " Gift " gives "Gift.exe". "a.b" (dot refused) or an empty name
    // gives "Surprise.exe".
    state.OutputFileName = (!name.isEmpty() && IsValidFileName(name))
                               ? name + QStringLiteral(".exe")
                               : QStringLiteral("Surprise.exe");
    state.MailWebPage = ReadSetting(kSettingsKey, kMailWebPageValue) != QLatin1String("F");
}
