/*
 * Runs the staged zorvane-cli as a child process and checks each command from outside: exit code,
 * standard output, standard error, and which files it writes or must not write. The CliTest
 * fixture gives every test a fresh home holding an engine, two sounds and two pictures. Cli
 * launches one command and gathers its results into a Result. Across the tests, exit code 2 marks
 * a usage error, 1 a refused input or failed check, and 0 success. Surprises are made with build
 * and read back with inspect, extract and html.
 */
#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"
#include "engine/SurpriseLoader.h"
#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

struct Result {
    // Code becomes -1 when the process crashed or never finished, which matches none of the 0, 1
    // or 2 the tests expect.
    int Code = -1;
    QString Out;
    QString Err;
};

Result Cli(const QStringList& args) {
    QProcess process;
    // The binary comes from the staging folder that the ZORVANE_STAGE_DIR macro names at build
    // time.
    process.start(ZORVANE_STAGE_DIR "/zorvane-cli", args);
    // A hang of over two minutes fails the test with the arguments in the message; the result is
    // still returned, so the caller's own checks also report.
    EXPECT_TRUE(process.waitForFinished(120000)) << args.join(' ').toStdString();
    Result result;
    result.Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A two-line shell script that exits at once. Every surprise built from it must begin with these
// bytes, so kEngine.size() marks where the engine ends and the archive starts.
const QByteArray kEngine = "#!/bin/sh\nexit 0\n";

class CliTest : public ::testing::Test {
protected:
    // The sound files hold only the MIDI and WAV magic bytes. The packet is 120 x 90 and the
    // surprise exactly the 100 x 80 minimum, so a surprise one pixel narrower fails the size
    // check.
    void SetUp() override {
        Engine = WriteFile(P("engine/Surprise.exe"), kEngine);
        WriteFile(P("sounds/birthday.mid"), "MThd");
        WriteFile(P("sounds/pop.wav"), "RIFF");
        Packet = Picture("packet.png", 120, 90, qRgb(255, 0, 0));
        Surprise = Picture("surprise.png", 100, 80, qRgb(0, 255, 0));
    }

    QString P(const QString& name) const { return Home.Path() + "/" + name; }

    // The centre pixel differs from the grey fill, so check reports content; a flat picture
    // reports none. The colour that inspect and convert report follows the bottom-left pixel, with
    // red (255, 0, 0) reported as 0000ff.
    QString Picture(const QString& name, int w, int h, QRgb bottomLeft) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(qRgb(200, 200, 200));
        image.setPixel(w / 2, h / 2, qRgb(1, 2, 3));
        image.setPixel(0, h - 1, bottomLeft);
        EXPECT_TRUE(image.save(P(name)));
        return P(name);
    }

    // Holds only the required options and the fixture's engine; tests append options to the
    // returned list or overwrite them.
    QStringList BuildArgs(const QString& output) const {
        return {"build",      "--engine", Engine,     "--packet", Packet,
                "--surprise", Surprise,   "--output", output};
    }

    // A container around a plain ZIP made by Python's zipfile.
    QString ContainerAround(const QString& name, const QStringList& entries) {
        const QString zip = P(name + ".zip");
        QProcess python;
        QStringList args{"-c",
                         "import sys, zipfile\n"
                         "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                         "    for e in sys.argv[2:]: z.writestr(e, 'x')\n",
                         zip};
        // Each entry name goes into the ZIP exactly as given, even ../evil.txt or /tmp/evil.txt,
        // with content x; python3 must be on the PATH.
        python.start("python3", args + entries);
        EXPECT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0);
        const QString container = WriteFile(P(name + ".exe"), kEngine);
        SurpriseRecord record;
        // Appends the ZIP after the engine bytes with a default SurpriseRecord, so the container's
        // archive holds just the crafted entries.
        AppendSurpriseData(container, zip, record);
        return container;
    }

    TestHome Home;
    QString Engine, Packet, Surprise;
};

} // namespace

