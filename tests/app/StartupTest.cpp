#include "app/fmMain.h"
#include "app/gPictureLists.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include <unistd.h>

using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

const QString kProgram = QStringLiteral(ZORVANE_STAGE_DIR "/zorvane");

QProcessEnvironment ChildEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts the program as the first instance and waits until it has recorded
// its location, the sign that its start-up ran.
void StartFirstInstance(QProcess& first) {
    first.setProcessEnvironment(ChildEnvironment());
    first.start(kProgram);
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_EVENTUALLY((ReadSetting(kSettingsKey, "ProgramLocation")) ==
                          (QFileInfo(kProgram).absoluteFilePath()),
                      10000);
}

// Runs ask on a thread of its own, as another start would, while this
// thread's events let an instance here answer it.
template <typename Ask> auto FromAnotherStart(Ask ask) {
    auto asked = std::async(std::launch::async, ask);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    return asked.get();
}

// A start of the program whose start-up lines the test follows.
class TracedStart {
public:
    explicit TracedStart(bool held) {
        QProcessEnvironment env = ChildEnvironment();
        env.insert("ZORVANE_TEST_START_LOG", "1");
        if (held)
            env.insert("ZORVANE_TEST_HOLD_START", "1");
        // No desktop bus: nothing may wait on one.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus");
        env.remove("AT_SPI_BUS_ADDRESS");
        Process.setProcessEnvironment(env);
        Process.start(kProgram);
    }
    ~TracedStart() {
        Process.kill();
        Process.waitForFinished(10000);
    }
    TracedStart(const TracedStart&) = delete;
    TracedStart& operator=(const TracedStart&) = delete;

    // The lines said so far.
    QByteArray Said() {
        Log += Process.readAllStandardError();
        return Log;
    }
    bool Said(const char* line) { return Said().contains(QByteArray("zorvane start: ") + line); }
    bool Running() const { return Process.state() != QProcess::NotRunning; }

    QProcess Process;
    QByteArray Log;
};

} // namespace

TEST(Startup, FormCreateMakesThePrivateTempRootAndFormCloseRemovesIt) {
    TestHome home;
    WorkingFolder work;
    TfrmMain window(work.Path());
    ASSERT_TRUE(window.FormCreate());
    const AppFolders& folders = appFolders();
    EXPECT_EQ(folders.ProgramFolder, work.Path());
    EXPECT_EQ(folders.SoundsFolder, work.Path() + "Sounds/");
    EXPECT_EQ(folders.TempRoot, home.Temp() + "/" + TempRootName() + "/");
    EXPECT_EQ(window.windowTitle(), "Zorvane");
    ASSERT_TRUE(QFileInfo(folders.TempRoot).isDir());
    WriteFile(folders.TempRoot + "250101010101010/Surprise.exe", "x");
    WriteFile(folders.TempRoot + "250101010101010/.hidden/data.zip", "x");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFileInfo::exists(folders.TempRoot));
}

TEST(Startup, ClosingIsRefusedWhileBuilding) {
    TestHome home;
    WorkingFolder work;
    TfrmMain window(work.Path());
    ASSERT_TRUE(window.FormCreate());
    window.show();
    builderState().Building = true;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(QFileInfo(appFolders().TempRoot).isDir());
    builderState().Building = false;
    EXPECT_TRUE(window.close());
}

TEST(Startup, TempRootThatIsALinkIsRefused) {
    TestHome home;
    const QString elsewhere = home.Path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    ASSERT_EQ(::symlink(qPrintable(elsewhere), qPrintable(home.Temp() + "/" + TempRootName())), 0);
    WorkingFolder work;
    TfrmMain window(work.Path());
    QString seen;
    testsupport::AnswerNextMessageBox("OK", &seen);
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(seen, "Can't create temp dir.");
}

TEST(Startup, TheUsersLibraryIsFilledFromTheInstallationAndUsed) {
    TestHome home;
    testsupport::ScopedEnv none("ZORVANE_LIBRARY", "");
    const QString install = home.Path() + "/usr/lib/zorvane/";
    WriteFile(install + "Engines/Surprise.exe", "engine");
    WriteFile(install + "Pictures/Packets/Hearts/Red.png", "red");
    WriteFile(install + "Sounds/Bell.wav", "bell");
    const QString library = home.DataHome() + "/zorvane/";
    TfrmMain window(install);
    ASSERT_TRUE(window.FormCreate());
    const AppFolders& folders = appFolders();
    EXPECT_EQ(folders.EnginesFolder, install + "Engines/");
    EXPECT_EQ(folders.PacketsRoot, library + "Pictures/Packets/");
    EXPECT_EQ(folders.SoundsFolder, library + "Sounds/");
    EXPECT_EQ(ItemStrings(window.lbPacketsSeries), QStringList({"Hearts"}));
    EXPECT_TRUE(QFileInfo::exists(library + "Sounds/Bell.wav"));
    EXPECT_TRUE(window.close());
}

