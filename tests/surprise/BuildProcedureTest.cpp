#include "surprise/BuildProcedure.h"
#include "surprise/SurpriseValidation.h"
#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"
#include "surprise/PictureChecks.h"
#include "platform/PictureReader.h"
#include "support/TestSupport.h"
#include "ZipTool.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

#include <vector>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

const QByteArray kEngine = "#!/bin/sh\necho engine\nexit 0\n";

class BuildProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(Work.Path() + "Engines/Surprise.exe", kEngine);
        WriteFile(Work.Path() + "Sounds/birthday.mid", "MThd birthday");
        WriteFile(Work.Path() + "Sounds/pop.wav", "RIFF pop");
        WriteFile(Work.Path() + "Sounds/song.longextension", "long");
        Inputs.PacketPicture =
            Picture("Pictures/Packets/Series/packet.png", 120, 90, qRgb(255, 0, 0));
        Inputs.SurprisePicture =
            Picture("Pictures/Surprises/Series/surprise.png", 140, 100, qRgb(0, 0, 255));
        Inputs.OutputFileName = "Surprise.exe";
        Inputs.EnginesFolder = Work.Path() + "Engines/";
        Inputs.SoundsFolder = Work.Path() + "Sounds/";
        Inputs.TempRoot = Home.Temp() + "/Zorvane-test/";
    }

    // A picture with content: a diagonal line, and bottomLeft in the bottom-left corner.
    QString Picture(const QString& name, int w, int h, QRgb bottomLeft = qRgb(0, 0, 0)) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(qRgb(250, 250, 250));
        for (int i = 0; i < qMin(w, h); ++i)
            image.setPixel(i, i, qRgb(10, 20, 30));
        image.setPixel(0, h - 1, bottomLeft);
        return Save(name, image);
    }
    QString Plain(const QString& name, int w, int h) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(qRgb(7, 7, 7));
        return Save(name, image);
    }
    QString Save(const QString& name, const QImage& image) {
        const QString path = Work.Path() + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QStringList EntryNames(const QByteArray& zip) {
        QStringList names;
        for (const ArchiveEntry& e : ReadArchive(zip, kDataArchivePassword, false))
            names << e.Name;
        return names;
    }

    TestHome Home;
    WorkingFolder Work;
    BuildInputs Inputs;
};

} // namespace

TEST_F(BuildProcedureTest, ChecksComeInOrderWithTheirMessages) {
    const QString small = Picture("small.png", 99, 80);
    const QString low = Picture("low.png", 100, 79);
    const QString exact = Picture("exact.png", 100, 80);
    const QString plain = Plain("plain.png", 300, 300);
    struct Case {
        const char* What;
        std::function<void(BuildInputs&)> Change;
        BuildCheck Expected;
    };
    const std::vector<Case> cases = {
        {"engine missing beats an empty picture",
         [&](BuildInputs& in) {
             in.EnginesFolder += "missing/";
             in.PacketPicture = plain;
         },
         BuildCheck::EngineMissing},
        {"empty packet", [&](BuildInputs& in) { in.PacketPicture = plain; },
         BuildCheck::PacketEmpty},
        {"empty surprise beats a small packet",
         [&](BuildInputs& in) {
             in.PacketPicture = small;
             in.SurprisePicture = plain;
         },
         BuildCheck::SurpriseEmpty},
        {"packet 99 wide", [&](BuildInputs& in) { in.PacketPicture = small; },
         BuildCheck::PacketTooSmall},
        {"packet 79 high", [&](BuildInputs& in) { in.PacketPicture = low; },
         BuildCheck::PacketTooSmall},
        {"surprise 99 wide", [&](BuildInputs& in) { in.SurprisePicture = small; },
         BuildCheck::SurpriseTooSmall},
        {"a small picture beats the URL",
         [&](BuildInputs& in) {
             in.SurprisePicture = low;
             in.GoToUrl = "ftp://a";
         },
         BuildCheck::SurpriseTooSmall},
        {"ftp", [&](BuildInputs& in) { in.GoToUrl = "ftp://a"; }, BuildCheck::UrlInvalid},
        {"https passes", [&](BuildInputs& in) { in.GoToUrl = " HTTPS://a "; }, BuildCheck::Passed},
        {"a wrong scheme beats a user",
         [&](BuildInputs& in) { in.GoToUrl = "ftp://www.bank.example@evil.example/"; },
         BuildCheck::UrlInvalid},
        {"a user before the host",
         [&](BuildInputs& in) { in.GoToUrl = "http://www.bank.example@evil.example/"; },
         BuildCheck::UrlHasUserInfo},
        {"a password outside the code page",
         [&](BuildInputs& in) { in.Password = QStringLiteral("Пароль"); },
         BuildCheck::PasswordNotStorable},
        {"the URL beats the password",
         [&](BuildInputs& in) {
             in.Password = QStringLiteral("Пароль");
             in.GoToUrl = "https://user:pw@a/";
         },
         BuildCheck::UrlHasUserInfo},
        {"a small picture beats the password",
         [&](BuildInputs& in) {
             in.PacketPicture = small;
             in.Password = QStringLiteral("Пароль");
         },
         BuildCheck::PacketTooSmall},
        {"100 x 80 passes",
         [&](BuildInputs& in) {
             in.PacketPicture = exact;
             in.SurprisePicture = exact;
             in.GoToUrl = "  HTTP://a  ";
         },
         BuildCheck::Passed},
    };
    for (const Case& c : cases) {
        BuildInputs in = Inputs;
        c.Change(in);
        EXPECT_EQ(RunBuildChecks(in), c.Expected) << c.What;
    }
}

