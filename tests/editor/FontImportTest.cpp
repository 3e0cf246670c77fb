// Importing a TrueType file into the working folder's Fonts.

#include "editor/FontImport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Builds an absolute path to a fixture under the source tree, so the tests find the same files
// whatever the working directory; ZORVANE_SOURCE_DIR must be a string literal for the
// concatenation to compile.
QString Fixture(const char* name) {
    return QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/fixtures/") + QLatin1String(name);
}

// The name check ignores case but needs the whole name: a prefix of the family fails, an empty
// name fails, and the name stops matching once the font is removed.
TEST(FontImport, IsFontRegisteredComparesWholeNamesInAnyCase) {
    const int id = QFontDatabase::addApplicationFont(Fixture("BlockTest.ttf"));
    ASSERT_GE(id, 0);
    EXPECT_TRUE(IsFontRegistered("Zorvane Block Test"));
    EXPECT_TRUE(IsFontRegistered("zorvane BLOCK test"));
    EXPECT_FALSE(IsFontRegistered("Zorvane Block"));
    EXPECT_FALSE(IsFontRegistered(QString()));
    QFontDatabase::removeApplicationFont(id);
    EXPECT_FALSE(IsFontRegistered("Zorvane Block Test"));
}

// The fixture is registered just before the drop and removed right after, so later tests never see
// this family as already installed.
TEST(FontImport, InstalledFamilyIsOnlySelected) {
    QTemporaryDir dir;
    const QString fonts = dir.filePath("Fonts/");
    const int id = QFontDatabase::addApplicationFont(Fixture("BlockTest.ttf"));
    const DropFontResult result = DropFont(Fixture("BlockTest.ttf"), fonts);
    QFontDatabase::removeApplicationFont(id);
    EXPECT_TRUE(result.Select);
    EXPECT_EQ(result.Family, "Zorvane Block Test");
    EXPECT_FALSE(result.Copied);
    EXPECT_FALSE(QDir(fonts).exists()) << "nothing copied, no folder made";
}

TEST(FontImport, NewFamilyIsCopiedRegisteredAndOverwritten) {
    QTemporaryDir dir;
    const QString fonts = dir.filePath("Program/Fonts/");
    const QString source =
        WriteFile(dir.filePath("Downloads/Festive.ttf"), ReadFile(Fixture("ImportTest.ttf")));
    // Guards the premise: if this family were already registered, the drop would take the
    // select-only path and copy nothing.
    ASSERT_FALSE(IsFontRegistered("Zorvane Import Test"));
    const DropFontResult result = DropFont(source, fonts);
    EXPECT_TRUE(result.Select);
    EXPECT_TRUE(result.Copied);
    EXPECT_EQ(result.Family, "Zorvane Import Test");
    EXPECT_EQ(ReadFile(fonts + "Festive.ttf"), ReadFile(Fixture("ImportTest.ttf")));
    EXPECT_TRUE(IsFontRegistered("Zorvane Import Test"));

    // Another file of the same name replaces it without asking.
    WriteFile(source, ReadFile(Fixture("LanguagesTest.ttf")));
    // Same source path, so the copy lands on the same Festive.ttf name; the checks below show the
    // file is replaced and the family of the old file no longer counts as registered.
    const DropFontResult second = DropFont(source, fonts);
    EXPECT_TRUE(second.Copied);
    EXPECT_EQ(second.Family, "Zorvane Langues");
    EXPECT_EQ(ReadFile(fonts + "Festive.ttf"), ReadFile(Fixture("LanguagesTest.ttf")));
    EXPECT_FALSE(IsFontRegistered("Zorvane Import Test")) << "the replaced file is unregistered";

    // Dropping the copy in the Fonts folder itself leaves it whole.
    const DropFontResult again = DropFont(fonts + "Festive.ttf", fonts);
    // Source and destination are the same file here; the content check shows the drop neither
    // truncates nor empties it.
    EXPECT_TRUE(again.Select);
    EXPECT_EQ(ReadFile(fonts + "Festive.ttf"), ReadFile(Fixture("LanguagesTest.ttf")));
}

