/*
 * Main window of the surprise builder: it makes the actions, lays out the window, puts the actions
 * into menus and wires the controls to handlers. FormCreate reads options, fills the library,
 * loads both series lists and makes a private temporary folder; FormClose, run at most once from
 * closeEvent or the destructor, undoes that. KeyState recomputes every action's availability from
 * the builder's Building and Built flags and both sides' selections, and each change to what would
 * be built calls FalsizeBuilded to clear Built. An application-wide event filter previews keys for
 * the whole window and maps them to actions by the focused control.
 */
#include "app/fmMain.h"

#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"
#include "core/gLibrary.h"
#include "core/gUtils.h"
#include "core/gVars.h"
#include "dialogs/fmOptions.h"
#include "platform/PrivateFolder.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <exception>

namespace {

// The keys of the keyboard table, by their virtual-key codes.
constexpr int kVkBack = 8;
constexpr int kVkSpace = 32;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkF2 = 113;
constexpr int kVkF3 = 114;
constexpr int kVkF7 = 118;
constexpr int kVkF9 = 120;

// Maps the eight keys FormKeyUp handles to those codes; any other key gives 0, which FormKeyUp
// ignores.
int VirtualKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        return kVkBack;
    case Qt::Key_Space:
        return kVkSpace;
    case Qt::Key_Insert:
        return kVkInsert;
    case Qt::Key_Delete:
        return kVkDelete;
    case Qt::Key_F2:
        return kVkF2;
    case Qt::Key_F3:
        return kVkF3;
    case Qt::Key_F7:
        return kVkF7;
    case Qt::Key_F9:
        return kVkF9;
    default:
        return 0;
    }
}

// A menu item with a caption of its own that runs target and follows its
// availability.
QAction* MenuItem(QObject* owner, const QString& caption, QAction* target) {
    // Owned by owner, so it is deleted with it.
    auto* item = new QAction(caption, owner);
    item->setEnabled(target->isEnabled());
    // Availability follows the target only, never the other way round; triggering the item calls
    // the target's trigger, so the target's own handlers run.
    QObject::connect(target, &QAction::enabledChanged, item, &QAction::setEnabled);
    QObject::connect(item, &QAction::triggered, target, [target] { target->trigger(); });
    return item;
}

} // namespace

// A non-empty programFolder replaces the application's folder in FormCreate.
TfrmMain::TfrmMain(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), ProgramFolderOverride(programFolder) {
    // A fixed set of title-bar buttons, with no maximize button among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmMain"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    CreateActions();
    CreateLayout();
    // CreateMenus puts the actions into menus and gives btnSend its menu, so both must exist by
    // now.
    CreateMenus();
    ConnectHandlers();
    // mniOptionsClick calls this only when it is set.
    ShowOptionsDialog = [this] { ShowOptions(this); };
    // The window's key preview: it sees every key before the focused control.
    qApp->installEventFilter(this);
}

// FormClose guards itself with Closed, so after a close it already handled this does nothing.
TfrmMain::~TfrmMain() {
    FormClose();
}

// The twenty Act actions only, not the plain menu items such as Options or Exit.
QList<QAction*> TfrmMain::Actions() const {
    return {ActBuild,
            ActImportPacketPicture,
            ActRemovePacketPicture,
            ActImportSurprisePicture,
            ActRemoveSurprisePicture,
            ActModifyPacketPicture,
            ActModifySurprisePicture,
            ActPreview,
            ActSendToMailRecipient,
            ActSendToMyDocuments,
            ActSendToDesktop,
            ActSaveAs,
            ActBrowsePacketSound,
            ActBrowseOpenEffect,
            ActBrowseSurpriseSound,
            ActClearPacketSound,
            ActClearOpenEffect,
            ActClearSurpriseSound,
            ActPacketTransparencyToggle,
            ActSurpriseTransparencyToggle};
}

// The action's data as an integer; the transparency toggles keep 1 for on and 0 for off there, and
// data that is not a number gives 0.
int TfrmMain::Tag(const QAction* action) {
    return action->data().toInt();
}