TEST_F(BuildProcedureTest, CheckMessagesAreTheBuildersTexts) {
    const QString engine = "Engine not found, reinstalling the program may solve this problem.";
    const std::vector<std::pair<BuildCheck, QString>> messages = {
        {BuildCheck::Passed, ""},
        {BuildCheck::EngineMissing, engine},
        {BuildCheck::ZipLibraryMissing, engine},
        {BuildCheck::PacketEmpty, "The Packet picture is empty. Double-click it to modify."},
        {BuildCheck::SurpriseEmpty, "The Surprise picture is empty. Double-click it to modify."},
        {BuildCheck::PacketTooSmall,
         "The Packet picture size cannot be smaller than 100 x 80 pixels."},
        {BuildCheck::SurpriseTooSmall,
         "The Surprise picture size cannot be smaller than 100 x 80 pixels."},
        {BuildCheck::UrlInvalid,
         "The Go To URL is not valid, it must begin with http:// or https:// "
         "prefix.\r\n\r\nExample:  http://zorvane.example.org/zorvane.php"},
        {BuildCheck::UrlHasUserInfo,
         "The Go To URL is not valid, it must not put a name and @ before the site (as in "
         "http://name@site/): such a link opens another site than it shows.\r\n\r\n"
         "Example:  http://zorvane.example.org/zorvane.php"},
    };
    for (const auto& [check, text] : messages)
        EXPECT_EQ(BuildCheckMessage(check, Inputs), text) << int(check);
}

TEST_F(BuildProcedureTest, ThePasswordMessageNamesEachRefusedCharacterOnce) {
    const QString tail = "\r\n\r\nA surprise keeps only Western European letters, digits and "
                         "signs in its password.";
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Пароль"), QStringLiteral("П а р о л ь")},
        // Letters of the code page and a typed "?" are not named.
        {QStringLiteral("Żółw? Żółw €5"), QStringLiteral("Ż ł")},
        {QStringLiteral("a\U0001F600b\U0001F600"), QStringLiteral("\U0001F600")},
        // What shows nothing is named by its code.
        {QStringLiteral("zero\u200Bwidth e\u0301 em\u2003space"), "U+200B U+0301 U+2003"},
    };
    for (const auto& [password, named] : cases) {
        Inputs.Password = password;
        EXPECT_EQ(RunBuildChecks(Inputs), BuildCheck::PasswordNotStorable)
            << password.toStdString();
        EXPECT_EQ(BuildCheckMessage(BuildCheck::PasswordNotStorable, Inputs),
                  "The Open Password cannot hold these characters: " + named + tail)
            << password.toStdString();
    }
}

