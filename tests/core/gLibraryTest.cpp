/*
 * Tests FillLibrary, which copies an installation's sample pictures, sounds and fonts into the
 * user's library folder, and LibraryFolderPath, which chooses that folder. The Library fixture
 * builds a small installation in a fresh test home: the program, an engine, and one sample in each
 * sample folder. Each test calls FillLibrary one or more times and then inspects the library. The
 * hidden .offered-samples record decides what later calls offer: a deleted sample is not copied
 * again, the user's files are not overwritten, and the installation is only read.
 */
#include "core/gLibrary.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// Every file and folder below root with its size, so that any write shows.
QStringList Listing(const QString& root) {
    QStringList entries;
    // Folders are listed with size -1 and hidden entries are included, so a new folder or the
    // .offered-samples record shows up. Sorting lets two listings be compared with ==.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries.append(QDir(root).relativeFilePath(info.filePath()) + ' ' +
                       QString::number(info.isDir() ? -1 : info.size()));
    }
    entries.sort();
    return entries;
}

// An installation with an engine, samples in every sample folder and a
// sub-folder, as the staged and the installed program have.
class Library : public ::testing::Test {
protected:
    Library() {
        WriteFile(Install + "/zorvane", "program");
        WriteFile(Install + "/Engines/Surprise.exe", "engine");
        WriteFile(Install + "/Pictures/Packets/Hearts/Red.png", "red");
        WriteFile(Install + "/Pictures/Surprises/Cakes/Big.png", "big");
        WriteFile(Install + "/Sounds/Bell.wav", "bell");
        WriteFile(Install + "/Fonts/Sketch.ttf", "font");
        WriteFile(Install + "/Fonts/Licences/Sketch.copyright", "licence");
    }

    TestHome Home;
    // Both folders lie inside the test home: the installation under usr/lib/zorvane, the library
    // under the test's data home.
    const QString Install = Home.Path() + "/usr/lib/zorvane";
    const QString Lib = Home.DataHome() + "/zorvane";
};

} // namespace

// Only Pictures, Sounds and Fonts, with their subfolders, are copied; the program file and the
// Engines folder stay out of the library.
TEST_F(Library, FirstStartCopiesEverySampleAndNothingOfTheProgram) {
    FillLibrary(Install, Lib);
    EXPECT_EQ(ReadFile(Lib + "/Pictures/Packets/Hearts/Red.png"), "red");
    EXPECT_EQ(ReadFile(Lib + "/Pictures/Surprises/Cakes/Big.png"), "big");
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Bell.wav"), "bell");
    EXPECT_EQ(ReadFile(Lib + "/Fonts/Sketch.ttf"), "font");
    EXPECT_EQ(ReadFile(Lib + "/Fonts/Licences/Sketch.copyright"), "licence");
    EXPECT_FALSE(QFileInfo::exists(Lib + "/zorvane"));
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Engines"));
}

TEST_F(Library, AnEmptyInstallationStillGivesTheLibraryItsFolders) {
    // Even when the installation folder does not exist, the library still gets its four sample
    // folders.
    FillLibrary(Home.Path() + "/nowhere", Lib);
    for (const char* folder : {"Pictures/Packets", "Pictures/Surprises", "Sounds", "Fonts"})
        EXPECT_TRUE(QFileInfo(Lib + "/" + folder).isDir()) << folder;
}

TEST_F(Library, TheUsersFilesAreNeverOverwrittenAndDeletedSamplesStayDeleted) {
    FillLibrary(Install, Lib);
    WriteFile(Lib + "/Sounds/Bell.wav", "my own bell");
    ASSERT_TRUE(QFile::remove(Lib + "/Pictures/Packets/Hearts/Red.png"));
    ASSERT_TRUE(QDir(Lib + "/Pictures/Surprises/Cakes").removeRecursively());
    // A sample that comes with a newer installation is offered once.
    WriteFile(Install + "/Sounds/Chime.wav", "chime");

    // The second fill copies only Chime.wav, which is new in the installation. The user's
    // Bell.wav, the deleted Red.png and the deleted Cakes folder stay as the user left them. Once
    // Chime.wav is deleted too, it is not copied back.
    FillLibrary(Install, Lib);
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Bell.wav"), "my own bell");
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Pictures/Packets/Hearts/Red.png"));
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Pictures/Surprises/Cakes"));
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Chime.wav"), "chime");

    ASSERT_TRUE(QFile::remove(Lib + "/Sounds/Chime.wav"));
    FillLibrary(Install, Lib);
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Sounds/Chime.wav"));
}