void TfrmMain::CreateActions() {
    // Each action's text is its menu caption with an access key and its tooltip the same without
    // it; enabled is only the start state, which KeyState later overrides.
    auto make = [this](const QString& hint, bool enabled, void (TfrmMain::*handler)()) {
        auto* action = new QAction(hint, this);
        action->setToolTip(WithoutAccessKey(hint));
        action->setEnabled(enabled);
        // Menus show captions only; the images belong to the buttons.
        action->setIconVisibleInMenu(false);
        // Calls the member handler on this window; the action is owned by the window.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    ActBuild = make(TfrmMain::tr("&Build Surprise"), false, &TfrmMain::ActBuildExecute);
    ActImportPacketPicture = make(TfrmMain::tr("&Import Packet Picture"), true,
                                  &TfrmMain::ActImportPacketPictureExecute);
    ActRemovePacketPicture = make(TfrmMain::tr("&Remove Packet Picture"), false,
                                  &TfrmMain::ActRemovePacketPictureExecute);
    ActImportSurprisePicture = make(TfrmMain::tr("&Import Surprise Picture"), true,
                                    &TfrmMain::ActImportSurprisePictureExecute);
    ActRemoveSurprisePicture = make(TfrmMain::tr("&Remove Surprise Picture"), false,
                                    &TfrmMain::ActRemoveSurprisePictureExecute);
    ActModifyPacketPicture = make(TfrmMain::tr("&Modify Packet Picture"), false,
                                  &TfrmMain::ActModifyPacketPictureExecute);
    ActModifySurprisePicture = make(TfrmMain::tr("&Modify Surprise Picture"), false,
                                    &TfrmMain::ActModifySurprisePictureExecute);
    ActPreview = make(TfrmMain::tr("&Preview"), false, &TfrmMain::ActPreviewExecute);
    ActSendToMailRecipient = make(TfrmMain::tr("Send to &E-Mail Recipient"), false,
                                  &TfrmMain::ActSendToMailRecipientExecute);
    ActSendToMyDocuments =
        make(TfrmMain::tr("Send to &My Documents"), false, &TfrmMain::ActSendToMyDocumentsExecute);
    ActSendToDesktop =
        make(TfrmMain::tr("Send to &Desktop"), false, &TfrmMain::ActSendToDesktopExecute);
    ActSaveAs = make(TfrmMain::tr("&Save As..."), false, &TfrmMain::ActSaveAsExecute);
    ActBrowsePacketSound =
        make(TfrmMain::tr("Browse &Packet Sound"), true, &TfrmMain::ActBrowsePacketSoundExecute);
    ActBrowseOpenEffect =
        make(TfrmMain::tr("Browse &Open Effect"), true, &TfrmMain::ActBrowseOpenEffectExecute);
    ActBrowseSurpriseSound = make(TfrmMain::tr("Browse &Surprise Sound"), true,
                                  &TfrmMain::ActBrowseSurpriseSoundExecute);
    ActClearPacketSound =
        make(TfrmMain::tr("Clear P&acket Sound"), true, &TfrmMain::ActClearPacketSoundExecute);
    ActClearOpenEffect =
        make(TfrmMain::tr("Clear Open &Effect"), true, &TfrmMain::ActClearOpenEffectExecute);
    ActClearSurpriseSound =
        make(TfrmMain::tr("Clear Su&rprise Sound"), true, &TfrmMain::ActClearSurpriseSoundExecute);
    // The toggles start with no text; the Draw...TransButtonState methods set it from their state.
    ActPacketTransparencyToggle =
        make(QString(), true, &TfrmMain::ActPacketTransparencyToggleExecute);
    ActSurpriseTransparencyToggle =
        make(QString(), true, &TfrmMain::ActSurpriseTransparencyToggleExecute);
    // Both transparency options start on.
    ActPacketTransparencyToggle->setData(1);
    ActSurpriseTransparencyToggle->setData(1);
}

void TfrmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    // Items with no action behind them; triggered calls handler on this window.
    auto plain = [this](const QString& caption, void (TfrmMain::*handler)()) {
        auto* item = new QAction(caption, this);
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return item;
    };

    mnuBuild = bar->addMenu(TfrmMain::tr("&Build"));
    mnuBuild->addAction(ActBuild);
    mnuBuild->setDefaultAction(ActBuild);
    mnuBuild->addAction(ActPreview);
    mnuBuild->addSeparator();
    mnuBuild->addAction(ActSaveAs);
    // The submenu holds MenuItem copies with shorter captions that follow the real actions'
    // availability.
    QMenu* sendTo = mnuBuild->addMenu(TfrmMain::tr("Se&nd to"));
    sendTo->addAction(MenuItem(this, TfrmMain::tr("&Desktop"), ActSendToDesktop));
    sendTo->addAction(MenuItem(this, TfrmMain::tr("&E-Mail Recipient"), ActSendToMailRecipient));
    sendTo->addAction(MenuItem(this, TfrmMain::tr("&My Documents"), ActSendToMyDocuments));
    mnuBuild->addSeparator();
    mniOptions = plain(TfrmMain::tr("&Options..."), &TfrmMain::mniOptionsClick);
    mnuBuild->addAction(mniOptions);
    mnuBuild->addSeparator();
    mniExit = plain(TfrmMain::tr("E&xit"), &TfrmMain::mniExitClick);
    mnuBuild->addAction(mniExit);

    mnuPacket = bar->addMenu(TfrmMain::tr("&Packet"));
    mnuPacket->addAction(ActImportPacketPicture);
    mnuPacket->setDefaultAction(ActImportPacketPicture);
    mnuPacket->addAction(ActModifyPacketPicture);
    mnuPacket->addSeparator();
    mnuPacket->addAction(ActRemovePacketPicture);
    mnuPacket->addSeparator();
    // Its caption is written by DrawPacketTransButtonState together with the action's text.
    mnuPacketTransparencyToggle = MenuItem(this, QString(), ActPacketTransparencyToggle);
    mnuPacket->addAction(mnuPacketTransparencyToggle);

    mnuSurprise = bar->addMenu(TfrmMain::tr("&Surprise"));
    mnuSurprise->addAction(ActImportSurprisePicture);
    mnuSurprise->setDefaultAction(ActImportSurprisePicture);
    mnuSurprise->addAction(ActModifySurprisePicture);
    mnuSurprise->addSeparator();
    mnuSurprise->addAction(ActRemoveSurprisePicture);
    mnuSurprise->addSeparator();
    mnuSurpriseTransparencyToggle = MenuItem(this, QString(), ActSurpriseTransparencyToggle);
    mnuSurprise->addAction(mnuSurpriseTransparencyToggle);

    mnuSound = bar->addMenu(TfrmMain::tr("S&ound"));
    mnuSound->addAction(ActBrowsePacketSound);
    mnuSound->setDefaultAction(ActBrowsePacketSound);
    mnuSound->addAction(ActBrowseOpenEffect);
    mnuSound->addAction(ActBrowseSurpriseSound);
    mnuSound->addSeparator();
    mnuSound->addAction(ActClearPacketSound);
    mnuSound->addAction(ActClearOpenEffect);
    mnuSound->addAction(ActClearSurpriseSound);

    mnuHelp = bar->addMenu(TfrmMain::tr("&Help"));
    Programhelp1 = plain(TfrmMain::tr("&Program Help"), &TfrmMain::Programhelp1Click);
    FAQ1 = plain(TfrmMain::tr("&FAQ"), &TfrmMain::FAQ1Click);
    Homepage1 = plain(TfrmMain::tr("&Home Page"), &TfrmMain::Homepage1Click);
    Checkforupdate1 = plain(TfrmMain::tr("&Check for Update"), &TfrmMain::Checkforupdate1Click);
    About2 = plain(TfrmMain::tr("&About..."), &TfrmMain::About2Click);
    mnuHelp->addAction(Programhelp1);
    mnuHelp->addAction(FAQ1);
    mnuHelp->addSeparator();
    mnuHelp->addAction(Homepage1);
    mnuHelp->addAction(Checkforupdate1);
    mnuHelp->addSeparator();
    mnuHelp->addAction(About2);

    mnuMore = bar->addMenu(TfrmMain::tr("&More"));
    MoreQUELVproducts1 =
        plain(TfrmMain::tr("&Get More Quelv Products"), &TfrmMain::MoreQUELVproducts1Click);
    GetNewsletter1 = plain(TfrmMain::tr("Get &Newsletter"), &TfrmMain::GetNewsletter1Click);
    SellthisProgramandEarnMoney1 = plain(TfrmMain::tr("&Sell this Program and Earn Money"),
                                         &TfrmMain::SellthisProgramandEarnMoney1Click);
    ellaFriendSendemail1 =
        plain(TfrmMain::tr("&Tell a Friend (Send e-mail)"), &TfrmMain::ellaFriendSendemail1Click);
    mnuMore->addAction(MoreQUELVproducts1);
    mnuMore->setDefaultAction(MoreQUELVproducts1);
    mnuMore->addAction(GetNewsletter1);
    mnuMore->addAction(SellthisProgramandEarnMoney1);
    mnuMore->addAction(ellaFriendSendemail1);

    // The send button's drop-down uses the actions themselves, with their long captions, and
    // e-mail as its default.
    popSendTo = new QMenu(this);
    popSendTo->addAction(ActSendToDesktop);
    popSendTo->addAction(ActSendToMailRecipient);
    popSendTo->setDefaultAction(ActSendToMailRecipient);
    popSendTo->addAction(ActSendToMyDocuments);
    btnSend->setMenu(popSendTo);
}