TEST_F(BuildProcedureTest, UnreadablePictureIsThrownByTheChecks) {
    Inputs.SurprisePicture = WriteFile(Work.Path() + "broken.png", "not a png");
    EXPECT_THROW(RunBuildChecks(Inputs), PictureError);
}

TEST_F(BuildProcedureTest, PicturesDecodedTogetherStillFailInTheChecksOrder) {
    // Both pictures decode at once; what the user hears of must still be what
    // checking one picture after the other finds first.
    const QString missingPacket = Work.Path() + "missing-packet.png";
    const QString missingSurprise = Work.Path() + "missing-surprise.png";
    const QString plain = Plain("plain.png", 300, 300);
    struct Case {
        const char* What;
        QString Packet;
        QString Surprise;
        BuildCheck Expected; // Passed here: a PictureError naming Throws
        QString Throws;
    };
    const std::vector<Case> cases = {
        {"both unreadable: the packet's error", missingPacket, missingSurprise, BuildCheck::Passed,
         missingPacket},
        {"empty packet before an unreadable surprise",
         plain,
         missingSurprise,
         BuildCheck::PacketEmpty,
         {}},
        {"good packet, unreadable surprise", Inputs.PacketPicture, missingSurprise,
         BuildCheck::Passed, missingSurprise},
    };
    for (const Case& c : cases) {
        BuildInputs in = Inputs;
        in.PacketPicture = c.Packet;
        in.SurprisePicture = c.Surprise;
        BuildPictures pictures;
        if (c.Throws.isEmpty()) {
            EXPECT_EQ(RunBuildChecks(in, &pictures), c.Expected) << c.What;
        } else {
            try {
                RunBuildChecks(in, &pictures);
                ADD_FAILURE() << c.What << ": no error";
            } catch (const PictureError& e) {
                EXPECT_TRUE(QString::fromStdString(e.what()).contains(c.Throws))
                    << c.What << ": " << e.what();
            }
        }
        EXPECT_TRUE(pictures.Packet.isNull() && pictures.Surprise.isNull())
            << c.What << ": pictures handed on from failed checks";
    }
}

