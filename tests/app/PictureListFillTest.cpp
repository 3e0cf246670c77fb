/*
 * Checks how the builder fills its packet picture list. Every item appears at once with a null
 * placeholder in imgPackets, and the thumbnails arrive later. Builder writes a working folder with
 * the given number of packet pictures, one surprise picture and an engine file; Start then opens
 * TfrmMain. Hold pauses and releases the thumbnails through PauseThumbnails, and WaitForThumbnails
 * waits until ThumbnailsComing is false. A reload is forced by setting LoadedPacketsSeries to -2
 * and calling lbPacketsSeriesChanged. The changes the tests make must give the same items as a
 * reload, and they must leave the thumbnails of untouched items as they were (the same cacheKey).
 */
#include "app/fmMain.h"

#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"
#include "core/gVars.h"
#include "library/Thumbnails.h"
#include "editor/DrawView.h"
#include "editor/fmDraw.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using testsupport::AnswerNextModal;
using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

// Blue above a white bottom band: the thumbnail's centre shows the colour.
QString WritePicture(const QString& path, QColor colour = Qt::blue) {
    // 120 x 100 pixels; rows 80 to 99 are white, and the rest is the given colour.
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 80; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            image.setPixelColor(x, y, Qt::white);
    // QImage::save creates no folders, so the path is written empty through WriteFile first.
    WriteFile(path, QByteArray());
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file is opened because setFileTime only works on an open file.
void SetMTime(const QString& path, const QDateTime& time) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Home and Work are declared before Window, so they are destroyed after it, and the window never
// outlives its folders.
struct Builder {
    TestHome Home;
    WorkingFolder Work;
    std::unique_ptr<TfrmMain> Window;

    QString Packets() const { return Work.Path() + "Pictures/Packets/Album/"; }
    QString Surprises() const { return Work.Path() + "Pictures/Surprises/Birthday/"; }

    // Names have two digits with leading zeros: i = 7 gives p07.png, so name order matches
    // creation order for up to 100 pictures.
    explicit Builder(int packets) {
        for (int i = 0; i < packets; ++i)
            WritePicture(Packets() + QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')));
        WritePicture(Surprises() + "gift.png", Qt::red);
        // The engine file's bytes are arbitrary text.
        WriteFile(Work.Path() + "Engines/Surprise.exe", "any bytes make an engine");
    }

    // held: the thumbnails wait until the test lets them go.
    TfrmMain& Start(bool held = false) {
        Window = std::make_unique<TfrmMain>(Work.Path());
        // Held before FormCreate, so the first load's thumbnails are already paused when the list
        // fills.
        if (held)
            Hold(true);
        if (!Window->FormCreate())
            qFatal("the builder did not start");
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()))
            qFatal("the window was not shown");
        return *Window;
    }
    void Hold(bool held) { PauseThumbnails(Window->lbPackets, Window->imgPackets, held); }
    // Waits up to 60 s for every pending thumbnail.
    void WaitForThumbnails() { ASSERT_EVENTUALLY(!ThumbnailsComing(Window->lbPackets), 60000); }
};

QColor CentreOf(const QImage& image) {
    // Sampling a third of the way down stays above the white band: in a 120 x 100 picture the
    // point is (60, 33), well above row 80.
    return image.pixelColor(image.width() / 2, image.height() / 3);
}

// A drop from the file manager onto the list.
void DropFiles(QListWidget* list, const QStringList& files) {
    // Sends enter, move and drop to the list's viewport in that order, with local-file URLs, as a
    // real drag does.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    mime.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
}

QString SelectedPath(const QListWidget* list) {
    // An index below zero means no selection and gives an empty path.
    const int index = ItemIndex(list);
    return index >= 0 ? list->item(index)->text() : QString();
}

} // namespace

