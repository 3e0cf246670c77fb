// Modify from the builder: the real picture editor, answered as a person
// would, and what the builder's lists show afterwards.

#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "core/gVars.h"
#include "editor/DrawView.h"
#include "editor/fmDraw.h"
#include "surprise/PictureChecks.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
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

// Types file into the next file dialog and presses Enter. The editor, modal
// beneath it, is passed over while the dialog is still on its way.
void AnswerFileDialog(const QString& file) {
    AnswerNextModal([file](QWidget* modal) {
        if (!qobject_cast<QFileDialog*>(modal)) {
            AnswerFileDialog(file);
            return;
        }
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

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

TEST_F(ModifyPicture, AFailedSaveReachesTheBuilderAsAnErrorAndChangesNothing) {
    builderState().Built = true;
    AnswerNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(editor, nullptr);
        // The series folder goes away while the editor is open.
        ASSERT_TRUE(QDir(Folder).removeRecursively());
        editor->ActRotate180->trigger();
        QTest::keyClick(editor->ImgView, Qt::Key_Return);
    });
    // The application's error handler shows what leaves the command.
    EXPECT_THROW(Window->ActModifyPacketPicture->trigger(), FileError);
    EXPECT_TRUE(builderState().Built);
    ASSERT_EQ(Window->lbPackets->count(), 1);
    EXPECT_EQ(Window->lbPackets->currentItem()->text(), Source);
}

TEST_F(ModifyPicture, ClipartKeyedInTheEditorIsSavedOverMagenta) {
    // 40 x 20 clip-art: yellow around a black square, its bottom-left pixel
    // blue (keyed as it comes in); the yellow is keyed with the picker.
    QImage clipart(40, 20, QImage::Format_RGB32);
    clipart.fill(qRgb(255, 255, 0));
    for (int y = 5; y < 15; ++y)
        for (int x = 15; x < 25; ++x)
            clipart.setPixel(x, y, qRgb(0, 0, 0));
    clipart.setPixel(0, 19, qRgb(0, 0, 255));
    const QString clipartFile = Home.Path() + QStringLiteral("/star.png");
    ASSERT_TRUE(clipart.save(clipartFile));

    AnswerNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(editor, nullptr);
        AnswerFileDialog(clipartFile);
        editor->ActAddClipArtPicture->trigger();
        ASSERT_EQ(editor->Doc.LayerCount(), 3);
        editor->ActColorToTransparentPick->trigger();
        // The clip-art lies at (-18, -8) to (22, 12); a yellow pixel of it.
        const QPoint yellow = editor->ImgView->DocToView(QPointF(-15.5, -5.5)).toPoint();
        QTest::mouseClick(editor->ImgView->viewport(), Qt::LeftButton, Qt::NoModifier, yellow);
        EXPECT_EQ(editor->Doc.TransparentColor(), 0x00FFFFu);
        QTest::keyClick(editor->ImgView, Qt::Key_Return);
    });
    Window->ActModifyPacketPicture->trigger();

    QStringList files = Files();
    files.removeAll(QStringLiteral("cake.png"));
    ASSERT_EQ(files.size(), 1);
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/bmpread.py"), Folder + files.first()});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QJsonObject bmp = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    ASSERT_EQ(bmp.value(QStringLiteral("width")).toInt(), 200)
        << bmp.value("error").toString().toStdString();
    ASSERT_EQ(bmp.value(QStringLiteral("height")).toInt(), 100);
    const QJsonArray rows = bmp.value(QStringLiteral("rows")).toArray();
    const auto at = [&](int x, int y) { return rows.at(y).toArray().at(x).toString(); };
    // The clip-art covers (80, 40) to (120, 60) of the saved picture.
    struct Case {
        int X, Y;
        const char* Expected;
    };
    const Case cases[] = {
        {0, 99, "ff00ff"},   // the base's white, keyed when it opened
        {60, 50, "0000ff"},  // the base's blue line
        {85, 45, "ff00ff"},  // keyed yellow over keyed white
        {85, 50, "0000ff"},  // keyed yellow over the blue line
        {100, 50, "000000"}, // the black square
        {80, 59, "ff00ff"},  // the clip-art's blue corner, keyed as it came
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(c.X, c.Y).toStdString(), c.Expected) << c.X << "," << c.Y;
}
