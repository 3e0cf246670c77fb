/*
 * Checks the picture-import helpers one at a time: how an extension is read from a path, which
 * dropped files the picture filter lets through, how timestamps are formatted, how a free name is
 * found by stepping a stamp past taken ones, how a series folder is chosen or created, and how a
 * picture is copied into a series. Tests that touch the disk each use their own QTemporaryDir, so
 * names one test takes never meet another test's files.
 */
#include "library/PictureImport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

// The extension runs from the last dot of the file name to its end, with letter case kept. A dot
// in a folder name does not count (/p.d/noext gives ""), a trailing dot gives "." and a name that
// starts with a dot is all extension.
TEST(PictureImport, FileExtensionIsTakenAsWritten) {
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/p/a.png", ".png"},     {"/p/a.JPG", ".JPG"}, {"/p/a.tar.gz", ".gz"},
        {"/p.d/noext", ""},       {"/p/ends.", "."},    {"/p/.hidden", ".hidden"},
        {"relative.Tga", ".Tga"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
}

// Matching ignores letter case (a.JPG and a.Jpeg pass) but needs the whole extension, so a.tiff,
// a.jpe, a.mp and a.p fail. Read as FileExtension reads it, "x.bmp;*.gif" ends in .gif and passes,
// while "x.png;" ends in ".png;" and fails.
TEST(PictureImport, DropFilter) {
    const struct {
        const char* path;
        bool accepted;
    } cases[] = {
        {"/d/a.tif", true},  {"/d/a.tiff", false},     {"/d/a.JPG", true},
        {"/d/a.jpe", false}, {"/d/a.Jpeg", true},      {"/d/noext", false},
        {"/d/a.", false},    {"/d/a.png.txt", false},  {"/d/a.wmf", true},
        {"/d/a.pcx", true},  {"/d/x.bmp;*.gif", true}, {"/d/x.png;", false},
        {"/d/a.mp", false},  {"/d/a.p", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptsDroppedFile(c.path, PictureDropPatterns()), c.accepted) << c.path;
    // The pattern list is a parameter, not fixed to pictures: a sound list with a trailing
    // semicolon accepts an upper-case .MID.
    EXPECT_TRUE(AcceptsDroppedFile("/d/s.MID", "*.mid;*.wav;*.mp3;*.au;"));
}

// Import stamps are yyMMddHHmmsszzz, 15 digits, and edit stamps add the century, 17 digits. The
// hour 17 stays 17 and not 05, and midnight gives 00; milliseconds are padded to three digits (7
// gives 007).
TEST(PictureImport, TimeStampsUseA24HourClock) {
    const QDateTime when(QDate(2025, 3, 4), QTime(17, 5, 9, 7));
    EXPECT_EQ(ImportTimeStamp(when), "250304170509007");
    EXPECT_EQ(ImportTimeStamp(QDateTime(QDate(2009, 12, 31), QTime(0, 0))), "091231000000000");
    EXPECT_EQ(EditTimeStamp(when), "20250304170509007");
}

// A taken name is stepped past one millisecond at a time. With ...998.PNG and ...999.png taken,
// the next free one is 250304170510000.PNG, the carry rolling the seconds from 09 to 10. Only the
// same extension clashes, in any letter case.
TEST(PictureImport, FreeNameNeverTakesAnExistingOne) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QDateTime when(QDate(2025, 3, 4), QTime(17, 5, 9, 998));
    EXPECT_EQ(FreeImportName(folder, "/x/a.PNG", when), folder + "250304170509998.PNG");
    WriteFile(folder + "250304170509998.PNG", "old");
    // Another case of the same name counts as taken as well.
    WriteFile(folder + "250304170509999.png", "old");
    EXPECT_EQ(FreeImportName(folder, "/x/a.PNG", when), folder + "250304170510000.PNG");
    // Other extensions and the bare stamp do not clash.
    EXPECT_EQ(FreeImportName(folder, "/x/a.gif", when), folder + "250304170509998.gif");
    EXPECT_EQ(FreeImportName(folder, "/x/noext", when), folder + "250304170509998");
    // An edit's name advances the same way past its own stamp.
    EXPECT_EQ(FreeEditName(folder, when), folder + "20250304170509998.bmp");
    WriteFile(folder + "20250304170509998.BMP", "old");
    EXPECT_EQ(FreeEditName(folder, when), folder + "20250304170509999.bmp");
}

// Naming a series returns its folder without creating anything. An empty name means Custom, which
// is created with every missing parent and returned again unchanged on a second call.
TEST(PictureImport, SeriesFolderIsTheSelectedOneOrCustom) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/Pictures/Packets/";
    EXPECT_EQ(ImportSeriesFolder(root, "Birthday"), root + "Birthday/");
    EXPECT_FALSE(QFileInfo::exists(root));
    // Custom comes with every missing parent.
    EXPECT_EQ(ImportSeriesFolder(root, QString()), root + "Custom/");
    EXPECT_TRUE(QFileInfo(root + "Custom").isDir());
    EXPECT_EQ(ImportSeriesFolder(root, QString()), root + "Custom/");
}

// CopyIntoSeries returns the new path, or an empty string on failure. Two copies made back to back
// get different 15-digit names.
TEST(PictureImport, CopiesUnderFreshNamesAndFailsQuietly) {
    QTemporaryDir dir;
    const QString series = dir.path() + "/series/";
    QDir().mkpath(series);
    const QString first = WriteFile(dir.path() + "/in/one.png", "first");
    const QString second = WriteFile(dir.path() + "/in/two.png", "second");

    const QString a = CopyIntoSeries(first, series);
    const QString b = CopyIntoSeries(second, series);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QRegularExpression("^\\d{15}\\.png$").match(QFileInfo(a).fileName()).hasMatch());
    EXPECT_EQ(ReadFile(a), "first");
    EXPECT_EQ(ReadFile(b), "second");

    QDir().mkpath(dir.path() + "/in/folder.png");
    for (const QString& bad : {dir.path() + "/in/missing.png", dir.path() + "/in/folder.png"})
        EXPECT_EQ(CopyIntoSeries(bad, series), "") << bad.toStdString();
    // A missing source and a folder as source both fail without leaving anything, so the series
    // still holds just the two copies. A series folder that does not exist is not created.
    EXPECT_EQ(QDir(series).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_EQ(CopyIntoSeries(first, dir.path() + "/no-such-series/"), "");
}
