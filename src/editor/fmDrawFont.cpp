/*
 * Builds the editor's text settings dialog, with a clickable colour swatch and a label that takes
 * dropped font files. The constructor lays the controls out at fixed positions, connects them to
 * their handlers and ends with FormCreate, which loads the stored values and pushes them into the
 * controls through ApplyValues. While the dialog is open, the font dialog, font imports and drops
 * keep FFont, FFontName and FPitch in step, and SetFontToPanel shows the result. Values reads the
 * controls back for storage and Settings for drawing; done stores Values on every close.
 */
#include "editor/fmDrawFont.h"

#include "Artwork.h"
#include "widgets/ChooseColour.h"
#include "core/gVars.h"
#include "editor/FontImport.h"
#include "library/ImportDialog.h"
#include "widgets/RoomForText.h"
#include "widgets/gWidgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

// The label sizes itself to its text at x, y, and the parent owns it.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A stored name is an installed family, or the name a file of the Fonts
// folder gives its face.
bool IsInstalledName(const QString& name) {
    // Registered families are checked first, and only then are the Fonts folder's files searched
    // for a face of that name.
    return IsFontRegistered(name) || FaceNamed(name, appFolders().FontsFolder).has_value();
}

// Qt's font dialog stops sizes at 512 points; the text tool draws up to its own limit.
void WidenSizeField(QFontDialog& dialog) {
    // Only line edits that already carry an int validator get the new range 1 to kMaxFontSize; the
    // new validator is parented to its edit.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator()))
            edit->setValidator(new QIntValidator(1, kMaxFontSize, edit));
}

} // namespace

TColorShape::TColorShape(QWidget* parent) : QFrame(parent) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(31, 18);
}

void TColorShape::SetColor(quint32 color) {
    FColor = color;
    update();
}

void TColorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill is the stored 0x00BBGGRR value as converted by DesignColour; only the border turns
    // grey while the swatch is disabled.
    painter.fillRect(rect(), DesignColour(FColor));
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColorShape::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // MouseUp is emitted only when the button is released inside the swatch, so pressing, dragging
    // off and releasing does nothing.
    if (rect().contains(event->position().toPoint()))
        emit MouseUp();
}

TFontPanel::TFontPanel(QWidget* parent) : QLabel(parent) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    FillBackground(this, StripColour());
    SetTextColour(this, StripTextColour());
}

void TFontPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying at least one local file is accepted here; whether a file is a font is
    // decided after the drop by DroppedFontFile.
    if (!DroppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFontPanel::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedLocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    emit FilesDropped(files);
}

