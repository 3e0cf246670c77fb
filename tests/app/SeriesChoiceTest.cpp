// Choosing the series of each library in the builder, by mouse and by
// keyboard, and what the choice leads to: the pictures shown, the next
// start, imports.
#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

QByteArray Png(QColor colour) {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// Two libraries of a few series each; every picture is named after its
// series, so a list shows which series it holds.
class SeriesBuilder {
public:
    SeriesBuilder() {
        for (const char* series : {"alpha", "Beta", "gamma"})
            AddPicture("Packets", QLatin1String(series), QLatin1String(series) + "-1.png");
        AddPicture("Packets", "Beta", "Beta-2.png");
        for (const char* series : {"Cakes", "Teddies"})
            AddPicture("Surprises", QLatin1String(series), QLatin1String(series) + "-1.png");
    }

    QString Root(const QString& library) const { return Work.Path() + "Pictures/" + library + "/"; }
    QString AddPicture(const QString& library, const QString& series, const QString& name) {
        return WriteFile(Root(library) + series + "/" + name, Png(Qt::blue));
    }

    TfrmMain& Open() {
        if (Window)
            Window->close();
        Window = std::make_unique<TfrmMain>(Work.Path());
        if (!Window->FormCreate())
            qFatal("FormCreate failed");
        Window->show();
        Window->activateWindow();
        if (!QTest::qWaitForWindowActive(Window.get()))
            qFatal("the window did not become active");
        return *Window;
    }

    TestHome Home;
    WorkingFolder Work;
    std::unique_ptr<TfrmMain> Window;
};

// The series whose pictures the list holds, from the pictures' folders.
QStringList ShownSeries(const QListWidget* list) {
    QStringList series;
    for (const QString& path : ItemStrings(list)) {
        const QString name = QFileInfo(path).dir().dirName();
        if (!series.contains(name))
            series.append(name);
    }
    return series;
}

// Opens the drop-down with a click and clicks the item named series, as a
// person does with the mouse.
void PickWithMouse(QComboBox* box, const QString& series) {
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    ASSERT_EVENTUALLY(view->isVisible(), 5000);
    const int row = box->findText(series, Qt::MatchExactly);
    ASSERT_GE(row, 0) << series.toStdString();
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    // The pointer travels to the item before the click, as it does by hand:
    // the drop-down takes no release that comes without a move from where it
    // was opened. (QTest's move only sets the cursor on this platform.)
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EVENTUALLY(!view->isVisible(), 5000);
}

} // namespace

TEST(SeriesChoice, TheDropDownsSitInTheHeaderStripsAndTakeTheKeyboard) {
    SeriesBuilder builder;
    TfrmMain& window = builder.Open();
    struct Column {
        QComboBox* Box;
        QToolButton* Trans;
        const char* AccessibleName;
        Qt::Key AccessKey;
        QStringList Items;
    };
    const Column columns[] = {
        {window.cbPacketsSeries,
         window.btnTransPacket,
         "Packet series",
         Qt::Key_A,
         {"alpha", "Beta", "gamma"}},
        {window.cbSurprisesSeries,
         window.btnTransSurprise,
         "Surprise series",
         Qt::Key_U,
         {"Cakes", "Teddies"}},
    };
    for (const Column& c : columns) {
        QWidget* header = c.Box->parentWidget();
        EXPECT_TRUE(c.Box->isVisible()) << c.AccessibleName;
        EXPECT_EQ(header->size(), QSize(220, 26)) << "the strip keeps its size";
        EXPECT_TRUE(header->rect().contains(c.Box->geometry())) << c.AccessibleName;
        EXPECT_LE(c.Box->geometry().right(), c.Trans->geometry().left() - 1) << c.AccessibleName;
        for (const QLabel* caption : header->findChildren<QLabel*>()) {
            EXPECT_EQ(caption->buddy(), c.Box);
            EXPECT_LT(caption->geometry().right(), c.Box->geometry().left());
            EXPECT_LE(caption->sizeHint().width(), caption->width());
        }
        EXPECT_EQ(c.Box->accessibleName(), c.AccessibleName);
        QStringList items;
        for (int i = 0; i < c.Box->count(); ++i)
            items.append(c.Box->itemText(i));
        EXPECT_EQ(items, c.Items);
        EXPECT_EQ(c.Box->currentIndex(), 0) << "the first series until one is chosen";

        window.edtPassword->setFocus(Qt::OtherFocusReason);
        ASSERT_EVENTUALLY(window.edtPassword->hasFocus(), 5000);
        QTest::keyClick(&window, c.AccessKey, Qt::AltModifier);
        EXPECT_EVENTUALLY(c.Box->hasFocus(), 5000) << c.AccessibleName;
    }

    // Tab goes from each drop-down to its list, then on to the next column.
    window.cbPacketsSeries->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(window.cbPacketsSeries->hasFocus(), 5000);
    for (QWidget* next : std::initializer_list<QWidget*>{window.lbPackets, window.cbSurprisesSeries,
                                                         window.lbSurprises}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EVENTUALLY(next->hasFocus(), 5000) << next->objectName().toStdString();
    }
}

