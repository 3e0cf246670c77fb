/*
 * Runs a private PulseAudio server for the whole test program and lets tests change its input
 * sources. A gtest global environment starts the server in a temporary folder before any test and
 * points this process's sound clients at its socket. The environment then hands its state to
 * Current(), where every PrivateSoundServer method reads it. The methods drive the server through
 * pactl, which inherits the same variables. Reset needs Current() to be set, and Tones records the
 * sine sources this fixture has loaded.
 */
#include "SoundServer.h"

#include "platform/SoundRecorder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace soundtest {

struct PrivateSoundServer::Impl {
    QTemporaryDir Dir;
    QProcess Server;
    QStringList Tones; // the source names this fixture loaded
};

namespace {

// The environment and PrivateSoundServer share this pointer: SetUp sets it, TearDown takes it
// back, and it is null when no server is running.
PrivateSoundServer::Impl*& Current() {
    static PrivateSoundServer::Impl* impl = nullptr;
    return impl;
}

QString Socket(const PrivateSoundServer::Impl& impl) {
    return impl.Dir.path() + QStringLiteral("/native");
}

// Starts and ends the server around the test program.
class ServerEnvironment : public ::testing::Environment {
public:
    // The steps run in order: the folders and config files come first, then the server starts,
    // then the client variables are set, and only then does the loop wait for the server to
    // answer.
    void SetUp() override {
        auto impl = std::make_unique<PrivateSoundServer::Impl>();
        ASSERT_TRUE(impl->Dir.isValid());
        const QString dir = impl->Dir.path();
        for (const char* sub : {"home", "runtime", "config"})
            QDir(dir).mkpath(QString::fromLatin1(sub));
        // The runtime folder is limited to its owner, as XDG_RUNTIME_DIR requires.
        QFile::setPermissions(dir + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                    QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
        // -n: no system script; only what is below. Anonymous access, since
        // the server's cookie lies in its own home.
        QFile config(dir + QStringLiteral("/server.pa"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 "
                                    "auth-anonymous=1\n"
                                    "load-module module-null-sink sink_name=speakers\n"
                                    "set-default-sink speakers\n")
                         .arg(Socket(*impl))
                         .toUtf8());
        config.close();
        QFile client(dir + QStringLiteral("/client.conf"));
        ASSERT_TRUE(client.open(QIODevice::WriteOnly));
        // A client that fails to reach the server must not start a server of its own.
        client.write("autospawn = no\n");
        client.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
        // The server's environment was copied before PULSE_SERVER is set below; removing it keeps
        // any value inherited from outside away from the server.
        env.remove(QStringLiteral("PULSE_SERVER"));
        impl->Server.setProcessEnvironment(env);
        impl->Server.setWorkingDirectory(dir);
        impl->Server.setStandardOutputFile(dir + QStringLiteral("/server.log"));
        impl->Server.setStandardErrorFile(dir + QStringLiteral("/server.log"));
        impl->Server.start(QStringLiteral("pulseaudio"),
                           {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                            QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"),
                            QStringLiteral("--log-target=stderr"),
                            QStringLiteral("--file=") + config.fileName()});
        ASSERT_TRUE(impl->Server.waitForStarted()) << "pulseaudio is not installed";

        // Every client of this process, Qt's included, talks to this server only.
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + Socket(*impl)).toUtf8());
        // The variables are changed only after the server has started, so they reach this process
        // and the pactl calls it makes later.
        qputenv("PULSE_CLIENTCONFIG", client.fileName().toUtf8());
        qunsetenv("PULSE_SOURCE");
        qunsetenv("PULSE_SINK");
        // Current() must be set before Reset, which returns false while IsRunning sees no state.
        Current() = impl.release();
        PrivateSoundServer& server = PrivateSoundServer::Get();
        bool up = false;
        const QDeadlineTimer deadline(30000);
        // pactl info is polled every 50 ms until it succeeds, 30 s pass, or the server process
        // exits.
        while (!up && !deadline.hasExpired() && Current()->Server.state() == QProcess::Running) {
            server.Pactl({QStringLiteral("info")}, &up);
            if (!up)
                QTest::qWait(50);
        }
        ASSERT_TRUE(up) << server.Log().toStdString();
        ASSERT_TRUE(server.Reset()) << server.Log().toStdString();
    }