// The program's help must list each command indented by two spaces; each command's own help must
// exit 0 and begin with its usage line.
TEST_F(CliTest, HelpForTheProgramAndEachCommand) {
    const Result overview = Cli({"--help"});
    EXPECT_EQ(overview.Code, 0);
    for (const char* command : {"build", "inspect", "extract", "convert", "check", "html"}) {
        EXPECT_TRUE(overview.Out.contains(QString("  ") + command)) << command;
        const Result help = Cli({command, "--help"});
        EXPECT_EQ(help.Code, 0) << command;
        EXPECT_TRUE(help.Out.startsWith(QString("Usage: zorvane-cli ") + command)) << command;
    }
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    // Each case is wrong on the command line alone: no command, an unknown command or option,
    // missing or extra operands, the target mac, a missing or value-less --output, transparency
    // yes, a sound without --sounds, a sound path climbing out of the sounds folder, and a stray
    // operand.
    const std::vector<QStringList> cases = {
        {},
        {"frobnicate"},
        {"inspect"},
        {"inspect", "a", "b"},
        {"extract", "a"},
        {"convert", "a"},
        {"html", "a"},
        {"check"},
        {"check", "--colour", "red", "a"},
        {"build", "--for", "mac", "--packet", "p.png", "--surprise", "s.png", "--output", "o.exe"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s", "--output", "o", "--output"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s", "--output", "o",
         "--packet-transparency", "yes"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s", "--output", "o",
         "--packet-sound", "a.mid"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s", "--output", "o", "--sounds",
         "d", "--surprise-sound", "../a.mid"},
        {"build", "--engine", "e", "--packet", "p", "--surprise", "s", "--output", "o", "extra"},
    };
    // Every case must exit with 2 and print an explanation to stderr.
    for (const QStringList& args : cases) {
        const Result r = Cli(args);
        EXPECT_EQ(r.Code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.Err.isEmpty()) << args.join(' ').toStdString();
    }
}

