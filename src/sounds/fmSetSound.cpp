/*
 * A sound-picking dialog that lists the library's sounds as icons. It plays and stops the selected
 * sound through a SoundPlayer, imports sounds from a file dialog or from dropped files, records
 * voice messages, removes sounds that no slot holds, and reports the choice. FormActivate fills
 * the list once, after the first show. FillSounds refills it after every change, selecting the
 * passed-in, imported or recorded file name. KeyState ties Select, Play and Remove to whether an
 * item is selected, and an event filter on the dialog and the list routes keys to the actions and
 * mouse and focus events to KeyState. ChooseSound runs the dialog modally and copies the chosen
 * file name out only when Select ended it.
 */
#include "sounds/fmSetSound.h"

#include "Artwork.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "dialogs/fmMsg.h"
#include "library/ImportDialog.h"
#include "platform/SoundPlayer.h"
#include "sounds/SoundLibrary.h"
#include "sounds/fmRecordVoice.h"
#include "sounds/SoundSlots.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Zorvane");
constexpr int kClientWidth = 346;
constexpr int kClientHeight = 455;
constexpr int kStripHeight = 25;
constexpr int kFooterHeight = 35;

// A function-local static, so the factory exists on first use whatever the static initialisation
// order. It stays empty until SetSoundPlayerFactory sets it.
SoundPlayerFactory& PlayerFactory() {
    static SoundPlayerFactory factory;
    return factory;
}

// Without a factory, every dialog gets a plain SoundPlayer.
std::unique_ptr<SoundPlayer> MakePlayer() {
    if (PlayerFactory())
        return PlayerFactory()();
    return std::make_unique<SoundPlayer>();
}

// Message texts keep the program's "\r\n"; a label breaks at "\n".
QString ShownText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Restores the cursor on every path.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Copying is forbidden because each copy would restore the cursor once more and pop an
    // override that belongs to someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Resumes the list's drawing on every path.
struct UpdatesSuspended {
    explicit UpdatesSuspended(QWidget* widget) : Widget(widget) {
        Widget->setUpdatesEnabled(false);
    }
    ~UpdatesSuspended() { Widget->setUpdatesEnabled(true); }
    // Copying is forbidden for the same reason: a copy would re-enable drawing early.
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;
    // Not owned; the widget must outlive the guard.
    QWidget* Widget;
};

} // namespace

// The dialog's list: takes copy drops of local files and paints the
// empty-list notice over its surface.
class TSoundListView : public QListWidget {
public:
    explicit TSoundListView(QWidget* parent) : QListWidget(parent) { setAcceptDrops(true); }

    // Set by the dialog. While it is empty, local-file drops are still accepted but do nothing.
    std::function<void(const QStringList&)> OnDrop;
    // Set once by DrawNoResults and never cleared; NoticeShown also requires an empty list, so
    // filling the list hides the notice.
    bool NoticeWanted = false;

