/*
 * Checks the about box with fixed facts and a recording URL opener. AboutFixture swaps these in
 * through setter functions that return the previous hooks, and TearDown restores them. The locale
 * is fixed to US English so number grouping is predictable. The tests cover layout, the grey
 * square pattern, the version, year and memory texts, link clicks, the ways of closing that each
 * give result 2, and a nested ShowAbout call. One test without the fixture runs against the real
 * hooks.
 */
#include "dialogs/fmAbout.h"

#include "delivery/AboutInfo.h"
#include "delivery/WebLinks.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands a clock, a version and a memory size in for the system's, and
// records what would have been opened.
class AboutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Facts.VersionText = "v3.4.0.0";
        Facts.CurrentYear = 2024;
        // 2147483648 bytes is 2,097,152 KB after dividing by 1024.
        Facts.Memory.TotalPhys = Q_INT64_C(2147483648);
        Facts.Memory.MemoryLoad = 37;
        // Capturing this means changes to Facts made after SetUp, as in the years test, still
        // reach each new box.
        PreviousReader = SetAboutFactsReader([this] { return Facts; });
        PreviousOpener = SetUrlOpener([this](const QUrl& url) { Opened << url.toString(); });
        // US English groups thousands with commas, which the memory text expects.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // Restoring the previous hooks lets the test without the fixture see the real system.
        SetAboutFactsReader(PreviousReader);
        SetUrlOpener(PreviousOpener);
        QLocale::setDefault(QLocale::system());
    }

    AboutFacts Facts;
    QStringList Opened;
    AboutFactsReader PreviousReader;
    UrlOpener PreviousOpener;
};

QColor Background(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

void LeftClick(QWidget* widget) {
    // Clicks at the centre so the press lands on the label's text.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace

TEST_F(AboutFixture, LayoutAndGreySquares) {
    TfrmAbout box;
    box.show();
    EXPECT_EQ(box.windowTitle(), "Zorvane");
    EXPECT_EQ(box.size(), QSize(346, 322));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box.lblTitle->text(), "About");
    EXPECT_EQ(box.lblVersion->geometry(), QRect(17, 44, 313, 43));
    EXPECT_EQ(box.btnCancel->text(), "Close");
    EXPECT_EQ(box.btnCancel->geometry(), QRect(282, 1, 59, 22));
    EXPECT_EQ(Background(box.pnlTitle), QColor(255, 170, 85));

    // Nine columns of four, fading from grey 239 to white, behind everything.
    ASSERT_EQ(box.Squares.size(), 36);
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 4; ++j) {
            const QWidget* square = box.Squares[i * 4 + j];
            // Square (i, j) sits at 36-pixel steps; for example, i = 2, j = 1 lies at (76, 65) in
            // grey 243.
            EXPECT_EQ(square->geometry(), QRect(4 + 36 * i, 29 + 36 * j, 32, 32));
            EXPECT_EQ(Background(square), QColor(239 + 2 * i, 239 + 2 * i, 239 + 2 * i));
        }
    }
    const QObjectList children = box.children();
    // Sibling order follows stacking order, so a lower index means the square is painted beneath
    // the version label.
    for (const QWidget* square : box.Squares)
        EXPECT_LT(children.indexOf(square), children.indexOf(box.lblVersion));

    // In the platform's font every text stays whole: each value right of its
    // caption, inside the window, a long address broken onto a second line
    // above the next line.
    const std::pair<const char*, QLabel*> lines[] = {
        {"Home page:", box.lblHomePage},    {"Support e-mail:", box.lblSupportMail},
        {"Newsletter:", box.lblNewsletter}, {"Memory:", box.Label4},
        {"System resources:", box.Label5},
    };
    // Every activation fits the texts again, from the sizes the last one left.
    for (int activation = 1; activation <= 2; ++activation) {
        SCOPED_TRACE(activation);
        if (activation == 2)
            box.FormActivate();
        QList<QRect> taken;
        for (const auto& [captionText, value] : lines) {
            const QLabel* caption = nullptr;
            // The caption has no member of its own, so it is found by its text.
            for (const QLabel* label : box.findChildren<QLabel*>())
                if (label->text() == captionText)
                    caption = label;
            ASSERT_NE(caption, nullptr) << captionText;
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << captionText;
            EXPECT_GT(value->x(), caption->geometry().right()) << captionText;
            EXPECT_LE(value->geometry().right(), box.width()) << captionText;
            // A wrapped value must be as tall as its width needs; an unwrapped one must fit its
            // size hint.
            const int needed = value->wordWrap() ? value->heightForWidth(value->width())
                                                 : value->sizeHint().height();
            EXPECT_GE(value->height(), needed) << captionText;
            if (!value->wordWrap()) {
                EXPECT_GE(value->width(), value->sizeHint().width()) << captionText;
            }
            for (const QRect& other : taken)
                EXPECT_FALSE(value->geometry().intersects(other)) << captionText;
            // Values and captions checked so far must not overlap any later value.
            taken << value->geometry() << caption->geometry();
        }
    }

    // A second activation does not pile up another pattern.
    EXPECT_EQ(box.Squares.size(), 36);
}