TEST(FontImport, SingleWeightFileIsSelectedThroughItsFace) {
    // The thin file calls itself "Zorvane Weights Thin"; font lists show it
    // only as the style "Thin" of "Zorvane Weights", beside the regular cut.
    QTemporaryDir dir;
    const QString fonts = dir.filePath("Fonts/");
    // The regular cut is registered so that "Zorvane Weights" is a listed family; it is never
    // removed, so it stays registered for the rest of the run.
    ASSERT_GE(QFontDatabase::addApplicationFont(Fixture("WeightsTest-Regular.ttf")), 0);
    const DropFontResult result = DropFont(Fixture("WeightsTest-Thin.ttf"), fonts);
    EXPECT_TRUE(result.Select);
    EXPECT_TRUE(result.Copied);
    EXPECT_EQ(result.Family, "Zorvane Weights Thin");
    // The full name read from the thin file is not a registered family, which is why the result
    // carries a Face holding the listed family plus weight and slant.
    EXPECT_FALSE(IsFontRegistered(result.Family));
    ASSERT_TRUE(result.Face.has_value());
    EXPECT_EQ(result.Face->Family, "Zorvane Weights");
    EXPECT_EQ(result.Face->Weight, QFont::Thin);
    EXPECT_FALSE(result.Face->Italic);

    // The stored name finds the face again through the file in Fonts.
    for (const char* name : {"Zorvane Weights Thin", " zorvane WEIGHTS thin "}) {
        // Lookup trims spaces and ignores case, but only searches files in the given folder: an
        // unknown style name and a different folder both yield no face.
        const std::optional<FontFace> face = FaceNamed(name, fonts);
        ASSERT_TRUE(face.has_value()) << name;
        EXPECT_EQ(face->Family, "Zorvane Weights") << name;
        EXPECT_EQ(face->Weight, QFont::Thin) << name;
    }
    EXPECT_FALSE(FaceNamed("Zorvane Weights Light", fonts).has_value());
    EXPECT_FALSE(FaceNamed("Zorvane Weights Thin", dir.filePath("Elsewhere/")).has_value());

    // A file whose own family is listed needs no face.
    EXPECT_FALSE(DropFont(Fixture("ImportTest.ttf"), fonts).Face.has_value());
    // Nor is a face found for a file that is no font.
    EXPECT_FALSE(FaceOfFile(WriteFile(dir.filePath("notes.ttf"), "text")).has_value());
}

TEST(FontImport, FailuresSelectNothing) {
    QTemporaryDir dir;
    const QString fonts = dir.filePath("Fonts/");
    const QString text = WriteFile(dir.filePath("notes.ttf"), "not a font at all");
    // Unreadable and missing sources both fail before anything is written, so the Fonts folder is
    // not created.
    EXPECT_FALSE(DropFont(text, fonts).Select);
    EXPECT_FALSE(DropFont(dir.filePath("missing.ttf"), fonts).Select);
    EXPECT_FALSE(QDir(fonts).exists());

    // A file stands where the Fonts folder should be.
    const QString blocked = WriteFile(dir.filePath("Blocked"), "file");
    const QString source =
        WriteFile(dir.filePath("Import.ttf"), ReadFile(Fixture("ImportTest.ttf")));
    // Creating the folder under a path that is a regular file must fail, and that failure leaves
    // Select and Copied both false.
    const DropFontResult result = DropFont(source, blocked + "/Fonts/");
    EXPECT_FALSE(result.Select);
    EXPECT_FALSE(result.Copied);
}

TEST(FontImport, OnlyTheFirstDroppedTtfCounts) {
    // Each case pairs the dropped paths with the expected result: only the first path is examined,
    // its suffix must be exactly ttf in any case, and anything else, including an empty list,
    // yields an empty string.
    const std::pair<QStringList, QString> cases[] = {
        {{"/a/Font.ttf", "/a/b.ttf"}, "/a/Font.ttf"},
        {{"/a/FONT.TTF"}, "/a/FONT.TTF"},
        {{"/a/Font.TtF"}, "/a/Font.TtF"},
        {{"/a/notes.txt", "/a/Font.ttf"}, ""},
        {{"/a/Font.otf"}, ""},
        {{"/a/Font.ttc"}, ""},
        {{"/a/Font.tt"}, ""},
        {{"/a/ttf"}, ""},
        {{"/a/Font.ttf.zip"}, ""},
        {{}, ""},
    };
    // The joined input list is streamed so that a failing case names the paths it was given.
    for (const auto& [files, expected] : cases)
        EXPECT_EQ(DroppedFontFile(files), expected) << files.join(',').toStdString();
}

} // namespace