TfrmDrawFont::TfrmDrawFont(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDrawFont"));
    // With CustomizeWindowHint, only the hints listed here apply: a title, a system menu and a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    FillPage(this);

    ActImportFont = new QAction(TfrmDrawFont::tr("&Import Font"), this);
    ActImportFont->setToolTip(TfrmDrawFont::tr("Import Font"));
    Cancel1 = new QAction(TfrmDrawFont::tr("&Cancel"), this);
    mnuMain = new QMenuBar(this);
    QMenu* file = mnuMain->addMenu(TfrmDrawFont::tr("&File"));
    file->addAction(ActImportFont);
    file->setDefaultAction(ActImportFont);
    file->addSeparator();
    file->addAction(Cancel1);

    auto* client = new QWidget(this);
    client->setFixedSize(306, 363);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(mnuMain);
    layout->addWidget(client);
    // SetFixedSize makes the dialog as large as the menu bar plus the 306 by 363 client, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    pnlTitle = Strip(client, QRect(0, 0, 306, 25));
    lblTitle = StripTitle(pnlTitle, TfrmDrawFont::tr("Add text"), QPoint(6, 3));
    btnImportFont =
        FlatButton(pnlTitle, ActImportFont, QStringLiteral("btn-import"), QSize(25, 25));
    // The import button sits flush with the strip's right edge: 281 + 25 = 306.
    btnImportFont->setGeometry(281, 0, 25, 25);

    Caption(client, TfrmDrawFont::tr("Text"), 8, 32);
    memText = new QTextEdit(client);
    memText->setAcceptRichText(false);
    memText->setTabChangesFocus(true);
    memText->setGeometry(8, 48, 209, 81);

    rgAlignement = new QGroupBox(TfrmDrawFont::tr("Alignment"), client);
    rgAlignement->setGeometry(225, 40, 73, 89);
    rgAlignementButtons = new QButtonGroup(rgAlignement);
    const QString alignments[] = {TfrmDrawFont::tr("Left"), TfrmDrawFont::tr("Center"),
                                  TfrmDrawFont::tr("Right")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(alignments[i], rgAlignement);
        button->move(8, 18 + 22 * i);
        button->adjustSize();
        // The ids 0, 1 and 2 are the alignment indexes that rgAlignementClick uses and that Values
        // stores as Align.
        rgAlignementButtons->addButton(button, i);
    }
    rgAlignementButtons->button(0)->setChecked(true);
    // A longer word than the designed English widens the box leftwards, into
    // the text field's room.
    int alignmentWidth = rgAlignement->fontMetrics().horizontalAdvance(
                             static_cast<QGroupBox*>(rgAlignement)->title()) +
                         16;
    // Each radio button also needs its right edge plus a 4 pixel margin. For example, a required
    // width of 76 against the designed 73 grows the box by 3 to the left (x 225 to 222), and the
    // text field narrows from 209 to 206.
    for (QAbstractButton* button : rgAlignementButtons->buttons())
        alignmentWidth = qMax(alignmentWidth, button->geometry().right() + 1 + 4);
    // The box only grows; a shorter title keeps the designed width.
    if (alignmentWidth > rgAlignement->width()) {
        const int grown = alignmentWidth - rgAlignement->width();
        rgAlignement->setGeometry(rgAlignement->geometry().adjusted(-grown, 0, 0, 0));
        memText->resize(memText->width() - grown, memText->height());
    }

    btnFont = new QPushButton(TfrmDrawFont::tr("Font..."), client);
    btnFont->setGeometry(8, 141, 60, 25);
    pnlFont = new TFontPanel(client);
    // 226 pixels wide, from x 72 to 298.
    pnlFont->setGeometry(72, 141, 232 - 6, 25);

    Caption(client, TfrmDrawFont::tr("Paragraph Line"), 8, 182);
    edtParagraphLine = new QSpinBox(client);
    edtParagraphLine->setRange(kMinParagraphLine, kMaxParagraphLine);
    edtParagraphLine->setValue(100);
    edtParagraphLine->setGeometry(112, 178, 64, 22);

    Caption(client, TfrmDrawFont::tr("Font Color"), 190, 182);
    shpFontColor = new TColorShape(client);
    shpFontColor->move(267, 180);
    // These defaults, white text and a black outline, hold until FormCreate applies the stored
    // values.
    shpFontColor->SetColor(0xFFFFFF);

    chkOutline = new QCheckBox(TfrmDrawFont::tr("Outline"), client);
    chkOutline->move(8, 214);
    chkOutline->adjustSize();
    chkOutline->setChecked(true);

    Caption(client, TfrmDrawFont::tr("Outline Size"), 8, 246);
    edtOutlineThick = new QSpinBox(client);
    edtOutlineThick->setRange(kMinOutlineThick, kMaxOutlineThick);
    edtOutlineThick->setValue(2);
    edtOutlineThick->setGeometry(112, 242, 64, 22);

    Caption(client, TfrmDrawFont::tr("Outline Color"), 190, 246);
    shpOutLineColor = new TColorShape(client);
    shpOutLineColor->move(267, 244);
    shpOutLineColor->SetColor(0);
    SetTextColour(shpOutLineColor, Qt::gray);

    // The button strip fills the bottom 34 pixels of the client, from y 329.
    pnlButtons = Strip(client, QRect(0, 363 - 34, 306, 34));
    btnOk = new QPushButton(TfrmDrawFont::tr("OK"), pnlButtons);
    btnOk->setGeometry(148, 5, 75, 24);
    btnOk->setEnabled(false);
    btnCancel = new QPushButton(TfrmDrawFont::tr("Cancel"), pnlButtons);
    btnCancel->setGeometry(227, 5, 75, 24);
    GrowButtonRowLeftward({btnCancel, btnOk});
    // Enter in a field must not press a button (Qt would make the first one the default).
    for (QPushButton* button : {btnFont, btnOk, btnCancel})
        button->setAutoDefault(false);

    setTabOrder(memText, rgAlignementButtons->button(0));
    setTabOrder(rgAlignementButtons->button(0), btnFont);
    setTabOrder(btnFont, edtParagraphLine);
    setTabOrder(edtParagraphLine, chkOutline);
    setTabOrder(chkOutline, edtOutlineThick);
    setTabOrder(edtOutlineThick, btnOk);
    setTabOrder(btnOk, btnCancel);

    connect(memText, &QTextEdit::textChanged, this, &TfrmDrawFont::memTextChange);
    connect(rgAlignementButtons, &QButtonGroup::idClicked, this, &TfrmDrawFont::rgAlignementClick);
    connect(chkOutline, &QCheckBox::toggled, this, &TfrmDrawFont::chkOutlineClick);
    connect(btnFont, &QPushButton::clicked, this, &TfrmDrawFont::btnFontClick);
    for (TColorShape* shape : {shpFontColor, shpOutLineColor})
        connect(shape, &TColorShape::MouseUp, this, [this, shape] { ColorShapeMouseUp(shape); });
    connect(ActImportFont, &QAction::triggered, this, &TfrmDrawFont::ActImportFontExecute);
    // The Cancel menu item and the Cancel button both close with 2, and OK closes with 1.
    connect(Cancel1, &QAction::triggered, this, [this] { done(2); });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(pnlFont, &TFontPanel::FilesDropped, this, &TfrmDrawFont::DropFileTargetFontDrop);

    // FormCreate runs after the connections are made, so setting the stored text fires
    // memTextChange, and that sets OK's state for the loaded text.
    FormCreate();
}