TEST_F(BuildProcedureTest, SharedDecodeBuildsWhatEachStepAloneGives) {
    // The packet's bottom-left pixel is half transparent, so the colour and
    // the BMP depend on composing it over white exactly as a fresh load does.
    QImage packet(130, 95, QImage::Format_ARGB32);
    packet.fill(qRgba(30, 160, 90, 255));
    for (int i = 0; i < 95; ++i)
        packet.setPixel(i, i, qRgba(200, 10, 10, 40));
    packet.setPixel(0, 94, qRgba(0, 0, 255, 128));
    Inputs.PacketPicture = Save("Pictures/Packets/Series/alpha.png", packet);
    Inputs.PacketSound = "birthday.mid";
    Inputs.OpenEffectSound = "pop.wav";
    Inputs.SurpriseSound = "song.longextension";
    Inputs.Password = " secret ";
    Inputs.GoToUrl = "http://example.org/x";
    Inputs.PacketTransparent = false;
    Inputs.SurpriseTransparent = true;

    // What the design prescribes, one routine at a time, each loading anew.
    const QString ref = Home.Path() + "/reference/";
    QDir().mkpath(ref);
    BgrTriple packetColour{};
    BgrTriple surpriseColour{};
    ConvertPictureToBmp(Inputs.PacketPicture, ref + "b1.bmp", packetColour);
    ConvertPictureToBmp(Inputs.SurprisePicture, ref + "b2.bmp", surpriseColour);
    const QStringList referenceFiles = {
        ref + "b1.bmp", ref + "b2.bmp", Inputs.SoundsFolder + "birthday.mid",
        Inputs.SoundsFolder + "pop.wav", Inputs.SoundsFolder + "song.longextension"};

    BuildPictures pictures;
    ASSERT_EQ(RunBuildChecks(Inputs, &pictures), BuildCheck::Passed);
    ASSERT_FALSE(pictures.Packet.isNull());
    const BuildOutcome outcome = RunBuild(Inputs, {}, &pictures);
    ASSERT_TRUE(outcome.Built);
    EXPECT_TRUE(pictures.Packet.isNull() && pictures.Surprise.isNull()) << "held past the archive";

    const SurpriseContents contents = ReadSurpriseContainer(outcome.OutputPath);
    SurpriseRecord expected;
    expected.EngineSize = quint32(kEngine.size());
    expected.ArchiveSize = quint32(QFileInfo(outcome.BuildFolder + "data.zip").size());
    expected.BuildTime = contents.Record.BuildTime; // the clock's; its form is tested elsewhere
    expected.BuildTag = contents.Record.BuildTag;
    expected.PacketPicture = "b1.bmp";
    expected.PacketTransparent = false;
    expected.PacketTransparentColour = packetColour;
    expected.SurprisePicture = "b2.bmp";
    expected.SurpriseTransparent = true;
    expected.SurpriseTransparentColour = surpriseColour;
    expected.OpenPassword = "secret";
    expected.PacketSoundFile = "s1.mid";
    expected.OpenEffectSoundFile = "s2.wav";
    expected.SurpriseSoundFile = "s3.longe";
    expected.HasGoToUrl = true;
    expected.GoToUrl = "http://example.org/x";
    EXPECT_EQ(contents.Record.ToBytes().toHex(), expected.ToBytes().toHex());
    EXPECT_NE(packetColour, (BgrTriple{0xFF, 0x00, 0x00}))
        << "the fixture's corner is not composed";

    // Python's zipfile reads the archive: entries in the design's order, each
    // encrypted and deflated, with the sizes and CRCs of the reference files.
    const QString zip = WriteFile(Home.Path() + "/extracted.zip", contents.Archive);
    const QJsonObject listing = ziptool::List(zip, "Kq4!)=");
    ASSERT_FALSE(listing.contains("error")) << listing["error"].toString().toStdString();
    const QJsonArray entries = listing["entries"].toArray();
    const QStringList names = {"b1.bmp", "b2.bmp", "s1.mid", "s2.wav", "s3.longe"};
    const QList<qint64> crcs = ziptool::Crcs(referenceFiles);
    ASSERT_EQ(entries.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QJsonObject e = entries[i].toObject();
        EXPECT_EQ(e["name"].toString(), names[i]);
        EXPECT_EQ(qint64(e["size"].toDouble()), QFileInfo(referenceFiles[i]).size()) << i;
        EXPECT_EQ(qint64(e["crc"].toDouble()), crcs[i]) << names[i].toStdString();
        EXPECT_EQ(e["flags"].toInt() & 1, 1) << names[i].toStdString() << " not encrypted";
        EXPECT_EQ(e["method"].toInt(), 8) << names[i].toStdString() << " not deflated";
    }
}

TEST(IsValidGoToUrl, PrefixAfterTrimming) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"", true},
        {" \t\r\n", true},
        {"http://a", true},
        {"  HTTP://a  ", true},
        {"hTtP://zorvane.example.org/", true},
        {"\thttp://a\r\n", true},
        {"https://a", true},
        {" hTtPs://zorvane.example.org/ ", true},
        {"http://", false},
        {"  http://  ", false},
        {"https://", false},
        {"\tHTTPS://\r\n", false},
        {"https:/a.b", false},
        {"httpss://a", false},
        {"https//a", false},
        {"http:/a.b", false},
        {"ftp://a", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"www.example.org", false},
        {QString::fromUtf8("\xEF\xBD\x88ttp://a"), false},  // a full-width h is not an h
        {QString::fromUtf8("http\xEF\xBD\x93://a"), false}, // nor a full-width s an s
    };
    for (const auto& [url, valid] : cases)
        EXPECT_EQ(IsValidGoToUrl(url), valid) << url.toStdString();
}

