/*
 * The picture editor window: it builds the actions, the toolbar strip, the menus and a DrawView
 * onto the DrawDocument Doc, and most commands forward to Doc. KeyState enables or disables the
 * actions from the document and clipboard, and runs on every undo step change, clipboard change,
 * activation and opening of the Layers menu. Every close goes through done(), which asks before
 * dropping changes unless the result is 1. EditPicture is the entry: it opens the source, runs the
 * window modally and, on result 1, flattens and saves to target. Keyboard shortcuts fire on key
 * release, and ColorPicking is a mode that a press, Escape, leaving the view or closing ends.
 */
#include "editor/fmDraw.h"

#include "Artwork.h"
#include "core/gRegistry.h"
#include "dialogs/fmMsg.h"
#include "editor/BitmapClipboard.h"
#include "editor/DrawFlatten.h"
#include "editor/DrawRules.h"
#include "editor/DrawView.h"
#include "editor/NewText.h"
#include "surprise/PictureChecks.h"
#include "editor/fmDrawFont.h"
#include "library/ImportDialog.h"
#include "library/PictureImport.h"
#include "library/PicturePreview.h"
#include "platform/PictureReader.h"
#include "widgets/ChooseColour.h"
#include "widgets/gWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Zorvane");

// A flat toolbar button of the strip, showing its action's hint as tooltip.
QToolButton* StripButton(QWidget* strip, QAction* action, const QString& image, int width) {
    // Icons are 40 by 40; the caller sets the width and every button takes the strip's height.
    QToolButton* button = FlatButton(strip, action, image, QSize(40, 40));
    // The toolbar's images are drawn for the strip, not for menu items.
    action->setIconVisibleInMenu(false);
    button->setFixedSize(width, TfrmDraw::kStripHeight);
    return button;
}

// Modal; returns once the user presses OK. ShowError differs only in its critical icon.
void ShowPlain(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool ClipboardHasBitmap() {
    return MimeHasBitmap(QGuiApplication::clipboard()->mimeData());
}

// False when the clipboard does not hold the bitmap afterwards (another
// program kept the clipboard, or the window system refused it).
bool CopyBitmapToClipboard(const QImage& bitmap) {
    // release() passes ownership of the mime data to the clipboard.
    QGuiApplication::clipboard()->setMimeData(BitmapMimeData(bitmap).release());
    // Read back instead of trusted: setMimeData reports no failure.
    return ClipboardHasBitmap();
}

QString ClipboardRefusedText() {
    return TfrmDraw::tr("The clipboard did not take the picture.");
}

// Restores the cursor on any exit from the scope, including the FileError that PrintPicture can
// throw; copying is deleted so one set is never restored twice.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TfrmDraw::TfrmDraw(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDraw"));
    setWindowTitle(kTitle);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Order matters: the layout's buttons use the actions, and the menus use the layout and
    // btnChangeView.
    MakeActions();
    MakeLayout();
    MakeMenus();
    connect(&Doc, &DrawDocument::StepsChanged, this, &TfrmDraw::KeyState);
    // Another program may fill or empty the clipboard at any moment.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmDraw::KeyState);
}

TfrmDraw::~TfrmDraw() {
    Doc.SetSelection(0);
}

// --- Actions ---