    void TearDown() override {
        // Taking ownership here lets the temporary folder and the process object be destroyed when
        // the method returns.
        std::unique_ptr<PrivateSoundServer::Impl> impl(Current());
        Current() = nullptr;
        if (!impl)
            return;
        // The server is asked to end first and is killed only if it has not finished within 10 s.
        impl->Server.terminate();
        if (!impl->Server.waitForFinished(10000)) {
            impl->Server.kill();
            impl->Server.waitForFinished(10000);
        }
    }
};

// Registering during static initialization makes gtest run SetUp before the first test and
// TearDown after the last; gtest takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

} // namespace

PrivateSoundServer& PrivateSoundServer::Get() {
    static PrivateSoundServer server;
    return server;
}

bool PrivateSoundServer::IsRunning() const {
    return Current() && Current()->Server.state() == QProcess::Running;
}

QString PrivateSoundServer::Log() const {
    if (!Current())
        return QStringLiteral("(no server)");
    QFile log(Current()->Dir.path() + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString PrivateSoundServer::Pactl(const QStringList& arguments, bool* ok) const {
    QProcess pactl;
    // pactl inherits PULSE_SERVER and PULSE_CLIENTCONFIG from this process, so it reaches only the
    // private server.
    pactl.start(QStringLiteral("pactl"), arguments);
    // A call counts as successful only if it finishes within 30 s and exits normally with code 0;
    // otherwise the output is an empty string.
    const bool done = pactl.waitForFinished(30000) && pactl.exitStatus() == QProcess::NormalExit &&
                      pactl.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? QString::fromUtf8(pactl.readAllStandardOutput()).trimmed() : QString();
}

bool PrivateSoundServer::AddTone(const QString& name, int hz) {
    bool ok = false;
    Pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
           QStringLiteral("source_name=") + name, QStringLiteral("frequency=%1").arg(hz),
           QStringLiteral("rate=%1").arg(SoundRecorder::kSampleRate)},
          &ok);
    // The name is recorded only if the module was loaded.
    if (ok)
        Current()->Tones.append(name);
    return ok;
}

bool PrivateSoundServer::RemoveSource(const QString& name) {
    bool ok = false;
    const QString modules =
        Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")}, &ok);
    // Each line of the short list is index, module name and arguments separated by tabs; for
    // example "12\tmodule-sine-source\tsource_name=high frequency=1000 …" leads to unloading
    // module 12.
    for (const QString& line : modules.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The argument must match the whole word source_name=name, so a name that is only a prefix
        // of another name does not match.
        if (fields.size() >= 3 && fields[1] == QLatin1String("module-sine-source") &&
            fields[2].split(QLatin1Char(' ')).contains(QStringLiteral("source_name=") + name)) {
            Pactl({QStringLiteral("unload-module"), fields[0]}, &ok);
            Current()->Tones.removeAll(name);
            return ok;
        }
    }
    return false;
}

void PrivateSoundServer::RemoveAllSources() {
    bool ok = false;
    // Unloading by module name removes every loaded sine source at once; whether pactl succeeds is
    // not checked.
    Pactl({QStringLiteral("unload-module"), QStringLiteral("module-sine-source")}, &ok);
    Current()->Tones.clear();
}

bool PrivateSoundServer::SetDefaultSource(const QString& name) {
    bool ok = false;
    Pactl({QStringLiteral("set-default-source"), name}, &ok);
    return ok;
}

// Reset leaves exactly one sine source, kToneSource at kToneHz, as the default, and returns only
// once Qt lists it as the sole input.
bool PrivateSoundServer::Reset() {
    if (!IsRunning())
        return false;
    RemoveAllSources();
    // The tone is loaded before it is set as the default, since set-default-source needs an
    // existing source.
    if (!AddTone(kToneSource, kToneHz) || !SetDefaultSource(kToneSource))
        return false;
    // Qt learns of the change from the server's events.
    return QTest::qWaitFor(
        [] {
            const QVector<InputDevice> devices = ListInputDevices();
            return devices.size() == 1 && devices[0].Id == kToneSource.toUtf8();
        },
        30000);
}

} // namespace soundtest
