/*
 * Drives the builder window's delivery actions end to end against a real build. DeliveryFixture
 * writes a shell-script engine and two pictures into a working folder, creates the window and
 * waits for its picture lists to settle. It also records every URL the window would open. Its
 * Build helper stores the options, runs RunBuild and copies the outcome into the global folders
 * and state that the window reads. ModalWatch and the AnswerNext helpers answer the dialogs each
 * action shows, so sending to Desktop and Documents, replacing files, Save As, options, menus and
 * the mail hand-over run without a person.
 */
#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"

#include "core/gRegistry.h"
#include "core/gVars.h"
#include "surprise/BuildProcedure.h"
#include "delivery/MapiMail.h"
#include "delivery/WebLinks.h"
#include "dialogs/fmAbout.h"
#include "dialogs/fmOptions.h"
#include "support/TestSupport.h"
#include "MailRecorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::AnswerNextMessageBox;
using testsupport::AnswerNextModal;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TestHome;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

namespace {

// Found before any test points PATH elsewhere.
const QString kPython = QStandardPaths::findExecutable("python3", {"/usr/bin", "/bin"});

// Entry names of a ZIP as Python's zipfile reads them.
QStringList ZipNames(const QString& archive) {
    QProcess python;
    // Only the member names are printed, as a JSON array; a failed run gives an empty list.
    python.start(kPython, {"-c",
                           "import json, sys, zipfile\n"
                           "print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))\n",
                           archive});
    python.waitForFinished();
    QStringList names;
    for (const auto& name : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        names << name.toString();
    return names;
}

// Answers every modal window that shows up while it lives: the first ones
// by pressing the buttons named in answers (after ticking the check box when
// the answer starts with "+"), the rest by closing them; all are recorded. A
// box nobody expected fails the test instead of hanging it.
class ModalWatch {
public:
    // What was seen of one modal window; Text and Icon stay empty unless it was a message box.
    struct Seen {
        QString Class;
        QString Title;
        QString Text; // a message box's text
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
    };

    explicit ModalWatch(QStringList answers = {}) : Answers(std::move(answers)) {
        // The timer fires only while an event loop runs, as it does while an action waits in a
        // modal's exec. Timer is a member, so polling stops when the watch is destroyed.
        QObject::connect(&Timer, &QTimer::timeout, [this] { Answer(); });
        Timer.start(10);
    }
    QList<Seen> Modals;
    QStringList Texts() const {
        QStringList texts;
        for (const Seen& seen : Modals)
            texts << seen.Text;
        return texts;
    }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A tick with no visible modal does nothing.
        if (!modal || !modal->isVisible())
            return;
        Seen seen{modal->metaObject()->className(), modal->windowTitle(), {}, {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.Text = box->text();
            seen.Icon = box->icon();
        }
        Modals << seen;
        // Answers are used in order, one per modal. When they run out the answer is empty, no
        // button matches and the modal is closed.
        QString answer = Answers.isEmpty() ? QString() : Answers.takeFirst();
        if (answer.startsWith('+')) {
            answer.remove(0, 1);
            // Only the first check box found is ticked.
            if (auto* check = modal->findChild<QCheckBox*>())
                check->setChecked(true);
        }
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            // Ampersands are removed so that a button whose label marks a shortcut key still
            // matches the plain answer.
            if (!answer.isEmpty() && button->text().remove('&') == answer) {
                button->click();
                return;
            }
        }
        modal->close();
    }

    QStringList Answers;
    QTimer Timer;
};

// A builder window in a working folder whose engine is a stand-in that
// records being started, with a real build of its surprise.
class DeliveryFixture : public ::testing::Test {
protected:
    // The script engine writes "started" into a marker under the test home and exits at once, so
    // tests can see whether a preview ran it.
    void SetUp() override {
        const QString engine = WriteFile(
            Work.Path() + "Engines/Surprise.exe",
            QString("#!/bin/sh\necho started > '%1'\nexit 0\n").arg(StartedMarker()).toUtf8());
        QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Picture(Work.Path() + "Pictures/Packets/Series/packet.png");
        Picture(Work.Path() + "Pictures/Surprises/Series/surprise.png");
        // FormCreate runs after the pictures exist, so the lists it fills contain them.
        ASSERT_TRUE(Window.FormCreate());
        // Tests rewrite these pictures: a thumbnail read from a half-written
        // file would take the picture out of its list.
        ASSERT_EVENTUALLY(
            !ThumbnailsComing(Window.lbPackets) && !ThumbnailsComing(Window.lbSurprises), 60000);
        // SetUrlOpener returns the opener it replaces, and TearDown puts it back before the window
        // closes.
        PreviousOpener = SetUrlOpener([this](const QUrl& url) { Opened << url.toString(); });
    }
    void TearDown() override {
        SetUrlOpener(PreviousOpener);
        Window.FormClose();
    }

