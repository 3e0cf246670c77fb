#include "support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs headless with a real application object, and
// without a desktop bus (RunHeadlessWithoutDesktopBus).
int main(int argc, char** argv) {
    testsupport::RunHeadlessWithoutDesktopBus();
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
