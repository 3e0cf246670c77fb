#include "engine/SurpriseEngine.h"

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

const QString kStagedEngine = QStringLiteral(ZORVANE_STAGE_DIR "/Engines/Surprise.exe");

class SurpriseEngineTest : public ::testing::Test {
protected:
    // A surprise made from the real engine, ready to run.
    QString BuildRunnable(SurpriseSpec wanted,
                          const QString& name = QStringLiteral("Surprise.exe")) {
        wanted.Engine = ReadFile(kStagedEngine);
        EXPECT_FALSE(wanted.Engine.isEmpty()) << "the engine is not staged";
        const QString path = BuildSurprise(wanted, Dir.path(), name);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    struct Run {
        int ExitCode = -1;
        QString Errors;
    };
    Run Start(const QString& program, const QStringList& environment) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start(program, {});
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QStringList PrivateFolders() const {
        return QDir(Home.Temp())
            .entryList({QStringLiteral("Surprise-*")}, QDir::Dirs | QDir::Hidden);
    }

    testsupport::TestHome Home;
    QTemporaryDir Dir;
};

SurpriseSpec WithASound() {
    SurpriseSpec wanted;
    wanted.PacketSound = QStringLiteral("s1.wav");
    wanted.SoundFiles = {{QStringLiteral("s1.wav"), TinyWav()}};
    return wanted;
}

TEST_F(SurpriseEngineTest, ADamagedSurpriseSaysSoOnceAndEndsWithCodeOne) {
    const std::pair<const char*, std::function<QString()>> cases[] = {
        {"bare engine",
         [this] {
             return WriteFile(Dir.filePath(QStringLiteral("bare.exe")), "\x7f"
                                                                        "ELF");
         }},
        {"truncated",
         [this] {
             const QString path = BuildSurprise(SurpriseSpec(), Dir.path());
             QByteArray bytes = ReadFile(path);
             bytes.chop(1);
             return WriteFile(path, bytes);
         }},
        {"unencrypted archive",
         [this] {
             SurpriseSpec wanted;
             wanted.ArchivePassword.clear();
             return BuildSurprise(wanted, Dir.path());
         }},
        // Found only while the packet already shows: the same one message.
        {"surprise picture damaged",
         [this] {
             SurpriseSpec wanted = WithASound();
             wanted.SurpriseBytes = QByteArray("BM but nothing more");
             return BuildSurprise(wanted, Dir.path());
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const QString path = make();
        QString seen;
        int boxes = 0;
        testsupport::AnswerNextModal([&](QWidget* modal) {
            ++boxes;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen = box->text();
            modal->close();
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RunSurpriseEngine(path, clock), 1);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(seen, QStringLiteral("This surprise is damaged and cannot be opened."));
        EXPECT_TRUE(PrivateFolders().isEmpty());
    }
}

TEST_F(SurpriseEngineTest, TheStagedEngineRefusesDamageWithCodeOne) {
    const QStringList toStderr{QStringLiteral("ZORVANE_ENGINE_MESSAGES=stderr")};
    // The engine on its own has nothing appended.
    Run bare = Start(kStagedEngine, toStderr);
    EXPECT_EQ(bare.ExitCode, 1);
    EXPECT_TRUE(bare.Errors.contains(DamagedSurpriseMessage())) << bare.Errors.toStdString();

    const QString path = BuildRunnable(WithASound());
    QByteArray bytes = ReadFile(path);
    bytes[bytes.size() - 417 + 1] = char(bytes[bytes.size() - 417 + 1] ^ 0x10); // the signature
    WriteFile(path, bytes);
    Run damaged = Start(path, toStderr);
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_TRUE(damaged.Errors.contains(DamagedSurpriseMessage())) << damaged.Errors.toStdString();
    EXPECT_TRUE(PrivateFolders().isEmpty());
}

TEST_F(SurpriseEngineTest, TheStagedEngineShowsItsPacketAndCleansUp) {
    const QString path = BuildRunnable(WithASound(), QStringLiteral("Birthday.exe"));
    Run run = Start(path, {QStringLiteral("ZORVANE_ENGINE_TIMING=quit")});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(QStringLiteral("Surprise: packet shown after ")))
        << run.Errors.toStdString();
    EXPECT_TRUE(PrivateFolders().isEmpty())
        << PrivateFolders().join(QLatin1Char(' ')).toStdString();
}

TEST_F(SurpriseEngineTest, TheStagedEnginePlaysTheFileItIsGiven) {
    // How the builder previews a surprise made for a Windows PC.
    SurpriseSpec wanted = WithASound();
    wanted.Engine = QByteArray("MZ not an engine of this system");
    const QString path = BuildSurprise(wanted, Dir.path(), QStringLiteral("For Windows.exe"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZORVANE_ENGINE_TIMING"), QStringLiteral("quit"));
    process.setProcessEnvironment(env);
    process.start(kStagedEngine, {path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("Surprise: packet shown after "));
    EXPECT_TRUE(PrivateFolders().isEmpty());
}

TEST_F(SurpriseEngineTest, ASurpriseToldToEndWhileItShowsEndsThroughItsLoopAndCleansUp) {
    const QString path = BuildRunnable(WithASound());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZORVANE_ENGINE_TIMING"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.start(path, {});
        ASSERT_TRUE(process.waitForStarted());
        // Shown: the event loop runs.
        QByteArray errors;
        ASSERT_EVENTUALLY((errors += process.readAllStandardError()).contains("packet shown"),
                          30000);
        const QStringList folders = PrivateFolders();
        ASSERT_EQ(folders.size(), 1);
        const QString folder = Home.Temp() + QLatin1Char('/') + folders.first();
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0777,
                  QFile::ExeUser | QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/s1.wav")), TinyWav());
        // The sound, and the lock the folder holds while the surprise runs.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({QStringLiteral(".lock"), QStringLiteral("s1.wav")}));
        ASSERT_GT(process.processId(), 0) << "the engine ended by itself";
        ::kill(process.processId(), signal);
        ASSERT_TRUE(process.waitForFinished(15000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// The staged engine started with its error output on a pipe that is full
// and that nobody reads: its first message stops it for good, outside its
// event loop, as a terminal held with Ctrl+S would.
class EngineStuckOnItsMessage {
public:
    explicit EngineStuckOnItsMessage(const QString& program) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        Reading = ends[0];
        Writing = ends[1];
        ::fcntl(Writing, F_SETFL, O_NONBLOCK);
        while (::write(Writing, "x", 1) == 1) {
        }
        ::fcntl(Writing, F_SETFL, 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZORVANE_ENGINE_MESSAGES"), QStringLiteral("stderr"));
        std::vector<QByteArray> pairs;
        for (const QString& pair : env.toStringList())
            pairs.push_back(pair.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& pair : pairs)
            envp.push_back(pair.data());
        envp.push_back(nullptr);
        QByteArray path = QFile::encodeName(program);
        char* argv[] = {path.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, Writing, STDERR_FILENO);
        if (::posix_spawn(&Pid, path.constData(), &actions, nullptr, argv, envp.data()) != 0)
            Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~EngineStuckOnItsMessage() {
        if (Pid > 0 && !Ended()) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, &Status, 0);
        }
        ::close(Reading);
        ::close(Writing);
    }
    EngineStuckOnItsMessage(const EngineStuckOnItsMessage&) = delete;
    EngineStuckOnItsMessage& operator=(const EngineStuckOnItsMessage&) = delete;

    pid_t Id() const { return Pid; }
    bool Ended() {
        if (!Over && Pid > 0)
            Over = ::waitpid(Pid, &Status, WNOHANG) == Pid;
        return Over;
    }
    int WaitStatus() const { return Status; }

private:
    pid_t Pid = -1;
    int Reading = -1;
    int Writing = -1;
    bool Over = false;
    int Status = 0;
};

TEST_F(SurpriseEngineTest, ASurpriseToldToEndBeforeItsLoopRunsEndsAtOnceAndLeavesNothing) {
    // Its packet sound is damaged where only reading it finds out: the engine
    // has made its private folder and stops on the message about the damage.
    SurpriseSpec wanted = WithASound();
    wanted.DeclareSizes = {{"s1.wav", quint32(TinyWav().size() + 1)}};
    const QString path = BuildRunnable(wanted);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        EngineStuckOnItsMessage engine(path);
        ASSERT_GT(engine.Id(), 0);
        ASSERT_EVENTUALLY(PrivateFolders().size() == 1 || engine.Ended(), 30000);
        ASSERT_FALSE(engine.Ended()) << "the engine did not stop on its message";
        ASSERT_EQ(::kill(engine.Id(), signal), 0);
        ASSERT_EVENTUALLY(engine.Ended(), 15000);
        // Ended as by the signal itself, which is what its sender expects.
        EXPECT_TRUE(WIFSIGNALED(engine.WaitStatus()));
        EXPECT_EQ(WTERMSIG(engine.WaitStatus()), signal);
        EXPECT_TRUE(PrivateFolders().isEmpty())
            << PrivateFolders().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(SurpriseEngineTest, AKilledSurprisesFolderGoesAtTheNextStartAndARunningOnesStays) {
    const QString path = BuildRunnable(WithASound());
    // A surprise running meanwhile: its folder's lock is held by this process.
    const PrivateSoundFolder running;
    const QString runningName = QFileInfo(running.Path()).fileName();

    QProcess killed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    killed.setProcessEnvironment(env);
    killed.start(path, {});
    ASSERT_TRUE(killed.waitForStarted());
    QString left;
    ASSERT_EVENTUALLY(
        [&] {
            for (const QString& name : PrivateFolders())
                if (name != runningName && QFileInfo::exists(Home.Temp() + QLatin1Char('/') + name +
                                                             QStringLiteral("/s1.wav")))
                    left = Home.Temp() + QLatin1Char('/') + name;
            return !left.isEmpty();
        }(),
        30000);
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(15000));
    ASSERT_TRUE(QFileInfo::exists(left + QStringLiteral("/s1.wav")));

    const Run next = Start(path, {QStringLiteral("ZORVANE_ENGINE_TIMING=quit")});
    EXPECT_EQ(next.ExitCode, 0) << next.Errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(PrivateFolders(), QStringList{runningName});
    EXPECT_TRUE(QFileInfo::exists(running.Path() + QStringLiteral("/.lock")));
}

} // namespace