TEST_F(CliTest, BuildForWindowsOrLinuxAndInspectSaysWhich) {
    // Without --engine, the build takes the staged engine for the chosen system: Surprise.exe for
    // linux, which is the default, and Windows/Surprise.exe for windows.
    const QString staged = ZORVANE_STAGE_DIR "/Engines/";
    struct Case {
        QStringList Options;
        QString Engine; // the engine the surprise must begin with
        const char* Kind;
    };
    // An explicit engine that is neither staged engine is built in as given and inspected as
    // unknown.
    const Case cases[] = {
        {{}, staged + "Surprise.exe", "linux"},
        {{"--for", "linux"}, staged + "Surprise.exe", "linux"},
        {{"--for", "windows"}, staged + "Windows/Surprise.exe", "windows"},
        {{"--for", "windows", "--engine", staged + "Windows/Surprise.exe"},
         staged + "Windows/Surprise.exe",
         "windows"},
        {{"--engine", Engine}, Engine, "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const QString output = P("out.exe");
        // The output is removed first, so each case proves that its own build wrote the file.
        QFile::remove(output);
        const Result built = Cli(
            QStringList{"build", "--packet", Packet, "--surprise", Surprise, "--output", output} +
            c.Options);
        ASSERT_EQ(built.Code, 0) << built.Err.toStdString();
        const QByteArray engine = ReadFile(c.Engine);
        ASSERT_FALSE(engine.isEmpty());
        // The surprise must begin byte for byte with the engine it was built from, and inspect
        // must report that engine's system and size.
        EXPECT_EQ(ReadFile(output).left(engine.size()), engine);
        const Result inspected = Cli({"inspect", output});
        ASSERT_EQ(inspected.Code, 0) << inspected.Err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(inspected.Out.toUtf8()).object();
        EXPECT_EQ(json["Engine"].toString(), c.Kind);
        EXPECT_EQ(json["EngineSize"].toInt(), engine.size());
    }
    // An engine of the other system is refused before anything is built.
    const Result mixed =
        Cli(QStringList{"build", "--for", "windows", "--engine", staged + "Surprise.exe",
                        "--packet", Packet, "--surprise", Surprise, "--output", P("mixed.exe")});
    // A windows target with the Linux engine is a usage error (2) and leaves no output file.
    EXPECT_EQ(mixed.Code, 2);
    EXPECT_FALSE(QFileInfo::exists(P("mixed.exe")));
}

TEST_F(CliTest, BuildInspectAndExtract) {
    // The packet sound and the surprise sound name the same file, so it is stored once. That gives
    // four entries: birthday.mid becomes s1.mid for both, and pop.wav becomes s2.wav.
    QStringList args = BuildArgs(P("out/Birthday.exe"));
    args << "--sounds" << P("sounds") << "--packet-sound"
         << "birthday.mid"
         << "--open-effect"
         << "pop.wav"
         << "--surprise-sound"
         << "birthday.mid"
         << "--password"
         << "  secret "
         << "--url"
         << "  HTTP://a  "
         << "--surprise-transparency"
         << "off";
    QDir().mkpath(P("out"));
    const Result built = Cli(args);
    ASSERT_EQ(built.Code, 0) << built.Err.toStdString();
    const QFileInfo output(P("out/Birthday.exe"));
    ASSERT_TRUE(output.isFile());
    // The built file must be executable by its owner and begin with the engine bytes.
    EXPECT_TRUE(output.permission(QFileDevice::ExeOwner));
    EXPECT_EQ(ReadFile(output.filePath()).left(kEngine.size()), kEngine);

    const Result inspected = Cli({"inspect", output.filePath()});
    ASSERT_EQ(inspected.Code, 0) << inspected.Err.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(inspected.Out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << inspected.Out.toStdString();
    EXPECT_EQ(json["EngineSize"].toInt(), kEngine.size());
    EXPECT_EQ(json["ArchiveSize"].toInt(), output.size() - kEngine.size() - 417);
    EXPECT_EQ(json["BuildTime"].toString().size(), 17);
    EXPECT_EQ(json["PacketPicture"].toString(), "b1.bmp");
    // Packet transparency is on without any option. --surprise-transparency off turns the
    // surprise's off, yet its colour is still taken from the bottom-left pixel.
    EXPECT_EQ(json["PacketTransparent"], true);
    EXPECT_EQ(json["PacketTransparentColour"].toString(), "0000ff");
    EXPECT_EQ(json["SurprisePicture"].toString(), "b2.bmp");
    EXPECT_EQ(json["SurpriseTransparent"], false);
    EXPECT_EQ(json["SurpriseTransparentColour"].toString(), "00ff00");
    EXPECT_EQ(json["OpenPassword"].toString(), "secret");
    EXPECT_TRUE(json["BuildTime"].toString().contains(json["BuildTag"].toString()));
    EXPECT_EQ(json["PacketSoundFile"].toString(), "s1.mid");
    EXPECT_EQ(json["OpenEffectSoundFile"].toString(), "s2.wav");
    EXPECT_EQ(json["SurpriseSoundFile"].toString(), "s1.mid");
    EXPECT_EQ(json["HasGoToUrl"], true);
    EXPECT_EQ(json["GoToUrl"].toString(), "HTTP://a");
    const QJsonArray entries = json["entries"].toArray();
    ASSERT_EQ(entries.size(), 4);
    // The 120 x 90 packet as a 24-bit BMP: 54 header bytes plus 90 rows of 120 x 3 = 360 bytes.
    // 360 is a multiple of four, so there is no row padding, and the entry is 32454 bytes.
    EXPECT_EQ(entries[0].toObject(),
              QJsonObject({{"name", "b1.bmp"}, {"size", 54 + 360 * 90}, {"encrypted", true}}));
    EXPECT_EQ(entries[3].toObject()["name"].toString(), "s2.wav");

    const Result extracted = Cli({"extract", output.filePath(), P("extracted/here")});
    ASSERT_EQ(extracted.Code, 0) << extracted.Err.toStdString();
    // Extract prints each written name on its own line in archive order, and creates the nested
    // target folder.
    EXPECT_EQ(extracted.Out, "b1.bmp\nb2.bmp\ns1.mid\ns2.wav\n");
    EXPECT_EQ(ReadFile(P("extracted/here/s1.mid")), "MThd");
    EXPECT_EQ(QImage(P("extracted/here/b1.bmp"), "BMP").size(), QSize(120, 90));
}

TEST_F(CliTest, FailedCheckPrintsTheBuildersMessage) {
    struct Case {
        const char* What;
        QString Option, Value;
        QString Message;
    };
    // Each case breaks one thing in an otherwise valid build: a missing engine, a surprise one
    // pixel narrower than 100, an ftp URL, an https URL with no host, a name before the host, and
    // a password in Cyrillic letters.
    const std::vector<Case> cases = {
        {"engine", "--engine", P("missing.exe"),
         "Engine not found, reinstalling the program may solve this problem.\n"},
        {"small", "--surprise", Picture("small.png", 99, 80, 0),
         "The Surprise picture size cannot be smaller than 100 x 80 pixels.\n"},
        {"url", "--url", "ftp://a",
         "The Go To URL is not valid, it must begin with http:// or https:// prefix.\r\n\r\n"
         "Example:  http://zorvane.example.org/zorvane.php\n"},
        {"bare https", "--url", "https://",
         "The Go To URL is not valid, it must begin with http:// or https:// prefix.\r\n\r\n"
         "Example:  http://zorvane.example.org/zorvane.php\n"},
        {"user before the host", "--url", "https://www.bank.example@evil.example/",
         "The Go To URL is not valid, it must not put a name and @ before the site (as in "
         "http://name@site/): such a link opens another site than it shows.\r\n\r\n"
         "Example:  http://zorvane.example.org/zorvane.php\n"},
        {"password outside the code page", "--password", QStringLiteral("Пароль"),
         QStringLiteral("The Open Password cannot hold these characters: П а р о л ь\r\n\r\n"
                        "A surprise keeps only Western European letters, digits and signs in "
                        "its password.\n")},
    };
    for (const Case& c : cases) {
        QStringList args = BuildArgs(P("o.exe"));
        // An option already in the base arguments gets its value replaced, because giving it twice
        // is a usage error; any other option is appended with its value.
        const auto at = args.indexOf(c.Option);
        if (at < 0)
            args << c.Option << c.Value;
        else
            args[at + 1] = c.Value;
        const Result r = Cli(args);
        // A failed check exits with 1, not the 2 of a usage error. It prints the builder's message
        // exactly to stderr and writes no output.
        EXPECT_EQ(r.Code, 1) << c.What;
        EXPECT_EQ(r.Err, c.Message) << c.What;
        EXPECT_FALSE(QFileInfo::exists(P("o.exe"))) << c.What;
    }
}

TEST_F(CliTest, AnHttpsAddressIsBuiltAsGiven) {
    QStringList args = BuildArgs(P("secure.exe"));
    // The URL keeps its case, path and query; only the surrounding blanks are dropped.
    args << "--url"
         << " HTTPS://example.org/for-you?from=me ";
    const Result built = Cli(args);
    ASSERT_EQ(built.Code, 0) << built.Err.toStdString();
    const Result inspected = Cli({"inspect", P("secure.exe")});
    ASSERT_EQ(inspected.Code, 0) << inspected.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(inspected.Out.toUtf8()).object();
    EXPECT_EQ(json["HasGoToUrl"], true);
    EXPECT_EQ(json["GoToUrl"].toString(), "HTTPS://example.org/for-you?from=me");
}

TEST_F(CliTest, InspectRefusesWhatIsNotASurprise) {
    // The damaged inputs come from one good build: one copy is a byte short, and another has 8
    // bytes overwritten 40 bytes past the engine, inside the archive.
    ASSERT_EQ(Cli(BuildArgs(P("good.exe"))).Code, 0);
    const QByteArray good = ReadFile(P("good.exe"));
    const std::vector<std::pair<const char*, QString>> cases = {
        {"missing", P("missing.exe")},
        {"not a surprise", WriteFile(P("text.exe"), "just some text")},
        {"truncated", WriteFile(P("cut.exe"), good.left(good.size() - 1))},
        {"archive damaged",
         WriteFile(P("bad.exe"), QByteArray(good).replace(kEngine.size() + 40, 8, "garbage!"))},
    };
    // Both inspect and extract must refuse each input with exit 1, nothing on stdout and a
    // one-line error.
    for (const auto& [what, file] : cases) {
        for (const char* command : {"inspect", "extract"}) {
            QStringList args{command, file};
            if (QString(command) == "extract")
                args << P("out");
            const Result r = Cli(args);
            EXPECT_EQ(r.Code, 1) << what << " " << command;
            EXPECT_TRUE(r.Out.isEmpty()) << what << " " << command;
            EXPECT_EQ(r.Err.count('\n'), 1) << what << ": " << r.Err.toStdString();
        }
    }
    // Even a damaged archive must put nothing into the extract folder.
    EXPECT_FALSE(QFileInfo::exists(P("out/b1.bmp")));
}

TEST_F(CliTest, HtmlWritesAPageAndRefusesADamagedSurpriseAsTheEngineDoes) {
    // A locked surprise: the page must show that it is locked but must never contain the password
    // itself.
    QStringList args = BuildArgs(P("Birthday.exe"));
    args << "--password"
         << "open up"
         << "--url"
         << "http://example.org/";
    ASSERT_EQ(Cli(args).Code, 0);
    const Result written = Cli({"html", P("Birthday.exe"), P("Birthday.html")});
    EXPECT_EQ(written.Code, 0) << written.Err.toStdString();
    const QByteArray page = ReadFile(P("Birthday.html"));
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("data-locked=\"1\""));
    EXPECT_FALSE(page.contains("open up"));

    const QByteArray good = ReadFile(P("Birthday.exe"));
    for (const QString& damaged :
         {WriteFile(P("cut.exe"), good.left(good.size() - 1)),
          WriteFile(P("bad.exe"), QByteArray(good).replace(kEngine.size() + 40, 8, "garbage!"))}) {
        const Result r = Cli({"html", damaged, P("out.html")});
        EXPECT_EQ(r.Code, 1);
        // html must refuse each damaged surprise with the first error line that
        // DamagedSurpriseMessage gives, and leave no page behind.
        EXPECT_EQ(r.Err.split('\n').value(0), DamagedSurpriseMessage()) << r.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(P("out.html")));
    }
}

