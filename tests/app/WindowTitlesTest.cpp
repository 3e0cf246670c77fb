// The titles a window manager shows, read back from a real X server: Qt
// may add to a window's title on the way there.
#include "app/fmMain.h"
#include "support/TestSupport.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// _NET_WM_NAME of the window as the X server holds it.
QString TitleOnTheServer(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(30000))
        return QStringLiteral("(xprop did not answer)");
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(line);
    return match.hasMatch() ? match.captured(1) : line;
}

} // namespace

TEST(WindowTitles, EveryWindowShowsItsDesignedTitleExactly) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    testsupport::TestHome home;
    testsupport::WorkingFolder work;
    TfrmMain window(work.Path());
    ASSERT_TRUE(window.FormCreate());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No, &window);
    confirm.show();
    QFileDialog open(&window, QStringLiteral("Open"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&confirm));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&open));

    const std::pair<const QWidget*, const char*> windows[] = {
        {&window, "Zorvane"}, {&confirm, "Confirm"}, {&open, "Open"}};
    for (const auto& entry : windows) {
        // Named copies: a lambda of clang 14 cannot capture a structured binding.
        const QWidget* shown = entry.first;
        const char* title = entry.second;
        EXPECT_EQ(shown->windowTitle(), QLatin1String(title));
        EXPECT_EVENTUALLY(TitleOnTheServer(*shown) == QLatin1String(title), 5000)
            << title << ": " << TitleOnTheServer(*shown).toStdString();
    }
}