void TfrmDraw::MakeActions() {
    // Every action gets its hint as both tooltip and status tip; handler is either a member
    // function or a lambda.
    const auto make = [this](const QString& caption, const QString& hint, auto handler) {
        auto* action = new QAction(caption, this);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // For actions whose hint is the caption passed through WithoutAccessKey.
    const auto same = [&](const QString& caption, auto handler) {
        return make(caption, WithoutAccessKey(caption), handler);
    };
    ActAddClipArtPicture =
        same(TfrmDraw::tr("&Add Clipart, Picture..."), &TfrmDraw::ActAddClipArtPictureExecute);
    ActAddText = same(TfrmDraw::tr("Add Te&xt..."), &TfrmDraw::ActAddTextExecute);
    ActCutToClipBoard = same(TfrmDraw::tr("Cu&t"), &TfrmDraw::ActCutToClipBoardExecute);
    ActCopyToClipBoard = same(TfrmDraw::tr("&Copy"), &TfrmDraw::ActCopyToClipBoardExecute);
    ActPasteFromClipboard = same(TfrmDraw::tr("&Paste"), &TfrmDraw::ActPasteFromClipboardExecute);
    ActDelete = same(TfrmDraw::tr("&Delete"), &TfrmDraw::ActDeleteExecute);
    // "&&" shows a literal ampersand in the caption; the hint is plain text and uses one.
    ActSave = make(TfrmDraw::tr("&Save && Close"), TfrmDraw::tr("Save & Close"),
                   &TfrmDraw::ActSaveExecute);
    Close1 = new QAction(TfrmDraw::tr("C&lose"), this);
    // Result 2 goes through done(), so unsaved changes are still confirmed.
    connect(Close1, &QAction::triggered, this, [this] { done(2); });

    ActBringToFront = same(TfrmDraw::tr("&Bring to Front"), [this] { Doc.BringToFront(); });
    ActSendToBack = same(TfrmDraw::tr("&Send to Back"), [this] { Doc.SendToBack(); });
    ActUpOneLevel = same(TfrmDraw::tr("&Up One Level"), [this] { Doc.UpOneLevel(); });
    ActDownOneLevel = same(TfrmDraw::tr("&Down One Level"), [this] { Doc.DownOneLevel(); });
    ActFlipHorizontally =
        same(TfrmDraw::tr("Flip &Horizontally"), [this] { Doc.FlipHorizontally(); });
    ActFlipVertically = same(TfrmDraw::tr("Flip V&ertically"), [this] { Doc.FlipVertically(); });
    ActRotate90 = same(TfrmDraw::tr("Rotate &90°"), [this] { Doc.Rotate90(); });
    ActRotate180 = same(TfrmDraw::tr("Rotate &180°"), [this] { Doc.Rotate180(); });
    ActRotate270 = same(TfrmDraw::tr("Rotate &270°"), [this] { Doc.Rotate270(); });
    ActResetSize = same(TfrmDraw::tr("Reset &Size"), [this] { Doc.ResetSize(); });

    // Each level's key is a digit of it, none taken twice.
    static const char* const zoomCaptions[] = {"Zoom &25%",  "Zoom &50%",  "Zoom &75%",
                                               "Zoom &100%", "Zoom 20&0%", "Zoom &400%",
                                               "Zoom &800%"};
    static_assert(std::size(zoomCaptions) == std::size(kZoomPresets));
    for (size_t i = 0; i < ActZoom.size(); ++i) {
        const float scale = kZoomPresets[i];
        // Each lambda captures its own scale by value.
        ActZoom[i] = same(QString::fromLatin1(zoomCaptions[i]), [this, scale] { SetZoom(scale); });
    }
    // No caption: these are reached from the mouse wheel and the keypad keys, and no menu here
    // lists them.
    ActZoomIn =
        make(QString(), TfrmDraw::tr("Zoom In"), [this] { SetZoom(ZoomedIn(Doc.Scale())); });
    ActZoomOut =
        make(QString(), TfrmDraw::tr("Zoom Out"), [this] { SetZoom(ZoomedOut(Doc.Scale())); });

    ActColorToTransparentDialog =
        same(TfrmDraw::tr("Use Color &Dialog"), &TfrmDraw::ActColorToTransparentDialogExecute);
    ActColorToTransparentPick =
        same(TfrmDraw::tr("Use Color &Picker"), &TfrmDraw::ActColorToTransparentPickExecute);
    ActResetTransparency = make(TfrmDraw::tr("&Reset"), TfrmDraw::tr("Reset Transparency"),
                                [this] { Doc.ResetTransparency(); });
    ActPrint = same(TfrmDraw::tr("Pri&nt"), &TfrmDraw::ActPrintExecute);

    // Undo and redo name the step they undo or redo.
    ActUndo = Doc.UndoStack().createUndoAction(this, TfrmDraw::tr("&Undo"));
    ActUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActRedo = Doc.UndoStack().createRedoAction(this, TfrmDraw::tr("&Redo"));
    ActRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Adding them to the dialog as well keeps their shortcuts live across the whole window.
    addAction(ActUndo);
    addAction(ActRedo);
}

// --- Layout ---

void TfrmDraw::MakeLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* strip = Strip(this, kStripHeight);
    strip->setObjectName(QStringLiteral("pnlStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(0);

    lblSubTitle = StripTitle(strip, QString());
    QFont title = lblSubTitle->font();
    title.setFamily(QStringLiteral("MS Sans Serif"));
    lblSubTitle->setFont(title);
    row->addWidget(lblSubTitle);
    row->addStretch(1);

    // ActZoom[3] is the 100% level; this button alone has a menu section and is 13 pixels wider
    // than the 47 of the others.
    btnChangeView = StripButton(strip, ActZoom[3], QStringLiteral("editor-zoom"), 47 + 13);
    btnChangeView->setPopupMode(QToolButton::MenuButtonPopup);
    row->addWidget(btnChangeView);
    row->addWidget(StripButton(strip, ActAddClipArtPicture, QStringLiteral("editor-clipart"), 47));
    row->addWidget(StripButton(strip, ActAddText, QStringLiteral("editor-text"), 47));
    row->addWidget(StripButton(strip, ActUpOneLevel, QStringLiteral("editor-up"), 47));
    row->addWidget(StripButton(strip, ActDownOneLevel, QStringLiteral("editor-down"), 47));
    row->addWidget(StripButton(strip, ActDelete, QStringLiteral("editor-delete"), 47));
    row->addWidget(StripButton(strip, ActFlipHorizontally, QStringLiteral("editor-fliph"), 47));
    row->addWidget(StripButton(strip, ActFlipVertically, QStringLiteral("editor-flipv"), 47));
    row->addWidget(StripButton(strip, ActRotate90, QStringLiteral("editor-rotate90"), 47));
    // A gap sets Save & Close apart from the editing buttons.
    row->addSpacing(42);
    row->addWidget(StripButton(strip, ActSave, QStringLiteral("editor-save"), 47));
    layout->addWidget(strip);

    ImgView = new DrawView(Doc, this);
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->setCornerWidget(new QSizeGrip(ImgView));
    ImgView->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ImgView, 1);
    // Focus given to the dialog lands in the view, which needs it for keys and the wheel.
    setFocusProxy(ImgView);

    connect(ImgView, &DrawView::Pressed, this, &TfrmDraw::ImgViewMouseDown);
    connect(ImgView, &DrawView::Released, this, &TfrmDraw::ImgViewMouseUp);
    // Dragging passes each intermediate location to PreviewLocation; Dragged hands the start, the
    // end and whether it was a resize to MoveLayer.
    connect(ImgView, &DrawView::Dragging, this, [this](int layer, const LayerLocation& location) {
        Doc.PreviewLocation(layer, location);
    });
    connect(ImgView, &DrawView::Dragged, this,
            [this](int layer, const LayerLocation& from, const LayerLocation& to, bool resize) {
                Doc.MoveLayer(layer, from, to, resize);
            });
    connect(ImgView, &DrawView::WheelZoom, this,
            [this](bool zoomIn) { (zoomIn ? ActZoomIn : ActZoomOut)->trigger(); });
    connect(ImgView, &DrawView::FilesDropped, this, &TfrmDraw::DropFileTarget1Drop);
    // Leaving the view ends a pick in progress, restoring the cursor.
    connect(ImgView, &DrawView::MouseLeft, this, [this] {
        if (ColorPicking)
            EndColorPicking();
    });
    connect(ImgView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popMenu->popup(ImgView->viewport()->mapToGlobal(at)); });
}