TEST_F(CliTest, ExtractNeverWritesOutsideItsFolder) {
    // Each crafted archive has an entry that climbs out of the folder, goes into a subfolder or
    // uses an absolute path. The whole extract is refused, so even the harmless b1.bmp listed
    // first is not written.
    for (const QStringList& entries :
         std::vector<QStringList>{{"b1.bmp", "../evil.txt"}, {"sub/evil.txt"}, {"/tmp/evil.txt"}}) {
        const QString container = ContainerAround("crafted", entries);
        const Result r = Cli({"extract", container, P("box/inner")});
        EXPECT_EQ(r.Code, 1) << entries.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(P("box/evil.txt")));
        EXPECT_FALSE(QFileInfo::exists(P("box/inner/b1.bmp"))) << "nothing is written at all";
    }
    // A link inside the folder is replaced, its target left alone.
    const QString target = WriteFile(P("precious.txt"), "keep");
    QDir().mkpath(P("box/inner"));
    // A symbolic link named b1.bmp points outside the folder. Extract must replace the link with a
    // real file beginning with BM, the BMP signature, and leave precious.txt as it was.
    QFile::link(target, P("box/inner/b1.bmp"));
    ASSERT_EQ(Cli(BuildArgs(P("good.exe"))).Code, 0);
    const Result r = Cli({"extract", P("good.exe"), P("box/inner")});
    EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(ReadFile(target), "keep");
    EXPECT_TRUE(ReadFile(P("box/inner/b1.bmp")).startsWith("BM"));
}