    static void Picture(const QString& path) {
        // Parent folders are made first because QImage::save does not create them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path));
    }

    QString StartedMarker() const { return Home.Path() + "/engine-started"; }

    // Builds the surprise with the current options, as the builder does.
    QString Build(const QString& customName = {}, bool compressed = true) {
        // An empty name leaves any name already stored untouched, while g1 is always rewritten
        // from the compressed flag.
        if (!customName.isEmpty())
            WriteSetting(kSettingsKey, "g2", customName);
        WriteSetting(kSettingsKey, "g1", compressed ? "T" : "F");
        BuilderState& state = builderState();
        // The options are read into the global state first, so the build uses the same output name
        // the window will later deliver.
        ReadOptions(state);
        AppFolders& folders = appFolders();
        BuildInputs inputs;
        inputs.PacketPicture = folders.PacketsRoot + "Series/packet.png";
        inputs.SurprisePicture = folders.SurprisesRoot + "Series/surprise.png";
        inputs.OutputFileName = state.OutputFileName;
        inputs.EnginesFolder = folders.EnginesFolder;
        inputs.SoundsFolder = folders.SoundsFolder;
        inputs.TempRoot = folders.TempRoot;
        const BuildOutcome outcome = RunBuild(inputs);
        EXPECT_TRUE(outcome.Built);
        // The outcome is copied into the globals before KeyState runs, so the window's state
        // reflects the new build.
        folders.BuildFolder = outcome.BuildFolder;
        state.Built = outcome.Built;
        Window.KeyState();
        // The path of the built program, which tests compare against delivered bytes.
        return outcome.OutputPath;
    }

    // Members are constructed in declaration order, so Home and Work exist before Window, which
    // takes Work's path.
    TestHome Home;
    WorkingFolder Work;
    TfrmMain Window{Work.Path()};
    QStringList Opened;
    UrlOpener PreviousOpener;
};

// Pairs a send action with the TestHome accessor for the folder it should deliver into, both as
// member pointers.
struct SendCase {
    const char* name;
    void (TfrmMain::*send)();
    QString (TestHome::*folder)() const;
};

const SendCase kSendCases[] = {
    {"Desktop", &TfrmMain::ActSendToDesktopExecute, &TestHome::Desktop},
    {"My Documents", &TfrmMain::ActSendToMyDocumentsExecute, &TestHome::Documents},
};

} // namespace

TEST_F(DeliveryFixture, SendPlacesTheZipOrTheExecutable) {
    for (const SendCase& c : kSendCases) {
        const QString folder = (Home.*c.folder)();
        // After a compressed build, only the ZIP arrives, with the built program as its only
        // member, and no loose program lies beside it.
        Build();
        (Window.*c.send)();
        EXPECT_EQ(ZipNames(folder + "/Surprise.zip"), QStringList({"Surprise.exe"})) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + "/Surprise.exe")) << c.name;

        // After an uncompressed build of the same name, the program itself is copied and keeps its
        // execute permission.
        const QString built = Build({}, false);
        (Window.*c.send)();
        EXPECT_EQ(ReadFile(folder + "/Surprise.exe"), ReadFile(built)) << c.name;
        EXPECT_TRUE(QFileInfo(folder + "/Surprise.exe").isExecutable()) << c.name;
    }
}

