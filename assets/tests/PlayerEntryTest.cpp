/*
 * Tests the installed desktop entry and the --play path end to end. Each fixture builds a private
 * system data folder holding the entry and a rival ".exe" handler, indexes it, and runs gio or the
 * staged program as child processes with a controlled environment. The checks cover MIME
 * registration without becoming the default, that only real surprises play and nothing is
 * executed, the usage error, the translated refusal, and the message box shown when the player
 * runs in process. Run reads Environment, so SetUp must have shaped it before any call.
 */
#include "app/SurprisePlayer.h"
#include "delivery/ReceivedSurprise.h"

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Paths fixed by the build through compile definitions.
const QString kEntry = QStringLiteral(ZORVANE_PLAYER_ENTRY);
const QString kEntryId = QFileInfo(kEntry).fileName();
const QString kProgram = QStringLiteral(ZORVANE_STAGE_DIR "/zorvane");

// The types a received surprise file may be detected as; the entry must register for each.
const QStringList kReceivedTypes{
    QStringLiteral("application/x-ms-dos-executable"),
    QStringLiteral("application/vnd.microsoft.portable-executable"),
    QStringLiteral("application/x-pie-executable"),
    QStringLiteral("application/x-executable"),
};

QByteArray WindowsHead() {
    // The engine for the Windows case: two bytes, then 0x3A zero bytes, then eight more, making 68
    // bytes that cannot run here.
    QByteArray head("MZ", 2);
    head.append(QByteArray(0x3A, '\0'));
    head.append(QByteArray("\x40\0\0\0PE\0\0", 8));
    return head;
}

// A desktop session as the file manager has it, without a D-Bus session:
// the player's entry installed among the system's applications and indexed
// as a package's installation indexes it, beside another handler of ".exe"
// files that nobody made the default.
class PlayerEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // XDG_DATA_DIRS points at Home/system, so this folder is where the desktop tools look for
        // applications.
        const QString applications = Home.Path() + QStringLiteral("/system/applications");
        QDir().mkpath(applications);
        ASSERT_TRUE(QFile::copy(kEntry, applications + QLatin1Char('/') + kEntryId));
        WriteFile(applications + QStringLiteral("/other-handler.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Handler\nExec=/bin/true %f\n"
                  "MimeType=application/x-ms-dos-executable;\n");
        // Builds the MIME cache that gio reads; a non-zero exit stops the test.
        ASSERT_EQ(QProcess::execute(QStringLiteral("update-desktop-database"), {applications}), 0);
        Environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                           Home.Path() + QStringLiteral("/system"));
        // GIO_USE_VFS=local keeps gio on the local file system, so it needs no session services.
        Environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Environment.insert(QStringLiteral("ZORVANE_ENGINE_TIMING"), QStringLiteral("quit"));
        Environment.insert(QStringLiteral("ZORVANE_ENGINE_MESSAGES"), QStringLiteral("stderr"));
        // With no display and no session bus, the offscreen program writes its refusal to standard
        // error instead of showing a box.
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
            Environment.remove(QString::fromLatin1(name));
    }

    // Runs program to its end; its standard error lands in errors.
    int Run(const QString& program, const QStringList& arguments, const QString& errors,
            QString* output = nullptr) {
        QProcess process;
        process.setProcessEnvironment(Environment);
        // Standard error goes to a file; standard output stays buffered and is read once the
        // process ends.
        process.setStandardErrorFile(errors);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput());
        // A crash gives -1, which differs from every exit code the tests expect.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    testsupport::TestHome Home;
    QTemporaryDir Dir;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(PlayerEntryTest, OfferedForEveryTypeAReceivedSurpriseGetsButNotPreferred) {
    const QString errors = Dir.filePath(QStringLiteral("mime.err"));
    for (const QString& type : kReceivedTypes) {
        SCOPED_TRACE(type.toStdString());
        QString said;
        EXPECT_EQ(Run(QStringLiteral("gio"), {QStringLiteral("mime"), type}, errors, &said), 0);
        // Keeps the text between the two headings, where each registered entry appears as a tab,
        // its id and a newline.
        const QString registered = said.section(QStringLiteral("Registered applications:\n"), 1)
                                       .section(QStringLiteral("Recommended applications:"), 0, 0);
        EXPECT_TRUE(registered.contains(QLatin1Char('\t') + kEntryId + QLatin1Char('\n')))
            << said.toStdString();
    }
    // With no default set, what a double-click opens stays the other handler.
    QString said;
    Run(QStringLiteral("gio"), {QStringLiteral("mime"), kReceivedTypes.first()}, errors, &said);
    // The first line of gio's output names the default handler.
    const QString first = said.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Default application for ")) &&
                first.endsWith(QStringLiteral(": other-handler.desktop")))
        << said.toStdString();
}