void TfrmMain::ConnectHandlers() {
    connect(edtPassword, &QLineEdit::textChanged, this, &TfrmMain::edtPasswordChange);
    connect(edtGoToURL, &QLineEdit::textChanged, this, &TfrmMain::edtGoToURLChange);
    connect(btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);

    // The transparency buttons show the glyph DrawButton gives them, so they
    // follow their actions by hand instead of taking the action's icon.
    auto bindToggle = [](QToolButton* button, QAction* action) {
        connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
        connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
        connect(action, &QAction::changed, button,
                [button, action] { button->setToolTip(action->toolTip()); });
        // Set once here because enabledChanged reports only later changes.
        button->setEnabled(action->isEnabled());
    };
    bindToggle(btnTransPacket, ActPacketTransparencyToggle);
    bindToggle(btnTransSurprise, ActSurpriseTransparencyToggle);

    // The series boxes are used through TListBox for its Click and KeyPress signals.
    auto* seriesPackets = static_cast<TListBox*>(lbPacketsSeries);
    auto* seriesSurprises = static_cast<TListBox*>(lbSurprisesSeries);
    connect(seriesPackets, &TListBox::Click, this, &TfrmMain::lbPacketsSeriesClick);
    connect(seriesPackets, &TListBox::KeyPress, this, &TfrmMain::lbPacketsSeriesKeyPress);
    connect(seriesSurprises, &TListBox::Click, this, &TfrmMain::lbSurprisesSeriesClick);
    connect(seriesSurprises, &TListBox::KeyPress, this, &TfrmMain::lbSurprisesSeriesKeyPress);
    ConnectSeriesBoxes();
    connect(lbPackets, &TListBox::Click, this, &TfrmMain::lbPacketsClick);
    connect(lbPackets, &TListBox::KeyPress, this, &TfrmMain::lbPacketsKeyPress);
    connect(lbSurprises, &TListBox::Click, this, &TfrmMain::lbSurprisesClick);
    connect(lbSurprises, &TListBox::KeyPress, this, &TfrmMain::lbSurprisesKeyPress);
    connect(lbPackets, &QListWidget::itemDoubleClicked, this, &TfrmMain::lbPacketsDblClick);
    connect(lbSurprises, &QListWidget::itemDoubleClicked, this, &TfrmMain::lbSurprisesDblClick);
    // Dragging between lists goes through function members instead of signals; DragOver hands back
    // the answer of the lbXDragOver handler.
    lbPackets->DragOver = [this](QObject* source) { return lbPacketsDragOver(source); };
    lbPackets->DragDrop = [this](QObject* source) { lbPacketsDragDrop(source); };
    lbSurprises->DragOver = [this](QObject* source) { return lbSurprisesDragOver(source); };
    lbSurprises->DragDrop = [this](QObject* source) { lbSurprisesDragDrop(source); };

    connect(pnlPacketSound, &TSoundPanel::Click, this, &TfrmMain::pnlPacketSoundClick);
    connect(pnlOpenEffectSound, &TSoundPanel::Click, this, &TfrmMain::pnlOpenEffectSoundClick);
    connect(pnlSurpriseSound, &TSoundPanel::Click, this, &TfrmMain::pnlSurpriseSoundClick);
    connect(pnlPacketSound, &TSoundPanel::DblClick, this, &TfrmMain::pnlPacketSoundDblClick);
    connect(pnlOpenEffectSound, &TSoundPanel::DblClick, this,
            &TfrmMain::pnlOpenEffectSoundDblClick);
    connect(pnlSurpriseSound, &TSoundPanel::DblClick, this, &TfrmMain::pnlSurpriseSoundDblClick);
    // Each pair of buttons shares one release handler.
    for (QToolButton* button : {btn7, btn8})
        connect(button, &QToolButton::released, this, &TfrmMain::btn7MouseUp);
    for (QToolButton* button : {btn9, btn10})
        connect(button, &QToolButton::released, this, &TfrmMain::btn9MouseUp);
    for (QToolButton* button : {btn11, btn12})
        connect(button, &QToolButton::released, this, &TfrmMain::btn11MouseUp);
}