    bool NoticeShown() const { return NoticeWanted && count() == 0; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { AcceptCopy(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { AcceptCopy(event); }
    void dropEvent(QDropEvent* event) override {
        const QStringList files = DroppedLocalFiles(event->mimeData());
        // Drops that carry no local files are ignored, so the source sees them refused.
        if (files.isEmpty()) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (OnDrop)
            OnDrop(files);
    }

    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (!NoticeShown())
            return;
        QPainter painter(viewport());
        const QString text = TfrmSetSound::tr("No sounds found.");
        const QFontMetrics metrics(font());
        const int x = (viewport()->width() - metrics.horizontalAdvance(text)) / 2;
        // The text sits 5 px below the vertical centre, e.g. a 380 px viewport with a 16 px line
        // gives y = 187.
        const int y = (viewport()->height() + 10 - metrics.height()) / 2;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(text) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, text);
    }

private:
    // Shared by enter and move, so the copy cursor shows only while the drag carries local files.
    static void AcceptCopy(QDragMoveEvent* event) {
        if (DroppedLocalFiles(event->mimeData()).isEmpty()) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
};

TfrmSetSound::TfrmSetSound(const QString& passedIn, std::unique_ptr<SoundPlayer> player,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      PassedIn(passedIn), Chosen(passedIn), Player(player ? std::move(player) : MakePlayer()) {
    setObjectName(QStringLiteral("frmSetSound"));
    setWindowTitle(kTitle);
    FillPage(this);

    // The order matters: FillSounds looks icons up by entry.ImageIndex, and an index outside the
    // list gives an empty icon through QVector::value.
    imgSounds = {ArtworkIcon(QStringLiteral("sound-mid")), ArtworkIcon(QStringLiteral("sound-wav")),
                 ArtworkIcon(QStringLiteral("sound-mp3")), ArtworkIcon(QStringLiteral("sound-au"))};

    // Actions must exist before the layout and the menus, which wire buttons and menu items to
    // them.
    CreateActions();
    CreateLayout();
    CreateMenus();

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    SetImportFilter(*OpenDialog1,
                    TfrmSetSound::tr("All (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|"
                                     "Musical instrument digital interface (*.mid)|*.mid|"
                                     "Wave (*.wav)|*.wav|Mpeg layer 3 (*.mp3)|*.mp3|"
                                     "Audio File (*.au)|*.au"));
    OpenDialog1->setDefaultSuffix(QStringLiteral("mid"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setSizeGripEnabled(true);

    // Keys reach the dialog from whichever control has the focus; none of
    // the controls keeps the ones the commands use, so the dialog sees them all.
    installEventFilter(this);
    // Nothing is selected yet, so this disables Select, Play and Remove until the list is filled.
    KeyState();
}

TfrmSetSound::~TfrmSetSound() {
    try {
        Player->Stop();
        Player->Close();
    } catch (...) {
        // Playback must never keep the dialog from going away.
    }
}

void TfrmSetSound::CreateActions() {
    auto make = [this](const QString& text, void (TfrmSetSound::*handler)()) {
        auto* action = new QAction(text, this);
        action->setToolTip(WithoutAccessKey(text));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    ActSelect = make(TfrmSetSound::tr("&Select"), &TfrmSetSound::ActSelectExecute);
    ActPlay = make(TfrmSetSound::tr("&Play Sound"), &TfrmSetSound::ActPlayExecute);
    ActStop = make(TfrmSetSound::tr("S&top Playing"), &TfrmSetSound::ActStopExecute);
    ActImportSound = make(TfrmSetSound::tr("&Import Sound"), &TfrmSetSound::ActImportSoundExecute);
    ActRemoveSound = make(TfrmSetSound::tr("&Remove Sound"), &TfrmSetSound::ActRemoveSoundExecute);
    ActRecordVoice = make(TfrmSetSound::tr("Re&cord..."), &TfrmSetSound::ActRecordVoiceExecute);
    ActRecordVoice->setToolTip(TfrmSetSound::tr("Record a voice message"));
    // btnOk follows this state through the changed signal wired in CreateLayout.
    ActSelect->setEnabled(false);
}

void TfrmSetSound::CreateLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* header = Strip(this, kStripHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 0, 0, 0);
    headerRow->setSpacing(0);
    lblTitle = StripTitle(header, TfrmSetSound::tr("Select sound"));
    headerRow->addWidget(lblTitle);
    headerRow->addStretch();
    const QSize glyph(25, 25);
    btnPlay = FlatButton(header, ActPlay, QStringLiteral("btn-play"), glyph);
    btnStop = FlatButton(header, ActStop, QStringLiteral("btn-stop"), glyph);
    btnImport = FlatButton(header, ActImportSound, QStringLiteral("btn-import"), glyph);
    btnRemove = FlatButton(header, ActRemoveSound, QStringLiteral("btn-remove"), glyph);
    for (QToolButton* button : {btnPlay, btnStop, btnImport, btnRemove}) {
        button->setFixedSize(glyph);
        headerRow->addWidget(button);
    }
    layout->addWidget(header);

    // List and ListView1 are the same object; List keeps the derived type for OnDrop and the
    // notice.
    List = new TSoundListView(this);
    ListView1 = List;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setWrapping(true);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setGridSize(QSize(80, 64));
    ListView1->setWordWrap(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setDragDropMode(QAbstractItemView::DropOnly);
    // A static icon view refuses drops on its surface unless told again.
    ListView1->viewport()->setAcceptDrops(true);
    ListView1->setFrameShape(QFrame::NoFrame);
    // The menu itself is popList, connected in CreateMenus.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection stays visible when the list loses the focus.
    QPalette listPalette = ListView1->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        listPalette.setColor(QPalette::Inactive, role, listPalette.color(QPalette::Active, role));
    ListView1->setPalette(listPalette);
    List->OnDrop = [this](const QStringList& files) { DropFileTarget1Drop(files); };
    connect(ListView1, &QListWidget::itemSelectionChanged, this, &TfrmSetSound::KeyState);
    // Focus events arrive at the list and mouse events at its viewport, so both are filtered.
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);
    layout->addWidget(ListView1, 1);

    QWidget* footer = Strip(this, kFooterHeight);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(6, 6, 6, 6);
    btnRecord = new QPushButton(TfrmSetSound::tr("Record..."), footer);
    btnRecord->setAutoDefault(false);
    btnRecord->setMinimumSize(75, 23);
    btnRecord->setToolTip(ActRecordVoice->toolTip());
    connect(btnRecord, &QPushButton::clicked, ActRecordVoice, &QAction::trigger);
    footerRow->addWidget(btnRecord);
    footerRow->addStretch();
    btnOk = new QPushButton(TfrmSetSound::tr("Select"), footer);
    btnCancel = new QPushButton(TfrmSetSound::tr("Cancel"), footer);
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(false);
        // No button is default or auto-default, so Enter is left to PreviewKey, which triggers
        // Select.
        button->setDefault(false);
        button->setMinimumSize(75, 23);
        footerRow->addWidget(button);
    }
    btnOk->setEnabled(ActSelect->isEnabled());
    connect(btnOk, &QPushButton::clicked, ActSelect, &QAction::trigger);
    // Select can be triggered from the menu, the keyboard, a double-click or this button, and all
    // of them share one enabled state.
    connect(ActSelect, &QAction::changed, btnOk,
            [this] { btnOk->setEnabled(ActSelect->isEnabled()); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSetSound::reject);
    layout->addWidget(footer);
}

void TfrmSetSound::CreateMenus() {
    // The menu bar and the context menu hold the same QAction objects, so enabling an action
    // updates both.
    auto fill = [this](QMenu* menu) {
        menu->addAction(ActSelect);
        menu->setDefaultAction(ActSelect);
        menu->addSeparator();
        menu->addAction(ActPlay);
        menu->addAction(ActStop);
        menu->addSeparator();
        menu->addAction(ActImportSound);
        menu->addAction(ActRecordVoice);
        menu->addSeparator();
        menu->addAction(ActRemoveSound);
    };
    MainMenu1 = new QMenuBar(this);
    mnuFile = MainMenu1->addMenu(TfrmSetSound::tr("&File"));
    fill(mnuFile);
    popList = new QMenu(this);
    fill(popList);
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popList->popup(ListView1->viewport()->mapToGlobal(pos)); });
    layout()->setMenuBar(MainMenu1);
    // The client area is the part below the menu bar.
    setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

QString TfrmSetSound::SelectedSound() const {
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    // The result is the stored file name, not the caption; SingleSelection allows at most one
    // item.
    return selected.isEmpty() ? QString() : selected.first()->data(kFileNameRole).toString();
}

bool TfrmSetSound::NoResultsShown() const {
    return List->NoticeShown();
}

void TfrmSetSound::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is activated once per use: while it is up, only its own
    // boxes can take the activation, and coming back from them must not
    // refill the list. Filling after the show lets the window paint first.
    if (!Shown) {
        Shown = true;
        QTimer::singleShot(0, this, &TfrmSetSound::FormActivate);
    }
}

void TfrmSetSound::FormActivate() {
    // Pending events run before the scan, so the dialog is painted before filling blocks it, and
    // again afterwards.
    QCoreApplication::processEvents();
    FillSounds(PassedIn);
    QCoreApplication::processEvents();
    // An empty library shows the notice and drops the list to click focus, so Tab does not stop on
    // an empty list.
    if (ListView1->count() == 0) {
        DrawNoResults();
        ListView1->setFocusPolicy(Qt::ClickFocus);
        Activated = true;
        return;
    }
    ListView1->setFocusPolicy(Qt::StrongFocus);
    // With no current sound the first row is made current. Otherwise FillSounds has already
    // selected the passed-in name if the scan found it.
    if (PassedIn.isEmpty())
        ListView1->setCurrentRow(0);
    KeyState();
    ListView1->setFocus();
    Activated = true;
}

void TfrmSetSound::FillSounds(const QString& select) {
    {
        // The inner scope ends the guard before KeyState, so the list redraws once with its full
        // contents.
        UpdatesSuspended suspended(ListView1);
        ListView1->clear();
        QVector<SoundEntry> entries = ScanSounds(appFolders().SoundsFolder);
        SortSounds(entries);
        // FindSound runs on the sorted vector, so the index matches the row i in the loop below.
        const int selected = FindSound(entries, select);
        for (int i = 0; i < entries.size(); ++i) {
            const SoundEntry& entry = entries[i];
            auto* item = new QListWidgetItem(imgSounds.value(entry.ImageIndex), entry.Caption);
            item->setData(kFileNameRole, entry.FileName);
            item->setData(kImageIndexRole, entry.ImageIndex);
            ListView1->addItem(item);
            if (i == selected) {
                ListView1->setCurrentItem(item);
                ListView1->scrollToItem(item);
            }
        }
    }
    KeyState();
    QCoreApplication::processEvents();
}

void TfrmSetSound::DrawNoResults() {
    List->NoticeWanted = true;
    ListView1->viewport()->update();
}

void TfrmSetSound::KeyState() {
    // Stop, Import and Record stay enabled whatever is selected.
    const bool one = !SelectedSound().isEmpty();
    ActSelect->setEnabled(one);
    ActPlay->setEnabled(one);
    ActRemoveSound->setEnabled(one);
}

void TfrmSetSound::ActSelectExecute() {
    const QString name = SelectedSound();
    if (name.isEmpty())
        return;
    // Chosen is set before the type notices and the close, and ChosenSound reads it after exec()
    // returns.
    Chosen = name;
    WarnSoundType(ExtractFileExt(name));
    done(kSoundSelected);
}

void TfrmSetSound::ActPlayExecute() {
    QCoreApplication::processEvents();
    // Anything already playing is stopped first, so only one sound plays at a time.
    ActStopExecute();
    const QString name = SelectedSound();
    if (name.isEmpty())
        return;
    WaitCursor wait;
    // A sound that cannot be opened or played stays silent.
    try {
        // The path is SoundsFolder plus the bare file name. A false Open skips Play without a
        // message.
        if (Player->Open(appFolders().SoundsFolder + name))
            Player->Play();
    } catch (...) {
    }
}

void TfrmSetSound::ActStopExecute() {
    QCoreApplication::processEvents();
    // Stop and Close share one try, so a throwing Stop also skips Close.
    try {
        Player->Stop();
        Player->Close();
    } catch (...) {
        // Stopping is harmless when nothing is open, and must stay so.
    }
}

void TfrmSetSound::ActImportSoundExecute() {
    if (ExecuteImportDialog(*OpenDialog1))
        LoadSound(OpenDialog1->selectedFiles().value(0));
}

void TfrmSetSound::ActRecordVoiceExecute() {
    // Library playback is stopped before the recording window opens.
    ActStopExecute();
    const QString name = RecordVoiceMessage(appFolders().SoundsFolder, this);
    // The list is refilled only when a sound was saved, and the new file becomes the selection.
    if (!name.isEmpty())
        FillSounds(name);
}

void TfrmSetSound::LoadSound(const QString& path) {
    const AppFolders& folders = appFolders();
    // A file that IsAlreadyImported accepts is left alone without a refill.
    if (IsAlreadyImported(folders.LibraryFolder, path))
        return;
    // ImportSound asks the overwrite question only through this callback. An empty result means
    // nothing was imported.
    const QString name = ImportSound(path, folders.SoundsFolder, [this] {
        return AskSoundQuestion(this, ImportOverwriteText());
    });
    if (!name.isEmpty())
        FillSounds(name);
}

void TfrmSetSound::DropFileTarget1Drop(const QStringList& files) {
    for (const QString& file : files) {
        // Files without a sound extension are skipped silently, so one drop can mix file types.
        if (!HasSoundExtension(file))
            continue;
        LoadSound(file);
        // Each import can refill the list or ask a question, and pending events run before the
        // next file.
        QCoreApplication::processEvents();
    }
}

void TfrmSetSound::ActRemoveSoundExecute() {
    const QString name = SelectedSound();
    if (name.isEmpty())
        return;
    ActStopExecute();
    // A sound still held by any slot word is refused, and the message names those words.
    const QStringList words = SlotWordsHolding(builderState(), name);
    if (!words.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, kTitle,
                        ShownText(RemoveRefusalText(name, JoinSlotWords(words))), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText); // a file name is never markup
        box.exec();
        return;
    }
    if (!AskSoundQuestion(this, RemoveQuestionText(name)))
        return;
    // If the file cannot be removed, the list is left as it was and no message appears.
    if (QFile::remove(appFolders().SoundsFolder + name))
        FillSounds(QString());
}

void TfrmSetSound::ListView1DblClick() {
    ActSelectExecute();
}

void TfrmSetSound::done(int result) {
    // No sound outlives the dialog, whichever way it closes.
    ActStopExecute();
    QDialog::done(result);
}

void TfrmSetSound::reject() {
    // Routing through done() gives Cancel, Escape and the close box the same kSoundCancelled
    // result and the same stop of playback.
    done(kSoundCancelled);
}

bool TfrmSetSound::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Key events never fall through to the base filter; PreviewKey decides for both press and
        // release.
        return PreviewKey(watched, event);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == ListView1)
            KeyState();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == ListView1->viewport())
            KeyState();
        break;
    case QEvent::MouseButtonDblClick:
        // A double-click with nothing selected does nothing, because ActSelectExecute returns on
        // an empty name.
        if (watched == ListView1->viewport())
            ListView1DblClick();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Space, Delete, Insert and Backspace act on release; Enter and Escape on
