#pragma once

#include "editor/DrawFontSettings.h"
#include "editor/NewText.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>

class QAction;
class QButtonGroup;
class QCheckBox;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QToolButton;

// A colour swatch: any mouse button released over it opens the colour
// dialog, while it is enabled.
class TColorShape : public QFrame {
    Q_OBJECT
public:
    explicit TColorShape(QWidget* parent);
    quint32 Color() const { return FColor; } // 0x00BBGGRR
    void SetColor(quint32 color);
signals:
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    quint32 FColor = 0;
};

// The font panel: shows the chosen font and takes dropped font files.
class TFontPanel : public QLabel {
    Q_OBJECT
public:
    explicit TFontPanel(QWidget* parent);
signals:
    void FilesDropped(const QStringList& files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The text settings dialog of the editor's text command. Result 1 is OK,
// 2 cancelled; every way of closing stores the settings for the next use.
class TfrmDrawFont : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDrawFont(QWidget* parent = nullptr);

    // What the editor draws, read from the controls.
    TextSettings Settings() const;
    // The controls as the stored values hold them.
    DrawFontValues Values() const;
    QFont ChosenFont() const { return FFont; }

    // name is what the caption calls the font; the font's family when empty.
    void SetFontToPanel(const QFont& font, const QString& name = {});
    void DropFont(const QString& path);

    void done(int result) override;

    // Controls, by their design names.
    QMenuBar* mnuMain = nullptr;
    QAction* ActImportFont = nullptr;
    QAction* Cancel1 = nullptr;
    QWidget* pnlTitle = nullptr;
    QLabel* lblTitle = nullptr;
    QToolButton* btnImportFont = nullptr;
    QTextEdit* memText = nullptr;
    QWidget* rgAlignement = nullptr;
    QButtonGroup* rgAlignementButtons = nullptr;
    QPushButton* btnFont = nullptr;
    QSpinBox* edtParagraphLine = nullptr;
    QCheckBox* chkOutline = nullptr;
    QSpinBox* edtOutlineThick = nullptr;
    TFontPanel* pnlFont = nullptr;
    TColorShape* shpFontColor = nullptr;
    TColorShape* shpOutLineColor = nullptr;
    QWidget* pnlButtons = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void FormCreate();
    void ApplyValues(const DrawFontValues& values);
    void memTextChange();
    void rgAlignementClick();
    void chkOutlineClick();
    void btnFontClick();
    void ColorShapeMouseUp(TColorShape* shape);
    void ActImportFontExecute();
    void DropFileTargetFontDrop(const QStringList& files);

    QFont FFont;
    // The font's name as stored and shown: its family, or the name a file
    // gives its face when font lists know that face only as a style.
    QString FFontName;
    int FPitch = 0;
    bool FTrimming = false;
};
