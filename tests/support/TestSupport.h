#pragma once

#include <QByteArray>
#include <QTest>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

class QWidget;

// Waits, letting events run, until cond holds; fails the test when it does
// not within ms. (Qt's QTRY_ macros report to QTest, not to GoogleTest.)
#define ASSERT_EVENTUALLY(cond, ms)                                                                \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(cond); }, ms)) << #cond
#define EXPECT_EVENTUALLY(cond, ms)                                                                \
    EXPECT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(cond); }, ms)) << #cond

namespace testsupport {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QByteArray Name;
    std::optional<QByteArray> Old;
};

// A private home for one test: settings, temporary folder, desktop,
// documents and the user's data all point inside a fresh temporary folder.
class TestHome {
public:
    TestHome();
    QString Path() const { return Dir.path(); }
    QString ConfigHome() const { return Dir.path() + QStringLiteral("/config"); }
    QString Temp() const { return Dir.path() + QStringLiteral("/tmp"); }
    QString Desktop() const { return Dir.path() + QStringLiteral("/Desktop"); }
    QString Documents() const { return Dir.path() + QStringLiteral("/Documents"); }
    QString DataHome() const { return Dir.path() + QStringLiteral("/data"); }
    QString CacheHome() const { return Dir.path() + QStringLiteral("/cache"); }

private:
    QTemporaryDir Dir;
    ScopedEnv Home;
    ScopedEnv Config;
    ScopedEnv Data;
    ScopedEnv Cache;
    ScopedEnv Tmp;
    ScopedEnv Runtime;
};

// A working folder laid out as an installation has it, without content. For
// its life it is also the user's library, as a portable folder is, and the
// thumbnail cache lies in it, never in the developer's own.
class WorkingFolder {
public:
    WorkingFolder();
    // Ends in the separator.
    QString Path() const;

private:
    QTemporaryDir Dir;
    ScopedEnv Library;
    ScopedEnv Cache;
};

// Headless (offscreen unless a platform is chosen) and without a desktop
// bus: a window shown, or an engine or program started, must never wait on
// the developer's session or on a bus that is not there. The address names
// a place that cannot exist, so every connection fails at once; children
// inherit it. Called by each test main before the application exists.
void RunHeadlessWithoutDesktopBus();

// Writes bytes to path, creating folders; returns path.
QString WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// The letter under which a menu or control text is reached, lower case;
// null when it has none ("&&" is a plain ampersand).
QChar AccessKey(const QString& text);

// Runs answer on the next modal widget that opens (a message box, a dialog),
// as a person would, polling from the event loop.
void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000);
// Presses the message box button whose text is buttonText.
void AnswerNextMessageBox(const QString& buttonText, QString* seenText = nullptr);

} // namespace testsupport