void TfrmDraw::MakeMenus() {
    MainMenu = new QMenuBar(this);
    // setMenuBar puts the bar above the layout's widgets instead of in the layout.
    layout()->setMenuBar(MainMenu);

    const auto zoomItems = [this](QMenu* menu) {
        for (size_t i = 0; i < ActZoom.size(); ++i) {
            // Separators split the levels into below 100%, 100% alone, and above it.
            if (i == 3 || i == 4)
                menu->addSeparator();
            menu->addAction(ActZoom[i]);
        }
        menu->setDefaultAction(ActZoom[3]);
    };
    const auto orderMenu = [this](QMenu* parent) {
        QMenu* order = parent->addMenu(TfrmDraw::tr("&Order"));
        order->addAction(ActBringToFront);
        order->addAction(ActSendToBack);
        order->addSeparator();
        order->addAction(ActUpOneLevel);
        order->addAction(ActDownOneLevel);
    };
    const auto transparencyMenu = [this](QMenu* parent, const QString& caption) {
        QMenu* menu = parent->addMenu(caption);
        menu->addAction(ActColorToTransparentDialog);
        menu->addAction(ActColorToTransparentPick);
        menu->addSeparator();
        menu->addAction(ActResetTransparency);
        return menu;
    };

    mnLayers = MainMenu->addMenu(TfrmDraw::tr("&Layers"));
    mnLayers->setObjectName(QStringLiteral("mnLayers"));
    mnLayers->addAction(ActUndo);
    mnLayers->addAction(ActRedo);
    mnLayers->addSeparator();
    mnLayers->addAction(ActAddClipArtPicture);
    mnLayers->setDefaultAction(ActAddClipArtPicture);
    mnLayers->addAction(ActAddText);
    mnLayers->addSeparator();
    mnLayers->addAction(ActCutToClipBoard);
    mnLayers->addAction(ActCopyToClipBoard);
    mnLayers->addAction(ActPasteFromClipboard);
    mnLayers->addSeparator();
    mnLayers->addAction(ActDelete);
    mnLayers->addSeparator();
    mnLayers->addAction(ActSave);
    mnLayers->addAction(ActPrint);
    mnLayers->addSeparator();
    mnLayers->addAction(Close1);
    // Refreshed on opening, so Paste reflects the clipboard as it is now.
    connect(mnLayers, &QMenu::aboutToShow, this, &TfrmDraw::KeyState);

    mnZoom = MainMenu->addMenu(TfrmDraw::tr("&View"));
    mnZoom->setObjectName(QStringLiteral("mnZoom"));
    zoomItems(mnZoom);

    mnSelection = MainMenu->addMenu(TfrmDraw::tr("&Selection"));
    mnSelection->setObjectName(QStringLiteral("mnSelection"));
    orderMenu(mnSelection);
    mnSelection->addSeparator();
    mnSelection->addAction(ActFlipHorizontally);
    mnSelection->addAction(ActFlipVertically);
    mnSelection->addSeparator();
    mnSelection->addAction(ActRotate90);
    mnSelection->addAction(ActRotate180);
    mnSelection->addAction(ActRotate270);
    mnSelection->addSeparator();
    mnSelection->addAction(ActResetSize);
    mnSelection->setDefaultAction(ActResetSize);
    transparencyMenu(mnSelection, TfrmDraw::tr("Transparent Co&lor   "));

    popZoom = new QMenu(this);
    zoomItems(popZoom);
    btnChangeView->setMenu(popZoom);

    popMenu = new QMenu(this);
    popMenu->setObjectName(QStringLiteral("popMenu"));
    popMenu->addAction(ActUndo);
    popMenu->addAction(ActRedo);
    popMenu->addSeparator();
    popMenu->addAction(ActAddClipArtPicture);
    popMenu->setDefaultAction(ActAddClipArtPicture);
    popMenu->addAction(ActAddText);
    popMenu->addSeparator();
    popMenu->addAction(ActCutToClipBoard);
    popMenu->addAction(ActCopyToClipBoard);
    popMenu->addAction(ActPasteFromClipboard);
    popMenu->addSeparator();
    popMenu->addAction(ActDelete);
    popMenu->addSeparator();
    QMenu* view = popMenu->addMenu(TfrmDraw::tr("&View"));
    zoomItems(view);
    popMenu->addSeparator();
    orderMenu(popMenu);
    popMenu->addSeparator();
    popMenu->addAction(ActFlipHorizontally);
    popMenu->addAction(ActFlipVertically);
    popMenu->addSeparator();
    popMenu->addAction(ActRotate90);
    popMenu->addAction(ActRotate180);
    popMenu->addAction(ActRotate270);
    popMenu->addSeparator();
    popMenu->addAction(ActResetSize);
    QMenu* transparency = transparencyMenu(popMenu, TfrmDraw::tr("Transparent Co&lor"));
    transparency->setDefaultAction(ActColorToTransparentPick);

    // The menu bar sits inside the client area here: the first size and the
    // smallest one leave the designed area below it.
    const QSize client(kClientWidth, kClientHeight + MainMenu->sizeHint().height());
    resize(client);
    setMinimumSize(client);
}