TEST_F(DeliveryFixture, SecondSendAsksAndNoLeavesTheFirstFile) {
    for (const SendCase& c : kSendCases) {
        const QString target = (Home.*c.folder)() + "/Surprise.zip";
        Build();
        (Window.*c.send)();
        ASSERT_TRUE(QFileInfo::exists(target)) << c.name;
        // The file time is set three days back through an open file, so the next checks can tell
        // whether the file was rewritten.
        const QDateTime past = QDateTime::currentDateTime().addDays(-3);
        {
            QFile file(target);
            file.open(QIODevice::ReadWrite);
            file.setFileTime(past, QFileDevice::FileModificationTime);
        }
        const QByteArray first = ReadFile(target);

        Build(); // a new build: its archive differs in its build time
        QString question;
        // The question is captured so its exact wording, with the target's full path, can be
        // checked.
        AnswerNextMessageBox("No", &question);
        (Window.*c.send)();
        EXPECT_EQ(question, target + " already exists.\nDo you want to replace it?") << c.name;
        // Answering No keeps both the bytes and the back-dated time of the first file.
        EXPECT_EQ(ReadFile(target), first) << c.name;
        EXPECT_EQ(QFileInfo(target).lastModified(), past) << c.name;

        AnswerNextMessageBox("Yes");
        (Window.*c.send)();
        // Answering Yes rewrites the file: its time moves and it is still a valid archive.
        EXPECT_NE(QFileInfo(target).lastModified(), past) << c.name;
        EXPECT_EQ(ZipNames(target), QStringList({"Surprise.exe"})) << c.name;
    }
}

TEST_F(DeliveryFixture, MissingFolderIsReportedFirstEvenWithNothingBuilt) {
    const std::pair<const SendCase*, const char*> cases[] = {
        {&kSendCases[0], "Desktop folder not found, use the save as method."},
        {&kSendCases[1], "My Documents folder not found, use Save As method."},
    };
    for (const auto& [c, message] : cases) {
        // With the folder removed and nothing built, the missing folder must be the only message
        // shown.
        ASSERT_TRUE(QDir((Home.*c->folder)()).removeRecursively());
        ModalWatch watch;
        (Window.*c->send)();
        EXPECT_EQ(watch.Texts(), QStringList({message})) << c->name;
    }
}

TEST_F(DeliveryFixture, NothingBuiltNothingHappens) {
    // Every action is tried with no build; none may show a dialog, write a file or start the
    // engine.
    ModalWatch watch;
    for (const SendCase& c : kSendCases)
        (Window.*c.send)();
    Window.ActSaveAsExecute();
    Window.ActSendToMailRecipientExecute();
    Window.ActPreviewExecute();
    EXPECT_EQ(watch.Modals.size(), 0);
    EXPECT_EQ(QDir(Home.Desktop()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(Home.Documents()).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(QFileInfo::exists(StartedMarker()));
}

TEST_F(DeliveryFixture, CustomNameAndRepeatedDelivery) {
    Build("Birthday");
    Window.ActSendToDesktopExecute();
    EXPECT_EQ(ZipNames(Home.Desktop() + "/Birthday.zip"), QStringList({"Birthday.exe"}));
    // The Desktop already holds Birthday.zip, so the second send asks first; the Documents send
    // that follows has nothing to replace.
    AnswerNextMessageBox("Yes");
    Window.ActSendToDesktopExecute();
    Window.ActSendToMyDocumentsExecute();
    // The build folder's archive is updated in place: still one entry.
    EXPECT_EQ(ZipNames(appFolders().BuildFolder + "Birthday.zip"), QStringList({"Birthday.exe"}));
    EXPECT_EQ(ZipNames(Home.Desktop() + "/Birthday.zip"), QStringList({"Birthday.exe"}));
}

TEST_F(DeliveryFixture, PreviewRunsTheExecutableEvenWhenCompressed) {
    Build();
    // Compression is on, yet preview must start the program and not make the archive.
    ASSERT_TRUE(builderState().CompressedDelivery);
    Window.ActPreviewExecute();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(StartedMarker()); }, 5000));
    EXPECT_FALSE(QFileInfo::exists(appFolders().BuildFolder + "Surprise.zip"))
        << "preview delivers nothing";
}