// Sets or clears the file-drop handlers of both picture lists and all three sound panels together.
void TfrmMain::SetDropTargets(bool registered) {
    if (registered) {
        lbPackets->FilesDropped = [this](const QStringList& f) { DropFileTargetPacketsDrop(f); };
        lbSurprises->FilesDropped = [this](const QStringList& f) {
            DropFileTargetSurprisesDrop(f);
        };
        pnlPacketSound->FilesDropped = [this](const QStringList& f) {
            DropFileTargetPacketSoundDrop(f);
        };
        pnlOpenEffectSound->FilesDropped = [this](const QStringList& f) {
            DropFileTargetOpenEffectSoundDrop(f);
        };
        pnlSurpriseSound->FilesDropped = [this](const QStringList& f) {
            DropFileTargetSurpriseSoundDrop(f);
        };
    } else {
        lbPackets->FilesDropped = nullptr;
        lbSurprises->FilesDropped = nullptr;
        pnlPacketSound->FilesDropped = nullptr;
        pnlOpenEffectSound->FilesDropped = nullptr;
        pnlSurpriseSound->FilesDropped = nullptr;
    }
    // Only the three sound panels have accepting drops switched here.
    for (QWidget* target :
         std::initializer_list<QWidget*>{pnlPacketSound, pnlOpenEffectSound, pnlSurpriseSound})
        target->setAcceptDrops(registered);
}

