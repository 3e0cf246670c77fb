// Text in the editor's window, from the builder's Modify command to the
// saved picture, with the text dialog answered as a person would.

#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "core/gRegistry.h"
#include "editor/fmDraw.h"
#include "editor/fmDrawFont.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using testsupport::AnswerNextMessageBox;
using testsupport::AnswerNextModal;
using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

// Drives the editor window end to end with the block font. The builder's Modify command opens the
// editor on a copied picture, a text layer is added through the text dialog, and the saved bitmap
// is checked pixel by pixel. Shorter tests cover cancelling, text that cannot be drawn, undo and
// redo, and a settings store that cannot be written. Each action blocks until its modal window
// closes, so every answer is queued with AnswerNextModal before the action that opens the window.
QString BlockFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/fixtures/BlockTest.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// Writes one value into the store named by kSettingsKey, from which the text dialog loads its
// fields when it opens.
void Store(const char* name, const QString& text) {
    WriteSetting(kSettingsKey, QString::fromLatin1(name), text);
}

// The text dialog's settings for "MM" in the block font at 12 points (16
// pixels): a 20 x 16 block of blue in a 2-pixel yellow outline, on a layer
// of 64 x 40.
void StoreBlockText(const QString& text) {
    // Text, family, size, colours and thickness are set, so the layer's 64 x 40 size is known.
    // Alignment, spacing and the outline switch are left unset.
    Store("DrawFNT_text", text);
    Store("DrawFNT_FNTname", BlockFamily());
    Store("DrawFNT_FNTsize", QStringLiteral("12"));
    Store("DrawFNT_FNTcolor", QString::number(0xFF0000)); // blue, 0x00BBGGRR
    Store("DrawFNT_OutColor", QString::number(0x00FFFF)); // yellow
    Store("DrawFNT_OutThick", QStringLiteral("2"));
}

// Presses OK (or Cancel) in the next text dialog.
void AnswerTextDialog(bool ok) {
    // Queued before the caller triggers Add text, so it runs once the dialog is shown modal. A
    // modal of any other class fails the test.
    AnswerNextModal([ok](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmDrawFont*>(modal);
        ASSERT_NE(dialog, nullptr);
        (ok ? dialog->btnOk : dialog->btnCancel)->click();
    });
}

