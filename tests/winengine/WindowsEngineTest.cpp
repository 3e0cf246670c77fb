// The Windows engine as a recipient meets it: run under Wine on a private X
// server, looked at through screenshots, clicked and typed at with xdotool.
// One Wine prefix serves every case of this program (making one takes a
// while); the web browser Wine would start is a stand-in that records the
// address it is given.

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

const QString kWindowsEngine = QStringLiteral(ZORVANE_STAGE_DIR "/Engines/Windows/Surprise.exe");
constexpr int kWait = 60000; // for Wine on a loaded machine; no timing is asserted

const QRgb kPacketFill = qRgb(200, 30, 30);
const QRgb kPacketKey = qRgb(255, 0, 255);
const QRgb kSurpriseFill = qRgb(30, 30, 200);

QString Wine() {
    // Debian's wine64 package puts its loader here; elsewhere it is on the PATH.
    const QString debian = QStringLiteral("/usr/lib/wine/wine64");
    return QFileInfo(debian).isExecutable() ? debian : QStringLiteral("wine64");
}

// The X server, the Wine prefix and the browser stand-in of this program.
struct WineSession {
    QTemporaryDir Dir;
    QProcess Xvfb;
    QProcessEnvironment Env;
    QString Opened; // the stand-in browser's record, one address a line

    bool Start() {
        // The server picks a free display and writes its number to us.
        Xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
        if (!Xvfb.waitForStarted(kWait))
            return false;
        QByteArray display;
        while (!display.contains('\n') && Xvfb.waitForReadyRead(kWait))
            display += Xvfb.readAllStandardOutput();
        if (display.trimmed().isEmpty())
            return false;

        Opened = Dir.filePath(QStringLiteral("opened.txt"));
        const QString bin = Dir.filePath(QStringLiteral("bin"));
        const QString browser = WriteFile(
            bin + QStringLiteral("/xdg-open"),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(Opened).toUtf8());
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("DISPLAY"),
                   QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        Env.insert(QStringLiteral("WINEPREFIX"), Dir.filePath(QStringLiteral("prefix")));
        Env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // No downloads of Mono or Gecko while the prefix is made.
        Env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        Env.insert(QStringLiteral("PATH"),
                   bin + QLatin1Char(':') + Env.value(QStringLiteral("PATH")));
        Env.remove(QStringLiteral("ZORVANE_ENGINE_MESSAGES"));
        return Run(Wine(), {QStringLiteral("wineboot"), QStringLiteral("-i")}) == 0;
    }