// Returns false, after a message and with Closed set so FormClose does nothing, when the library
// cannot be filled or the temporary folder cannot be made.
bool TfrmMain::FormCreate() {
    BuilderState& state = builderState();
    // The shared builder state starts from defaults, then takes the saved options.
    state = BuilderState{};
    ReadOptions(state);
    setWindowTitle(QStringLiteral("Zorvane"));
    SetDropTargets(true);

    // An override is resolved to an absolute path; without one the program's own folder is used.
    const QString programFolder = ProgramFolderOverride.isEmpty()
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(ProgramFolderOverride).absoluteFilePath();
    QString library;
    try {
        library = LibraryFolderPath();
        // Either call may throw; the message is shown and the window reports failure.
        FillLibrary(programFolder, library);
    } catch (const std::exception& error) {
        QMessageBox::information(nullptr, QString(), QString::fromLocal8Bit(error.what()));
        Closed = true;
        return false;
    }
    AppFolders& folders = appFolders();
    // The folders come from the program and library folders; the series lists below read their
    // packet and surprise roots.
    folders = AppFolders::FromFolders(programFolder, library);
    RegisterFolderFonts(folders.FontsFolder, true);

    // For each side, in this order: fill the series list, select the chosen series, then run its
    // change handler.
    LoadSeriesList(folders.PacketsRoot, lbPacketsSeries);
    SelectChosenSeries(lbPacketsSeries);
    lbPacketsSeriesChanged();
    LoadSeriesList(folders.SurprisesRoot, lbSurprisesSeries);
    SelectChosenSeries(lbSurprisesSeries);
    lbSurprisesSeriesChanged();

    // A private folder under the system temp folder; FormClose deletes the whole tree.
    folders.TempRoot = IncludeBackslash(GetTempFolder() + TempRootName());
    if (!MakePrivateFolder(folders.TempRoot)) {
        QMessageBox::information(nullptr, QString(), TfrmMain::tr("Can't create temp dir."));
        Closed = true;
        return false;
    }
    // Glyphs and captions for both toggles, whose data CreateActions set to 1.
    DrawPacketTransButtonState();
    DrawSurpriseTransButtonState();
    KeyState();
    // Centres the window on the primary screen's available area; with no screen it stays where it
    // is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    return true;
}