TEST(SeriesChoice, APickShowsThatSeriesAndTheNextStartRemembersIt) {
    SeriesBuilder builder;
    TfrmMain& first = builder.Open();
    EXPECT_EQ(ShownSeries(first.lbPackets), QStringList({"alpha"}));
    EXPECT_EQ(ShownSeries(first.lbSurprises), QStringList({"Cakes"}));

    BuilderState& state = builderState();
    state.Built = true;
    state.LastBuildPacketsSeries = 0;
    ASSERT_NO_FATAL_FAILURE(PickWithMouse(first.cbPacketsSeries, "Beta"));
    EXPECT_EQ(ShownSeries(first.lbPackets), QStringList({"Beta"}));
    EXPECT_EQ(first.lbPackets->count(), 2);
    EXPECT_EQ(ItemIndex(first.lbPackets), 0);
    EXPECT_EQ(ItemIndex(first.lbPacketsSeries), 1);
    EXPECT_EQ(state.LoadedPacketsSeries, 1);
    EXPECT_FALSE(state.Built) << "another series than the last build's";
    EXPECT_TRUE(first.ActModifyPacketPicture->isEnabled());

    // Back to the series of the last build: the built state is left alone.
    state.Built = true;
    ASSERT_NO_FATAL_FAILURE(PickWithMouse(first.cbPacketsSeries, "alpha"));
    EXPECT_EQ(ShownSeries(first.lbPackets), QStringList({"alpha"}));
    EXPECT_TRUE(state.Built);

    // The keyboard: the arrow keys step through the series as they go by.
    first.cbPacketsSeries->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(first.cbPacketsSeries->hasFocus(), 5000);
    QTest::keyClick(first.cbPacketsSeries, Qt::Key_Down);
    EXPECT_EQ(ShownSeries(first.lbPackets), QStringList({"Beta"}));
    EXPECT_FALSE(state.Built);
    first.cbSurprisesSeries->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(first.cbSurprisesSeries->hasFocus(), 5000);
    QTest::keyClick(first.cbSurprisesSeries, Qt::Key_End);
    EXPECT_EQ(ShownSeries(first.lbSurprises), QStringList({"Teddies"}));
    EXPECT_EQ(first.cbSurprisesSeries->currentText(), "Teddies");
    EXPECT_EQ(ItemIndex(first.lbSurprisesSeries), 1);

    TfrmMain& second = builder.Open();
    EXPECT_EQ(second.cbPacketsSeries->currentText(), "Beta");
    EXPECT_EQ(ShownSeries(second.lbPackets), QStringList({"Beta"}));
    EXPECT_EQ(ShownSeries(second.lbSurprises), QStringList({"Teddies"}));
    EXPECT_EQ(builderState().LoadedPacketsSeries, 1);
}

TEST(SeriesChoice, ARememberedSeriesThatIsGoneGivesTheFirst) {
    struct Case {
        const char* what;
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {"a series still there", "gamma", "gamma"},
        {"a removed series", "Holidays", "alpha"},
        {"another letter case is another folder", "beta", "alpha"},
        {"nothing stored", "", "alpha"},
    };
    for (const Case& c : cases) {
        SeriesBuilder builder;
        if (!c.stored.isEmpty())
            WriteSetting(kSettingsKey, "frmMainlbPacketsSeries", c.stored);
        TfrmMain& window = builder.Open();
        EXPECT_EQ(window.cbPacketsSeries->currentText(), c.shown) << c.what;
        EXPECT_EQ(ShownSeries(window.lbPackets), QStringList({c.shown})) << c.what;
        EXPECT_EQ(ReadSetting(kSettingsKey, "frmMainlbPacketsSeries"), c.stored)
            << "only a pick stores: " << c.what;
    }
}

TEST(SeriesChoice, AnImportLandsInTheShownSeries) {
    SeriesBuilder builder;
    const QString outside = WriteFile(builder.Home.Path() + "/photo.png", Png(Qt::red));
    TfrmMain& window = builder.Open();
    ASSERT_NO_FATAL_FAILURE(PickWithMouse(window.cbSurprisesSeries, "Teddies"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(outside)});
    QWidget* target = window.lbSurprises->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);

    EXPECT_EQ(QDir(builder.Root("Surprises") + "Teddies").entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(builder.Root("Surprises") + "Cakes").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(window.lbSurprises->count(), 2);
    EXPECT_EQ(ShownSeries(window.lbSurprises), QStringList({"Teddies"}));
    EXPECT_EQ(window.cbSurprisesSeries->currentText(), "Teddies");
    const int selected = ItemIndex(window.lbSurprises);
    ASSERT_GE(selected, 0);
    EXPECT_NE(QFileInfo(window.lbSurprises->item(selected)->text()).fileName(), "Teddies-1.png")
        << "the imported picture is selected";
}

TEST(SeriesChoice, ALibraryWithoutSeriesImportsIntoCustomAndThenShowsIt) {
    SeriesBuilder builder;
    QDir(builder.Root("Surprises")).removeRecursively();
    const QString outside = WriteFile(builder.Home.Path() + "/photo.png", Png(Qt::red));
    TfrmMain& window = builder.Open();
    QComboBox* box = window.cbSurprisesSeries;
    EXPECT_EQ(box->count(), 0);
    EXPECT_FALSE(box->isEnabled()) << "nothing to choose";
    EXPECT_EQ(box->currentText(), "");

    window.LDASurprisePicture(outside);
    EXPECT_EQ(QDir(builder.Root("Surprises") + "Custom").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(box->count(), 1);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentText(), "Custom");
    EXPECT_EQ(ShownSeries(window.lbSurprises), QStringList({"Custom"}));
    EXPECT_EQ(ReadSetting(kSettingsKey, "frmMainlbSurprisesSeries"), "")
        << "the series made for the import is no pick of the user's";
}
