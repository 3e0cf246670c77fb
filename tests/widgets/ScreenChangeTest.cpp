// A window moved between screens of different pixel ratios. The offscreen
// platform is given two screens, at 100 % and 200 %, before the application
// object exists.

#include "Artwork.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const bool kTwoScreens = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZORVANE_SOURCE_DIR
                                                    "/tests/widgets/two-screens.json");

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ScreenChange, ALabelsArtworkIsDrawnAgainForTheRatioOfItsNewScreen) {
    ASSERT_TRUE(kTwoScreens);
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    QScreen* ordinary = nullptr;
    QScreen* twice = nullptr;
    for (QScreen* screen : screens)
        (screen->devicePixelRatio() == 1.0 ? ordinary : twice) = screen;
    ASSERT_TRUE(ordinary && twice);
    ASSERT_EQ(twice->devicePixelRatio(), 2.0);

    QLabel label;
    ShowArtwork(&label, QStringLiteral("title"));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    label.windowHandle()->setScreen(ordinary);
    EXPECT_EQ(label.pixmap().devicePixelRatio(), 1.0);
    EXPECT_EQ(Pixels(label.pixmap()), Pixels(ArtworkPixmap(QStringLiteral("title"), 1.0)));

    label.windowHandle()->setScreen(twice);
    ASSERT_EVENTUALLY(label.pixmap().devicePixelRatio() == 2.0, 5000);
    EXPECT_EQ(Pixels(label.pixmap()), Pixels(ArtworkPixmap(QStringLiteral("title"), 2.0)));
    EXPECT_EQ(label.pixmap().deviceIndependentSize(), QSizeF(275, 46));

    label.windowHandle()->setScreen(ordinary);
    ASSERT_EVENTUALLY(label.pixmap().devicePixelRatio() == 1.0, 5000);
}

} // namespace