// Runs once, from closeEvent or the destructor, whichever comes first.
void TfrmMain::FormClose() {
    if (Closed)
        return;
    Closed = true;
    CancelThumbnails(lbPackets);
    CancelThumbnails(lbSurprises);
    const AppFolders& folders = appFolders();
    RegisterFolderFonts(folders.FontsFolder, false);
    // With no temp root set there is nothing to delete.
    if (!folders.TempRoot.isEmpty())
        DeleteTempTree(folders.TempRoot);
    SetDropTargets(false);
}

// Derives every action's availability: during a build almost everything is off; picture actions
// need a series and a picture selected on their side; output actions need a finished build. With a
// packet chosen, no surprise chosen and Built false, Modify and Remove Packet are on while Build
// stays off.
void TfrmMain::KeyState() {
    const BuilderState& state = builderState();
    const bool building = state.Building;
    const bool built = state.Built;
    auto chosen = [building](const QListWidget* series, const QListWidget* pictures) {
        // ItemIndex below 0 means nothing is selected; empty lists fail the count test before it.
        return !building && series->count() > 0 && ItemIndex(series) >= 0 &&
               pictures->count() > 0 && ItemIndex(pictures) >= 0;
    };
    const bool packet = chosen(lbPacketsSeries, lbPackets);
    const bool surprise = chosen(lbSurprisesSeries, lbSurprises);

    ActModifyPacketPicture->setEnabled(packet);
    ActRemovePacketPicture->setEnabled(packet);
    ActModifySurprisePicture->setEnabled(surprise);
    ActRemoveSurprisePicture->setEnabled(surprise);
    // Twelve controls that need only that no build is running.
    for (QAction* action : {ActPacketTransparencyToggle, ActSurpriseTransparencyToggle,
                            ActImportPacketPicture, ActImportSurprisePicture, ActBrowsePacketSound,
                            ActBrowseOpenEffect, ActBrowseSurpriseSound, ActClearPacketSound,
                            ActClearOpenEffect, ActClearSurpriseSound, mniOptions, mniExit})
        action->setEnabled(!building);
    edtPassword->setEnabled(!building);
    edtGoToURL->setEnabled(!building);
    btnExit->setEnabled(!building);
    // Output actions need the current settings built.
    for (QAction* action :
         {ActSendToMailRecipient, ActSendToDesktop, ActSendToMyDocuments, ActPreview, ActSaveAs})
        action->setEnabled(!building && built);
    // Build is on only when both sides are chosen and the current settings are not built yet.
    ActBuild->setEnabled(!building && packet && surprise && !built);
}