void TfrmDrawFont::FormCreate() {
    setWindowTitle(QStringLiteral("Zorvane"));
    DrawFontValues values;
    // Applying the defaults first means every field that LoadChanges leaves untouched still shows
    // a default after the second apply.
    ApplyValues(values);
    // IsInstalledName is handed to LoadChanges as its test for stored font names; an empty string
    // means success.
    const QString failure = LoadChanges(values, IsInstalledName);
    // What was read before a value that is no number stays applied.
    ApplyValues(values);
    if (!failure.isEmpty()) {
        // On failure the panel is not updated and the text is not selected, but the dialog is
        // still built and shown.
        QMessageBox::critical(parentWidget(), QStringLiteral("Zorvane"), failure);
        return;
    }
    SetFontToPanel(FFont, FFontName);
    // With the whole text selected, typing replaces it.
    memText->selectAll();
}

void TfrmDrawFont::ApplyValues(const DrawFontValues& values) {
    memText->setPlainText(values.Text);
    // An Align outside 0 to 2 finds no button, and the current choice stays.
    if (QAbstractButton* button = rgAlignementButtons->button(values.Align)) {
        button->setChecked(true);
        // setChecked does not emit idClicked, so the text alignment is set by calling the handler.
        rgAlignementClick();
    }
    shpFontColor->SetColor(values.FontColor);
    edtParagraphLine->setValue(values.ParagraphLine);
    chkOutline->setChecked(values.Outline);
    // toggled fires only when the state changes, so the call also covers a stored value equal to
    // the current one.
    chkOutlineClick();
    shpOutLineColor->SetColor(values.OutColor);
    edtOutlineThick->setValue(values.OutThick);
    FFontName = values.FontName;
    // The Fonts folder is searched only for names that are not registered families; a face found
    // there supplies the family, the weight and the slant, and the stored Bold is then ignored.
    const std::optional<FontFace> face = IsFontRegistered(values.FontName)
                                             ? std::nullopt
                                             : FaceNamed(values.FontName, appFolders().FontsFolder);
    FFont = QFont(face ? face->Family : values.FontName);
    FFont.setPointSize(values.FontSize);
    if (face)
        FFont.setWeight(QFont::Weight(face->Weight));
    else
        FFont.setBold(values.Bold);
    // The result is italic when either the stored flag or the face says so.
    FFont.setItalic(values.Italic || (face && face->Italic));
    FFont.setUnderline(values.Underline);
    FFont.setStrikeOut(values.StrikeOut);
    // Pitch 2 means fixed pitch; the raw value is kept in FPitch so that Values stores it
    // unchanged.
    FFont.setFixedPitch(values.Pitch == 2);
    FPitch = values.Pitch;
}