TEST(GoToUrlHasUserInfo, AnAtBeforeThePathNamesAUser) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"", false},
        {"http://example.org/", false},
        {"https://example.org:8080/a?b#c", false},
        {"http://www.bank.example@evil.example/", true},
        {"  HTTPS://user:secret@example.org ", true},
        {"http://@example.org", true},
        {"http://a@", true},
        // A backslash is a slash to some readers only: refused either way.
        {"http://www.bank.example\\@evil.example/", true},
        // After the host an @ is only part of the path, query or fragment.
        {"http://example.org/@someone", false},
        {"http://example.org?to=a@b.example", false},
        {"http://example.org#a@b", false},
    };
    for (const auto& [url, hasUser] : cases)
        EXPECT_EQ(GoToUrlHasUserInfo(url), hasUser) << url.toStdString();
}

TEST_F(BuildProcedureTest, BuildRoundTrip) {
    Inputs.PacketSound = "birthday.mid";
    Inputs.OpenEffectSound = "pop.wav";
    Inputs.SurpriseSound = "birthday.mid";
    Inputs.Password = "  pass word \t";
    Inputs.GoToUrl = "  HTTP://a  ";
    Inputs.PacketTransparent = true;
    Inputs.SurpriseTransparent = false;
    ASSERT_EQ(RunBuildChecks(Inputs), BuildCheck::Passed);
    int pumped = 0;
    const BuildOutcome outcome = RunBuild(Inputs, [&pumped] { ++pumped; });

    ASSERT_TRUE(outcome.Built);
    EXPECT_GT(pumped, 0);
    EXPECT_TRUE(outcome.BuildFolder.startsWith(Inputs.TempRoot));
    EXPECT_EQ(outcome.OutputPath, outcome.BuildFolder + "Surprise.exe");
    const QFileInfo output(outcome.OutputPath);
    EXPECT_TRUE(output.permission(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(ReadFile(outcome.OutputPath).left(kEngine.size()), kEngine);

    const SurpriseContents contents = ReadSurpriseContainer(outcome.OutputPath);
    const SurpriseRecord& r = contents.Record;
    EXPECT_EQ(r.EngineSize, quint32(kEngine.size()));
    EXPECT_EQ(r.PacketPicture, "b1.bmp");
    EXPECT_EQ(r.SurprisePicture, "b2.bmp");
    EXPECT_TRUE(r.PacketTransparent);
    EXPECT_FALSE(r.SurpriseTransparent);
    EXPECT_EQ(r.PacketTransparentColour, (BgrTriple{0x00, 0x00, 0xFF}));
    EXPECT_EQ(r.SurpriseTransparentColour, (BgrTriple{0xFF, 0x00, 0x00}));
    EXPECT_EQ(r.OpenPassword, "pass word");
    EXPECT_EQ(r.PacketSoundFile, "s1.mid");
    EXPECT_EQ(r.OpenEffectSoundFile, "s2.wav");
    EXPECT_EQ(r.SurpriseSoundFile, "s1.mid");
    EXPECT_TRUE(r.HasGoToUrl);
    EXPECT_EQ(r.GoToUrl, "HTTP://a");
    EXPECT_EQ(r.BuildTag.size(), 8);
    EXPECT_TRUE(r.BuildTime.contains(r.BuildTag));

    const QList<ArchiveEntry> entries = ReadArchive(contents.Archive, kDataArchivePassword, true);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].Name, "b1.bmp");
    EXPECT_EQ(entries[0].Data, ReadFile(outcome.BuildFolder + "b1.bmp"));
    EXPECT_EQ(entries[1].Name, "b2.bmp");
    EXPECT_EQ(entries[2].Name, "s1.mid");
    EXPECT_EQ(entries[2].Data, "MThd birthday");
    EXPECT_EQ(entries[3].Name, "s2.wav");
    for (const ArchiveEntry& e : entries)
        EXPECT_TRUE(e.Encrypted) << e.Name.toStdString();

    // Python's zipfile reads the archive taken out of the container.
    const QString zip = WriteFile(Home.Path() + "/extracted.zip", contents.Archive);
    const QJsonObject listing = ziptool::List(zip, "Kq4!)=");
    ASSERT_FALSE(listing.contains("error")) << listing["error"].toString().toStdString();
    EXPECT_EQ(listing["entries"].toArray().size(), 4);
    EXPECT_EQ(listing["entries"][1]["content"].toString(),
              ReadFile(outcome.BuildFolder + "b2.bmp").toHex());
    EXPECT_TRUE(ziptool::List(zip).contains("error"));
}

