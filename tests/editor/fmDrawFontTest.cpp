// The text settings dialog as a person uses it: real keys and clicks, its
// modal helpers answered, its settings in a private store.

#include "editor/fmDrawFont.h"

#include "core/gRegistry.h"
#include "core/gUtils.h"
#include "core/gVars.h"
#include "editor/NewText.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using testsupport::AnswerNextMessageBox;
using testsupport::AnswerNextModal;
using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

// Exercises the text settings dialog through simulated keys, clicks and drops. Each test runs in
// its own settings store and working folder, set up by Place. Helpers read and write store values,
// register the block font, answer or watch modal windows, and deliver file drops. The tests cover
// first-use defaults and memo trimming, loading stored values and writing them back on every way
// of closing, a value that fails to parse, the font and colour pickers, importing fonts,
// unwritable stores, key handling, large sizes and single-weight font files. Fixture builds a path
// into the fixtures folder.
QString Fixture(const char* name) {
    return QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/fixtures/") + QLatin1String(name);
}

// Reads a value from the store the dialog writes; while a Place is alive, that store belongs to
// the test.
QString Stored(const char* name) {
    return ReadSetting(kSettingsKey, QString::fromLatin1(name));
}
void Store(const char* name, const QString& text) {
    WriteSetting(kSettingsKey, QString::fromLatin1(name), text);
}

// A private store and working folder for one test.
struct Place {
    TestHome Home;
    WorkingFolder Work;
    // Both folder roots point at the working folder, so imported fonts and the custom colour file
    // land there, under FontsFolder and LibraryFolder.
    Place() { appFolders() = AppFolders::FromFolders(Work.Path(), Work.Path()); }
};