TEST(Startup, ALibraryThatCannotBeCreatedEndsTheStartWithItsName) {
    TestHome home;
    WorkingFolder install;
    WriteFile(home.Path() + "/file", "not a folder");
    testsupport::ScopedEnv library("ZORVANE_LIBRARY", home.Path() + "/file/zorvane");
    TfrmMain window(install.Path());
    QString seen;
    testsupport::AnswerNextMessageBox("OK", &seen);
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(seen, "Zorvane cannot create its library folder " + home.Path() + "/file/zorvane.");
    EXPECT_FALSE(QFileInfo::exists(home.Temp() + "/" + TempRootName()));
}

TEST(Startup, OptionsChangeOfTheNameClearsBuilt) {
    TestHome home;
    WorkingFolder work;
    TfrmMain window(work.Path());
    ASSERT_TRUE(window.FormCreate());
    builderState().Built = true;
    window.ShowOptionsDialog = [] { WriteSetting(kSettingsKey, "g1", "F"); };
    window.mniOptionsClick();
    EXPECT_TRUE(builderState().Built) << "compressed delivery alone keeps the build";
    EXPECT_FALSE(builderState().CompressedDelivery);
    window.ShowOptionsDialog = [] { WriteSetting(kSettingsKey, "g2", " Birthday "); };
    window.mniOptionsClick();
    EXPECT_FALSE(builderState().Built);
    EXPECT_EQ(builderState().OutputFileName, "Birthday.exe");
}

TEST(Startup, SecondStartRaisesTheFirstAndEndsQuietly) {
    TestHome home;
    WorkingFolder work;
    TfrmMain window(work.Path());
    ASSERT_TRUE(window.FormCreate());
    SingleInstance instance;
    ASSERT_TRUE(instance.Listen());
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &TfrmMain::BringForward);
    instance.AnswerRequests();
    window.showMinimized();
    ASSERT_EVENTUALLY(window.isMinimized(), 5000);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);

    QProcess second;
    second.setProcessEnvironment(ChildEnvironment());
    QElapsedTimer clock;
    clock.start();
    second.start(kProgram);
    ASSERT_TRUE(second.waitForStarted());
    while (second.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        QTest::qWait(10);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_EVENTUALLY((activated.count()) == (1), 5000);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(ReadSetting(kSettingsKey, "ProgramLocation"), QString())
        << "the second start writes nothing";
}

TEST(Startup, FirstStartRecordsItsLocationAndLeftoverSocketIsReplaced) {
    TestHome home;
    // A socket file left by a crashed instance: nobody answers it.
    WriteFile(SingleInstance::ServerName(), "");
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(StartFirstInstance(first));
    QProcess second;
    second.setProcessEnvironment(ChildEnvironment());
    ASSERT_EVENTUALLY(
        [&] {
            second.start(kProgram);
            return second.waitForFinished(5000) && second.exitCode() == 0 &&
                   first.state() == QProcess::Running;
        }(),
        10000);
    first.terminate();
    first.waitForFinished(5000);
}

TEST(Startup, TheFirstStartKeepsAnOldStoresMailChoiceAndANewUserMailsTheWebPage) {
    struct Case {
        const char* what;
        bool oldStore;
        QString mailWebPage; // empty: absent
    };
    const Case cases[] = {{"a new user", false, {}}, {"an old store, mail off", true, "F"}};
    for (const Case& c : cases) {
        TestHome home;
        if (c.oldStore)
            WriteSetting(kSettingsKey, "ProgramLocation", "/usr/lib/zorvane/zorvane");
        QProcess first;
        ASSERT_NO_FATAL_FAILURE(StartFirstInstance(first));
        first.terminate();
        first.waitForFinished(5000);
        EXPECT_EQ(ReadSetting(kSettingsKey, kMailWebPageValue), c.mailWebPage) << c.what;
        EXPECT_FALSE(ReadSetting(kSettingsKey, kOptionsVersionValue).isEmpty()) << c.what;
    }
}

TEST(Startup, AStartThatLosesTheRaceToListenHandsOver) {
    TestHome home;
    SingleInstance first;
    ASSERT_TRUE(first.Listen());
    first.AnswerRequests();
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    EXPECT_EQ(FromAnotherStart([] {
                  SingleInstance second;
                  EXPECT_FALSE(second.Listen()) << "a live instance holds the name";
                  return second.Claim();
              }),
              SingleInstance::Start::HandedOver);
    EXPECT_EQ(activated.count(), 1);
}

