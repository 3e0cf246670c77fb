// The staged engine on real display servers, as a recipient's desktop runs
// it: Xvfb alone (the window's mask), Xvfb with a compositing manager, and a
// headless Weston (a see-through window). What shows is read back from
// screenshots of the whole screen.

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

const QString kStagedEngine = QStringLiteral(ZORVANE_STAGE_DIR "/Engines/Surprise.exe");
constexpr int kWait = 60000; // for a loaded machine; no timing is asserted
const QSize kScreen(800, 600);

const QRgb kFill = qRgb(200, 30, 30);
const QRgb kKey = qRgb(255, 0, 255);
const QRgb kWestonBackground = qRgb(0x20, 0xa0, 0x40);

enum class Server { X11, X11Composited, Wayland };

const char* Name(Server server) {
    switch (server) {
    case Server::X11:
        return "Xvfb";
    case Server::X11Composited:
        return "Xvfb with xcompmgr";
    case Server::Wayland:
        return "headless Weston";
    }
    return "";
}

// A display server of this test's own, and what a program needs to reach it.
class Display {
public:
    explicit Display(Server server) : Kind(server) {}
    ~Display() {
        for (QProcess* process : {&Manager, &Main}) {
            process->terminate();
            if (!process->waitForFinished(kWait))
                process->kill();
            process->waitForFinished(kWait);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Start() {
        Env = QProcessEnvironment::systemEnvironment();
        Env.remove(QStringLiteral("DISPLAY"));
        Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        Env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        // libxkbcommon-x11 hands strndup key names without a terminating
        // zero, which the sanitizer's strict string checks take for a fault.
        const QString sanitizer = Env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!sanitizer.isEmpty())
            Env.insert(QStringLiteral("ASAN_OPTIONS"),
                       QString(sanitizer).replace(QStringLiteral("strict_string_checks=1"),
                                                  QStringLiteral("strict_string_checks=0")));
        return Kind == Server::Wayland ? StartWeston() : StartXvfb();
    }

    // The whole screen as it shows now.
    QImage Screenshot() {
        if (Kind == Server::Wayland) {
            // It writes a file named by the time into its working folder.
            QTemporaryDir shots(Dir.filePath(QStringLiteral("shot-XXXXXX")));
            QProcess shooter;
            shooter.setProcessEnvironment(Env);
            shooter.setWorkingDirectory(shots.path());
            shooter.start(QStringLiteral("weston-screenshooter"), {});
            shooter.waitForFinished(kWait);
            const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")});
            if (files.isEmpty())
                return {};
            return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
        }
        QProcess import;
        import.setProcessEnvironment(Env);
        import.start(QStringLiteral("import"),
                     {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        import.waitForFinished(kWait);
        return QImage::fromData(import.readAllStandardOutput(), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    Server Kind;
    QProcessEnvironment Env;

private:
    bool StartXvfb() {
        // The server picks a free display and writes its number to us.
        Main.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!Main.waitForStarted(kWait))
            return false;
        QByteArray display;
        while (!display.contains('\n') && Main.waitForReadyRead(kWait))
            display += Main.readAllStandardOutput();
        if (display.trimmed().isEmpty())
            return false;
        Env.insert(QStringLiteral("DISPLAY"),
                   QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (Kind == Server::X11Composited) {
            Manager.setProcessEnvironment(Env);
            Manager.start(QStringLiteral("xcompmgr"), {});
            if (!Manager.waitForStarted(kWait))
                return false;
        }
        return true;
    }

    bool StartWeston() {
        // Weston wants a runtime folder of its user's alone; QTemporaryDir
        // makes it 0700.
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Dir.path());
        const QString config = WriteFile(Dir.filePath(QStringLiteral("weston.ini")),
                                         "[core]\nshell=desktop-shell.so\nidle-time=0\n"
                                         "[shell]\nbackground-color=0xff20a040\n"
                                         "panel-position=none\nlocking=false\n");
        const QString socket = QStringLiteral("zorvane-test");
        Main.setProcessEnvironment(Env);
        Main.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Only the pixman renderer draws on the headless back end, and only
        // with --debug does it let a client take screenshots.
        Main.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--debug"), QStringLiteral("--idle-time=0"),
                    QStringLiteral("--config=") + config, QStringLiteral("--socket=") + socket,
                    QStringLiteral("--width=%1").arg(kScreen.width()),
                    QStringLiteral("--height=%1").arg(kScreen.height())});
        if (!Main.waitForStarted(kWait))
            return false;
        Env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // Ready once its shell has drawn the background.
        return QTest::qWaitFor(
            [this] {
                const QImage shot = Screenshot();
                return !shot.isNull() && shot.pixel(5, 5) == kWestonBackground;
            },
            kWait);
    }

    QTemporaryDir Dir;
    QProcess Main;
    QProcess Manager;
};

// The pixels of exactly colour on the screen, as one rectangle.
QRect Area(const QImage& screen, QRgb colour) {
    QRect area;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

struct ShowCase {
    const char* Name;
    QSize Picture;
    const char* ScaleFactor; // QT_SCALE_FACTOR, or none
    QRect Expected;          // where the picture lies on the screen
    QPoint KeyPixel;         // a pixel of the key block, on the screen
};

class EngineDisplaysTest : public ::testing::Test {
protected:
    QString BuildRunnable(const QSize& picture) {
        SurpriseSpec wanted;
        wanted.Packet = MakePicture(picture.width(), picture.height(), kFill, kKey);
        wanted.PacketTransparent = true;
        wanted.Engine = ReadFile(kStagedEngine);
        EXPECT_FALSE(wanted.Engine.isEmpty()) << "the engine is not staged";
        const QString path = BuildSurprise(wanted, Dir.path());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Keeps the screenshot where ZORVANE_TEST_SHOTS points, for a person.
    static void Keep(const QImage& shot, const QString& name) {
        const QString folder = qEnvironmentVariable("ZORVANE_TEST_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // Shows each case's packet on a server of kind and looks at it.
    void CheckPackets(Server kind) {
        Display display(kind);
        ASSERT_TRUE(display.Start()) << Name(kind) << " could not start";
        // The key block is the picture's bottom-left 20 x 10 pixels.
        const ShowCase cases[] = {
            {"at 100 %", {120, 90}, nullptr, {340, 255, 120, 90}, {345, 340}},
            {"at 200 %", {120, 90}, "2", {280, 210, 240, 180}, {290, 380}},
            // Twice the screen's width: half its size, the key block with it.
            {"larger than the screen", {1600, 300}, nullptr, {0, 225, 800, 150}, {4, 372}},
            {"larger than the screen at 200 %", {1600, 300}, "2", {0, 225, 800, 150}, {4, 372}},
        };
        for (const ShowCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const QString path = BuildRunnable(c.Picture);
            QProcess engine;
            QProcessEnvironment env = display.Env;
            if (c.ScaleFactor)
                env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(c.ScaleFactor));
            engine.setProcessEnvironment(env);
            engine.setProcessChannelMode(QProcess::ForwardedChannels);
            engine.start(path, {});
            ASSERT_TRUE(engine.waitForStarted(kWait));

            QImage shot;
            const bool shown = QTest::qWaitFor(
                [&] {
                    shot = display.Screenshot();
                    // A window on X11 lies on whole logical pixels: at 200 %
                    // centring may round by one screen pixel.
                    const QRect area = Area(shot, kFill);
                    return area.size() == c.Expected.size() &&
                           (area.topLeft() - c.Expected.topLeft()).manhattanLength() <=
                               (kind == Server::Wayland ? 0 : 2);
                },
                kWait);
            Keep(shot,
                 QStringLiteral("%1 %2").arg(QLatin1String(Name(kind)), QLatin1String(c.Name)));
            EXPECT_TRUE(shown) << "the picture lies at " << Area(shot, kFill).x() << ","
                               << Area(shot, kFill).y() << " " << Area(shot, kFill).width() << "x"
                               << Area(shot, kFill).height();
            // What lies behind shows through the key colour: the screen's own
            // background, as beside the picture.
            const QRgb behind = shot.pixel(c.Expected.left() + 2, 2);
            EXPECT_NE(behind, kKey);
            EXPECT_EQ(shot.pixel(c.KeyPixel), behind);
            EXPECT_EQ(Area(shot, kKey), QRect());

            // An engine that already ended has no id: kill(0) would end the
            // whole test run.
            ASSERT_EQ(engine.state(), QProcess::Running) << "the engine ended by itself";
            engine.terminate();
            EXPECT_TRUE(engine.waitForFinished(kWait));
            if (kind == Server::Wayland) {
                EXPECT_EQ(behind, kWestonBackground);
            }
        }
    }

    testsupport::TestHome Home;
    QTemporaryDir Dir;
};

TEST_F(EngineDisplaysTest, OnXvfbTheMaskShapesThePacket) {
    CheckPackets(Server::X11);
}

TEST_F(EngineDisplaysTest, OnXvfbWithACompositingManagerTheMaskShapesThePacket) {
    CheckPackets(Server::X11Composited);
}

TEST_F(EngineDisplaysTest, OnWestonThePacketIsSeeThroughInAMaximizedWindow) {
    CheckPackets(Server::Wayland);
}

} // namespace