DrawFontValues TfrmDrawFont::Values() const {
    DrawFontValues values;
    // Line breaks are stored as CR LF: "a\nb" becomes "a\r\nb".
    values.Text = memText->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    // checkedId is -1 when no button is checked.
    values.Align = rgAlignementButtons->checkedId();
    values.FontColor = shpFontColor->Color();
    values.ParagraphLine = edtParagraphLine->value();
    values.Outline = chkOutline->isChecked();
    values.OutColor = shpOutLineColor->Color();
    values.OutThick = edtOutlineThick->value();
    values.FontName = FFontName;
    values.FontSize = FFont.pointSize();
    values.Bold = FFont.bold();
    values.Italic = FFont.italic();
    values.Underline = FFont.underline();
    values.StrikeOut = FFont.strikeOut();
    values.Pitch = FPitch;
    return values;
}

TextSettings TfrmDrawFont::Settings() const {
    TextSettings settings;
    const QString text = memText->toPlainText();
    // Empty text leaves Lines at its default. Otherwise each newline starts a line, so "a\n" gives
    // the two lines "a" and "".
    if (!text.isEmpty())
        settings.Lines = text.split(QLatin1Char('\n'));
    settings.Font = FFont;
    settings.FontColor = DesignColour(shpFontColor->Color());
    settings.Outline = chkOutline->isChecked();
    settings.OutlineColor = DesignColour(shpOutLineColor->Color());
    settings.OutlineThick = edtOutlineThick->value();
    settings.ParagraphLine = edtParagraphLine->value();
    settings.Alignment = rgAlignementButtons->checkedId();
    return settings;
}

void TfrmDrawFont::memTextChange() {
    // Removing the text below fires textChanged again; the flag makes that nested call return at
    // once.
    if (FTrimming)
        return;
    // Blank first lines go at once, so the text always starts with a word.
    const QString text = memText->toPlainText();
    // For "  \n\nhi", the blank line "  " moves cut to 3, the empty line moves it to 4, and "hi"
    // stops the loop, so four characters are removed. Text made only of blanks is removed in full.
    qsizetype cut = 0;
    while (cut < text.size()) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), cut);
        const qsizetype lineEnd = end < 0 ? text.size() : end;
        if (!text.mid(cut, lineEnd - cut).trimmed().isEmpty())
            break;
        cut = end < 0 ? text.size() : end + 1;
    }
    if (cut > 0) {
        FTrimming = true;
        QTextCursor cursor(memText->document());
        cursor.setPosition(0);
        cursor.setPosition(int(cut), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        FTrimming = false;
    }
    // OK is enabled only while text remains after the blank lines are removed.
    btnOk->setEnabled(!memText->toPlainText().isEmpty());
}

void TfrmDrawFont::rgAlignementClick() {
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // A checkedId of -1 is clamped to 0 and anything above 2 to 2, so the index always lies within
    // the array.
    const int index = std::max(0, rgAlignementButtons->checkedId());
    QTextOption option = memText->document()->defaultTextOption();
    option.setAlignment(alignments[std::min(index, 2)]);
    memText->document()->setDefaultTextOption(option);
}

void TfrmDrawFont::chkOutlineClick() {
    const bool on = chkOutline->isChecked();
    edtOutlineThick->setEnabled(on);
    shpOutLineColor->setEnabled(on);
}