TEST_F(BuildProcedureTest, WithoutSoundsTheArchiveHoldsOnlyThePictures) {
    const BuildOutcome outcome = RunBuild(Inputs);
    ASSERT_TRUE(outcome.Built);
    const SurpriseContents contents = ReadSurpriseContainer(outcome.OutputPath);
    EXPECT_EQ(EntryNames(contents.Archive), QStringList({"b1.bmp", "b2.bmp"}));
    const QByteArray record = contents.Record.ToBytes();
    for (int offset : {68, 128, 138, 148, 158})
        EXPECT_EQ(record[offset], 0) << offset;
    EXPECT_EQ(record.mid(159), QByteArray(256, '\0'));
    QStringList files = QDir(outcome.BuildFolder).entryList(QDir::Files);
    files.sort(Qt::CaseSensitive);
    EXPECT_EQ(files, QStringList({"Surprise.exe", "b1.bmp", "b2.bmp", "data.zip"}));
}

TEST_F(BuildProcedureTest, SoundEntriesInTheArchiveCarryTheRecordsNames) {
    Inputs.PacketSound = "song.longextension";
    Inputs.OpenEffectSound = "song.longextension";
    const BuildOutcome outcome = RunBuild(Inputs);
    ASSERT_TRUE(outcome.Built);
    const SurpriseContents contents = ReadSurpriseContainer(outcome.OutputPath);
    EXPECT_EQ(contents.Record.PacketSoundFile, "s1.longe");
    EXPECT_EQ(contents.Record.OpenEffectSoundFile, "s1.longe");
    EXPECT_EQ(contents.Record.SurpriseSoundFile, "");
    EXPECT_EQ(EntryNames(contents.Archive), QStringList({"b1.bmp", "b2.bmp", "s1.longe"}));
}

TEST_F(BuildProcedureTest, ASoundThatCannotBeCopiedStaysSilentAndTheSurpriseOpens) {
    // Chosen, then gone from the library before the build: a failed copy is
    // not reported, and the record must not name what the archive lacks.
    const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
        {"deleted", [](const QString& path) { QFile::remove(path); }},
        {"a folder in its place",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path);
         }},
    };
    for (const auto& [what, takeAway] : cases) {
        SCOPED_TRACE(what);
        Inputs.PacketSound = "song.longextension";
        Inputs.SurpriseSound = "gone.wav";
        WriteFile(Inputs.SoundsFolder + "gone.wav", "RIFF");
        takeAway(Inputs.SoundsFolder + "gone.wav");
        const BuildOutcome outcome = RunBuild(Inputs);
        ASSERT_TRUE(outcome.Built);
        const ValidSurprise surprise = ReadValidSurprise(outcome.OutputPath, false);
        EXPECT_EQ(surprise.Record.PacketSoundFile, "s1.longe");
        EXPECT_EQ(surprise.Record.SurpriseSoundFile, "") << "silent";
        QDir(Inputs.SoundsFolder + "gone.wav").removeRecursively();
    }
}

TEST_F(BuildProcedureTest, AVanishedTempRootIsMadeAgainPrivateAndNeverThroughALink) {
    const QString root = QDir::cleanPath(Inputs.TempRoot);
    QString folder;
    ASSERT_TRUE(MakeBuildFolder(Inputs.TempRoot, folder));
    // A temp cleaner took the root away.
    ASSERT_TRUE(QDir(root).removeRecursively());
    ASSERT_TRUE(MakeBuildFolder(Inputs.TempRoot, folder));
    EXPECT_EQ(QFileInfo(root).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadUser |
                                                          QFile::WriteUser | QFile::ExeUser);
    // Another local user put a link where the root was.
    const QString elsewhere = Home.Path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QDir(root).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, root));
    EXPECT_FALSE(MakeBuildFolder(Inputs.TempRoot, folder));
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_FALSE(RunBuild(Inputs).Built);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(BuildProcedureTest, EveryBuildHasItsOwnFolder) {
    const BuildOutcome first = RunBuild(Inputs);
    const BuildOutcome second = RunBuild(Inputs);
    ASSERT_TRUE(first.Built && second.Built);
    EXPECT_NE(first.BuildFolder, second.BuildFolder);
    EXPECT_TRUE(QFileInfo::exists(first.OutputPath));
    EXPECT_TRUE(QFileInfo::exists(second.OutputPath));
}