// --- Opening and availability ---

void TfrmDraw::FormCreate(const QString& source) {
    // A picture that fails to open is reported, but the window still opens, centres the canvas and
    // sets its states.
    try {
        Doc.Open(source);
    } catch (const PictureError& error) {
        ShowError(this, QString::fromStdString(error.what()));
    }
    ImgView->CentreCanvas();
    KeyState();
}

void TfrmDraw::KeyState() {
    // The leading :: picks the free function, not this member of the same name.
    const DrawCommandStates s = ::KeyState(Doc, ClipboardHasBitmap());
    ActBringToFront->setEnabled(s.BringToFront);
    ActUpOneLevel->setEnabled(s.UpOneLevel);
    ActSendToBack->setEnabled(s.SendToBack);
    ActDownOneLevel->setEnabled(s.DownOneLevel);
    ActDelete->setEnabled(s.Delete);
    ActCutToClipBoard->setEnabled(s.Cut);
    ActCopyToClipBoard->setEnabled(s.Copy);
    // Nine per-layer commands share the single LayerCommands flag.
    for (QAction* action : {ActFlipHorizontally, ActFlipVertically, ActRotate90, ActRotate180,
                            ActRotate270, ActResetSize, ActColorToTransparentDialog,
                            ActColorToTransparentPick, ActResetTransparency})
        action->setEnabled(s.LayerCommands);
    ActPasteFromClipboard->setEnabled(s.Paste);
    // Disabling the menu's own action greys the whole Selection menu.
    mnSelection->menuAction()->setEnabled(s.SelectionMenu);
    ActPrint->setEnabled(s.Print);
    ActSave->setEnabled(s.Save);
}

