// The text dialog's eleven stored values: read in one order, written in
// another, in the forms the settings store keeps.

#include "editor/DrawFontSettings.h"

#include "core/gRegistry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using testsupport::TestHome;

namespace {

// Font-existence checks passed to LoadChanges, which decides from them whether a stored font name
// is kept.
bool AnyFont(const QString&) {
    return true;
}
bool NoFont(const QString&) {
    return false;
}

// Reads and writes under the dialog's settings key. Reading a value that is absent gives an empty
// string, which later tests rely on.
QString Stored(const char* name) {
    return ReadSetting(kSettingsKey, QString::fromLatin1(name));
}
void Store(const char* name, const QString& text) {
    WriteSetting(kSettingsKey, QString::fromLatin1(name), text);
}

TEST(DrawFontSettings, FirstUseDefaults) {
    TestHome home;
    DrawFontValues values;
    // An empty returned string means the reading met no error.
    EXPECT_EQ(LoadChanges(values, AnyFont), QString());
    EXPECT_EQ(values.Text, QString());
    EXPECT_EQ(values.Align, 0);
    EXPECT_EQ(values.FontName, "Comfortaa");
    EXPECT_EQ(values.FontSize, 72);
    EXPECT_EQ(values.FontColor, 0xFFFFFFu);
    EXPECT_EQ(values.ParagraphLine, 100);
    EXPECT_TRUE(values.Outline);
    EXPECT_EQ(values.OutColor, 0u);
    EXPECT_EQ(values.OutThick, 2);
    EXPECT_EQ(FontStyleText(values), "[fsBold]");
}

TEST(DrawFontSettings, FirstUseBoldUntilANameIsStored) {
    // No style is stored as no value, so only a stored name tells a user who
    // turned bold off from one who never closed the dialog.
    const struct {
        const char* Name;
        const char* Style;
        bool Bold;
        bool Italic;
    } cases[] = {
        {nullptr, nullptr, true, false},           {nullptr, "[fsItalic]", false, true},
        {"Cabin Sketch", nullptr, false, false},   {"Not Installed", nullptr, false, false},
        {"Cabin Sketch", "[fsBold]", true, false},
    };
    for (const auto& c : cases) {
        TestHome home;
        Store("DrawFNT_text", "Hello");
        if (c.Name)
            Store("DrawFNT_FNTname", c.Name);
        if (c.Style)
            Store("DrawFNT_FNTstyle", c.Style);
        DrawFontValues values;
        EXPECT_EQ(LoadChanges(values, [](const QString& name) { return name == "Cabin Sketch"; }),
                  QString());
        const std::string what =
            std::string(c.Name ? c.Name : "-") + " " + (c.Style ? c.Style : "-");
        EXPECT_EQ(values.Bold, c.Bold) << what;
        EXPECT_EQ(values.Italic, c.Italic) << what;
    }
}

TEST(DrawFontSettings, StoredValuesApplied) {
    TestHome home;
    // Spaces around the text are trimmed, but the line break inside it is kept.
    Store("DrawFNT_text", "  Happy birthday,\r\nAnna!  ");
    Store("DrawFNT_align", "2");
    Store("DrawFNT_FNTcolor", "255");
    Store("DrawFNT_ParagraphLine", " 150 ");
    Store("DrawFNT_Outline", "F");
    // "$FF00" is read as hex, 65280. SaveChanges writes it back in decimal.
    Store("DrawFNT_OutColor", "$FF00");
    Store("DrawFNT_OutThick", "7");
    Store("DrawFNT_FNTname", "Cabin Sketch");
    Store("DrawFNT_FNTsize", "36");
    // The style is stored with italic first. Reading accepts either order, and writing puts bold
    // first.
    Store("DrawFNT_FNTstyle", "[fsItalic][fsBold]");
    Store("DrawFNT_FNTpitch", "2");
    DrawFontValues values;
    EXPECT_EQ(LoadChanges(values, AnyFont), QString());
    EXPECT_EQ(values.Text, "Happy birthday,\r\nAnna!");
    EXPECT_EQ(values.Align, 2);
    EXPECT_EQ(values.FontColor, 255u);
    EXPECT_EQ(values.ParagraphLine, 150);
    EXPECT_FALSE(values.Outline);
    EXPECT_EQ(values.OutColor, 0xFF00u);
    EXPECT_EQ(values.OutThick, 7);
    EXPECT_EQ(values.FontName, "Cabin Sketch");
    EXPECT_EQ(values.FontSize, 36);
    EXPECT_TRUE(values.Bold && values.Italic);
    EXPECT_FALSE(values.Underline || values.StrikeOut);
    EXPECT_EQ(values.Pitch, 2);

    // Written back with the bold token first.
    SaveChanges(values);
    EXPECT_EQ(Stored("DrawFNT_FNTstyle"), "[fsBold][fsItalic]");
    EXPECT_EQ(Stored("DrawFNT_Outline"), "F");
    EXPECT_EQ(Stored("DrawFNT_text"), "Happy birthday,\r\nAnna!");
    EXPECT_EQ(Stored("DrawFNT_OutColor"), "65280");
}

TEST(DrawFontSettings, ValuesOutOfRangeOrUnknownFont) {
    TestHome home;
    Store("DrawFNT_align", "7");
    Store("DrawFNT_ParagraphLine", "500");
    Store("DrawFNT_OutThick", "0");
    // NoFont rejects every name, so the default font name is used in its place.
    Store("DrawFNT_FNTname", "No Such Font");
    Store("DrawFNT_FNTsize", "5000");
    Store("DrawFNT_Outline", " ");
    DrawFontValues values;
    EXPECT_EQ(LoadChanges(values, NoFont), QString());
    EXPECT_EQ(values.Align, 2);
    EXPECT_EQ(values.ParagraphLine, 200);
    EXPECT_EQ(values.OutThick, 1);
    EXPECT_EQ(values.FontName, "Comfortaa");
    EXPECT_EQ(values.FontSize, 2000);
    EXPECT_TRUE(values.Outline) << "a blank value counts as absent";
}

TEST(DrawFontSettings, ValueThatIsNotANumberStopsTheReading) {
    // Read order: text, align, font colour, paragraph line, outline, outline
    // colour, thickness, name, size, style, pitch.
    TestHome home;
    Store("DrawFNT_text", "Hello");
    Store("DrawFNT_align", "1");
    // The font colour is third in the read order. Text and align are applied before the bad value
    // stops the reading, and every later value keeps its default; the error message is returned as
    // the result.
    Store("DrawFNT_FNTcolor", "red");
    Store("DrawFNT_ParagraphLine", "50");
    Store("DrawFNT_Outline", "F");
    Store("DrawFNT_OutThick", "9");
    Store("DrawFNT_FNTstyle", "[fsItalic]");
    DrawFontValues values;
    EXPECT_EQ(LoadChanges(values, AnyFont), "'red' is not a valid integer value");
    EXPECT_EQ(values.Text, "Hello");
    EXPECT_EQ(values.Align, 1);
    EXPECT_EQ(values.FontColor, 0xFFFFFFu);
    EXPECT_EQ(values.ParagraphLine, 100);
    EXPECT_TRUE(values.Outline);
    EXPECT_EQ(values.OutThick, 2);
    EXPECT_FALSE(values.Italic);
}

TEST(DrawFontSettings, NoStyleAndOutlineOnDeleteTheirValues) {
    TestHome home;
    Store("DrawFNT_FNTstyle", "[fsBold]");
    Store("DrawFNT_Outline", "F");
    DrawFontValues values;
    // With bold off and no other style, and the outline left at its default, SaveChanges deletes
    // both stored keys.
    values.Bold = false;
    values.Text = "one\r\ntwo";
    // 0x00FF00FF is written in decimal as 16711935.
    values.FontColor = 0x00FF00FF;
    SaveChanges(values);
    EXPECT_EQ(Stored("DrawFNT_FNTstyle"), QString());
    EXPECT_EQ(Stored("DrawFNT_Outline"), QString());
    // DeleteSetting returning false shows that the keys are already gone, not that they were
    // stored empty.
    EXPECT_FALSE(DeleteSetting(kSettingsKey, "DrawFNT_FNTstyle")) << "deleted, not written empty";
    EXPECT_FALSE(DeleteSetting(kSettingsKey, "DrawFNT_Outline"));
    const std::pair<const char*, const char*> written[] = {
        {"DrawFNT_text", "one\r\ntwo"},   {"DrawFNT_align", "0"},
        {"DrawFNT_FNTname", "Comfortaa"}, {"DrawFNT_FNTsize", "72"},
        {"DrawFNT_FNTpitch", "0"},        {"DrawFNT_FNTcolor", "16711935"},
        {"DrawFNT_ParagraphLine", "100"}, {"DrawFNT_OutColor", "0"},
        {"DrawFNT_OutThick", "2"}};
    for (const auto& [name, text] : written)
        EXPECT_EQ(Stored(name), QString::fromLatin1(text)) << name;
}

TEST(DrawFontSettings, IntegerConversion) {
    // Spaces around the number and a sign are accepted, and "$" or "0x" marks hex. Hex wraps to 32
    // bits, so "$FFFFFFFF" gives -1, while decimal must fit an int.
    const std::pair<const char*, int> good[] = {{"0", 0},
                                                {" 12 ", 12},
                                                {"+7", 7},
                                                {"-5", -5},
                                                {"$FF", 255},
                                                {"0x10", 16},
                                                {"-$10", -16},
                                                {"$FFFFFFFF", -1},
                                                {"2147483647", 2147483647},
                                                {"-2147483648", -2147483647 - 1},
                                                {"0007", 7}};
    for (const auto& [text, expected] : good) {
        int value = 1234;
        EXPECT_TRUE(StrToInt(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Empty or blank text, a lone sign or prefix, trailing characters, decimals and exponents are
    // all refused. So are decimal values beyond int range and hex values longer than eight digits.
    for (const char* text : {"", " ", "-", "+", "$", "0x", "12a", "1 2", "2147483648",
                             "-2147483649", "$100000000", "1.5", "1e3", "$G1"}) {
        int value = 1234;
        EXPECT_FALSE(StrToInt(QString::fromLatin1(text), value)) << text;
        // A failed conversion leaves the output untouched, so it still holds 1234.
        EXPECT_EQ(value, 1234) << text;
    }
}

} // namespace