void TfrmDrawFont::btnFontClick() {
    QFontDialog dialog(FFont, this);
    dialog.setObjectName(QStringLiteral("fdText"));
    // Only the non-native dialog has child widgets that findChildren can reach and alter.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    WidenSizeField(dialog);
    // No effects: underline and strike-out stay as they were.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>())
            group->hide();
    QApplication::processEvents();
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::processEvents();
    QFont chosen = dialog.selectedFont();
    chosen.setUnderline(FFont.underline());
    chosen.setStrikeOut(FFont.strikeOut());
    // The size is capped at kMaxFontSize, which covers sizes typed into the widened field.
    if (chosen.pointSize() > kMaxFontSize)
        chosen.setPointSize(kMaxFontSize);
    FFont = chosen;
    // A font picked here is named by its family, and any file face name given before is replaced.
    FFontName = chosen.family();
    // The font is measured through QFontInfo, which gives 2 for a font that is fixed pitch and 1
    // for any other.
    FPitch = QFontInfo(chosen).fixedPitch() ? 2 : 1;
    SetFontToPanel(FFont, FFontName);
}

void TfrmDrawFont::SetFontToPanel(const QFont& font, const QString& name) {
    QFont panelFont = pnlFont->font();
    // Only a registered family changes the panel's face and caption, for example to "Arial 24";
    // otherwise the panel keeps its earlier text and family.
    if (IsFontRegistered(font.family())) {
        // Written in the chosen face, its weight and slant included.
        panelFont.setFamily(font.family());
        panelFont.setWeight(font.weight());
        panelFont.setItalic(font.italic());
        panelFont.setStyleName(font.styleName());
        pnlFont->setText((name.isEmpty() ? font.family() : name) + QLatin1Char(' ') +
                         QString::number(font.pointSize()));
    }
    // The panel always draws at 10 points; the caption gives the chosen size.
    panelFont.setPointSize(10);
    pnlFont->setFont(panelFont);
    SetTextColour(pnlFont, StripTextColour());
}

void TfrmDrawFont::ColorShapeMouseUp(TColorShape* shape) {
    // The callback writes the picked colour straight into the swatch that was clicked.
    ChooseColour(this, shape->Color(), [shape](quint32 colour) { shape->SetColor(colour); });
}

void TfrmDrawFont::ActImportFontExecute() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ttf"));
    SetImportFilter(dialog, TfrmDrawFont::tr("TrueType Font (*.ttf)|*.ttf"));
    if (ExecuteImportDialog(dialog))
        DropFont(dialog.selectedFiles().value(0));
}

void TfrmDrawFont::DropFont(const QString& path) {
    const DropFontResult result = ::DropFont(path, appFolders().FontsFolder);
    // When Select is false, the font and the panel stay as they were.
    if (!result.Select)
        return;
    FFontName = result.Family;
    if (result.Face) {
        FFont.setFamily(result.Face->Family);
        // The style name is cleared so that it cannot override the face's weight and slant.
        FFont.setStyleName(QString());
        FFont.setWeight(QFont::Weight(result.Face->Weight));
        FFont.setItalic(result.Face->Italic);
    } else {
        // Without a face, only the family changes; the size, weight and slant are kept.
        FFont.setFamily(result.Family);
    }
    SetFontToPanel(FFont, FFontName);
}

void TfrmDrawFont::DropFileTargetFontDrop(const QStringList& files) {
    // An empty path means no dropped file is taken as a font.
    const QString path = DroppedFontFile(files);
    if (!path.isEmpty())
        DropFont(path);
}

void TfrmDrawFont::done(int result) {
    // Settings that cannot be stored must not keep the dialog open: the
    // text is still wanted, only the next use starts from older settings.
    try {
        SaveChanges(Values());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QStringLiteral("Zorvane"),
                              QString::fromLocal8Bit(error.what()));
    }
    // Any result but 1 becomes 2; for example, Escape reaches done through reject with 0 and
    // closes with 2.
    QDialog::done(result == 1 ? 1 : 2);
}