void TfrmDraw::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen only at the first show; later shows keep the position the user left.
    if (!Centred) {
        Centred = true;
        // screen() can be null, and then the window stays where it is.
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        ImgView->CentreCanvas();
    }
    ImgView->setFocus();
}

void TfrmDraw::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        KeyState(); // some window systems report a new clipboard only to the active window
    else
        HeldAtPress.clear(); // the keys held now are released elsewhere
}

// --- Closing ---

void TfrmDraw::reject() {
    // Escape and other rejections take the same confirming path as the Close item.
    done(2);
}

void TfrmDraw::done(int result) {
    // Only result 1, from Save & Close, skips the question; answering No keeps the window open.
    if (result != 1 && !Doc.Unchanged()) {
        QMessageBox confirm(
            QMessageBox::Question, TfrmDraw::tr("Confirm"),
            TfrmDraw::tr("You will lose your changes!\nDo you want to close anyway?"),
            QMessageBox::Yes | QMessageBox::No, this);
        confirm.setDefaultButton(QMessageBox::No);
        if (confirm.exec() != QMessageBox::Yes)
            return;
    }
    // Picking is ended before closing, so the eyedropper and override cursors are removed.
    if (ColorPicking)
        EndColorPicking();
    QDialog::done(result);
}

void TfrmDraw::closeEvent(QCloseEvent* event) {
    // The close box closes with result 2, asking first like every close.
    if (isVisible()) {
        done(2);
        if (isVisible()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void TfrmDraw::ActSaveExecute() {
    // Guards direct calls as well: Enter reaches here through trigger.
    if (!ActSave->isEnabled())
        return;
    // done(1) never asks anyway; EditPicture then flattens and saves Doc.
    Doc.MarkUnchanged();
    done(1);
}

// --- The keyboard ---

void TfrmDraw::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        HeldAtPress.insert(event->key(), event->modifiers());
    // Enter and Escape act on the typed character.
    const QString typed = event->text();
    // Enter arrives as a carriage return in the typed text.
    if (typed == QStringLiteral("\r")) {
        ActSave->trigger();
        return;
    }
    // The first Escape ends picking; a second one goes through close() and its confirmation.
    if (typed == QStringLiteral("\x1b") || event->key() == Qt::Key_Escape) {
        if (ColorPicking)
            EndColorPicking();
        else
            close();
        return;
    }
    // Ignored keys pass on to the parent widget.
    event->ignore();
}

void TfrmDraw::keyReleaseEvent(QKeyEvent* event) {
    // Only the release counts, so holding a key down repeats nothing.
    if (event->isAutoRepeat())
        return;
    // The modifiers held when the key went down: people often let Ctrl go a
    // moment before the letter.
    Qt::KeyboardModifiers modifiers = event->modifiers();
    // A key pressed while another window was active has no record, and then the release's own
    // modifiers count.
    if (const auto down = HeldAtPress.find(event->key()); down != HeldAtPress.end()) {
        modifiers = *down;
        HeldAtPress.erase(down);
    }
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    QAction* action = nullptr;
    switch (event->key()) {
    case Qt::Key_Home:
        action = ActZoom[3];
        break;
    case Qt::Key_Insert:
        action = ActAddClipArtPicture;
        break;
    case Qt::Key_Delete:
        action = ActDelete;
        break;
    case Qt::Key_PageUp:
        action = ActBringToFront;
        break;
    case Qt::Key_PageDown:
        action = ActSendToBack;
        break;
    // On the keypad, Plus zooms out and Minus zooms in; outside the keypad both do nothing here.
    case Qt::Key_Plus:
        action = keypad ? ActZoomOut : nullptr;
        break;
    case Qt::Key_Minus:
        action = keypad ? ActZoomIn : nullptr;
        break;
    case Qt::Key_Up:
        action = ctrl ? ActUpOneLevel : nullptr;
        break;
    case Qt::Key_Down:
        action = ctrl ? ActDownOneLevel : nullptr;
        break;
    case Qt::Key_X:
        action = ctrl ? ActCutToClipBoard : nullptr;
        break;
    case Qt::Key_C:
        action = ctrl ? ActCopyToClipBoard : nullptr;
        break;
    case Qt::Key_V:
        action = ctrl ? ActPasteFromClipboard : nullptr;
        break;
    default:
        break;
    }
    if (action)
        action->trigger(); // a disabled action does nothing
    else
        event->ignore();
}

// --- The mouse ---

void TfrmDraw::ImgViewMouseDown(const DrawPress& press) {
    // Buttons holds those down at the press; the pressed button is added so it counts as well.
    const Qt::MouseButtons held = press.Buttons | press.Button;
    // The picker keys what the user saw, before this press selects a layer
    // and the frame's lines and handles are drawn around it.
    std::optional<QRgb> seen;
    // Only a left press keys a colour; seen stays empty for right or middle presses.
    if (ColorPicking && held.testFlag(Qt::LeftButton))
        seen = ImgView->ShownColour(press.ViewPos);
    // The topmost layer takes the press first; the frame keeps the selection.
    if (!press.OnFrame && press.Layer)
        Doc.ClickLayer(press.Layer);
    if (ColorPicking) {
        // A right button ends picking; a left one ends it and keys, whatever
        // else is held.
        if (held.testFlag(Qt::RightButton))
            EndColorPicking();
        if (seen) {
            EndColorPicking();
            Doc.KeyColour(ColourValueOf(*seen));
        }
    } else if (!press.OnFrame && !press.Layer) {
        Doc.SetSelection(0);
    }
    // A press may have changed the selection, which most commands depend on.
    KeyState();
}

void TfrmDraw::ImgViewMouseUp() {
    // Checked after every release; each exceeded extent gets its own message.
    const ExtentWarnings warnings = ExtentWarningsOf(Doc);
    if (warnings.Width)
        ShowPlain(this, WidthWarningText());
    if (warnings.Height)
        ShowPlain(this, HeightWarningText());
}

// --- Commands that need the window ---

void TfrmDraw::SetZoom(float scale) {
    // Each zoom change recentres the canvas.
    Doc.SetScale(scale);
    ImgView->CentreCanvas();
}

void TfrmDraw::ActDeleteExecute() {
    DeleteSelection(TfrmDraw::tr("&Delete"));
}

void TfrmDraw::DeleteSelection(const QString& stepName) {
    if (!Doc.Selection())
        return;
    // Declining leaves the layer; only kMsgYes deletes.
    if (ShowMsg(121, TfrmDraw::tr("Are you sure you want to delete the selected layer?"),
                MsgButton::Yes | MsgButton::No, MsgKind::Confirmation, kFlagsKey,
                QStringLiteral("MsgDeleteLayerConf"), kTitle) != kMsgYes)
        return;
    Doc.DeleteSelection(stepName);
}

void TfrmDraw::ActAddClipArtPictureExecute() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    SetImportFilter(dialog, PictureDialogFilter());
    AddPicturePreview(dialog);
    // A cancelled dialog adds nothing.
    if (!ExecuteImportDialog(dialog))
        return;
    try {
        // value(0) gives an empty string when no file was selected.
        Doc.LoadClipArtPicture(dialog.selectedFiles().value(0));
    } catch (const PictureError& error) {
        ShowError(this, QString::fromStdString(error.what()));
    }
}

void TfrmDraw::ActAddTextExecute() {
    TfrmDrawFont dialog(this);
    // Result 1 is the dialog's acceptance.
    if (dialog.exec() != 1)
        return;
    const TextLayerBitmap text = NewText(dialog.Settings());
    if (text.Result == TextLayerBitmap::Outcome::Failed) {
        ShowPlain(this, CannotDrawTextMessage());
        return;
    }
    // Blank: only blank lines were typed, so nothing is added and nothing is said.
    if (text.Result != TextLayerBitmap::Outcome::Drawn)
        return;
    // By the header's rule, a 101 by 50 bitmap centred on (200, 100) gets left 150, right 250, top
    // 75, bottom 125.
    const QRectF at = TextLayerLocation(Doc.ViewCentre(), text.Bitmap.size());
    Doc.AddReadyLayer(text.Bitmap,
                      {float(at.left()), float(at.top()), float(at.right()), float(at.bottom())},
                      ColourValueOf(TextBackgroundColour()), TfrmDraw::tr("Add Text"));
}

void TfrmDraw::ActCopyToClipBoardExecute() {
    const DrawLayer* layer = Doc.Selection();
    // With no selection nothing happens; an error shows only when the clipboard refuses the
    // picture.
    if (layer && !CopyBitmapToClipboard(layer->Bitmap))
        ShowError(this, ClipboardRefusedText());
}

void TfrmDraw::ActCutToClipBoardExecute() {
    const DrawLayer* layer = Doc.Selection();
    // The base layer cannot be cut, though it can be copied.
    if (!layer || layer->Tag == kBaseLayerTag)
        return;
    // A cut says nothing when the clipboard fails, but then deletes nothing.
    bool copied = false;
    // Any standard exception while copying counts as a failed copy, so the layer survives.
    try {
        copied = CopyBitmapToClipboard(layer->Bitmap);
    } catch (const std::exception&) {
        copied = false;
    }
    if (copied)
        DeleteSelection(TfrmDraw::tr("Cu&t"));
}

void TfrmDraw::ActPasteFromClipboardExecute() {
    // KeyState enables Paste only when the clipboard holds a bitmap.
    Doc.AddPicture(BitmapFromMimeData(QGuiApplication::clipboard()->mimeData()),
                   TfrmDraw::tr("&Paste"));
}

void TfrmDraw::DropFileTarget1Drop(const QStringList& files) {
    for (const QString& file : files) {
        // Files whose names fall outside EditorDropPatterns are skipped silently.
        if (!AcceptsDroppedFile(file, EditorDropPatterns()))
            continue;
        try {
            Doc.LoadClipArtPicture(file);
        } catch (const PictureError& error) {
            ShowError(this, QString::fromStdString(error.what()));
            // The first unreadable file stops the files after it.
            return;
        }
        // The view shows each picture before the next one is read; the user
        // may close the window meanwhile.
        QCoreApplication::processEvents();
        if (!isVisible())
            return;
    }
}

void TfrmDraw::ActPrintExecute() {
    if (!ActPrint->isEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kTitle);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Flattening and printing can take a while; the cursor shows it until the scope ends.
    const WaitCursor wait;
    // What Save & Close would write, magenta where no layer covers it.
    PrintPicture(printer, FlattenLayers(Doc));
}

void TfrmDraw::ActColorToTransparentDialogExecute() {
    if (!Doc.Selection())
        return;
    // The chosen colour is keyed on the selected layer through the callback.
    ChooseColour(this, Doc.TransparentColor(), [this](quint32 colour) { Doc.KeyColour(colour); });
}

void TfrmDraw::ActColorToTransparentPickExecute() {
    if (!Doc.Selection())
        return;
    // The next left press in the view keys the colour under it; see ImgViewMouseDown.
    ColorPicking = true;
    ImgView->viewport()->setCursor(EyedropperCursor());
}

void TfrmDraw::EndColorPicking() {
    ColorPicking = false;
    ImgView->viewport()->unsetCursor();
    // Pops every override cursor on the application stack, not only one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// --- The entry ---

QString EditorDropPatterns() {
    // Semicolon-separated patterns, with a trailing semicolon.
    return QStringLiteral("*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf;");
}

void PrintPicture(QPrinter& printer, const QImage& picture) {
    // The painter's origin is the printable area's top-left corner.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::optional<PixelRect> fit =
        FitPicture(picture.width(), picture.height(), {0, 0, page.width(), page.height()});
    QPainter painter;
    if (!painter.begin(&printer))
        throw FileError("The printer could not start printing.");
    if (fit)
        painter.drawImage(
            QRect(fit->Left, fit->Top, fit->Right - fit->Left, fit->Bottom - fit->Top), picture);
    if (!painter.end())
        throw FileError("The printer could not finish printing.");
}

int EditPicture(const QString& caption, const QString& source, const QString& target,
                QWidget* parent) {
    // A local window, modal through exec(); it lives only for this call.
    TfrmDraw window(parent);
    window.FormCreate(source);
    window.lblSubTitle->setText(caption);
    const int result = window.exec();
    // Only Save & Close writes the target; any other close leaves it untouched.
    if (result == 1)
        FlatAndSave(window.Doc, target);
    // Lets queued events run before the caller goes on.
    QCoreApplication::processEvents();
    // Every result but 1 is reported as 2.
    return result == 1 ? 1 : 2;
}