// Registers the block font once per process and caches its family.
QString BlockFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(Fixture("BlockTest.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// Closes every modal window that opens while it lives, as a person would,
// and keeps their titles and texts, so that a test sees what opened
// without a box that nobody answers.
class ModalWatch {
public:
    // Polls every 10 ms instead of waiting on a signal. A modal's own event loop keeps the timer
    // firing, so a box opened during a click or a close is still seen.
    ModalWatch() {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Message boxes are recorded by their text and other modals by class name, so a test
            // can tell a warning from a picker.
            Seen << (box ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
            // Dialogs are rejected and other windows closed, so no modal is left waiting and the
            // action that opened it can return.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        Timer.start();
    }
    QStringList Seen;

private:
    // Owned by the watch, so destroying the watch stops the polling and drops the connection whose
    // lambda captures this.
    QTimer Timer;
};

// Sends a drag-enter and then a drop at the target's centre, carrying the files as URLs in the
// order given. OnlyTheFirstDroppedTtfIsImported depends on that order.
void DropFiles(QWidget* target, const QStringList& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

TEST(fmDrawFont, FirstUse) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Zorvane");
    EXPECT_EQ(dialog.objectName(), "frmDrawFont");
    EXPECT_EQ(dialog.lblTitle->text(), "Add text");
    EXPECT_EQ(dialog.memText->toPlainText(), QString());
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.rgAlignementButtons->checkedId(), 0);
    EXPECT_EQ(dialog.edtParagraphLine->value(), 100);
    EXPECT_EQ(dialog.edtParagraphLine->minimum(), 0);
    EXPECT_EQ(dialog.edtParagraphLine->maximum(), 200);
    EXPECT_TRUE(dialog.chkOutline->isChecked());
    EXPECT_EQ(dialog.edtOutlineThick->value(), 2);
    EXPECT_EQ(dialog.edtOutlineThick->minimum(), 1);
    EXPECT_EQ(dialog.edtOutlineThick->maximum(), 20);
    // Swatch colours are 0x00BBGGRR integers: white text and a black outline.
    EXPECT_EQ(dialog.shpFontColor->Color(), 0xFFFFFFu);
    EXPECT_EQ(dialog.shpOutLineColor->Color(), 0u);
    // Comfortaa bold, from the Fonts folder every installation ships.
    EXPECT_EQ(dialog.ChosenFont().family(), "Comfortaa");
    EXPECT_EQ(dialog.ChosenFont().pointSize(), 72);
    EXPECT_TRUE(dialog.ChosenFont().bold());
    EXPECT_EQ(dialog.pnlFont->text(), "Comfortaa 72");
    EXPECT_EQ(QFontInfo(dialog.pnlFont->font()).family(), "Comfortaa");
    EXPECT_TRUE(QFontInfo(dialog.pnlFont->font()).bold());
    // The panel shows the chosen face at 10 points, while its text names the real size.
    EXPECT_EQ(dialog.pnlFont->font().pointSize(), 10);
    EXPECT_EQ(dialog.pnlFont->size(), QSize(226, 25));
    // Text is drawn in that face: the bold cut, not the regular one.
    QTest::keyClicks(dialog.memText, "Hi");
    // "Hi" gives Settings something to draw. The bitmap must match the bold cut exactly and differ
    // from the regular one.
    TextSettings settings = dialog.Settings();
    const QImage drawn = NewText(settings).Bitmap;
    ASSERT_FALSE(drawn.isNull());
    settings.Font = QFontDatabase::font("Comfortaa", "Bold", 72);
    EXPECT_EQ(drawn, NewText(settings).Bitmap);
    settings.Font = QFontDatabase::font("Comfortaa", "Regular", 72);
    EXPECT_NE(drawn, NewText(settings).Bitmap);

    // The first menu holds Import Font, a separator and Cancel.
    const QList<QAction*> file = dialog.mnuMain->actions().first()->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(WithoutAccessKey(file.at(0)->text()), "Import Font");
    EXPECT_TRUE(file.at(1)->isSeparator());
    EXPECT_EQ(WithoutAccessKey(file.at(2)->text()), "Cancel");
    EXPECT_EQ(dialog.ActImportFont->toolTip(), "Import Font");
}

TEST(fmDrawFont, BlankFirstLinesLeaveTheMemoAtOnce) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    dialog.memText->setFocus();
    // A space or Return in an empty memo disappears at once, because a blank first line is never
    // kept.
    QTest::keyClick(dialog.memText, Qt::Key_Space);
    EXPECT_EQ(dialog.memText->toPlainText(), QString());
    QTest::keyClick(dialog.memText, Qt::Key_Return);
    EXPECT_EQ(dialog.memText->toPlainText(), QString());
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    QTest::keyClicks(dialog.memText, "Hi");
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    QTest::keyClick(dialog.memText, Qt::Key_Return);
    QTest::keyClick(dialog.memText, Qt::Key_Return);
    QTest::keyClicks(dialog.memText, "Anna");
    EXPECT_EQ(dialog.memText->toPlainText(), "Hi\n\nAnna") << "inner blank lines stay";
    // Deleting the first word leaves a blank first line, which goes too.
    QTest::keyClick(dialog.memText, Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home and two Deletes remove "Hi", which leaves two blank lines ahead of Anna; both go.
    QTest::keyClick(dialog.memText, Qt::Key_Delete);
    QTest::keyClick(dialog.memText, Qt::Key_Delete);
    EXPECT_EQ(dialog.memText->toPlainText(), "Anna");
    QTest::keyClick(dialog.memText, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog.memText, Qt::Key_Delete);
    EXPECT_FALSE(dialog.btnOk->isEnabled());
}

TEST(fmDrawFont, StoredValuesAppliedAndWrittenBackOnCancel) {
    Place place;
    // The stored text has CRLF line ends, a blank first line and padding. The leading blank line
    // and the outer spaces go, while the inner blank line stays.
    Store("DrawFNT_text", "  \r\n  Happy birthday,\r\n\r\nAnna!  ");
    Store("DrawFNT_align", "1");
    // 255 is 0x0000FF, red in 0x00BBGGRR order; 65280 further down is 0x00FF00, green.
    Store("DrawFNT_FNTcolor", "255");
    Store("DrawFNT_ParagraphLine", "120");
    // F stores the outline as off, which also disables the thickness box and the outline swatch.
    Store("DrawFNT_Outline", "F");
    Store("DrawFNT_OutColor", "65280");
    Store("DrawFNT_OutThick", "4");
    Store("DrawFNT_FNTname", BlockFamily());
    Store("DrawFNT_FNTsize", "30");
    Store("DrawFNT_FNTstyle", "[fsItalic][fsBold]");
    TfrmDrawFont dialog;
    dialog.show();
    EXPECT_EQ(dialog.memText->toPlainText(), "Happy birthday,\n\nAnna!");
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    EXPECT_TRUE(dialog.memText->textCursor().hasSelection()) << "typing replaces the text";
    EXPECT_EQ(dialog.rgAlignementButtons->checkedId(), 1);
    // Alignment 1 also centres the memo's own text.
    EXPECT_EQ(dialog.memText->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(dialog.chkOutline->isChecked());
    EXPECT_FALSE(dialog.edtOutlineThick->isEnabled());
    EXPECT_FALSE(dialog.shpOutLineColor->isEnabled());
    EXPECT_EQ(dialog.pnlFont->text(), BlockFamily() + " 30");
    EXPECT_EQ(dialog.pnlFont->font().family(), BlockFamily());

    const TextSettings settings = dialog.Settings();
    EXPECT_EQ(settings.Lines, QStringList({"Happy birthday,", "", "Anna!"}));
    EXPECT_EQ(settings.FontColor, QColor(255, 0, 0));
    EXPECT_EQ(settings.OutlineColor, QColor(0, 255, 0));
    EXPECT_EQ(settings.ParagraphLine, 120);
    EXPECT_EQ(settings.OutlineThick, 4);
    EXPECT_EQ(settings.Alignment, 1);
    EXPECT_FALSE(settings.Outline);
    EXPECT_TRUE(settings.Font.bold() && settings.Font.italic());

    // A person turns the outline on and cancels: the settings are kept.
    QTest::mouseClick(dialog.chkOutline, Qt::LeftButton);
    // Turning the outline on enables its thickness and colour again.
    EXPECT_TRUE(dialog.edtOutlineThick->isEnabled());
    EXPECT_TRUE(dialog.shpOutLineColor->isEnabled());
    QTest::mouseClick(dialog.rgAlignementButtons->button(2), Qt::LeftButton);
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 2);
    // Cancel returns 2 and still writes every field back. The outline, now on, is stored as an
    // empty value, the alignment as 2, the style in bold-then-italic order, and the text with CRLF
    // line ends.
    EXPECT_EQ(Stored("DrawFNT_Outline"), QString());
    EXPECT_EQ(Stored("DrawFNT_align"), "2");
    EXPECT_EQ(Stored("DrawFNT_FNTstyle"), "[fsBold][fsItalic]");
    EXPECT_EQ(Stored("DrawFNT_text"), "Happy birthday,\r\n\r\nAnna!");
    EXPECT_EQ(Stored("DrawFNT_FNTname"), BlockFamily());
    EXPECT_EQ(Stored("DrawFNT_FNTsize"), "30");
}

TEST(fmDrawFont, EveryWayOfClosing) {
    struct Case {
        const char* Name;
        std::function<void(TfrmDrawFont&)> Close;
        int Result;
    };
    const Case cases[] = {
        {"OK", [](TfrmDrawFont& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); }, 1},
        {"Cancel", [](TfrmDrawFont& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }, 2},
        {"menu Cancel", [](TfrmDrawFont& d) { d.Cancel1->trigger(); }, 2},
        {"Escape", [](TfrmDrawFont& d) { QTest::keyClick(d.memText, Qt::Key_Escape); }, 2},
        {"close box", [](TfrmDrawFont& d) { d.close(); }, 2},
    };
    // A new Place for each way of closing, so writes from one way cannot satisfy the checks of the
    // next.
    for (const Case& c : cases) {
        Place place;
        TfrmDrawFont dialog;
        // open() shows the dialog modally without blocking, so the test keeps running and closes
        // it itself.
        dialog.open();
        dialog.memText->setFocus();
        QTest::keyClicks(dialog.memText, "Text");
        // The outline is on by default, so this click turns it off, which is stored as F below.
        // The [fsBold] style comes from the default Comfortaa bold.
        QTest::mouseClick(dialog.chkOutline, Qt::LeftButton);
        c.Close(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.Name;
        EXPECT_EQ(dialog.result(), c.Result) << c.Name;
        EXPECT_EQ(Stored("DrawFNT_text"), "Text") << c.Name;
        EXPECT_EQ(Stored("DrawFNT_Outline"), "F") << c.Name;
        EXPECT_EQ(Stored("DrawFNT_FNTstyle"), "[fsBold]") << c.Name;
    }
}

// Loading runs in order and stops at the value that fails to parse. The text and alignment before
// it are applied; the outline thickness and font name after it are not.
TEST(fmDrawFont, ValueThatIsNotANumberStopsTheLoading) {
    Place place;
    Store("DrawFNT_text", "Kept");
    Store("DrawFNT_align", "2");
    Store("DrawFNT_ParagraphLine", "abc");
    Store("DrawFNT_OutThick", "9");
    Store("DrawFNT_FNTname", BlockFamily());
    QString seen;
    // Queued before the dialog is built and shown, since the box opens while the stored values
    // load.
    AnswerNextMessageBox("OK", &seen);
    TfrmDrawFont dialog;
    dialog.show();
    EXPECT_EQ(seen, "'abc' is not a valid integer value");
    EXPECT_EQ(dialog.memText->toPlainText(), "Kept");
    EXPECT_EQ(dialog.rgAlignementButtons->checkedId(), 2);
    EXPECT_EQ(dialog.edtParagraphLine->value(), 100);
    EXPECT_EQ(dialog.edtOutlineThick->value(), 2);
    EXPECT_EQ(dialog.ChosenFont().family(), "Comfortaa");
    // The rest of the opening is skipped: no font on the panel, no selection.
    EXPECT_EQ(dialog.pnlFont->text(), QString());
    EXPECT_FALSE(dialog.memText->textCursor().hasSelection());
    EXPECT_TRUE(dialog.btnOk->isEnabled());
}

TEST(fmDrawFont, FontButtonCutsLargeSizes) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    // Starts true, so a font dialog that never opens fails the check below.
    bool effectsShown = true;
    AnswerNextModal([&](QWidget* modal) {
        auto* fonts = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(fonts, nullptr);
        effectsShown = false;
        // Any check box visible in the font dialog counts as an underline or strike-out choice.
        for (QCheckBox* box : fonts->findChildren<QCheckBox*>())
            effectsShown = effectsShown || box->isVisibleTo(fonts);
        QFont chosen(BlockFamily());
        // 5000 points are asked for, and ChosenFont comes back at 2000.
        chosen.setPointSize(5000);
        fonts->setCurrentFont(chosen);
        fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(dialog.btnFont, Qt::LeftButton);
    EXPECT_FALSE(effectsShown) << "no underline or strike-out choice";
    EXPECT_EQ(dialog.ChosenFont().family(), BlockFamily());
    EXPECT_EQ(dialog.ChosenFont().pointSize(), 2000);
    EXPECT_EQ(dialog.pnlFont->text(),
              BlockFamily() + " " + QString::number(dialog.ChosenFont().pointSize()));
}

TEST(fmDrawFont, ColourSwatches) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    QColor offered;
    AnswerNextModal([&](QWidget* modal) {
        auto* colours = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(colours, nullptr);
        offered = colours->currentColor();
        // Custom slot 3 is set while the picker is open; below it is found in CustomColors.dat in
        // the library folder.
        QColorDialog::setCustomColor(3, QColor(10, 20, 30));
        colours->setCurrentColor(QColor(255, 128, 0));
        colours->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // A right click opens the picker too, which offers the current white.
    QTest::mouseClick(dialog.shpFontColor, Qt::RightButton);
    EXPECT_EQ(offered, QColor(Qt::white));
    // (255, 128, 0) in 0x00BBGGRR order is 0x000080FF.
    EXPECT_EQ(dialog.shpFontColor->Color(), 0x000080FFu);
    // (10, 20, 30) is written blue first as 1e140a: 30 = 0x1e, 20 = 0x14 and 10 = 0x0a.
    EXPECT_TRUE(ReadFile(appFolders().LibraryFolder + "CustomColors.dat").contains("1e140a"));

    // The outline swatch does nothing while the outline is off.
    QTest::mouseClick(dialog.chkOutline, Qt::LeftButton);
    // The click above turned the default-on outline off, so a click on the outline swatch must
    // open nothing.
    bool opened = false;
    AnswerNextModal(
        [&](QWidget* modal) {
            opened = true;
            modal->close();
        },
        50);
    QTest::mouseClick(dialog.shpOutLineColor, Qt::LeftButton);
    // Gives a picker time to open before checking that none did.
    QTest::qWait(100);
    EXPECT_FALSE(opened);
    EXPECT_EQ(dialog.shpOutLineColor->Color(), 0u);
}

TEST(fmDrawFont, ImportFontCommandCopiesAndSelects) {
    Place place;
    const QString source =
        WriteFile(place.Home.Path() + "/Downloads/Party.ttf", ReadFile(Fixture("ImportTest.ttf")));
    TfrmDrawFont dialog;
    dialog.show();
    QString filter;
    AnswerNextModal([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        filter = files->nameFilters().join(';');
        // A full path and Return accept the file, as a person typing would.
        files->findChild<QLineEdit*>("fileNameEdit")->setText(source);
        QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    dialog.ActImportFont->trigger();
    // The TrueType filter is offered first.
    EXPECT_TRUE(filter.startsWith("TrueType Font")) << filter.toStdString();
    EXPECT_EQ(ReadFile(appFolders().FontsFolder + "Party.ttf"),
              ReadFile(Fixture("ImportTest.ttf")));
    EXPECT_EQ(dialog.ChosenFont().family(), "Zorvane Import Test");
    EXPECT_EQ(dialog.pnlFont->text(), "Zorvane Import Test 72");
    // The folder of the chosen file is stored under the open dialog's key, ready for its next use.
    EXPECT_EQ(Stored("frmDrawFontOpenDialog1"), place.Home.Path() + "/Downloads");
}

TEST(fmDrawFont, OnlyTheFirstDroppedTtfIsImported) {
    Place place;
    const QString font =
        WriteFile(place.Home.Path() + "/In/Drop.TTF", ReadFile(Fixture("DropTest.ttf")));
    const QString notes = WriteFile(place.Home.Path() + "/In/notes.txt", "text");
    TfrmDrawFont dialog;
    dialog.show();
    // Only the first dropped file counts. With notes.txt first nothing is copied and Comfortaa
    // stays; with the font first it is copied, the upper-case .TTF accepted and the text file
    // ignored.
    DropFiles(dialog.pnlFont, {notes, font});
    EXPECT_FALSE(QFile::exists(appFolders().FontsFolder + "Drop.TTF"));
    EXPECT_EQ(dialog.ChosenFont().family(), "Comfortaa");
    DropFiles(dialog.pnlFont, {font, notes});
    EXPECT_TRUE(QFile::exists(appFolders().FontsFolder + "Drop.TTF"));
    EXPECT_FALSE(QFile::exists(appFolders().FontsFolder + "notes.txt"));
    EXPECT_EQ(dialog.pnlFont->text(), "Zorvane Drop Test 72");
}

TEST(fmDrawFont, ClosesWhenItsSettingsCannotBeStored) {
    // Both stores refuse writing also to root, which writes read-only files.
    const std::pair<const char*, std::function<void(const QString&)>> stores[] = {
        {"damaged", [](const QString& file) { WriteFile(file, "[V]\n[unfinished\n\xff\n"); }},
        {"a folder", [](const QString& file) { QDir().mkpath(file); }},
    };
    const std::pair<const char*, std::function<void(TfrmDrawFont&)>> closes[] = {
        {"OK", [](TfrmDrawFont& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); }},
        {"Cancel", [](TfrmDrawFont& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }},
        {"Escape", [](TfrmDrawFont& d) { QTest::keyClick(d.memText, Qt::Key_Escape); }},
        {"close box", [](TfrmDrawFont& d) { d.close(); }},
    };
    // 2 stores x 4 ways of closing make 8 runs, each with a new Place, so no spoiled store carries
    // over.
    for (const auto& [store, spoil] : stores)
        for (const auto& [way, close] : closes) {
            const std::string name = std::string(store) + ", " + way;
            Place place;
            // Spoiled after Place sets up the store and before the dialog opens.
            spoil(SettingsFilePath(kSettingsKey));
            TfrmDrawFont dialog;
            dialog.show();
            QTest::keyClicks(dialog.memText, "Text");
            // Started after typing, so it sees only what closing raises: exactly one box, naming
            // the store's file.
            ModalWatch watch;
            close(dialog);
            EXPECT_FALSE(dialog.isVisible()) << name;
            EXPECT_EQ(dialog.result(), std::string(way) == "OK" ? 1 : 2) << name;
            ASSERT_EQ(watch.Seen.size(), 1) << name;
            EXPECT_TRUE(watch.Seen.first().contains(SettingsFilePath(kSettingsKey)))
                << name << ": " << watch.Seen.first().toStdString();
            // The dialog's fields still hold the typed text after the failed write.
            EXPECT_EQ(dialog.Settings().Lines, QStringList{"Text"}) << name;
        }
}

TEST(fmDrawFont, EnterInAFieldPressesNoButton) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    // Waits until the window is active so that key presses reach the focused field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(dialog.memText, "Text");
    QWidget* const fields[] = {dialog.edtParagraphLine,
                               dialog.edtOutlineThick,
                               dialog.chkOutline,
                               dialog.rgAlignementButtons->button(0),
                               dialog.rgAlignementButtons->button(1),
                               dialog.rgAlignementButtons->button(2)};
    // Any modal opened by a default button would be recorded and closed by the watch.
    ModalWatch watch;
    for (QWidget* field : fields)
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            field->setFocus();
            QTest::keyClick(field, key);
            EXPECT_TRUE(dialog.isVisible()) << field->metaObject()->className();
        }
    EXPECT_EQ(watch.Seen, QStringList()) << "no font dialog";
    // A result of 0 shows the dialog was never closed.
    EXPECT_EQ(dialog.result(), 0);
    // What was typed into a number box is kept.
    dialog.edtParagraphLine->setFocus();
    // Select-all and then typing leave 150 in the box, rather than digits added to 100.
    QTest::keyClick(dialog.edtParagraphLine, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog.edtParagraphLine, "150");
    QTest::keyClick(dialog.edtParagraphLine, Qt::Key_Return);
    // Return commits the typed value and leaves the dialog open.
    EXPECT_EQ(dialog.edtParagraphLine->value(), 150);
    EXPECT_TRUE(watch.Seen.isEmpty());
}

TEST(fmDrawFont, TabLeavesTheTextForTheAlignment) {
    Place place;
    TfrmDrawFont dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.memText->setFocus();
    QTest::keyClicks(dialog.memText, "Hi");
    // Tab moves focus instead of typing a tab character, going to the first alignment button;
    // Shift+Backtab returns to the memo.
    QTest::keyClick(dialog.memText, Qt::Key_Tab);
    EXPECT_EQ(dialog.memText->toPlainText(), "Hi");
    EXPECT_EQ(QApplication::focusWidget(), dialog.rgAlignementButtons->button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.memText);
}

TEST(fmDrawFont, FontDialogTakesTypedSizesUpTo2000) {
    const std::pair<const char*, int> cases[] = {{"1500", 1500}, {"2000", 2000}};
    for (const auto& [typed, size] : cases) {
        Place place;
        TfrmDrawFont dialog;
        dialog.show();
        // The structured binding is copied by an init-capture, since before C++20 a structured
        // binding cannot be captured directly.
        AnswerNextModal([typed = typed](QWidget* modal) {
            auto* fonts = qobject_cast<QFontDialog*>(modal);
            ASSERT_NE(fonts, nullptr);
            // The size field is the one that shows the current size.
            QLineEdit* sizeField = nullptr;
            // If several edits show 72, the last match is used.
            for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
                if (edit->text() == "72")
                    sizeField = edit;
            ASSERT_NE(sizeField, nullptr);
            sizeField->setFocus();
            QTest::keyClick(sizeField, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(sizeField, typed);
            EXPECT_EQ(sizeField->text(), typed);
            fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(dialog.btnFont, Qt::LeftButton);
        // Both 1500 and 2000 are kept as typed.
        EXPECT_EQ(dialog.ChosenFont().pointSize(), size) << typed;
        EXPECT_EQ(dialog.pnlFont->text(), "Comfortaa " + QString::number(size)) << typed;
    }
}

// "MM" in the weights fixture at 12 points (16 pixels): the thin cut's
// boxes are 4 pixels wide, the regular's 10, so the layer is 8 + 2 + 42 or
// 20 + 2 + 42 pixels wide.
int DrawnWidth(const TfrmDrawFont& dialog) {
    // Only the lines are replaced, so the width depends on the dialog's font alone.
    TextSettings settings = dialog.Settings();
    settings.Lines = QStringList{"MM"};
    return NewText(settings).Bitmap.width();
}

TEST(fmDrawFont, SingleWeightFileIsSelectedAndDrawnInItsOwnCut) {
    Place place;
    // Registers the family's regular cut, so the family offers both weights.
    ASSERT_GE(QFontDatabase::addApplicationFont(Fixture("WeightsTest-Regular.ttf")), 0);
    // Size 12, so the 16-pixel widths given above DrawnWidth apply.
    Store("DrawFNT_FNTsize", "12");
    const QString source = WriteFile(place.Home.Path() + "/In/WeightsTest-Thin.ttf",
                                     ReadFile(Fixture("WeightsTest-Thin.ttf")));
    {
        // Scoped so this dialog is cancelled and destroyed before the next one reads the store.
        TfrmDrawFont dialog;
        dialog.show();
        DropFiles(dialog.pnlFont, {source});
        EXPECT_TRUE(QFile::exists(appFolders().FontsFolder + "WeightsTest-Thin.ttf"));
        EXPECT_EQ(dialog.pnlFont->text(), "Zorvane Weights Thin 12");
        EXPECT_EQ(QFontInfo(dialog.pnlFont->font()).styleName(), "Thin");
        EXPECT_EQ(QFontInfo(dialog.ChosenFont()).styleName(), "Thin");
        EXPECT_EQ(DrawnWidth(dialog), 52);
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    }
    // The stored name is the thin cut's own family, with no style flags.
    EXPECT_EQ(Stored("DrawFNT_FNTname"), "Zorvane Weights Thin");
    EXPECT_EQ(Stored("DrawFNT_FNTstyle"), QString());

    // The next use comes back to the same cut.
    TfrmDrawFont again;
    // The second dialog comes back to the thin cut from the stored values alone.
    again.show();
    EXPECT_EQ(again.pnlFont->text(), "Zorvane Weights Thin 12");
    EXPECT_EQ(DrawnWidth(again), 52);

    // Choosing the family's regular cut in the font dialog leaves the thin one.
    AnswerNextModal([](QWidget* modal) {
        auto* fonts = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(fonts, nullptr);
        // Choosing the regular cut by family and style name changes both the panel text and the
        // drawn width, from 52 to 64.
        fonts->setCurrentFont(QFontDatabase::font("Zorvane Weights", "Regular", 12));
        fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(again.btnFont, Qt::LeftButton);
    EXPECT_EQ(again.pnlFont->text(), "Zorvane Weights 12");
    EXPECT_EQ(DrawnWidth(again), 64);
}

} // namespace
