/*
 * Covers the global folders, the builder state's starting values and the one-time upgrade of
 * stored options. The upgrade test writes what an earlier store held and runs
 * UpgradeStoredOptions. It then reads the raw INI value with Stored and the parsed flag with
 * ReadOptions, and checks that later choices survive another upgrade. A store that cannot be
 * parsed must make the upgrade throw and leave the file's bytes as they were.
 */
#include "core/gVars.h"

#include "core/gRegistry.h"
#include "support/TestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

TEST(gVars, ProgramAndEnginesComeFromTheInstallationTheRestFromTheLibrary) {
    // The program folder is given without a trailing separator and comes back with one. The
    // engines folder hangs off it, every other folder hangs off the library folder, and
    // BuildFolder stays empty until a build sets it.
    const AppFolders folders = AppFolders::FromFolders("/opt/z", "/home/u/.local/share/zorvane/");
    EXPECT_EQ(folders.ProgramFolder, "/opt/z/");
    EXPECT_EQ(folders.EnginesFolder, "/opt/z/Engines/");
    EXPECT_EQ(folders.LibraryFolder, "/home/u/.local/share/zorvane/");
    EXPECT_EQ(folders.PacketsRoot, "/home/u/.local/share/zorvane/Pictures/Packets/");
    EXPECT_EQ(folders.SurprisesRoot, "/home/u/.local/share/zorvane/Pictures/Surprises/");
    EXPECT_EQ(folders.FontsFolder, "/home/u/.local/share/zorvane/Fonts/");
    EXPECT_EQ(folders.SoundsFolder, "/home/u/.local/share/zorvane/Sounds/");
    EXPECT_EQ(folders.BuildFolder, "");
}

TEST(gVars, BuilderStateStartsEmpty) {
    const BuilderState state;
    EXPECT_EQ(state.LoadedPacketsSeries, -2);
    EXPECT_EQ(state.LoadedSurprisesSeries, -2);
    EXPECT_EQ(state.LastBuildPacket, -1);
    EXPECT_EQ(state.LastBuildSurprisesSeries, -1);
    EXPECT_FALSE(state.Built);
    EXPECT_FALSE(state.Building);
}

namespace {

// The stored value itself: absent and empty differ here.
std::optional<QString> Stored(const QString& name) {
    // Opens the settings file directly in INI format and looks under group V, so an absent key
    // comes back as nullopt while a stored empty string does not.
    QSettings store(SettingsFilePath(kSettingsKey), QSettings::IniFormat);
    const QString key = "V/" + name;
    return store.contains(key) ? std::optional<QString>(store.value(key).toString()) : std::nullopt;
}

} // namespace

TEST(gVars, AnOldStoreKeepsItsMailChoiceAndANewUserMailsTheWebPage) {
    struct Case {
        const char* what;
        // A value an earlier program left in the store; none for a new user.
        QString oldKey;
        QString oldName;
        std::optional<QString> before;
        std::optional<QString> after;
    };
    // For an old store, a stored "T" is removed and anything else, absent included, becomes "F"; a
    // new user keeps nothing stored. An old store is recognised by either of the old keys it
    // holds.
    const Case cases[] = {
        {"a new user", {}, {}, std::nullopt, std::nullopt},
        {"on before", kSettingsKey, "ProgramLocation", QString("T"), std::nullopt},
        {"off before", kSettingsKey, "ProgramLocation", std::nullopt, QString("F")},
        {"any other text was off", kSettingsKey, "ProgramLocation", QString("yes"), QString("F")},
        {"an upgrade cut short after its first write", kSettingsKey, "ProgramLocation",
         QString("F"), QString("F")},
        {"only a message silenced", kFlagsKey, "MsgAllowFireWall", std::nullopt, QString("F")},
    };
    for (const Case& c : cases) {
        testsupport::TestHome home;
        if (!c.oldKey.isEmpty())
            WriteSetting(c.oldKey, c.oldName, "T");
        if (c.before)
            WriteSetting(kSettingsKey, kMailWebPageValue, *c.before);

        // After the upgrade, the store carries options version 2 in every case.
        UpgradeStoredOptions();
        EXPECT_EQ(Stored(kMailWebPageValue), c.after) << c.what;
        EXPECT_EQ(Stored(kOptionsVersionValue), QString("2")) << c.what;
        BuilderState state;
        // The flag starts opposite to the expected value, so the check only passes if ReadOptions
        // sets it: absent reads as true, "F" as false.
        state.MailWebPage = c.after.has_value();
        ReadOptions(state);
        EXPECT_EQ(state.MailWebPage, !c.after.has_value()) << c.what;

        // Once only: what the user chooses afterwards stays as chosen.
        const std::optional<QString> choices[] = {std::nullopt, QString("F")};
        // The absent value is tried first, then "F"; with version 2 already stored, another
        // upgrade must leave each one as written.
        for (const std::optional<QString>& chosen : choices) {
            if (chosen)
                WriteSetting(kSettingsKey, kMailWebPageValue, *chosen);
            else
                DeleteSetting(kSettingsKey, kMailWebPageValue);
            UpgradeStoredOptions();
            EXPECT_EQ(Stored(kMailWebPageValue), chosen) << c.what;
        }
    }
}

TEST(gVars, AStoreThatCannotBeWrittenIsNeitherUpgradedNorMarked) {
    testsupport::TestHome home;
    // A damaged store reads as empty but is never rewritten.
    const QByteArray damaged = "[V\nProgramLocation=/usr/lib/zorvane/zorvane\n";
    testsupport::WriteFile(SettingsFilePath(kSettingsKey), damaged);
    // The upgrade must throw rather than write, and the file must still hold exactly the damaged
    // bytes.
    EXPECT_THROW(UpgradeStoredOptions(), std::runtime_error);
    EXPECT_EQ(testsupport::ReadFile(SettingsFilePath(kSettingsKey)), damaged);
}
