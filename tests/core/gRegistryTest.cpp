/*
 * Tests the settings store behind gRegistry: one ini-style file under the config home that holds
 * the settings key and the flags key side by side, and is read again on every call. Each test
 * makes its own TestHome, so the store starts absent. ReadOptions turns the g1 and g2 values into
 * a BuilderState and falls back to defaults for absent or unusable values. A damaged store reads
 * as empty and is never rewritten.
 */
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

QString StoreFile() { return SettingsFilePath(kSettingsKey); }

} // namespace

TEST(gRegistry, StoreLivesInTheConfigHomePerProduct) {
    TestHome home;
    EXPECT_EQ(StoreFile(), home.ConfigHome() + "/QUELV/Zorvane.conf");
    // Both keys map to the same file, and a key the store does not know maps to an empty path.
    EXPECT_EQ(SettingsFilePath(kFlagsKey), StoreFile());
    EXPECT_EQ(SettingsFilePath("\\Other\\Key"), QString());
}

TEST(gRegistry, FreshAccountReadsEmptyAndDefaults) {
    TestHome home;
    EXPECT_EQ(ReadSetting(kSettingsKey, "g1"), QString());
    BuilderState state;
    state.CompressedDelivery = false;
    ReadOptions(state);
    // ReadOptions overwrites the false set above with the default, true, when g1 is absent.
    EXPECT_TRUE(state.CompressedDelivery);
    EXPECT_EQ(state.OutputFileName, "Surprise.exe");
}

TEST(gRegistry, WriteReadDeleteAndKeysAreSeparate) {
    TestHome home;
    WriteSetting(kSettingsKey, "g2", "Birthday");
    WriteSetting(kFlagsKey, "g2", "T");
    // Line breaks, commas, semicolons and @ must round-trip unchanged.
    WriteSetting(kSettingsKey, "DrawFNT_text", "line one\r\nline, two; @three");
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), "Birthday");
    EXPECT_EQ(ReadSetting(kFlagsKey, "g2"), "T");
    EXPECT_EQ(ReadSetting(kSettingsKey, "DrawFNT_text"), "line one\r\nline, two; @three");
    // Delete reports whether a value was there: true the first time, false the second. The same
    // name under the flags key is untouched.
    EXPECT_TRUE(DeleteSetting(kSettingsKey, "g2"));
    EXPECT_FALSE(DeleteSetting(kSettingsKey, "g2"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), QString());
    EXPECT_EQ(ReadSetting(kFlagsKey, "g2"), "T");
}

TEST(gRegistry, CompressedDeliveryOffAndOnLeavesNoValue) {
    TestHome home;
    WriteSetting(kSettingsKey, "g2", "Card");
    WriteSetting(kSettingsKey, "g1", "F");
    EXPECT_TRUE(ReadFile(StoreFile()).contains("g1=F"));
    // Turning compressed delivery back on deletes g1 rather than storing another value, and g2
    // survives the delete.
    EXPECT_TRUE(DeleteSetting(kSettingsKey, "g1"));
    EXPECT_FALSE(ReadFile(StoreFile()).contains("g1"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), "Card");
}

TEST(gRegistry, EmptyValueReadsBackAsDefaultName) {
    TestHome home;
    WriteSetting(kSettingsKey, "g2", "");
    BuilderState state;
    ReadOptions(state);
    EXPECT_EQ(state.OutputFileName, "Surprise.exe");
}

TEST(gRegistry, ReadOptionsTable) {
    struct Case {
        const char* g1;
        const char* g2;
        bool compressed;
        const char* output;
    };
    // Only g1 exactly F turns compression off; f, False, a leading blank or an empty value keep
    // the default. g2 loses its surrounding blanks and control characters and gains .exe. A name
    // with a dot, slash or colon, or one of blanks only, falls back to Surprise.exe.
    const Case cases[] = {
        {nullptr, nullptr, true, "Surprise.exe"},
        {"F", "  Birthday  ", false, "Birthday.exe"},
        {"f", "\tBirthday\x01", true, "Birthday.exe"},
        {"False", "card.v2", true, "Surprise.exe"},
        {"T", "a/b", true, "Surprise.exe"},
        {"", "   ", true, "Surprise.exe"},
        {" F", "x:y", true, "Surprise.exe"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh home, so no value leaks in from the previous case.
        TestHome home;
        if (c.g1)
            WriteSetting(kSettingsKey, "g1", c.g1);
        if (c.g2)
            WriteSetting(kSettingsKey, "g2", c.g2);
        BuilderState state;
        ReadOptions(state);
        EXPECT_EQ(state.CompressedDelivery, c.compressed) << (c.g1 ? c.g1 : "(none)");
        EXPECT_EQ(state.OutputFileName, c.output) << (c.g2 ? c.g2 : "(none)");
    }
}

TEST(gRegistry, ChangeByAnotherProcessIsSeenAtOnce) {
    TestHome home;
    WriteSetting(kSettingsKey, "g2", "First");
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), "First");
    QProcess writer;
    // Another process overwrites the file so that group V holds only g2=Second. The next read must
    // see it, so reads are not served from an earlier copy.
    writer.start("python3", {"-c",
                             "import sys; open(sys.argv[1], 'w').write('[V]\\ng2=Second\\n')",
                             StoreFile()});
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), "Second");
}

TEST(gRegistry, ValueOfAnotherTypeReadsEmpty) {
    TestHome home;
    // The comma makes QSettings read the value as a list rather than a string, so it reads as
    // empty.
    WriteFile(StoreFile(), "[V]\ng2=one, two\n");
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), QString());
}

TEST(gRegistry, WritesKeepEveryOtherValue) {
    TestHome home;
    for (int i = 0; i < 20; ++i)
        WriteSetting(kSettingsKey, QString("v%1").arg(i), QString::number(i));
    // A write under the other key must not drop any of the twenty values.
    WriteSetting(kFlagsKey, "MsgAllowFireWall", "T");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ReadSetting(kSettingsKey, QString("v%1").arg(i)), QString::number(i));
}

TEST(gRegistry, DamagedStoreReadsEmptyAndIsNotMadeWorse) {
    TestHome home;
    // The damage is an unclosed group header and bytes that are not valid UTF-8. Reads give empty,
    // writes throw, deletes fail, and the file's bytes stay exactly as written.
    const QByteArray damaged = "[V]\ng2=Birthday\n[unfinished\n\xff\xfe garbage\n";
    WriteFile(StoreFile(), damaged);
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), QString());
    EXPECT_THROW(WriteSetting(kSettingsKey, "g1", "F"), std::runtime_error);
    EXPECT_FALSE(DeleteSetting(kSettingsKey, "g2"));
    EXPECT_EQ(ReadFile(StoreFile()), damaged);
}