TEST_F(DeliveryFixture, SaveAsProposesTheNameItsFilterAndTheWebPage) {
    struct Case {
        bool compressed;
        const char* name;
        const char* filter;
        const char* suffix;
    };
    const Case cases[] = {
        {true, "Surprise.zip", "Zip files (*.zip)", "zip"},
        {false, "Surprise.exe", "Executable files (*.exe)", "exe"},
    };
    for (const Case& c : cases) {
        Build({}, c.compressed);
        const QString chosen = Home.Path() + "/saved/" + c.name;
        QDir().mkpath(Home.Path() + "/saved");
        QStringList filters;
        QString proposed;
        QString suffix;
        // Starts false so the check proves the dialog's option was read.
        bool confirmsOverwrite = false;
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // fileNameEdit is the object name of the name field in Qt's own file dialog, so the
            // proposal can only be read when that dialog is used.
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                proposed = edit->text();
            // Picks a path under saved and accepts, as pressing Save would.
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Window.ActSaveAsExecute();
        EXPECT_EQ(filters, QStringList({c.filter, "Web page (*.html)"})) << c.name;
        EXPECT_EQ(proposed, c.name);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_TRUE(confirmsOverwrite);
        // The saved file must match the build folder's file of the same name byte for byte.
        EXPECT_EQ(ReadFile(chosen), ReadFile(appFolders().BuildFolder + c.name)) << c.name;
    }
    // Cancelled: nothing is written.
    Build();
    // Closing the dialog counts as cancel, so the folder must still hold only the two files from
    // the loop.
    AnswerNextModal([](QWidget* modal) { modal->close(); });
    Window.ActSaveAsExecute();
    EXPECT_EQ(QDir(Home.Path() + "/saved").entryList(QDir::Files),
              QStringList({"Surprise.exe", "Surprise.zip"}));
}