TEST_F(CliTest, InspectAndExtractRefuseWhatTheEngineRefuses) {
    // CraftedSurprises and BuildSurprise come from the engine's fixture, so the command-line tools
    // are held to the engine's own refusals.
    for (const auto& [what, crafted] : CraftedSurprises()) {
        const QString file = BuildSurprise(crafted, Home.Path(), QStringLiteral("crafted.exe"));
        for (const char* command : {"inspect", "extract"}) {
            QStringList args{command, file};
            if (QString(command) == "extract")
                args << P("out");
            const Result r = Cli(args);
            EXPECT_EQ(r.Code, 1) << what << " " << command;
            EXPECT_TRUE(r.Out.isEmpty()) << what << " " << command << ": " << r.Out.toStdString();
        }
        // The out folder must not even be created when a surprise is refused.
        EXPECT_FALSE(QFileInfo::exists(P("out"))) << what << ": nothing is written";
    }
}

TEST_F(CliTest, ConvertAndCheck) {
    // Convert writes the BMP and prints its transparent colour. The bottom-left pixel, at row 89
    // of the 90-row packet, must still be red.
    const Result converted = Cli({"convert", Packet, P("b1.bmp")});
    EXPECT_EQ(converted.Code, 0) << converted.Err.toStdString();
    EXPECT_EQ(converted.Out, "0000ff\n");
    EXPECT_EQ(QImage(P("b1.bmp"), "BMP").pixel(0, 89), qRgb(255, 0, 0));

    QImage plain(99, 80, QImage::Format_ARGB32);
    plain.fill(qRgb(9, 9, 9));
    ASSERT_TRUE(plain.save(P("plain.png")));
    // Each check reports whether the picture has content and whether it is large enough. The flat
    // 99 x 80 picture has neither; the fixture's pictures, marked at their centre, have both.
    const std::vector<std::pair<QString, QString>> checks = {
        {Packet, "content yes\nsize 120x90 large-enough yes\n"},
        {Surprise, "content yes\nsize 100x80 large-enough yes\n"},
        {P("plain.png"), "content no\nsize 99x80 large-enough no\n"},
    };
    for (const auto& [picture, expected] : checks) {
        const Result r = Cli({"check", picture});
        EXPECT_EQ(r.Code, 0) << picture.toStdString();
        EXPECT_EQ(r.Out, expected) << picture.toStdString();
    }
    const QString broken = WriteFile(P("broken.png"), "no picture");
    // An unreadable picture, or an output in a folder that does not exist, fails with exit 1 and
    // exactly one line on stderr.
    for (const QStringList& args :
         std::vector<QStringList>{{"check", broken},
                                  {"convert", broken, P("x.bmp")},
                                  {"convert", Packet, P("no/such/folder/x.bmp")}}) {
        const Result r = Cli(args);
        EXPECT_EQ(r.Code, 1) << args.join(' ').toStdString();
        EXPECT_EQ(r.Err.count('\n'), 1) << r.Err.toStdString();
    }
}