TEST(TextWindow, ModifyAddOutlinedTextSaveAndClose) {
    TestHome home;
    WorkingFolder work;
    const QString sample =
        QStringLiteral(ZORVANE_STAGE_DIR "/Pictures/Surprises/Cakes/Candles.png");
    const QString cakes = work.Path() + "Pictures/Surprises/Cakes/";
    // The sample is copied into the working folder, so saving writes beside the copy and the
    // staged picture stays untouched.
    WriteFile(cakes + "Candles.png", ReadFile(sample));
    ASSERT_EQ(QImage(sample).size(), QSize(280, 240));
    StoreBlockText("MM");

    TfrmMain builder(work.Path());
    ASSERT_TRUE(builder.FormCreate());
    builder.show();
    bool edited = false;
    // The editor runs modal inside Modify, so all work in it happens in this handler. The text
    // dialog's answer is queued before ActAddText opens it.
    AnswerNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmDraw*>(modal);
        ASSERT_NE(editor, nullptr);
        AnswerTextDialog(true);
        editor->ActAddText->trigger();
        // Two layers: the picture itself and the new text layer, whose 64 x 40 matches the stored
        // settings.
        ASSERT_EQ(editor->Doc.Layers().size(), 2u);
        EXPECT_EQ(editor->Doc.Layers().back().Bitmap.size(), QSize(64, 40));
        ASSERT_TRUE(editor->ActSave->isEnabled());
        edited = true;
        editor->ActSave->trigger();
    });
    builder.ActModifySurprisePicture->trigger();
    ASSERT_TRUE(edited);

    // Saving writes one .bmp into the picture's folder. Its name is not fixed, so the file is
    // found by listing the folder.
    const QStringList files = QDir(cakes).entryList({"*.bmp"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QImage saved(cakes + files.first());
    ASSERT_EQ(saved.size(), QSize(280, 240));
    // The layer is centred on the picture's centre: the text block starts at
    // (w/2 - 32 + 21, h/2 - 20 + 11), its outline 2 pixels around it.
    const QRect text(129, 111, 20, 16);
    // For the 280 x 240 picture, 129 = 140 - 32 + 21 and 111 = 120 - 20 + 11. The outline is the
    // ring from 127 to 150 across and from 109 to 128 down.
    const QRect outline = text.adjusted(-2, -2, 2, 2);
    int wrong = 0;
    for (int y = outline.top(); y <= outline.bottom(); ++y)
        for (int x = outline.left(); x <= outline.right(); ++x) {
            const QRgb expected = text.contains(x, y) ? qRgb(0, 0, 255) : qRgb(255, 255, 0);
            if (saved.pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") " << std::hex << saved.pixel(x, y);
        }
    EXPECT_EQ(wrong, 0);
    // Outside the outline the picture shows through the transparent magenta.
    for (const QPoint p : {outline.topLeft() - QPoint(1, 1), outline.bottomRight() + QPoint(1, 1)})
        EXPECT_EQ(saved.pixel(p), QImage(sample).convertToFormat(QImage::Format_RGB32).pixel(p));
    // The builder's list then selects the saved file by its full path.
    EXPECT_EQ(builder.lbSurprises->currentItem()->text(), cakes + files.first());
}

// The editor alone, on a picture of 120 x 100.
struct Editor {
    // Declared first because members are built in order: the test home must exist before the
    // constructor builds the picture path and opens the window, and it is destroyed after the
    // window.
    TestHome Home;
    QString Picture;
    TfrmDraw Window;
    Editor() {
        Picture = Home.Path() + "/picture.png";
        // A plain green picture saved to disk, so FormCreate opens it as it would any picture
        // file.
        QImage image(120, 100, QImage::Format_RGB32);
        image.fill(qRgb(30, 160, 40));
        image.save(Picture);
        Window.FormCreate(Picture);
        Window.show();
    }
};

TEST(TextWindow, CancelChangesNothing) {
    Editor editor;
    StoreBlockText("MM");
    AnswerTextDialog(false);
    editor.Window.ActAddText->trigger();
    EXPECT_EQ(editor.Window.Doc.Layers().size(), 1u);
    // Cancelling adds no layer and leaves the document unchanged, so Save and Undo stay disabled.
    EXPECT_TRUE(editor.Window.Doc.Unchanged());
    EXPECT_FALSE(editor.Window.ActSave->isEnabled());
    EXPECT_FALSE(editor.Window.ActUndo->isEnabled());
}

TEST(TextWindow, TextThatCannotBeDrawnIsReported) {
    Editor editor;
    // A zero-width character: no line with a positive width.
    StoreBlockText(QString(QChar(0x200B)));
    QString seen;
    AnswerNextModal([&](QWidget* modal) {
        // The message box opens while the OK click is being handled, so its answer is queued
        // before the click.
        AnswerNextMessageBox("OK", &seen);
        qobject_cast<TfrmDrawFont*>(modal)->btnOk->click();
    });
    editor.Window.ActAddText->trigger();
    EXPECT_EQ(seen, "Cannot draw text. Please check the character integrity of selected font.");
    EXPECT_EQ(editor.Window.Doc.Layers().size(), 1u);
    EXPECT_TRUE(editor.Window.Doc.Unchanged());
}

TEST(TextWindow, UndoRemovesTheTextLayerAndRedoBringsItBack) {
    Editor editor;
    StoreBlockText("MM");
    AnswerTextDialog(true);
    editor.Window.ActAddText->trigger();
    ASSERT_EQ(editor.Window.Doc.Layers().size(), 2u);
    const QImage drawn = editor.Window.Doc.Layers().back().Bitmap;
    // The document's transparent colour is the magenta that NewText leaves around the outline.
    EXPECT_EQ(editor.Window.Doc.TransparentColor(), 0xFF00FFu);
    editor.Window.ActUndo->trigger();
    EXPECT_EQ(editor.Window.Doc.Layers().size(), 1u);
    EXPECT_TRUE(editor.Window.Doc.Unchanged());
    editor.Window.ActRedo->trigger();
    ASSERT_EQ(editor.Window.Doc.Layers().size(), 2u);
    // Redo restores a bitmap identical to the one first drawn, and the document counts as changed
    // again.
    EXPECT_EQ(editor.Window.Doc.Layers().back().Bitmap, drawn);
    EXPECT_FALSE(editor.Window.Doc.Unchanged());
}

TEST(TextWindow, SettingsThatCannotBeStoredStillAddTheText) {
    Editor editor;
    // A damaged store is never rewritten, so saving the dialog's settings fails.
    WriteFile(SettingsFilePath(kSettingsKey), "[V]\n[unfinished\n");
    QString seen;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmDrawFont*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Typed key by key, so the dialog gets its text the way a person would give it.
        QTest::keyClicks(dialog->memText, "MM");
        AnswerNextMessageBox("OK", &seen);
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    editor.Window.ActAddText->trigger();
    // The box names the store's file. After it is dismissed the layer is still added and the
    // document is marked changed.
    EXPECT_TRUE(seen.contains(SettingsFilePath(kSettingsKey))) << seen.toStdString();
    EXPECT_EQ(editor.Window.Doc.Layers().size(), 2u);
    EXPECT_FALSE(editor.Window.Doc.Unchanged());
}

} // namespace
