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

TEST(SharedLook, ContrastRatioFollowsTheAccessibilityFormula) {
    struct Case {
        QColor A, B;
        double Ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0}, // either order
        {QColor(0, 95, 140), QColor(0, 95, 140), 1.0},
        {QColor(119, 119, 119), Qt::white, 4.48}, // the guidelines' own borderline grey
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01) << c.A.name().toStdString();
}

TEST(SharedLook, FilledBackgroundsCarryTextThatReadsOnThem) {
    // A dark theme's light text must not stay on a light fixed background,
    // nor its dark text on a dark one.
    const QColor backgrounds[] = {Qt::white, StripColour(), QColor(255, 255, 160), Qt::black};
    for (const QColor& background : backgrounds) {
        QWidget widget;
        QPalette theme = widget.palette();
        theme.setColor(QPalette::WindowText, background);
        widget.setPalette(theme);
        FillBackground(&widget, background);
        EXPECT_GE(ContrastRatio(widget.palette().color(QPalette::WindowText), background), 4.5)
            << background.name().toStdString();
        EXPECT_EQ(widget.palette().color(QPalette::Window), background);
    }
}

TEST(SharedLook, ThePageIsWhiteWithDarkTextWhateverTheTheme) {
    QWidget page;
    QPalette dark = page.palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    page.setPalette(dark);
    FillPage(&page);
    const QPalette palette = page.palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    const QPalette::ColorRole texts[][2] = {{QPalette::WindowText, QPalette::Window},
                                            {QPalette::Text, QPalette::Base},
                                            {QPalette::ButtonText, QPalette::Button},
                                            {QPalette::PlaceholderText, QPalette::Base},
                                            {QPalette::Link, QPalette::Window}};
    for (const auto& pair : texts) {
        EXPECT_GE(ContrastRatio(palette.color(pair[0]), palette.color(pair[1])), 4.5)
            << "role " << pair[0];
        EXPECT_GE(ContrastRatio(palette.color(QPalette::Disabled, pair[0]),
                                palette.color(QPalette::Disabled, pair[1])),
                  3.0)
            << "disabled role " << pair[0];
    }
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