TEST_F(Library, AFileOfTheSameNameInANewLibraryIsKept) {
    // An empty record marks a new library: samples are still copied, but a file the user already
    // has under a sample's name is kept.
    WriteFile(Lib + "/.offered-samples", "");
    WriteFile(Lib + "/Fonts/Sketch.ttf", "mine");
    FillLibrary(Install, Lib);
    EXPECT_EQ(ReadFile(Lib + "/Fonts/Sketch.ttf"), "mine");
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Bell.wav"), "bell");
}

TEST_F(Library, ALibraryMadeBeforeSamplesWereRecordedGetsNoneBack) {
    // The user's own library, from before anything was recorded in it,
    // without the samples they once deleted.
    WriteFile(Lib + "/Pictures/Packets/Mine/Me.png", "me");
    // With no record, this fill copies no samples and only adds the missing Surprises folder;
    // Packets still holds just the user's file.
    FillLibrary(Install, Lib);
    EXPECT_EQ(Listing(Lib + "/Pictures"), QStringList({"Packets -1", "Packets/Mine -1",
                                                       "Packets/Mine/Me.png 2", "Surprises -1"}));
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Sounds/Bell.wav"));
    // From now on it is recorded: only what the installation adds is offered.
    WriteFile(Install + "/Sounds/Chime.wav", "chime");
    // The previous fill recorded the installation's samples as offered, so only Chime.wav, added
    // since, is copied now.
    FillLibrary(Install, Lib);
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Chime.wav"), "chime");
    EXPECT_FALSE(QFileInfo::exists(Lib + "/Sounds/Bell.wav"));
}

TEST_F(Library, AnInterruptedFirstFillFinishesNextTime) {
    // The copy of the first sample made it, its record did not.
    WriteFile(Lib + "/.offered-samples", "");
    WriteFile(Lib + "/Fonts/Licences/Sketch.copyright", "licence");
    // The licence already copied stays as it is, and the samples not yet copied are copied now.
    FillLibrary(Install, Lib);
    EXPECT_EQ(ReadFile(Lib + "/Pictures/Packets/Hearts/Red.png"), "red");
    EXPECT_EQ(ReadFile(Lib + "/Sounds/Bell.wav"), "bell");
}

TEST_F(Library, AReadOnlyInstallationIsOnlyRead) {
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Every installed file is made read-only; after two fills, the installation's names and sizes
    // must be unchanged.
    QDirIterator it(Install, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), readOnly);
    const QStringList before = Listing(Install);

    FillLibrary(Install, Lib);
    FillLibrary(Install, Lib);
    EXPECT_EQ(Listing(Install), before);
    // The copies are the user's to edit.
    QFile copy(Lib + "/Pictures/Packets/Hearts/Red.png");
    // Copies get owner write permission even though their sources were read-only, and they can be
    // opened for appending.
    EXPECT_TRUE(copy.permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Append));
}

TEST_F(Library, AFolderThatCannotBeMadeIsReportedByName) {
    WriteFile(Home.Path() + "/file", "not a folder");
    const QString lib = Home.Path() + "/file/zorvane";
    try {
        // A plain file where a parent folder should be makes the library folder impossible to
        // create. The std::runtime_error's text must name the full folder path.
        FillLibrary(Install, lib);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromLocal8Bit(error.what()),
                  "Zorvane cannot create its library folder " + lib + ".");
    }
}

TEST(LibraryFolder, ComesFromTheOverrideOrTheUsersDataFolder) {
    TestHome home;
    // An empty ZORVANE_LIBRARY counts as unset, so the folder is zorvane under the XDG data home.
    ScopedEnv none("ZORVANE_LIBRARY", "");
    EXPECT_EQ(LibraryFolderPath(), home.DataHome() + "/zorvane");
    {
        ScopedEnv unset("XDG_DATA_HOME", "");
        EXPECT_EQ(LibraryFolderPath(), home.Path() + "/.local/share/zorvane");
    }
    {
        // An empty or relative XDG_DATA_HOME is ignored, and .local/share under the home is used
        // instead.
        ScopedEnv relative("XDG_DATA_HOME", "data");
        EXPECT_EQ(LibraryFolderPath(), home.Path() + "/.local/share/zorvane");
    }
    {
        ScopedEnv portable("ZORVANE_LIBRARY", home.Path() + "/stick/lib/");
        // An absolute override is used as given, minus its trailing slash; a relative override
        // throws std::runtime_error.
        EXPECT_EQ(LibraryFolderPath(), home.Path() + "/stick/lib");
    }
    ScopedEnv relative("ZORVANE_LIBRARY", "stick/lib");
    EXPECT_THROW(LibraryFolderPath(), std::runtime_error);
}