TEST(PictureListFill, TheWindowAnswersAndBuildsWhileThumbnailsAreComing) {
    Builder b(40);
    TfrmMain& window = b.Start(true);
    QListWidget* list = window.lbPackets;
    // With the thumbnails held, all 40 items must already be present.
    ASSERT_EQ(list->count(), 40) << "every item at once";
    ASSERT_EQ(window.imgPackets.size(), 40);
    for (const QImage& image : window.imgPackets)
        EXPECT_TRUE(image.isNull()) << "placeholders only";
    EXPECT_TRUE(ThumbnailsComing(list));
    EXPECT_EQ(ItemIndex(list), 0);
    EXPECT_TRUE(window.ActBuild->isEnabled()) << "a picture without its thumbnail can be built";

    // Clicking, End and Up must all work while no thumbnail has arrived; End must also scroll the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(ItemIndex(list), 2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(ItemIndex(list), 39);
    EXPECT_GT(list->verticalScrollBar()->value(), 0) << "scrolled to the end";
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(ItemIndex(list), 38);
    // F9 builds the selected picture; LastBuildPacket records row 38.
    QTest::keyClick(list, Qt::Key_F9);
    EXPECT_TRUE(builderState().Built);
    EXPECT_EQ(builderState().LastBuildPacket, 38);

    b.Hold(false);
    b.WaitForThumbnails();
    EXPECT_EQ(list->count(), 40);
    // The released thumbnails must fill in the images without moving the selection.
    EXPECT_EQ(ItemIndex(list), 38) << "arriving thumbnails leave the selection alone";
    for (const QImage& image : window.imgPackets)
        EXPECT_EQ(CentreOf(image), QColor(Qt::blue));
    EXPECT_TRUE(builderState().Built);

    // Another load, then closing while it is held: nothing is left running.
    b.Hold(true);
    // -2 keeps lbPacketsSeriesChanged from taking the folder as already loaded, so it loads again.
    builderState().LoadedPacketsSeries = -2;
    window.lbPacketsSeriesChanged();
    EXPECT_TRUE(ThumbnailsComing(list));
    // Closing while the load is held must stop the pending thumbnails.
    window.close();
    EXPECT_FALSE(ThumbnailsComing(list));
    // Reset here, while Home and Work still exist.
    b.Window.reset();
}

// Three good pictures plus a PNG that is not a picture and a text file; only the three may stay.
TEST(PictureListFill, AFileThatIsNoPictureLeavesTheListAsAReloadLeavesItOut) {
    Builder b(3);
    WriteFile(b.Packets() + "a broken.png", "no picture");
    WriteFile(b.Packets() + "notes.txt", "no picture either");
    TfrmMain& window = b.Start();
    b.WaitForThumbnails();
    const QStringList items = ItemStrings(window.lbPackets);
    EXPECT_EQ(items.size(), 3);
    EXPECT_FALSE(items.contains(b.Packets() + "a broken.png"));
    EXPECT_EQ(window.imgPackets.size(), 3);
    EXPECT_EQ(ItemIndex(window.lbPackets), 0) << "the load's first item, whichever is first";
}

TEST(PictureListFill, ChangesTouchOnlyTheirItemsAndGiveTheListAReloadGives) {
    struct Change {
        const char* What;
        // Makes the change through the window; returns the path the design
        // selects after it (empty: the index before the removed one).
        std::function<QString(Builder&, TfrmMain&)> Make;
    };
    // The pictures a change brought, in the order their time-stamped names
    // were given.
    auto newFiles = [](const Builder& b, const QStringList& before) {
        // Lists the folder by name and keeps the files that were not items before, so time-stamped
        // names come out in the order they were given.
        QStringList added;
        for (const QString& name : QDir(b.Packets()).entryList(QDir::Files, QDir::Name))
            if (!before.contains(b.Packets() + name))
                added.append(b.Packets() + name);
        return added;
    };
    const Change changes[] = {
        {"a drop of two files",
         [&](Builder& b, TfrmMain& window) {
             const QStringList before = ItemStrings(window.lbPackets);
             const QString one = WritePicture(b.Home.Path() + "/one.png", Qt::green);
             const QString two = WritePicture(b.Home.Path() + "/two.png", Qt::green);
             DropFiles(window.lbPackets, {one, two});
             const QStringList added = newFiles(b, before);
             EXPECT_EQ(added.size(), 2);
             // The second of the two dropped files is expected to be selected; value gives an
             // empty string if fewer arrived, which fails below.
             return added.value(1);
         }},
        {"a drag from the other list",
         [&](Builder& b, TfrmMain& window) {
             const QStringList before = ItemStrings(window.lbPackets);
             // The first surprise picture is selected, then dragged onto the packet list.
             SetItemIndex(window.lbSurprises, 0);
             window.lbPacketsDragDrop(window.lbSurprises);
             return newFiles(b, before).value(0);
         }},
        {"removing the selected picture",
         [&](Builder&, TfrmMain& window) {
             // With row 3 removed, the selection is expected to move to the row before it, so row
             // 2's path is taken beforehand.
             SetItemIndex(window.lbPackets, 3);
             const QString before = window.lbPackets->item(2)->text();
             AnswerNextModal([](QWidget* modal) {
                 // Confirms the removal.
                 qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
             });
             window.ActRemovePacketPicture->trigger();
             return before;
         }},
        {"modifying a picture",
         [&](Builder& b, TfrmMain& window) {
             const QStringList before = ItemStrings(window.lbPackets);
             SetItemIndex(window.lbPackets, 1);
             AnswerNextModal([](QWidget* modal) {
                 auto* editor = qobject_cast<TfrmDraw*>(modal);
                 ASSERT_NE(editor, nullptr);
                 editor->ActRotate180->trigger();
                 QTest::keyClick(editor->ImgView, Qt::Key_Return);
             });
             window.ActModifyPacketPicture->trigger();
             return newFiles(b, before).value(0);
         }},
    };
    // Each change gets a fresh builder with six pictures, so no change sees another's result.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        Builder b(6);
        TfrmMain& window = b.Start();
        b.WaitForThumbnails();
        // Records each path's thumbnail cacheKey; a thumbnail that was made again gets a new key.
        QHash<QString, qint64> made;
        for (int row = 0; row < window.lbPackets->count(); ++row)
            made.insert(window.lbPackets->item(row)->text(), window.imgPackets.at(row).cacheKey());

        const QString selected = change.Make(b, window);
        const QStringList changed = ItemStrings(window.lbPackets);
        EXPECT_FALSE(selected.isEmpty());
        EXPECT_EQ(SelectedPath(window.lbPackets), selected);
        // imgPackets runs parallel to the items, one image per row.
        EXPECT_EQ(window.imgPackets.size(), changed.size());
        for (int row = 0; row < changed.size(); ++row) {
            if (made.contains(changed.at(row))) {
                EXPECT_EQ(window.imgPackets.at(row).cacheKey(), made.value(changed.at(row)))
                    << "untouched item made again: " << changed.at(row).toStdString();
            }
        }
        // New thumbnails must finish before the reload, so the reload starts from a settled list.
        b.WaitForThumbnails();

        // The design's reload of the same folder.
        builderState().LoadedPacketsSeries = -2;
        window.lbPacketsSeriesChanged();
        // The reload must give the same items straight away and again after its thumbnails arrive.
        EXPECT_EQ(ItemStrings(window.lbPackets), changed);
        b.WaitForThumbnails();
        EXPECT_EQ(ItemStrings(window.lbPackets), changed);
    }
}