TEST(Startup, AStartWaitingForTheFirstRunsWhenTheFirstCloses) {
    TestHome home;
    SingleInstance first;
    ASSERT_TRUE(first.Listen());
    std::atomic<bool> waiting{false};
    auto claimed = std::async(std::launch::async, [&waiting] {
        SingleInstance second;
        QObject::connect(&second, &SingleInstance::waitingForRunning,
                         [&waiting] { waiting = true; });
        return second.Claim();
    });
    ASSERT_EVENTUALLY(waiting.load(), 10000);
    // The first ends before its window exists (or after it closed).
    first.Close();
    EXPECT_EQ(FromAnotherStart([&] { return claimed.get(); }), SingleInstance::Start::Run);
}

TEST(Startup, TheSocketLiesOnlyWhereNoOtherUserReachesIt) {
    TestHome home;
    const QString name = QStringLiteral("Zorvane-%1").arg(::getuid());
    // A runtime folder that others may write into is not used; nor is one
    // missing: the socket goes into a private folder of the temporary folder.
    const QString open = home.Path() + "/open-run";
    QDir().mkpath(open);
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    for (const QString& runtime : {open, QString()}) {
        testsupport::ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        const QString server = SingleInstance::ServerName();
        EXPECT_EQ(server, home.Temp() + "/" + name + ".instance/socket") << runtime.toStdString();
        EXPECT_EQ(QFileInfo(QFileInfo(server).path()).permissions() & 0x0077, 0);
        SingleInstance first;
        ASSERT_TRUE(first.Listen());
        first.AnswerRequests();
        EXPECT_TRUE(FromAnotherStart([] { return SingleInstance().ActivateRunning(); }));
    }
    // A link put in place of that folder is never used.
    testsupport::ScopedEnv env("XDG_RUNTIME_DIR", QString());
    const QString folder = home.Temp() + "/" + name + ".instance";
    QDir(folder).removeRecursively();
    const QString elsewhere = home.Path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, folder));
    EXPECT_TRUE(SingleInstance::ServerName().isEmpty());
    SingleInstance instance;
    EXPECT_FALSE(instance.Listen());
    EXPECT_FALSE(instance.ActivateRunning());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST(Startup, ALeftoverSocketOfAnotherUserIsNeitherTrustedNorRemoved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    TestHome home;
    const QString server = SingleInstance::ServerName();
    WriteFile(server, "");
    ASSERT_EQ(::lchown(QFile::encodeName(server).constData(), 65534, 65534), 0);
    SingleInstance instance;
    EXPECT_FALSE(instance.ActivateRunning());
    EXPECT_FALSE(instance.Listen());
    EXPECT_TRUE(QFileInfo::exists(server));
}

TEST(Startup, ASecondStartWhileTheFirstStartsNeverEndsWithNothingShown) {
    enum class Then { TheFirstShowsItsWindow, TheFirstEnds };
    for (const Then then : {Then::TheFirstShowsItsWindow, Then::TheFirstEnds}) {
        const bool shows = then == Then::TheFirstShowsItsWindow;
        TestHome home;
        TracedStart first(/*held=*/true);
        ASSERT_EVENTUALLY(first.Said("held") || !first.Running(), 30000);
        ASSERT_TRUE(first.Said("listening")) << first.Said().toStdString();

        // What the first had said when the second ended.
        QByteArray firstWhenSecondEnded;
        TracedStart second(/*held=*/false);
        QObject::connect(&second.Process, &QProcess::finished,
                         [&] { firstWhenSecondEnded = first.Said(); });
        ASSERT_EVENTUALLY(second.Said("waiting for the running start") || !second.Running(), 30000);
        ASSERT_TRUE(second.Running()) << second.Said().toStdString();

        if (shows) {
            first.Process.write("\n");
            ASSERT_EVENTUALLY(!second.Running(), 30000);
            EXPECT_EQ(second.Process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(second.Process.exitCode(), 0);
            const QByteArray said = firstWhenSecondEnded;
            EXPECT_TRUE(said.contains("window shown")) << said.toStdString();
            EXPECT_GT(said.indexOf("came forward"), said.indexOf("window shown"))
                << "the second ends once the first's window came forward: " << said.toStdString();
            EXPECT_TRUE(first.Running());
            EXPECT_FALSE(second.Said("listening"));
        } else {
            first.Process.kill();
            ASSERT_TRUE(first.Process.waitForFinished(30000));
            ASSERT_EVENTUALLY(second.Said("window shown") || !second.Running(), 30000);
            EXPECT_TRUE(second.Running()) << second.Said().toStdString();
            EXPECT_TRUE(second.Said("listening"));
        }
    }
}
