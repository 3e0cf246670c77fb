#include "widgets/gWidgets.h"

#include <QAction>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

TEST(SharedLook, ColourValuesReadBlueGreenRed) {
    EXPECT_EQ(DesignColour(0x0000ff), QColor(255, 0, 0));
    EXPECT_EQ(DesignColour(0xff0000), QColor(0, 0, 255));
    // The value the windows were laid out with is the strip colour.
    EXPECT_EQ(DesignColour(9199360), StripColour());
    EXPECT_EQ(DesignColour(16776697), StripTextColour());
}

TEST(SharedLook, SideBySideImagesGiveTheLeftHalfEnabledAndTheRightHalfDisabled) {
    QImage pair(42, 21, QImage::Format_RGB32);
    pair.fill(Qt::red);
    for (int y = 0; y < 21; ++y)
        for (int x = 21; x < 42; ++x)
            pair.setPixel(x, y, qRgb(0, 0, 255));
    const QIcon icon = SideBySideImages(QPixmap::fromImage(pair));
    const QImage normal = icon.pixmap(QSize(21, 21), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(21, 21), QIcon::Disabled).toImage();
    EXPECT_EQ(normal.size(), QSize(21, 21));
    EXPECT_EQ(normal.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(disabled.pixelColor(0, 10), QColor(Qt::blue));
    EXPECT_TRUE(SideBySideImages(QPixmap()).isNull());
}

TEST(SharedLook, FlatButtonFollowsItsActionAndNeverTakesTheFocus) {
    QWidget parent;
    QAction action(QStringLiteral("Play Sound"), &parent);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    QToolButton* button = FlatButton(&parent, &action, QStringLiteral("btn-play"), QSize(25, 25));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Play Sound"));
    EXPECT_FALSE(button->icon().pixmap(QSize(25, 25), QIcon::Normal).isNull());
    button->click();
    action.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    button->click();
    EXPECT_EQ(triggered, 1) << "a disabled action does nothing";
}

TEST(SharedLook, DroppedFilesAreTheLocalOnesInTheDropsOrder) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/a/z.wav")),
                  QUrl(QStringLiteral("https://example.org/b.wav")),
                  QUrl::fromLocalFile(QStringLiteral("/a/b c.mid"))});
    EXPECT_EQ(DroppedLocalFiles(&mime),
              (QStringList{QStringLiteral("/a/z.wav"), QStringLiteral("/a/b c.mid")}));
    QMimeData text;
    text.setText(QStringLiteral("/a/z.wav"));
    EXPECT_TRUE(DroppedLocalFiles(&text).isEmpty());
    EXPECT_TRUE(DroppedLocalFiles(nullptr).isEmpty());
}