TEST_F(BuildProcedureTest, BuildFoldersAreTimeStampsThatNeverRepeat) {
    const QDateTime before = QDateTime::currentDateTime();
    QStringList folders;
    for (int i = 0; i < 30; ++i) {
        QString folder;
        ASSERT_TRUE(MakeBuildFolder(Inputs.TempRoot, folder));
        ASSERT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(folders.contains(folder));
        folders << folder;
    }
    const QString name = QDir(folders[0]).dirName();
    ASSERT_EQ(name.size(), 15);
    const QDateTime stamp = QDateTime::fromString("20" + name, "yyyyMMddhhmmsszzz");
    ASSERT_TRUE(stamp.isValid()) << name.toStdString();
    EXPECT_LE(qAbs(before.msecsTo(stamp)), 5000);

    const QString notAFolder = WriteFile(Home.Temp() + "/file", "x");
    QString folder = "left over";
    EXPECT_FALSE(MakeBuildFolder(notAFolder + "/", folder));
    EXPECT_TRUE(folder.isEmpty());
    // The build ends quietly, not built.
    Inputs.TempRoot = notAFolder + "/";
    const BuildOutcome outcome = RunBuild(Inputs);
    EXPECT_FALSE(outcome.Built);
    EXPECT_TRUE(outcome.BuildFolder.isEmpty());
}