    int Run(const QString& program, const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(Env);
        process.start(program, args);
        if (!process.waitForFinished(4 * kWait))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void Stop() {
        Run(Wine() + QStringLiteral("server"), {QStringLiteral("-k")});
        QProcess::execute(QStringLiteral("wineserver"), {});
        Xvfb.terminate();
        Xvfb.waitForFinished(kWait);
    }
};

std::unique_ptr<WineSession> gWine;

class WindowsEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gWine = std::make_unique<WineSession>();
        if (!gWine->Start())
            gWine.reset();
    }
    static void TearDownTestSuite() {
        if (gWine)
            gWine->Stop();
        gWine.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(gWine) << "Xvfb or Wine could not start";
        Engine = ReadFile(kWindowsEngine);
        ASSERT_FALSE(Engine.isEmpty()) << "the Windows engine is not staged";
    }

    QString Build(SurpriseSpec wanted, const QString& name = QStringLiteral("Surprise.exe")) {
        wanted.Engine = Engine;
        return BuildSurprise(wanted, Dir.path(), name);
    }

    // The engine, started as Wine starts a program a person opened.
    std::unique_ptr<QProcess> Start(const QString& surprise, const QStringList& env = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = gWine->Env;
        for (const QString& pair : env)
            environment.insert(pair.section(QLatin1Char('='), 0, 0),
                               pair.section(QLatin1Char('='), 1));
        process->setProcessEnvironment(environment);
        process->start(Wine(), {surprise});
        EXPECT_TRUE(process->waitForStarted(kWait));
        return process;
    }

    int Finish(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(4 * kWait));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QImage Screen() {
        QProcess import;
        import.setProcessEnvironment(gWine->Env);
        import.start(QStringLiteral("import"),
                     {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        import.waitForFinished(kWait);
        return QImage::fromData(import.readAllStandardOutput(), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    // The pixels of exactly colour on the screen, as one rectangle.
    static QRect Area(const QImage& screen, QRgb colour) {
        QRect area;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == colour)
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    // Waits until colour shows on the screen; its area, or an empty one.
    QRect WaitForColour(QRgb colour, QImage* shot = nullptr) {
        QRect area;
        (void)QTest::qWaitFor(
            [&] {
                const QImage screen = Screen();
                area = Area(screen, colour);
                if (shot)
                    *shot = screen;
                return !area.isEmpty();
            },
            kWait);
        return area;
    }

    void Xdotool(const QStringList& args) {
        EXPECT_EQ(gWine->Run(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
    }
    void Click(const QPoint& at) {
        Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    }
    void Type(const QString& text) {
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    // The engine's other window than the picture of size picture: the prompt.
    QRect PromptWindow(const QSize& picture) {
        QProcess search;
        search.setProcessEnvironment(gWine->Env);
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("^Surprise$")});
        search.waitForFinished(kWait);
        for (const QByteArray& id : search.readAllStandardOutput().split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            QProcess geometry;
            geometry.setProcessEnvironment(gWine->Env);
            geometry.start(QStringLiteral("xdotool"),
                           {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                            QString::fromLatin1(id.trimmed())});
            geometry.waitForFinished(kWait);
            QMap<QString, int> values;
            for (const QString& line :
                 QString::fromLatin1(geometry.readAllStandardOutput()).split(QLatin1Char('\n')))
                values.insert(line.section(QLatin1Char('='), 0, 0),
                              line.section(QLatin1Char('='), 1).toInt());
            const QRect rect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                             values.value(QStringLiteral("WIDTH")),
                             values.value(QStringLiteral("HEIGHT")));
            if (rect.size() != picture && rect.width() > 1)
                return rect;
        }
        return {};
    }

    // What a line of the prompt shows: nothing (its light face only), some
    // text (dark strokes on that face), or no prompt at all.
    enum class Saying { Nothing, Something, NoPrompt };
    static Saying Says(const QImage& screen, const QRect& line) {
        int light = 0;
        int dark = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x) {
                const int grey = qGray(screen.pixel(x, y));
                light += grey > 200;
                dark += grey < 128;
            }
        if (light * 2 < line.width() * line.height())
            return Saying::NoPrompt;
        return dark > 20 ? Saying::Something : Saying::Nothing;
    }

    QStringList OpenedAddresses() const {
        return QString::fromUtf8(ReadFile(gWine->Opened))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Private sound folders left in the prefix's temporary folders.
    QStringList LeftOverFolders() const {
        QStringList found;
        QDirIterator it(gWine->Env.value(QStringLiteral("WINEPREFIX")) + QStringLiteral("/drive_c"),
                        {QStringLiteral("Surprise-*")}, QDir::Dirs | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    QByteArray Engine;
    QTemporaryDir Dir;
};

SurpriseSpec Transparent() {
    SurpriseSpec wanted;
    wanted.Packet = MakePicture(120, 90, kPacketFill, kPacketKey);
    wanted.Surprise = MakePicture(160, 100, kSurpriseFill, qRgb(0, 255, 0));
    wanted.PacketTransparent = true;
    wanted.PacketSound = QStringLiteral("s1.wav");
    wanted.SoundFiles = {{QStringLiteral("s1.wav"), TinyWav()}};
    return wanted;
}

TEST_F(WindowsEngineTest, ThePacketIsSeeThroughWhereItHasItsColourAndAClickRevealsTheSurprise) {
    SurpriseSpec wanted = Transparent();
    // Only an http or https address is ever handed on; this one never.
    wanted.Url = QStringLiteral("file:///etc/passwd");
    auto engine = Start(Build(wanted));

    QImage shot;
    const QRect packet = WaitForColour(kPacketFill, &shot);
    ASSERT_EQ(packet.size(), QSize(120, 90));
    if (const QString keep = qEnvironmentVariable("ZORVANE_SCREENSHOTS"); !keep.isEmpty())
        shot.save(keep + QStringLiteral("/windows-packet.png"));
    // The corner of the transparency colour shows the screen behind it; the
    // white mark shows the picture is drawn where it is not see-through.
    EXPECT_TRUE(Area(shot, kPacketKey).isEmpty());
    EXPECT_EQ(shot.pixel(packet.left() + 5, packet.bottom() - 4), shot.pixel(5, 5));
    EXPECT_EQ(shot.pixel(packet.left() + 4, packet.top() + 4), qRgb(255, 255, 255));

    Click(packet.center());
    const QRect surprise = WaitForColour(kSurpriseFill, &shot);
    ASSERT_EQ(surprise.size(), QSize(160, 100));
    EXPECT_TRUE(Area(shot, kPacketFill).isEmpty()) << "the packet is gone";
    if (const QString keep = qEnvironmentVariable("ZORVANE_SCREENSHOTS"); !keep.isEmpty())
        shot.save(keep + QStringLiteral("/windows-surprise.png"));
    // Not see-through: its own colour corner shows.
    EXPECT_EQ(shot.pixel(surprise.left() + 5, surprise.bottom() - 4), qRgb(0, 255, 0));

    Click(surprise.center());
    EXPECT_EQ(Finish(*engine), 0);
    EXPECT_TRUE(LeftOverFolders().isEmpty()) << LeftOverFolders().join(' ').toStdString();
}

TEST_F(WindowsEngineTest, ThePacketIsScaledByTheScreensDpiAndFittedToIt) {
    struct Case {
        const char* Name;
        int Dpi;
        QSize Picture;
        QRect Shown; // on the 800 x 600 screen
        QPoint Key;  // a pixel of the key block, which shows what lies behind
    };
    const Case cases[] = {
        {"200 %", 192, {120, 90}, {280, 210, 240, 180}, {290, 380}},
        {"150 %: smoothed, keyed first", 144, {120, 90}, {310, 232, 180, 135}, {317, 360}},
        {"larger than the screen", 96, {1600, 300}, {0, 225, 800, 150}, {4, 372}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(gWine->Run(Wine(),
                             {QStringLiteral("reg"), QStringLiteral("add"),
                              QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"),
                              QStringLiteral("LogPixels"), QStringLiteral("/t"),
                              QStringLiteral("REG_DWORD"), QStringLiteral("/d"),
                              QString::number(c.Dpi), QStringLiteral("/f")}),
                  0);
        SurpriseSpec wanted = Transparent();
        wanted.Packet = MakePicture(c.Picture.width(), c.Picture.height(), kPacketFill, kPacketKey);
        auto engine = Start(Build(wanted));
        QImage shot;
        const QRect packet = WaitForColour(kPacketFill, &shot);
        if (const QString keep = qEnvironmentVariable("ZORVANE_SCREENSHOTS"); !keep.isEmpty())
            shot.save(keep + QStringLiteral("/windows-%1dpi.png").arg(c.Dpi));
        EXPECT_EQ(packet, c.Shown);
        EXPECT_TRUE(Area(shot, kPacketKey).isEmpty()) << "no key colour, not even at the edges";
        EXPECT_EQ(shot.pixel(c.Key), shot.pixel(5, 5));
        Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        EXPECT_EQ(Finish(*engine), 0);
    }
    gWine->Run(Wine(),
               {QStringLiteral("reg"), QStringLiteral("add"),
                QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"),
                QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                QStringLiteral("/d"), QStringLiteral("96"), QStringLiteral("/f")});
}

TEST_F(WindowsEngineTest, AWrongPasswordIsRefusedAndTheRightOneOpens) {
    SurpriseSpec wanted = Transparent();
    wanted.Password = QStringLiteral("open sesame");
    // A user before the host, as an older file may carry: never handed on.
    wanted.Url = QStringLiteral("http://www.bank.example@evil.example/");
    auto engine = Start(Build(wanted));
    const QRect packet = WaitForColour(kPacketFill);
    ASSERT_FALSE(packet.isEmpty());

    Click(packet.center());
    QRect prompt;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !(prompt = PromptWindow(packet.size())).isEmpty(); }, kWait));
    // The line under the field, where the prompt answers a wrong password.
    const QRect answer(prompt.x() + prompt.width() * 3 / 100,
                       prompt.y() + prompt.height() * 52 / 100, prompt.width() * 60 / 100,
                       prompt.height() * 12 / 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Says(Screen(), answer) == Saying::Nothing; }, kWait));

    Type(QStringLiteral("Open Sesame"));
    // The prompt says so, and stays; nothing is revealed.
    QImage refused;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Says(refused = Screen(), answer) == Saying::Something; }, kWait));
    EXPECT_TRUE(Area(refused, kSurpriseFill).isEmpty());
    if (const QString keep = qEnvironmentVariable("ZORVANE_SCREENSHOTS"); !keep.isEmpty())
        refused.save(keep + QStringLiteral("/windows-wrong-password.png"));

    Type(QStringLiteral("open sesame"));
    EXPECT_FALSE(WaitForColour(kSurpriseFill).isEmpty());
    Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_EQ(Finish(*engine), 0);
}

