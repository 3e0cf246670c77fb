#pragma once

#include "editor/DrawDocument.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <array>

class DrawView;
struct DrawPress;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QToolButton;

// The picture editor's window: the title strip with its toolbar, the menus,
// and the view on the document. It reads the user's gestures, runs the
// document's commands and shows their outcome.
class TfrmDraw : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDraw(QWidget* parent = nullptr);
    ~TfrmDraw() override;

    // The opening sequence: an empty document, then the picture at source
    // as its base layer (a picture that cannot be read is reported and the
    // window opens without it).
    void FormCreate(const QString& source);

    // Recomputes which commands are available.
    void KeyState();

    // Closing with any result but 1 asks first when the document changed;
    // No keeps the window open.
    void done(int result) override;
    void reject() override;

    DrawDocument Doc;
    bool ColorPicking = false;

    QLabel* lblSubTitle = nullptr;
    DrawView* ImgView = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* mnLayers = nullptr;
    QMenu* mnZoom = nullptr;
    QMenu* mnSelection = nullptr;
    QMenu* popMenu = nullptr;
    QMenu* popZoom = nullptr;
    QToolButton* btnChangeView = nullptr;

    QAction* ActUndo = nullptr;
    QAction* ActRedo = nullptr;
    QAction* ActAddClipArtPicture = nullptr;
    QAction* ActAddText = nullptr;
    QAction* ActCutToClipBoard = nullptr;
    QAction* ActCopyToClipBoard = nullptr;
    QAction* ActPasteFromClipboard = nullptr;
    QAction* ActDelete = nullptr;
    QAction* ActSave = nullptr;
    QAction* Close1 = nullptr;
    QAction* ActBringToFront = nullptr;
    QAction* ActSendToBack = nullptr;
    QAction* ActUpOneLevel = nullptr;
    QAction* ActDownOneLevel = nullptr;
    QAction* ActFlipHorizontally = nullptr;
    QAction* ActFlipVertically = nullptr;
    QAction* ActRotate90 = nullptr;
    QAction* ActRotate180 = nullptr;
    QAction* ActRotate270 = nullptr;
    QAction* ActResetSize = nullptr;
    // 25, 50, 75, 100, 200, 400 and 800 per cent.
    std::array<QAction*, 7> ActZoom{};
    QAction* ActZoomIn = nullptr;
    QAction* ActZoomOut = nullptr;
    QAction* ActColorToTransparentDialog = nullptr;
    QAction* ActColorToTransparentPick = nullptr;
    QAction* ActResetTransparency = nullptr;
    QAction* ActPrint = nullptr;

    // The client area at first, and never less.
    static constexpr int kClientWidth = 792;
    static constexpr int kClientHeight = 554;
    static constexpr int kStripHeight = 46;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeActions();
    void MakeMenus();
    void MakeLayout();

    void ActAddClipArtPictureExecute();
    void ActAddTextExecute();
    void ActCutToClipBoardExecute();
    void ActCopyToClipBoardExecute();
    void ActPasteFromClipboardExecute();
    void ActDeleteExecute();
    // Asks, then deletes the selection as the step stepName.
    void DeleteSelection(const QString& stepName);
    void ActSaveExecute();
    void ActColorToTransparentDialogExecute();
    void ActColorToTransparentPickExecute();
    void ActPrintExecute();
    // Each accepted file a new layer, until one cannot be read.
    void DropFileTarget1Drop(const QStringList& files);
    void SetZoom(float scale);
    void EndColorPicking();

    void ImgViewMouseDown(const DrawPress& press);
    void ImgViewMouseUp();

    bool Centred = false;
    // The modifiers held when each key that is down now went down.
    QHash<int, Qt::KeyboardModifiers> HeldAtPress;
};

// The file extensions a drop on the editor's view takes.
QString EditorDropPatterns();

// Prints picture on printer's first page, fitted into the page's printable
// area. Throws FileError when the printer cannot start.
void PrintPicture(QPrinter& printer, const QImage& picture);

// The editor's entry: edits the picture at source in a modal window titled
// caption; on "Save & Close" writes the merged picture as a 24-bit BMP at
// target and returns 1, else returns 2. A failed write throws FileError.
int EditPicture(const QString& caption, const QString& source, const QString& target,
                QWidget* parent = nullptr);