// the typed character.
bool TfrmSetSound::PreviewKey(QObject* watched, QEvent* event) {
    // Keys seen by the list's own filters pass on unchanged; only those delivered to the dialog
    // are acted on.
    if (watched != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat releases are ignored, so holding Space does not restart the sound on each
        // repeat.
        if (key->isAutoRepeat())
            return false;
        switch (key->key()) {
        case Qt::Key_Space:
            ActPlay->trigger();
            break;
        case Qt::Key_Delete:
            ActRemoveSound->trigger();
            break;
        case Qt::Key_Insert:
            ActImportSound->trigger();
            break;
        case Qt::Key_Backspace:
            ActStop->trigger();
            break;
        default:
            break;
        }
        // Release actions never consume the event.
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ActSelect->trigger();
        // Enter and Escape are consumed on the press, so no control acts on them as well.
        return true;
    case Qt::Key_Escape:
        btnCancel->click();
        return true;
    default:
        return false;
    }
}

int ChooseSound(const QString& current, QString& chosen, QWidget* owner) {
    int result = kSoundCancelled;
    QString selected;
    {
        // The inner scope destroys the dialog, and with it its player, before chosen is written
        // and pending events run.
        TfrmSetSound dialog(current, nullptr, owner);
        result = dialog.exec();
        selected = dialog.ChosenSound();
    }
    if (result == kSoundSelected)
        chosen = selected;
    QCoreApplication::processEvents();
    // Any exec() result other than kSoundSelected, such as 0, is reported as kSoundCancelled, and
    // chosen is then left untouched.
    return result == kSoundSelected ? kSoundSelected : kSoundCancelled;
}

bool AskSoundQuestion(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kTitle, ShownText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Anything but Yes, including closing the box with Escape, counts as No.
    return box.exec() == QMessageBox::Yes;
}

void WarnSoundType(const QString& name) {
    const QVector<SoundTypeNotice> notices = SoundTypeNotices(name);
    // Each notice SoundTypeNotices returns is shown in turn; a type with no notices shows nothing.
    for (const SoundTypeNotice& notice : notices)
        ShowMsg(notice.ClientHeight, notice.Text, MsgButton::Ok, MsgKind::Information, kFlagsKey,
                notice.ValueName, kTitle);
}

void SetSoundPlayerFactory(SoundPlayerFactory factory) {
    // Affects only dialogs built afterwards without an explicit player. An empty factory brings
    // back the plain SoundPlayer.
    PlayerFactory() = std::move(factory);
}