TEST_F(WindowsEngineTest, AnHttpsAddressIsHandedOnAfterClosing) {
    SurpriseSpec wanted = Transparent();
    wanted.Url = QStringLiteral("  https://example.org/greeting?from=zorvane ");
    auto engine = Start(Build(wanted));
    const QRect packet = WaitForColour(kPacketFill);
    ASSERT_FALSE(packet.isEmpty());
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const QRect surprise = WaitForColour(kSurpriseFill);
    ASSERT_FALSE(surprise.isEmpty());
    EXPECT_TRUE(OpenedAddresses().isEmpty()) << "not before the surprise has closed";
    Click(surprise.center());
    EXPECT_EQ(Finish(*engine), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !OpenedAddresses().isEmpty(); }, kWait));
    // The file: and user@host addresses of the cases before were never handed on.
    EXPECT_EQ(OpenedAddresses(),
              QStringList{QStringLiteral("https://example.org/greeting?from=zorvane")});
}

TEST_F(WindowsEngineTest, ADamagedSurpriseOrABareEngineEndsWithCodeOne) {
    const QString good = Build(Transparent());
    const QByteArray bytes = ReadFile(good);
    QByteArray damaged = bytes;
    for (qsizetype i = Engine.size() + 60; i < Engine.size() + 80; ++i)
        damaged[i] = char(damaged[i] ^ 0x55);
    const std::pair<const char*, QByteArray> cases[] = {
        {"bare engine", Engine},
        {"truncated copy", bytes.left(bytes.size() - 1)},
        {"damaged archive", damaged},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const QString path =
            WriteFile(Dir.filePath(QString::fromLatin1(name) + QStringLiteral(".exe")), content);
        auto engine = Start(path, {QStringLiteral("ZORVANE_ENGINE_MESSAGES=stderr")});
        EXPECT_EQ(Finish(*engine), 1);
        EXPECT_TRUE(engine->readAllStandardError().contains(
            "This surprise is damaged and cannot be opened."));
    }
    // Without the test's switch the recipient is told in a box; answering it ends the run.
    const QImage before = Screen();
    auto engine = Start(Dir.filePath(QStringLiteral("bare engine.exe")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Screen() != before; }, kWait));
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_EQ(Finish(*engine), 1);
    EXPECT_TRUE(LeftOverFolders().isEmpty());
}

// Wine takes the interface language from the C library's locale, so the
// German one is compiled into the test's folder for this run only.
TEST_F(WindowsEngineTest, ARecipientOnAGermanWindowsIsToldInGerman) {
    const QString locales = Dir.filePath(QStringLiteral("locales"));
    QDir().mkpath(locales);
    if (QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), locales + QStringLiteral("/de_DE.UTF-8")}) != 0)
        GTEST_SKIP() << "localedef cannot make the German locale here";
    const QString path = WriteFile(Dir.filePath(QStringLiteral("bare.exe")), Engine);
    auto engine =
        Start(path, {QStringLiteral("ZORVANE_ENGINE_MESSAGES=stderr"),
                     QStringLiteral("LOCPATH=") + locales, QStringLiteral("LC_ALL=de_DE.UTF-8"),
                     QStringLiteral("LANGUAGE=de")});
    EXPECT_EQ(Finish(*engine), 1);
    EXPECT_TRUE(QString::fromUtf8(engine->readAllStandardError())
                    .contains(QStringLiteral("Diese Überraschung ist beschädigt")));
}

} // namespace