TEST_F(DeliveryFixture, SaveAsWebPageWritesThePageOfTheBuiltSurprise) {
    for (const bool compressed : {true, false}) {
        Build({}, compressed);
        const QString chosen =
            Home.Path() + (compressed ? "/saved/card-zip.html" : "/saved/card-exe.html");
        QDir().mkpath(Home.Path() + "/saved");
        QString proposed;
        QString suffix;
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The person picks the second kind of file in the dialog's list.
            auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(kinds, nullptr);
            // Moving down in the file type list selects the web page filter, which changes the
            // default suffix and the proposed name to html.
            QTest::keyClick(kinds, Qt::Key_Down);
            suffix = dialog->defaultSuffix();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            proposed = edit->text();
            // Typed over the proposal (selectFile leaves a focused name field alone).
            edit->setText(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Window.ActSaveAsExecute();
        // Both kinds of build propose the same page name.
        EXPECT_EQ(proposed, "Surprise.html") << compressed;
        EXPECT_EQ(suffix, "html");
        const QByteArray page = ReadFile(chosen);
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>")) << compressed;
        EXPECT_TRUE(page.contains("id=\"packet-picture\"")) << compressed;
    }
}

TEST_F(DeliveryFixture, OptionsThroughTheWindow) {
    Build();
    ASSERT_TRUE(builderState().Built);
    // Unchanged name: the build stays valid.
    AnswerNextModal([](QWidget* modal) { qobject_cast<TfrmOptions*>(modal)->btnOk->click(); });
    Window.mniOptionsClick();
    EXPECT_TRUE(builderState().Built);

    AnswerNextModal([](QWidget* modal) {
        auto* options = qobject_cast<TfrmOptions*>(modal);
        // The surrounding spaces are trimmed before the name is stored; the stored name has no
        // extension, while the output file gets ".exe".
        options->edtSurpriseFileName->setText("  Birthday  ");
        options->btnOk->click();
    });
    Window.mniOptionsClick();
    EXPECT_EQ(ReadSetting(kSettingsKey, "g2"), "Birthday");
    EXPECT_EQ(builderState().OutputFileName, "Birthday.exe");
    // A new output name invalidates the last build.
    EXPECT_FALSE(builderState().Built);
}

TEST_F(DeliveryFixture, HelpAndMoreMenusOpenTheSite) {
    // Each entry pairs a menu action, as a member pointer, with the one address it must open.
    const std::pair<QAction * TfrmMain::*, const char*> cases[] = {
        {&TfrmMain::Programhelp1, "http://zorvane.example.org/zorvane.php#help"},
        {&TfrmMain::FAQ1, "http://zorvane.example.org/zorvane.php#faq"},
        {&TfrmMain::Homepage1, "http://zorvane.example.org/zorvane.php"},
        {&TfrmMain::Checkforupdate1, "http://zorvane.example.org/zorvane.php"},
        {&TfrmMain::MoreQUELVproducts1, "http://zorvane.example.org/quelv-software-products.php"},
        {&TfrmMain::GetNewsletter1, "http://zorvane.example.org/product-newsletter-register.php"},
        {&TfrmMain::SellthisProgramandEarnMoney1, "http://zorvane.example.org/affiliate.php"},
        {&TfrmMain::ellaFriendSendemail1,
         "mailto:?subject=Zorvane...&Body=http://zorvane.example.org/zorvane.php"},
    };
    for (const auto& [item, address] : cases) {
        Opened.clear();
        (Window.*item)->trigger();
        // Exactly one address may be opened per action, and the action's text names the failing
        // item.
        EXPECT_EQ(Opened, QStringList({address})) << (Window.*item)->text().toStdString();
    }
    Opened.clear();
    // The window is shown so the mouse click reaches the picture.
    Window.show();
    QTest::mouseClick(Window.Image2, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Opened, QStringList({"http://zorvane.example.org/zorvane.php"}));

    bool aboutShown = false;
    AnswerNextModal([&aboutShown](QWidget* modal) {
        // Records whether the modal was the About dialog before closing it.
        aboutShown = qobject_cast<TfrmAbout*>(modal) != nullptr;
        modal->close();
    });
    Window.About2->trigger();
    EXPECT_TRUE(aboutShown);
}

TEST_F(DeliveryFixture, MailCarriesTheDeliveryFileAsItsOnlyAttachment) {
    MailPath path;
    path.InstallRecorder();
    // A window that was disabled before the hand-over stays disabled after it.
    QWidget otherWindow;
    // This window is disabled and shown before the hand-over, to check that each window gets back
    // the enabled state it had.
    otherWindow.setEnabled(false);
    otherWindow.show();
    Window.show();

    // The author chose to mail the program itself.
    WriteSetting(kSettingsKey, "MailWebPage", "F");
    Build();
    {
        ModalWatch watch({"Yes"});
        Window.ActSendToMailRecipientExecute();
        ASSERT_EQ(watch.Modals.size(), 1);
        // The single modal is the program's own confirmation window, and answering Yes lets the
        // mail go ahead.
        EXPECT_EQ(watch.Modals[0].Class, "TfrmMsg");
        EXPECT_EQ(watch.Modals[0].Title, "Zorvane");
    }
    const QString attachment = appFolders().BuildFolder + "Surprise.zip";
    // The mail program gets UTF-8 text, the fixed subject, the body from MakeMailBody and the
    // build folder's ZIP as its only attachment.
    EXPECT_EQ(path.RecordedArguments(),
              QStringList({"--utf8", "--subject", "A surprise for you...", "--body", MakeMailBody(),
                           "--attach", attachment}));
    // The archive stays in the build folder after the hand-over.
    EXPECT_EQ(ZipNames(attachment), QStringList({"Surprise.exe"})) << "kept for the mail program";
    EXPECT_TRUE(Window.isEnabled());
    // The main window is enabled again, while the window that was already disabled stays disabled.
    EXPECT_FALSE(otherWindow.isEnabled());

    Build({}, false);
    ModalWatch again({"Yes"});
    Window.ActSendToMailRecipientExecute();
    // Without compression, the attachment is the built program itself.
    EXPECT_EQ(path.RecordedArguments().last(), appFolders().BuildFolder + "Surprise.exe");
}

TEST_F(DeliveryFixture, MailCarriesTheWebPageUnlessTheAuthorTurnsItOff) {
    MailPath path;
    path.InstallRecorder();
    Window.show();
    // A new user: nothing stored, so the web page goes.
    Build();
    // Nothing was stored for MailWebPage, which reads as true.
    EXPECT_TRUE(builderState().MailWebPage);
    {
        ModalWatch watch({"Yes"});
        Window.ActSendToMailRecipientExecute();
    }
    const QString attachment = appFolders().BuildFolder + "Surprise.html";
    // The attachment is the last pair of arguments: the web page written into the build folder.
    EXPECT_EQ(path.RecordedArguments().mid(path.RecordedArguments().size() - 2),
              QStringList({"--attach", attachment}));
    EXPECT_TRUE(ReadFile(attachment).startsWith("<!DOCTYPE html>"));

    // The author unticks the option in the options dialog: the program itself goes.
    AnswerNextModal([](QWidget* modal) {
        auto* options = qobject_cast<TfrmOptions*>(modal);
        EXPECT_TRUE(options->chkMailWebPage->isChecked());
        // The click lands near the left edge, on the check box's indicator, as a person would tick
        // it.
        QTest::mouseClick(options->chkMailWebPage, Qt::LeftButton, {},
                          QPoint(6, options->chkMailWebPage->height() / 2));
        options->btnOk->click();
    });
    Window.mniOptionsClick();
    EXPECT_FALSE(builderState().MailWebPage);
    // The choice is stored as "F", and the next mail carries the ZIP.
    EXPECT_EQ(ReadSetting(kSettingsKey, "MailWebPage"), "F");
    {
        ModalWatch watch({"Yes"});
        Window.ActSendToMailRecipientExecute();
    }
    EXPECT_EQ(path.RecordedArguments().last(), appFolders().BuildFolder + "Surprise.zip");

    // On again.
    AnswerNextModal([](QWidget* modal) {
        auto* options = qobject_cast<TfrmOptions*>(modal);
        EXPECT_FALSE(options->chkMailWebPage->isChecked());
        // click() toggles the box back on without aiming at the indicator.
        options->chkMailWebPage->click();
        options->btnOk->click();
    });
    Window.mniOptionsClick();
    EXPECT_TRUE(builderState().MailWebPage);
    ModalWatch again({"Yes"});
    Window.ActSendToMailRecipientExecute();
    EXPECT_EQ(path.RecordedArguments().last(), attachment);
}

TEST_F(DeliveryFixture, DeclinedMailSendsNothing) {
    MailPath path;
    path.InstallRecorder();
    Build();
    ModalWatch watch({"No"});
    Window.ActSendToMailRecipientExecute();
    // The confirmation is the only modal. Answering No runs no mail program and writes neither the
    // archive nor the web page.
    EXPECT_EQ(watch.Modals.size(), 1);
    EXPECT_FALSE(path.Ran());
    EXPECT_FALSE(QFileInfo::exists(appFolders().BuildFolder + "Surprise.zip"));
    EXPECT_FALSE(QFileInfo::exists(appFolders().BuildFolder + "Surprise.html"));
}

TEST_F(DeliveryFixture, NoMailProgramShowsTheErrorBoxOnly) {
    MailPath path; // PATH without xdg-email
    Build();
    ModalWatch watch({"Yes"});
    Window.ActSendToMailRecipientExecute();
    // With no mail program found, the confirmation is followed by exactly one error box, and the
    // window is enabled again afterwards.
    ASSERT_EQ(watch.Modals.size(), 2);
    EXPECT_EQ(watch.Modals[1].Text, "Error while trying to send email");
    EXPECT_EQ(watch.Modals[1].Title, "Error");
    EXPECT_EQ(watch.Modals[1].Icon, QMessageBox::Critical);
    EXPECT_TRUE(Window.isEnabled());
}

TEST_F(DeliveryFixture, SilencedConfirmationGoesStraightThrough) {
    MailPath path;
    path.InstallRecorder();
    Build();
    {
        // The plus ticks the window's check box before Yes is pressed, which stores the flag
        // checked below.
        ModalWatch watch({"+Yes"});
        Window.ActSendToMailRecipientExecute();
        EXPECT_EQ(watch.Modals.size(), 1);
    }
    EXPECT_EQ(ReadSetting(kFlagsKey, "MsgAllowFireWall"), "T");
    ModalWatch watch;
    Window.ActSendToMailRecipientExecute();
    // With the flag stored, the second send shows nothing, and the mail program has run for both
    // sends.
    EXPECT_EQ(watch.Modals.size(), 0);
    EXPECT_EQ(path.Runs(), 2);
}

TEST_F(DeliveryFixture, ForAWindowsPcTheWindowsEngineIsDeliveredAndPreviewPlaysItHere) {
    // A PE header is what tells the Windows engine apart.
    QByteArray windowsEngine("MZ", 2);
    // Explicit lengths are needed because the header contains NULs.
    windowsEngine.append(QByteArray(0x3A, '\0'));
    windowsEngine.append(QByteArray("\x40\0\0\0PE\0\0", 8));
    windowsEngine.append("Windows engine");
    // The Windows engine is placed under Engines/Windows beside this system's engine, a script
    // that records its argument count and first argument.
    WriteFile(Work.Path() + "Engines/Windows/Surprise.exe", windowsEngine);
    // This system's engine records what it is given to play.
    const QString engine =
        WriteFile(Work.Path() + "Engines/Surprise.exe",
                  QString("#!/bin/sh\necho \"$#:$1\" > '%1'\n").arg(StartedMarker()).toUtf8());
    QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The build command checks the pictures: they need some content.
    for (const QString& picture : {Work.Path() + "Pictures/Packets/Series/packet.png",
                                   Work.Path() + "Pictures/Surprises/Series/surprise.png"}) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.setPixel(60, 45, qRgb(255, 255, 0));
        ASSERT_TRUE(image.save(picture));
    }
    Build(QString(), false);
    ASSERT_TRUE(builderState().Built);
    // Any message during the steps below is recorded and fails the text check.
    ModalWatch watch; // a message would be a failed check

    // The choice made in the options: the last build no longer counts.
    Window.ShowOptionsDialog = [] { WriteSetting(kSettingsKey, "SurpriseFor", "Windows"); };
    Window.mniOptionsClick();
    EXPECT_TRUE(builderState().ForWindows);
    // Choosing the other system marks the last build as no longer valid.
    EXPECT_FALSE(builderState().Built);
    Window.ActBuildExecute();
    EXPECT_EQ(watch.Texts(), QStringList());
    ASSERT_TRUE(builderState().Built);
    const QString built = appFolders().BuildFolder + "Surprise.exe";
    // The delivered program must begin with the Windows engine's bytes.
    EXPECT_TRUE(ReadFile(built).startsWith(windowsEngine));

    Window.ActPreviewExecute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ReadFile(StartedMarker()).isEmpty(); }, 5000));
    // Preview starts this system's engine with one argument, the built file, rather than running
    // the built file itself.
    EXPECT_EQ(ReadFile(StartedMarker()), ("1:" + built + "\n").toUtf8());

    Window.ActSendToDesktopExecute();
    // Sending delivers the Windows build itself, byte for byte.
    EXPECT_EQ(ReadFile(Home.Desktop() + "/Surprise.exe"), ReadFile(built));
}