TEST_F(AboutFixture, VersionYearsAndMemory) {
    const std::pair<int, const char*> years[] = {{2005, "2005"}, {2024, "2005-2024"}};
    // When the current year equals the first year, only that year appears; otherwise the text
    // shows a range.
    for (const auto& [year, range] : years) {
        Facts.CurrentYear = year;
        TfrmAbout box;
        box.show();
        EXPECT_EQ(box.lblVersion->text(),
                  QString("Zorvane v3.4.0.0\nCopyright \u00A9 ") + range + " Quelv Software");
        // Total physical memory in KB with grouping, independent of the load value.
        EXPECT_EQ(box.Label4->text(), "2,097,152 KB");
        EXPECT_EQ(box.Label5->text(), "37 %");
    }
    // The memory texts are not cut off.
    TfrmAbout box;
    box.show();
    EXPECT_GE(box.Label4->width(), box.Label4->sizeHint().width());
}

TEST(fmAbout, ShowsTheProgramsOwnVersionAndThisSystemsMemory) {
    TfrmAbout box;
    box.show();
    // Uses the real hooks: the version comes from the build macro followed by ".0".
    EXPECT_TRUE(box.lblVersion->text().startsWith("Zorvane v" ZORVANE_VERSION ".0\n"));
    EXPECT_TRUE(box.Label4->text().endsWith(" KB"));
    // The real memory size must come out nonzero.
    EXPECT_NE(box.Label4->text(), "0 KB");
    EXPECT_TRUE(box.Label5->text().endsWith(" %"));
}

TEST_F(AboutFixture, Links) {
    TfrmAbout box;
    box.show();
    EXPECT_EQ(box.lblHomePage->text(), "http://zorvane.example.org/zorvane.php");
    EXPECT_EQ(box.lblSupportMail->text(), "support@zorvane.example.org");
    EXPECT_EQ(box.lblNewsletter->text(),
              "http://zorvane.example.org/product-newsletter-register.php");
    EXPECT_EQ(box.lblHomePage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(box.lblHomePage->font().underline());

    LeftClick(box.lblHomePage);
    LeftClick(box.lblSupportMail);
    LeftClick(box.lblNewsletter);
    // A right click opens nothing, so only the three left clicks are recorded.
    QTest::mouseClick(box.lblHomePage, Qt::RightButton);
    EXPECT_EQ(Opened, QStringList({"http://zorvane.example.org/zorvane.php",
                                   "mailto:support@zorvane.example.org?subject=&Body=",
                                   "http://zorvane.example.org/product-newsletter-register.php"}));
    // Opening a link leaves the box open.
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutFixture, EveryWayOfClosingGivesTwo) {
    struct Case {
        const char* name;
        std::function<void(TfrmAbout&)> close;
    };
    const Case cases[] = {
        {"Close button", [](TfrmAbout& box) { box.btnCancel->click(); }},
        {"Escape", [](TfrmAbout& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"Enter", [](TfrmAbout& box) { QTest::keyPress(&box, Qt::Key_Enter); }},
        {"Return on the button",
         [](TfrmAbout& box) { QTest::keyPress(box.btnCancel, Qt::Key_Return); }},
        {"close box", [](TfrmAbout& box) { box.close(); }},
    };
    for (const Case& c : cases) {
        TfrmAbout box;
        box.show();
        c.close(box);
        EXPECT_FALSE(box.isVisible()) << c.name;
        // Every way of closing gives result 2.
        EXPECT_EQ(box.result(), 2) << c.name;
    }
    // Escape closes on its release, not on its press.
    TfrmAbout box;
    box.show();
    QTest::keyPress(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    QTest::keyRelease(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutFixture, ShowAboutWhileShownClosesTheShownBox) {
    int inner = -1;
    // The single-shot fires inside the outer ShowAbout's modal loop, while that box is current.
    QTimer::singleShot(0, [&inner] {
        ASSERT_NE(TfrmAbout::Current(), nullptr);
        // The nested call closes the shown box and returns 0 itself.
        inner = ShowAbout();
    });
    EXPECT_EQ(ShowAbout(), 2);
    EXPECT_EQ(inner, 0);
    // Once the box closes, no box is current.
    EXPECT_EQ(TfrmAbout::Current(), nullptr);
}
