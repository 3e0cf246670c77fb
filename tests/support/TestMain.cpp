#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs headless with a real application object, and
// without a desktop bus: a window shown, or an engine or program started,
// must never wait on the developer's session or on a bus that is not there.
// The address names a place that cannot exist, so every connection fails
// at once; children inherit it.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    // The designed texts are English: a developer's German desktop must not
    // translate the windows, nor the programs the tests start.
    qputenv("LANGUAGE", "en");
    // No test ever writes into the developer's thumbnail cache; TestHome and
    // WorkingFolder give each test its own.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