TEST_F(PlayerEntryTest, OpeningWithItPlaysSurprisesAsDataAndRunsNothingElse) {
    const QString marker = Dir.filePath(QStringLiteral("ran"));
    const auto surprise = [this](QByteArray engine, const QString& name) {
        SurpriseSpec wanted;
        // Neither engine here can run: only our own engine reading the
        // file can show the packet.
        wanted.Engine = std::move(engine);
        return BuildSurprise(wanted, Dir.path(), name);
    };
    const auto program = [](const QString& path) {
        // Owner read, write and execute, so the file could run if anything launched it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    struct Case {
        const char* What;
        std::function<QString()> Make;
        bool Plays;
    };
    const Case cases[] = {
        {"a surprise for Windows",
         [&] { return surprise(WindowsHead(), QStringLiteral("For Windows.exe")); }, true},
        {"a surprise for Linux",
         [&] { return surprise(SurpriseSpec().Engine, QStringLiteral("For Linux.exe")); }, true},
        {"a script",
         [&] {
             // If run, the script would create marker and exit 3, so a missing marker proves it
             // never ran.
             return program(
                 WriteFile(Dir.filePath(QStringLiteral("Greeting.exe")),
                           QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 3\n").arg(marker).toUtf8()));
         },
         false},
        {"a program",
         [&] {
             // A real executable copied in, which must also be refused without being run.
             QFile::copy(QStringLiteral("/bin/true"), Dir.filePath(QStringLiteral("true")));
             return program(Dir.filePath(QStringLiteral("true")));
         },
         false},
    };
    const QString expected = QStringLiteral("Surprise: packet shown after ");
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = c.Make();
        // Through the entry, as the file manager's Open With starts it; the
        // launcher returns at once and the player outlives it.
        const QString errors = Dir.filePath(QStringLiteral("launch%1.err").arg(++run));
        // gio launch returns 0 once it has started the player, and the player writes its message
        // into the same errors file.
        ASSERT_EQ(Run(QStringLiteral("gio"), {QStringLiteral("launch"), kEntry, file}, errors), 0)
            << ReadFile(errors).toStdString();
        const QString wanted = c.Plays ? expected : NotASurpriseMessage();
        // The player outlives the launcher, so the file is polled for up to 60 seconds.
        ASSERT_EVENTUALLY(QString::fromLocal8Bit(ReadFile(errors)).contains(wanted), 60000);
        // Directly, for the exit code the launcher does not report.
        const QString direct = Dir.filePath(QStringLiteral("direct%1.err").arg(run));
        // 0 when the surprise played, 1 when the file was refused.
        EXPECT_EQ(Run(kProgram, {QStringLiteral("--play"), file}, direct), c.Plays ? 0 : 1);
        EXPECT_TRUE(QString::fromLocal8Bit(ReadFile(direct)).contains(wanted))
            << ReadFile(direct).toStdString();
        EXPECT_FALSE(QFile::exists(marker));
    }
}

TEST_F(PlayerEntryTest, AnythingButOneFileIsAUsageError) {
    const QString errors = Dir.filePath(QStringLiteral("usage.err"));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--play")},
          QStringList{QStringLiteral("--play"), QStringLiteral("a"), QStringLiteral("b")}}) {
        // Both no file and two files exit with 2 and print exactly the usage line.
        EXPECT_EQ(Run(kProgram, arguments, errors), 2);
        EXPECT_EQ(ReadFile(errors), "Usage: zorvane --play FILE\n");
    }
}

// The player starts before any application object: the refusal still
// reads in the desktop's language.
TEST_F(PlayerEntryTest, TheRefusalReadsInTheUsersLanguage) {
    const QString script = WriteFile(Dir.filePath(QStringLiteral("Greeting.exe")), "#!/bin/sh\n");
    // LC_ALL gives no language, so the German text can only come from LANGUAGE.
    Environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const QString errors = Dir.filePath(QStringLiteral("german.err"));
    EXPECT_EQ(Run(kProgram, {QStringLiteral("--play"), script}, errors), 1);
    EXPECT_EQ(QString::fromUtf8(ReadFile(errors)),
              QStringLiteral("Diese Datei ist keine mit Zorvane erstellte Überraschung.\n"));
}

// With a display the refusal is a message box; nothing is run either way.
TEST(SurprisePlayer, ANonSurpriseGetsAMessageBoxAndIsNotRun) {
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString script =
        WriteFile(dir.filePath(QStringLiteral("Greeting.exe")),
                  QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 3\n").arg(marker).toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString title, text;
    // The next modal window records its title and text if it is a message box, then closes so the
    // call returns.
    testsupport::AnswerNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            title = box->windowTitle();
            text = box->text();
        }
        modal->close();
    });
    // Run in this process, where the refusal appears as a message box and the call returns 1.
    EXPECT_EQ(RunSurprisePlayer(script), 1);
    EXPECT_EQ(title, QStringLiteral("Zorvane"));
    EXPECT_EQ(text, QStringLiteral("This file is not a surprise made with Zorvane."));
    EXPECT_FALSE(QFile::exists(marker));
}

} // namespace