TEST(PictureListFill, AChangedPictureGetsANewThumbnail) {
    Builder b(3);
    TfrmMain& window = b.Start();
    b.WaitForThumbnails();
    const QString changed = window.lbPackets->item(1)->text();
    const QString other = window.lbPackets->item(0)->text();
    const qint64 otherImage = window.imgPackets.at(0).cacheKey();
    ASSERT_EQ(CentreOf(window.imgPackets.at(1)), QColor(Qt::blue));

    // Row 1's file is rewritten in red.
    WritePicture(changed, Qt::red);
    // Its modification time is moved 100 s ahead, so it differs from the first write's time even
    // if both writes fall in the same second.
    SetMTime(changed, QDateTime::currentDateTime().addSecs(100));
    // Dropping a new file updates the list, and the rewritten picture must be noticed during that
    // update.
    DropFiles(window.lbPackets, {WritePicture(b.Home.Path() + "/new.png", Qt::green)});
    b.WaitForThumbnails();
    // The row is found by path, because the drop can shift rows.
    const int row = ItemStrings(window.lbPackets).indexOf(changed);
    ASSERT_GE(row, 0);
    EXPECT_EQ(CentreOf(window.imgPackets.at(row)), QColor(Qt::red));
    EXPECT_EQ(window.imgPackets.at(ItemStrings(window.lbPackets).indexOf(other)).cacheKey(),
              otherImage)
        << "the unchanged picture keeps its thumbnail";

    // A fresh load finds it in the cache, changed too.
    builderState().LoadedPacketsSeries = -2;
    // The fresh load must not bring back the old blue thumbnail.
    window.lbPacketsSeriesChanged();
    b.WaitForThumbnails();
    EXPECT_EQ(CentreOf(window.imgPackets.at(ItemStrings(window.lbPackets).indexOf(changed))),
              QColor(Qt::red));
}

// Run once as it comes and once more at 200 % (QT_SCALE_FACTOR=2, see
// CMakeLists.txt): the squares have a pixel for every device pixel.
TEST(PictureListFill, ThumbnailsFollowTheScreensPixelRatio) {
    Builder b(2);
    TfrmMain& window = b.Start();
    b.WaitForThumbnails();
    const qreal ratio = window.lbPackets->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        EXPECT_EQ(ratio, 2.0);
    }
    for (const QImage& image : window.imgPackets) {
        // Each thumbnail has ThumbnailSide(ratio) device pixels per side and carries the ratio.
        EXPECT_EQ(image.size(), QSize(ThumbnailSide(ratio), ThumbnailSide(ratio)));
        EXPECT_EQ(image.devicePixelRatio(), ratio);
    }
    // Drawn in the same 90 x 90 place at any ratio.
    const QImage shot = window.lbPackets->viewport()->grab().toImage();
    const QRect item = window.lbPackets->visualItemRect(window.lbPackets->item(1));
    const int x = item.x() + (item.x() + item.width() - 90) / 2;
    // A point 45 right of x and 35 below the item's top falls in the square's blue upper part;
    // multiplying by the ratio turns it into grab pixels, so at ratio 2, (75, 35) becomes (150,
    // 70).
    const QPoint centre = QPoint(x + 45, item.y() + 5 + 30) * ratio;
    EXPECT_EQ(shot.pixelColor(centre), QColor(Qt::blue));
}
