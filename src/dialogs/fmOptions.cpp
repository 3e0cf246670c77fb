/*
 * Edits three settings under kSettingsKey: compressed delivery ("g1"), the custom file name ("g2")
 * and mailing as a web page (kMailWebPageValue). The constructor builds the widgets and then calls
 * FormCreate, which loads the stored values into them. eventFilter screens each key press in the
 * name field. btnOkClick writes all three settings and closes the dialog, but only when the name
 * is valid. For each check box, "on" is stored by deleting its value and "off" by writing "F".
 */
#include "dialogs/fmOptions.h"

#include "core/gRegistry.h"
#include "core/gUtils.h"
#include "core/gVars.h"
#include "widgets/RoomForText.h"
#include "widgets/gWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A missing value means "on" for both check boxes, which is why switching one on deletes its value
// instead of writing one.
const QString kCompressedValue = QStringLiteral("g1");
const QString kFileNameValue = QStringLiteral("g2");

QString InvalidNameText() {
    return TfrmOptions::tr("Please use only file name valid characters without file extension.\n"
                           "Do not use following characters: .\\/:*?\"<>|");
}

} // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(347, 393);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    FillPage(this);

    pnlTitle = Strip(this, QRect(0, 0, 347, 25));
    lblDela = StripTitle(pnlTitle, TfrmOptions::tr("Options"), QPoint(4, 3));

    pgcOptions = new QTabWidget(this);
    pgcOptions->setGeometry(5, 30, 337, 333);
    tbGeneral = new QWidget;
    pgcOptions->addTab(tbGeneral, TfrmOptions::tr("General"));
    lblSurpriseFileName = new QLabel(
        TfrmOptions::tr("Surprise Custom File Name (without file extension)"), tbGeneral);
    lblSurpriseFileName->move(36, 32);
    lblSurpriseFileName->adjustSize();
    edtSurpriseFileName = new QLineEdit(tbGeneral);
    edtSurpriseFileName->setGeometry(36, 48, 249, edtSurpriseFileName->sizeHint().height());
    edtSurpriseFileName->installEventFilter(this);
    chkNormalOrCompressed = new QCheckBox(
        TfrmOptions::tr("Save && Send Compressed Surprises (zip archive)"), tbGeneral);
    chkNormalOrCompressed->move(36, 88);
    chkNormalOrCompressed->adjustSize();
    // This is only the starting state: FormCreate replaces it with the stored "g1".
    chkNormalOrCompressed->setChecked(true);
    // Never shown: it only carries the stored "g1" through the dialog.
    chkNormalOrCompressed->hide();
    chkMailWebPage = new QCheckBox(TfrmOptions::tr("E-mail surprises as a web page"), tbGeneral);
    chkMailWebPage->setToolTip(
        TfrmOptions::tr("Large mail services refuse programs as attachments, zipped or not, so "
                        "most recipients would never get the surprise. A web page gets through "
                        "and opens on any computer, tablet or phone."));
    chkMailWebPage->move(36, 120);
    chkMailWebPage->adjustSize();

    pnlButtons = Strip(this, QRect(0, 368, 347, 25));
    btnOk = new QPushButton(TfrmOptions::tr("OK"), pnlButtons);
    btnOk->setGeometry(219, 1, 59, 22);
    btnCancel = new QPushButton(TfrmOptions::tr("Cancel"), pnlButtons);
    btnCancel->setGeometry(283, 1, 59, 22);
    GrowButtonRowLeftward({btnCancel, btnOk});
    // Neither button is the window's default: Enter in the name field does nothing.
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(edtSurpriseFileName, chkNormalOrCompressed);
    setTabOrder(chkNormalOrCompressed, chkMailWebPage);
    setTabOrder(chkMailWebPage, btnOk);
    setTabOrder(btnOk, btnCancel);
    // This runs before FormCreate, whose last step is ReadSurpriseFor.
    CreateSurpriseFor();

    connect(btnOk, &QPushButton::clicked, this, &TfrmOptions::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmOptions::btnCancelClick);
    FormCreate();
}

void TfrmOptions::FormCreate() {
    setWindowTitle(QStringLiteral("Zorvane"));
    // Anything other than "F", including a missing value, leaves the box ticked.
    chkNormalOrCompressed->setChecked(ReadSetting(kSettingsKey, kCompressedValue) !=
                                      QLatin1String("F"));
    chkMailWebPage->setChecked(ReadSetting(kSettingsKey, kMailWebPageValue) != QLatin1String("F"));
    const QString name = TrimBlanks(ReadSetting(kSettingsKey, kFileNameValue));
    // A blank or missing name leaves the field empty rather than writing blanks into it.
    if (!name.isEmpty())
        edtSurpriseFileName->setText(name);
    ReadSurpriseFor();
}

void TfrmOptions::FormActivate() {
    edtSurpriseFileName->setFocus();
}

void TfrmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event) {
    // Keys that produce no text, such as the arrows or Backspace, have empty text and pass through
    // untouched.
    if (watched == edtSurpriseFileName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // If one press yields "a/", only "a" is inserted; the original event is consumed either
        // way so it cannot insert the refused character.
        if (!typed.isEmpty() && !IsValidFileName(typed)) {
            // Refused characters are dropped; the others of the same press are kept.
            QString kept;
            for (const QChar c : typed)
                if (IsValidFileName(QString(c)))
                    kept += c;
            if (!kept.isEmpty())
                edtSurpriseFileName->insert(kept);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOptions::btnOkClick() {
    // Both check box settings are written before the name is checked, so a rejected name does not
    // undo them.
    if (chkNormalOrCompressed->isChecked())
        DeleteSetting(kSettingsKey, kCompressedValue);
    else
        WriteSetting(kSettingsKey, kCompressedValue, QStringLiteral("F"));
    if (chkMailWebPage->isChecked())
        DeleteSetting(kSettingsKey, kMailWebPageValue);
    else
        WriteSetting(kSettingsKey, kMailWebPageValue, QStringLiteral("F"));
    const QString name = TrimBlanks(edtSurpriseFileName->text());
    // The name is trimmed first; a valid one is stored together with the SurpriseFor choice, and
    // the dialog closes with accept.
    if (IsValidFileName(name)) {
        WriteSetting(kSettingsKey, kFileNameValue, name);
        WriteSurpriseFor();
        accept();
        return;
    }
    // An invalid name keeps the dialog open with the focus back in the field to correct it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvane"), InvalidNameText(),
                    QMessageBox::Ok, this);
    box.exec();
    edtSurpriseFileName->setFocus();
}

void TfrmOptions::btnCancelClick() {
    reject();
}

// A new dialog on each call, destroyed when the call returns.
int ShowOptions(QWidget* owner) {
    TfrmOptions dialog(owner);
    const int result = dialog.exec();
    QCoreApplication::processEvents();
    return result;
}
