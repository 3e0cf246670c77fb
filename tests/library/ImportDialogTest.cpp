/*
 * Tests the builder's picture import dialogs and the check that refuses files already in the
 * working folder. Form gives two named file dialogs under a named window, because the remembered
 * folder is stored under the owner's name followed by the dialog's name. Choose answers the modal
 * dialog as a person would, and BoxesDuring answers OK to every message box a call opens while a
 * timer polls for it. The remaining tests cover the filter list, the preview label and how
 * IsAlreadyImported compares paths.
 */
#include "library/ImportDialog.h"

#include "core/gRegistry.h"
#include "core/gVars.h"
#include "library/PictureImport.h"
#include "library/PicturePreview.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::AnswerNextModal;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// A form owning the two picture dialogs of the builder, as the window has them.
struct Form {
    // Both dialogs are children of Window, so each one's owner name is frmMain.
    QWidget Window;
    QFileDialog Dialog1{&Window};
    QFileDialog Dialog2{&Window};
    Form() {
        Window.setObjectName(QStringLiteral("frmMain"));
        Dialog1.setObjectName(QStringLiteral("OpenPictureDialog1"));
        Dialog2.setObjectName(QStringLiteral("OpenPictureDialog2"));
        // Only an existing file can be chosen, as in the builder.
        for (QFileDialog* dialog : {&Dialog1, &Dialog2})
            dialog->setFileMode(QFileDialog::ExistingFile);
    }
};