TEST_F(BuildProcedureTest, FailedContainerIsRemovedAndNotBuilt) {
    // Takes away what a step needs once the archive is written, as a full disk or
    // another program could.
    struct Case {
        const char* What;
        std::function<void(const QString& folder)> Spoil;
    };
    const std::vector<Case> cases = {
        {"archive gone before the append", [](const QString& f) { QFile::remove(f + "data.zip"); }},
        {"engine gone before the copy",
         [this](const QString&) { QFile::remove(Inputs.EnginePath()); }},
    };
    for (const Case& c : cases) {
        WriteFile(Inputs.EnginePath(), kEngine);
        const auto spoil = [&] {
            for (const QString& name :
                 QDir(Inputs.TempRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString folder = Inputs.TempRoot + name + "/";
                if (QFileInfo::exists(folder + "data.zip") &&
                    !QFileInfo::exists(folder + "spoilt")) {
                    WriteFile(folder + "spoilt", "");
                    c.Spoil(folder);
                }
            }
        };
        EXPECT_ANY_THROW(RunBuild(Inputs, spoil)) << c.What;
        for (const QString& name :
             QDir(Inputs.TempRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_FALSE(QFileInfo::exists(Inputs.TempRoot + name + "/Surprise.exe")) << c.What;
    }
}

TEST_F(BuildProcedureTest, OutputNameMustBeABareNameOfItsOwn) {
    for (const char* name : {"", "../Surprise.exe", "a/b.exe", "..", "data.zip", "b1.bmp"}) {
        Inputs.OutputFileName = name;
        EXPECT_THROW(RunBuild(Inputs), FileError) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(Inputs.TempRoot)) << "nothing was made";
}

TEST_F(BuildProcedureTest, OtherEngineFileAndOutputName) {
    Inputs.EngineFile = WriteFile(Home.Path() + "/elsewhere/player", kEngine + "x");
    Inputs.EnginesFolder = Home.Path() + "/no engines here/";
    Inputs.OutputFileName = "Birthday.exe";
    ASSERT_EQ(RunBuildChecks(Inputs), BuildCheck::Passed);
    const BuildOutcome outcome = RunBuild(Inputs);
    ASSERT_TRUE(outcome.Built);
    EXPECT_TRUE(outcome.OutputPath.endsWith("/Birthday.exe"));
    EXPECT_EQ(ReadSurpriseContainer(outcome.OutputPath).Record.EngineSize,
              quint32(kEngine.size() + 1));
}

TEST_F(BuildProcedureTest, ForAWindowsPcTheWindowsEngineCarriesTheSameData) {
    // A PE header is all the kind check looks at.
    QByteArray windowsEngine("MZ", 2);
    windowsEngine.append(QByteArray(0x3C - 2, '\0'));
    windowsEngine.append(QByteArray("\x40\0\0\0", 4));
    windowsEngine.append(QByteArray("PE\0\0", 4));
    windowsEngine.append("Windows engine");

    Inputs.ForWindows = true;
    EXPECT_EQ(RunBuildChecks(Inputs), BuildCheck::EngineMissing) << "no Windows engine yet";
    WriteFile(Work.Path() + "Engines/Windows/Surprise.exe", windowsEngine);
    ASSERT_EQ(RunBuildChecks(Inputs), BuildCheck::Passed);
    Inputs.Password = "secret";
    Inputs.GoToUrl = "http://example.org";
    Inputs.PacketSound = "birthday.mid";

    std::vector<SurpriseContents> built;
    for (const bool forWindows : {true, false}) {
        Inputs.ForWindows = forWindows;
        const BuildOutcome outcome = RunBuild(Inputs);
        ASSERT_TRUE(outcome.Built);
        const QByteArray file = ReadFile(outcome.OutputPath);
        const QByteArray& engine = forWindows ? windowsEngine : kEngine;
        EXPECT_EQ(file.left(engine.size()), engine);
        EXPECT_EQ(EngineKindOfFile(outcome.OutputPath),
                  forWindows ? EngineKind::Windows : EngineKind::Unknown);
        built.push_back(ReadSurpriseContainer(outcome.OutputPath));
    }
    // The record differs only in what a build's time and engine make differ.
    SurpriseRecord windows = built[0].Record;
    SurpriseRecord linux = built[1].Record;
    EXPECT_EQ(windows.EngineSize, std::uint32_t(windowsEngine.size()));
    for (SurpriseRecord* r : {&windows, &linux}) {
        r->EngineSize = 0;
        r->ArchiveSize = 0;
        r->BuildTime.clear();
        r->BuildTag.clear();
    }
    EXPECT_EQ(windows.ToBytes(), linux.ToBytes());
    const QList<ArchiveEntry> a = ReadArchive(built[0].Archive, kDataArchivePassword, true);
    const QList<ArchiveEntry> b = ReadArchive(built[1].Archive, kDataArchivePassword, true);
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Name, b[i].Name);
        EXPECT_EQ(a[i].Data, b[i].Data);
    }
}

TEST(EngineKind, ToldByTheProgramsOwnHeader) {
    QByteArray pe("MZ", 2);
    pe.append(QByteArray(0x3A, '\0'));
    pe.append(QByteArray("\x40\0\0\0PE\0\0", 8));
    QByteArray peOutside = pe;
    peOutside[0x3C] = char(0x7F); // the PE header would lie beyond the bytes
    QByteArray notPe = pe;
    notPe[0x41] = 'X';
    const std::pair<QByteArray, EngineKind> cases[] = {
        {QByteArray("\x7f"
                    "ELF\x02\x01",
                    6),
         EngineKind::Linux},
        {pe, EngineKind::Windows},
        {QByteArray("MZ"), EngineKind::Unknown},
        {peOutside, EngineKind::Unknown},
        {notPe, EngineKind::Unknown},
        {QByteArray("#!/bin/sh\n"), EngineKind::Unknown},
        {QByteArray(), EngineKind::Unknown},
    };
    for (const auto& [head, kind] : cases)
        EXPECT_EQ(EngineKindOf(head), kind) << head.toHex().toStdString();
    EXPECT_EQ(EngineKindName(EngineKind::Windows), "windows");
    EXPECT_EQ(EngineKindName(EngineKind::Linux), "linux");
    EXPECT_EQ(EngineKindName(EngineKind::Unknown), "unknown");
}