// Any change to what would be built drops the finished build, which switches Build back on and the
// output actions off.
void TfrmMain::FalsizeBuilded() {
    builderState().Built = false;
    KeyState();
}

// Rereads the options after the dialog; only a changed output file name or target system drops the
// build.
void TfrmMain::mniOptionsClick() {
    BuilderState& state = builderState();
    const QString before = state.OutputFileName;
    const bool wasForWindows = state.ForWindows;
    if (ShowOptionsDialog)
        ShowOptionsDialog();
    ReadOptions(state);
    if (state.OutputFileName != before || state.ForWindows != wasForWindows)
        FalsizeBuilded();
}

// Goes through closeEvent, so it is refused during a build.
void TfrmMain::mniExitClick() {
    close();
}

void TfrmMain::btnExitClick() {
    close();
}

void TfrmMain::BringForward() {
    // A minimized window is restored before it is raised and activated.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// A close during a build is refused; otherwise cleanup runs before the window accepts.
void TfrmMain::closeEvent(QCloseEvent* event) {
    if (builderState().Building) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// ---- Transparency options

void TfrmMain::ActPacketTransparencyToggleExecute() {
    // 0 becomes 1 and any other value becomes 0.
    ActPacketTransparencyToggle->setData(Tag(ActPacketTransparencyToggle) == 0 ? 1 : 0);
    DrawPacketTransButtonState();
    FalsizeBuilded();
}

void TfrmMain::ActSurpriseTransparencyToggleExecute() {
    ActSurpriseTransparencyToggle->setData(Tag(ActSurpriseTransparencyToggle) == 0 ? 1 : 0);
    DrawSurpriseTransButtonState();
    FalsizeBuilded();
}

namespace {

// tag 1 means transparency is on, so the caption offers to disable it; the menu item keeps the
// access key, the action and its tooltip drop it. Tag 0 gives the Enable caption and images[0] on
// the button.
void DrawTransButtonState(QAction* toggle, QAction* menuItem, QToolButton* button,
                          const QList<QIcon>& images, const QString& enable,
                          const QString& disable) {
    const int tag = TfrmMain::Tag(toggle);
    const QString caption = tag == 1 ? disable : enable;
    menuItem->setText(caption);
    toggle->setText(WithoutAccessKey(caption));
    toggle->setToolTip(WithoutAccessKey(caption));
    TfrmMain::DrawButton(images, button, tag);
}

} // namespace

void TfrmMain::DrawPacketTransButtonState() {
    DrawTransButtonState(ActPacketTransparencyToggle, mnuPacketTransparencyToggle, btnTransPacket,
                         imgKeyTransparent, tr("Enable Packet &Transparency"),
                         tr("Disable Packet &Transparency"));
}

void TfrmMain::DrawSurpriseTransButtonState() {
    DrawTransButtonState(ActSurpriseTransparencyToggle, mnuSurpriseTransparencyToggle,
                         btnTransSurprise, imgKeyTransparent, tr("Enable Surprise &Transparency"),
                         tr("Disable Surprise &Transparency"));
}

// An index outside images or a null icon clears the button; otherwise the icon size is the icon's
// first available size, falling back to the button's current one.
void TfrmMain::DrawButton(const QList<QIcon>& images, QToolButton* button, int index) {
    if (index < 0 || index >= images.size() || images.at(index).isNull()) {
        button->setIcon(QIcon());
        return;
    }
    const QIcon& image = images.at(index);
    button->setIconSize(image.availableSizes().value(0, button->iconSize()));
    button->setIcon(image);
}

// On only when the toggle's data is exactly 1.
bool TfrmMain::PacketTransparent() const {
    return Tag(ActPacketTransparencyToggle) == 1;
}

bool TfrmMain::SurpriseTransparent() const {
    return Tag(ActSurpriseTransparencyToggle) == 1;
}

// ---- Edit fields

void TfrmMain::edtPasswordChange() {
    // Any edit, even one that is undone, drops the finished build.
    FalsizeBuilded();
}

void TfrmMain::edtGoToURLChange() {
    FalsizeBuilded();
}

// ---- Keyboard

bool TfrmMain::IsPreviewedKey(QObject* watched) const {
    // No preview while a dialog or popup is open, so keys typed there run no window action.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // The window's own focused control, not the application's: when a modal
    // dialog closes, the window gets keys before the system makes it active
    // again, and until then the application has no focused control at all.
    // A key the focused control leaves travels on to its parents; only the
    // first delivery counts.
    const QWidget* focused = focusWidget();
    // With no focused control, only a key delivered to the window itself counts.
    return watched ==
           (focused ? static_cast<const QObject*>(focused) : static_cast<const QObject*>(this));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Actions run on key release, once per press, because auto-repeats are skipped.
        if (!key->isAutoRepeat() && IsPreviewedKey(watched))
            FormKeyUp(VirtualKey(key), focusWidget());
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter act on press instead, passed on as a carriage return.
        if (IsPreviewedKey(watched) &&
            (key->text() == QLatin1String("\r") || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter))
            FormKeyPress(QLatin1Char('\r'), focusWidget());
        break;
    }
    case QEvent::MouseButtonRelease:
        // Counts as a click only when the left button is released inside Image2, not after
        // dragging off it.
        if (watched == Image2 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            Image2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            Image2Click();
        break;
    default:
        break;
    }
    // The key still reaches the focused control.
    return QMainWindow::eventFilter(watched, event);
}

// Insert adds a picture to the focused list or browses for the focused sound; Delete removes or
// clears; Backspace clears sounds only; Space acts like Return. Function keys work wherever the
// focus is, and a disabled action ignores trigger.
void TfrmMain::FormKeyUp(int key, QWidget* focused) {
    switch (key) {
    case kVkInsert:
        if (focused == lbPackets)
            ActImportPacketPicture->trigger();
        else if (focused == lbSurprises)
            ActImportSurprisePicture->trigger();
        else if (focused == lbPacketSound)
            ActBrowsePacketSound->trigger();
        else if (focused == lbOpenEffect)
            ActBrowseOpenEffect->trigger();
        else if (focused == lbSurpriseSound)
            ActBrowseSurpriseSound->trigger();
        break;
    case kVkDelete:
        if (focused == lbPackets)
            ActRemovePacketPicture->trigger();
        else if (focused == lbSurprises)
            ActRemoveSurprisePicture->trigger();
        else if (focused == lbPacketSound)
            ActClearPacketSound->trigger();
        else if (focused == lbOpenEffect)
            ActClearOpenEffect->trigger();
        else if (focused == lbSurpriseSound)
            ActClearSurpriseSound->trigger();
        break;
    case kVkSpace:
        SUBProc001(focused);
        break;
    case kVkBack:
        if (focused == lbPacketSound)
            ActClearPacketSound->trigger();
        else if (focused == lbOpenEffect)
            ActClearOpenEffect->trigger();
        else if (focused == lbSurpriseSound)
            ActClearSurpriseSound->trigger();
        break;
    case kVkF9:
        ActBuild->trigger();
        break;
    case kVkF3:
        ActPreview->trigger();
        break;
    case kVkF2:
        ActSaveAs->trigger();
        break;
    case kVkF7:
        ActSendToMailRecipient->trigger();
        break;
    default:
        break;
    }
}

void TfrmMain::FormKeyPress(QChar key, QWidget* focused) {
    if (key == QLatin1Char('\r'))
        SUBProc001(focused);
}

// Shared by Return and Space: modifies the focused picture list's selection or browses for the
// focused sound; any other control does nothing.
void TfrmMain::SUBProc001(QWidget* focused) {
    if (focused == lbPackets)
        ActModifyPacketPicture->trigger();
    else if (focused == lbSurprises)
        ActModifySurprisePicture->trigger();
    else if (focused == lbPacketSound)
        ActBrowsePacketSound->trigger();
    else if (focused == lbOpenEffect)
        ActBrowseOpenEffect->trigger();
    else if (focused == lbSurpriseSound)
        ActBrowseSurpriseSound->trigger();
}