// Runs the dialog the way a person does: notes the folder it opened in,
// then enters fileName and presses Enter, or cancels when fileName is empty.
bool Choose(QFileDialog& dialog, const QString& fileName, QString* openedIn = nullptr) {
    // The handler is registered before the dialog runs, because ExecuteImportDialog shows it
    // modally and returns only after the handler has answered.
    AnswerNextModal([fileName, openedIn](QWidget* modal) {
        auto* shown = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(shown, nullptr);
        if (openedIn)
            *openedIn = shown->directory().absolutePath();
        if (fileName.isEmpty()) {
            // Escape cancels the dialog, which ExecuteImportDialog reports as false.
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Pasted rather than typed: typing opens the completer, which takes the Enter.
        edit->setText(fileName);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    return ExecuteImportDialog(dialog);
}

// Reads a dialog's stored folder; the value name is the owner's name followed by the dialog's, as
// in frmMainOpenPictureDialog1.
QString Remembered(const char* valueName) {
    return ReadSetting(kSettingsKey, QString::fromLatin1(valueName));
}

// Answers OK to every message box that call opens and returns their texts.
template <class Call> QStringList BoxesDuring(Call call) {
    QStringList seen;
    // The boxes are modal and block the call, so a timer ticking every 10 ms answers whichever box
    // is active.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.append(box->windowTitle() + QLatin1Char('|') + box->text());
            // Clicking OK closes the box, so a later tick only sees a box opened after it.
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    call();
    // The timer is destroyed on return, so no box opened later is answered.
    return seen;
}

} // namespace

TEST(ExecuteImportDialog, RemembersTheFolderPerDialogAndStartsOnTheDesktop) {
    TestHome home;
    Form form;
    const QString file = WriteFile(home.Path() + "/pictures/a.png", "x");
    QString openedIn;

    ASSERT_TRUE(Choose(form.Dialog1, file, &openedIn));
    // With nothing stored, the dialog opens on the desktop.
    EXPECT_EQ(openedIn, home.Desktop());
    EXPECT_EQ(form.Dialog1.selectedFiles().value(0), file);
    // The chosen file's folder is stored, not the file.
    EXPECT_EQ(Remembered("frmMainOpenPictureDialog1"), home.Path() + "/pictures");

    ASSERT_TRUE(Choose(form.Dialog1, file, &openedIn));
    EXPECT_EQ(openedIn, home.Path() + "/pictures");
    // The other dialog keeps its own place.
    ASSERT_TRUE(Choose(form.Dialog2, file, &openedIn));
    EXPECT_EQ(openedIn, home.Desktop());
}

TEST(ExecuteImportDialog, CancelStoresNothing) {
    TestHome home;
    Form form;
    QDir().mkpath(home.Path() + "/old");
    WriteSetting(kSettingsKey, "frmMainOpenPictureDialog1", home.Path() + "/old");
    QString openedIn;
    // Cancelling opens in the stored folder and leaves that value as it was.
    EXPECT_FALSE(Choose(form.Dialog1, {}, &openedIn));
    EXPECT_EQ(openedIn, home.Path() + "/old");
    EXPECT_EQ(Remembered("frmMainOpenPictureDialog1"), home.Path() + "/old");
    // Dialog2 was only cancelled, so it still has no stored folder.
    EXPECT_FALSE(Choose(form.Dialog2, {}));
    EXPECT_EQ(Remembered("frmMainOpenPictureDialog2"), "");
}

TEST(ExecuteImportDialog, StaleOrPaddedRememberedFolders) {
    TestHome home;
    Form form;
    QDir().mkpath(home.Path() + "/kept");
    // A folder that no longer exists falls back to the desktop, spaces, tabs and line ends around
    // a stored folder are trimmed, and a path naming a file falls back too.
    const struct {
        QString stored;
        QString opensIn;
    } cases[] = {
        {home.Path() + "/gone", home.Desktop()},
        {" \t" + home.Path() + "/kept\r\n", home.Path() + "/kept"},
        {WriteFile(home.Path() + "/a-file", "x"), home.Desktop()},
    };
    for (const auto& c : cases) {
        WriteSetting(kSettingsKey, "frmMainOpenPictureDialog1", c.stored);
        QString openedIn;
        // Each case cancels, so nothing is written back before the next case stores its own value.
        EXPECT_FALSE(Choose(form.Dialog1, {}, &openedIn));
        EXPECT_EQ(openedIn, c.opensIn) << c.stored.toStdString();
    }
}

TEST(ExecuteImportDialog, NeedsNamedOwnerAndDialog) {
    TestHome home;
    QFileDialog orphan;
    orphan.setObjectName(QStringLiteral("OpenDialog1"));
    // A dialog without an owner has no name to build the value name from and is refused with
    // logic_error, and so is a dialog whose own name is empty.
    EXPECT_THROW(ExecuteImportDialog(orphan), std::logic_error);
    Form form;
    form.Dialog1.setObjectName(QString());
    EXPECT_THROW(ExecuteImportDialog(form.Dialog1), std::logic_error);
    // The same value name the earlier tests read back.
    EXPECT_EQ(ImportDialogValueName(form.Dialog2), "frmMainOpenPictureDialog2");
}

TEST(SetImportFilter, ShowsTheTextsAndMatchesWithoutCase) {
    TestHome home;
    Form form;
    const QString folder = home.Path() + "/mixed";
    for (const char* name : {"A.PNG", "b.png", "c.tif", "d.tiff", "e.txt", "f"})
        WriteFile(folder + "/" + name, "x");
    // The filter is set before the directory and before the dialog is shown.
    SetImportFilter(form.Dialog1, PictureDialogFilter());
    form.Dialog1.setDirectory(folder);
    form.Dialog1.show();

    auto* combo = form.Dialog1.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    // Eleven entries: the combined "All" filter first, then one per kind, ending with metafiles.
    ASSERT_EQ(combo->count(), 11);
    EXPECT_EQ(combo->itemText(0),
              "All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)");
    EXPECT_EQ(combo->itemText(1), "Bitmaps (*.bmp)");
    EXPECT_EQ(combo->itemText(10), "Metafiles (*.wmf)");

    auto* model = form.Dialog1.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const auto listed = [&] {
        QStringList names;
        const QModelIndex parent = model->index(folder);
        for (int row = 0; row < model->rowCount(parent); ++row)
            names.append(model->index(row, 0, parent).data().toString());
        names.sort();
        return names;
    };
    // The file system model fills in the background, so the listing is polled until three names
    // appear; A.PNG, b.png and c.tif match regardless of case, while d.tiff, e.txt and f do not
    // match any pattern.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().size() == 3; }));
    EXPECT_EQ(listed(), QStringList({"A.PNG", "b.png", "c.tif"}));
}

TEST(PicturePreview, ShowsThePictureUnderTheCursor) {
    TestHome home;
    Form form;
    const QString folder = home.Path() + "/mixed";
    // In the preview this scales to 160 by 53: the width limits, and 100 × 160 / 300 = 53.3
    // becomes 53.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QDir().mkpath(folder);
    ASSERT_TRUE(wide.save(folder + "/wide.png"));
    WriteFile(folder + "/broken.png", "not a picture");
    AddPicturePreview(form.Dialog1);
    form.Dialog1.setDirectory(folder);
    form.Dialog1.show();
    auto* preview = form.Dialog1.findChild<QLabel*>(QStringLiteral("PicturePreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());

    auto* view = form.Dialog1.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    const auto click = [&](const QString& name) {
        QModelIndex index;
        // Rows appear only once the model has read the folder, so the lookup is polled; the last
        // row with the name wins.
        const bool found = QTest::qWaitFor([&] {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                if (view->model()->index(row, 0, root).data().toString() == name)
                    index = view->model()->index(row, 0, root);
            }
            return index.isValid();
        });
        ASSERT_TRUE(found) << name.toStdString();
        // Scrolling first puts the row's visual rectangle inside the viewport, where the click
        // lands.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
    click("wide.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
    // Scaled to fit, keeping its proportions.
    EXPECT_EQ(preview->pixmap().size(), QSize(160, 53));
    click("broken.png");
    // A file that is not a picture clears the preview rather than leaving the previous picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->pixmap().isNull(); }));
}

TEST(IsAlreadyImported, RefusesOnlyFilesInsideTheWorkingFolder) {
    TestHome home;
    // The program folder ends with a separator; a later check passes it without one.
    const QString program = home.Path() + "/opt/z/";
    appFolders() = AppFolders::FromFolders(program, program);
    // opt/zz shares a prefix with opt/z, opt/Z differs only in case and home/opt/z repeats its
    // tail, so a plain string or case-blind comparison would misjudge them.
    for (const char* folder : {"opt/z/Sounds", "opt/z/Pictures/Packets/x", "opt/zz", "opt/Z/Sounds",
                               "opt/other", "home/opt/z/Sounds"})
        QDir().mkpath(home.Path() + "/" + folder);
    const struct {
        QString file;
        bool inside;
    } cases[] = {
        {program + "Sounds/a.wav", true},
        {program + "a.wav", true},
        {program + "Pictures/Packets/x/deep.png", true},
        {home.Path() + "/opt/zz/a.wav", false},
        {home.Path() + "/opt/a.wav", false},
        {home.Path() + "/home/opt/z/Sounds/a.wav", false},
        {program + "Sounds/../../other/a.wav", false},
        {home.Path() + "/opt/other/../z/Sounds/a.wav", true},
        // Another folder on a case-sensitive file system, not the working one.
        {home.Path() + "/opt/Z/Sounds/a.wav", false},
    };
    // ".." is resolved before comparing: Sounds/../../other leaves the program folder, while
    // other/../z enters it.
    for (const auto& c : cases) {
        bool result = false;
        const QStringList boxes = BoxesDuring([&] { result = IsAlreadyImported(program, c.file); });
        EXPECT_EQ(result, c.inside) << c.file.toStdString();
        // A refused file shows exactly one message box; an accepted one shows none.
        EXPECT_EQ(boxes.size(), c.inside ? 1 : 0) << c.file.toStdString();
    }
    // The folder may be given without its separator, or reached through a link.
    EXPECT_EQ(
        BoxesDuring([&] { IsAlreadyImported(home.Path() + "/opt/z", program + "a.wav"); }).size(),
        1);
    // A link to the program folder leads inside it, so a file reached through the link counts as
    // already imported.
    ASSERT_TRUE(QFile::link(program, home.Path() + "/link"));
    EXPECT_EQ(
        BoxesDuring([&] { IsAlreadyImported(program, home.Path() + "/link/Sounds/a.wav"); }).size(),
        1);
    // An empty working folder refuses nothing.
    EXPECT_FALSE(IsAlreadyImported(QString(), program + "a.wav"));
}

TEST(IsAlreadyImported, TellsWhichFolderToBrowseOutside) {
    TestHome home;
    const QString program = home.Path() + "/opt/z/";
    // The library is what the user browses; the program lies elsewhere.
    appFolders() = AppFolders::FromFolders(home.Path() + "/usr/lib/zorvane", program);
    // The message names the folder passed to IsAlreadyImported, not the library folder the user
    // browses.
    const QStringList boxes =
        BoxesDuring([&] { IsAlreadyImported(program, program + "Sounds/a.wav"); });
    ASSERT_EQ(boxes.size(), 1);
    // The part before | is the box's window title; the text embeds the program folder with its
    // trailing separator.
    EXPECT_EQ(boxes.first(), "Zorvane|You cannot import already imported files.\n\nYou must "
                             "browse outside the " +
                                 program +
                                 " working directory.\nThe file you try to import reside in "
                                 "the working directory mentioned above.");
}
