// Modify from the builder: the real picture editor, answered as a person
// would, and what the builder's lists show afterwards.

#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "core/gVars.h"
#include "editor/DrawView.h"
#include "editor/fmDraw.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using testsupport::AnswerNextModal;
using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WorkingFolder;

namespace {

class ModifyPicture : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 50; x < 150; ++x)
            picture.setPixel(x, 50, qRgb(0, 0, 255));
        Folder = Work.Path() + QStringLiteral("Pictures/Packets/Birthday/");
        QDir().mkpath(Folder);
        Source = Folder + QStringLiteral("cake.png");
        ASSERT_TRUE(picture.save(Source));
        SourceBytes = ReadFile(Source);
        Window = std::make_unique<TfrmMain>(Work.Path());
        ASSERT_TRUE(Window->FormCreate());
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        ASSERT_EQ(Window->lbPackets->currentRow(), 0);
    }

    QStringList Files() const { return QDir(Folder).entryList(QDir::Files, QDir::Name); }

    TestHome Home;
    WorkingFolder Work;
    QString Folder;
    QString Source;
    QByteArray SourceBytes;
    std::unique_ptr<TfrmMain> Window;
};

} // namespace

TEST_F(ModifyPicture, SaveAndCloseAddsTheEditedPictureBesideTheSourceAndSelectsIt) {
    builderState().Built = true;
    QString caption;
    AnswerNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(editor, nullptr);
        caption = editor->lblSubTitle->text();
        editor->ActRotate180->trigger();
        QTest::keyClick(editor->ImgView, Qt::Key_Return);
    });
    Window->ActModifyPacketPicture->trigger();
    EXPECT_EQ(caption, QStringLiteral("Modify packet picture"));

    const QStringList files = Files();
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    const QString edited = files.at(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{17}\\.bmp$")).match(edited).hasMatch())
        << edited.toStdString();
    EXPECT_EQ(ReadFile(Source), SourceBytes);
    const QImage saved(Folder + edited);
    EXPECT_EQ(saved.size(), QSize(200, 100));
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 0, 255));  // white keyed out
    EXPECT_EQ(saved.pixel(149, 49), qRgb(0, 0, 255)); // turned half way
    ASSERT_NE(Window->lbPackets->currentItem(), nullptr);
    EXPECT_EQ(Window->lbPackets->currentItem()->text(), Folder + edited);
    EXPECT_FALSE(builderState().Built);
}

TEST_F(ModifyPicture, CloseWritesNothingAndDoubleClickOpensTheEditor) {
    bool opened = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(editor, nullptr);
        opened = true;
        editor->Close1->trigger();
    });
    QListWidgetItem* item = Window->lbPackets->item(0);
    // A double-click as the window system delivers it: press, release, then
    // the second press as a double-click and its release.
    QWidget* viewport = Window->lbPackets->viewport();
    const QPoint at = Window->lbPackets->visualItemRect(item).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Files(), QStringList({QStringLiteral("cake.png")}));
    EXPECT_EQ(Window->lbPackets->currentItem()->text(), Source);
}
