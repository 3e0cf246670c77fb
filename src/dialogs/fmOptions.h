#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// The options dialog: the custom file name of built surprises ("g2"),
// carried through unseen, the compressed-delivery option ("g1"), and
// whether e-mail carries the web page ("MailWebPage"). It writes
// the settings store only; the builder re-reads it when the dialog closes.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate();
    void btnOkClick();
    void btnCancelClick();

    QWidget* pnlTitle = nullptr;
    QLabel* lblDela = nullptr;
    QTabWidget* pgcOptions = nullptr;
    QWidget* tbGeneral = nullptr;
    QLabel* lblSurpriseFileName = nullptr;
    QLineEdit* edtSurpriseFileName = nullptr;
    QCheckBox* chkNormalOrCompressed = nullptr;
    // Whom surprises are made for ("SurpriseFor"): which engine the build copies.
    QLabel* lblSurpriseFor = nullptr;
    QRadioButton* rbWindowsPC = nullptr;
    QRadioButton* rbLinuxPC = nullptr;

    // The mail hand-over attaches the web page instead of the program.
    QCheckBox* chkMailWebPage = nullptr;
    QWidget* pnlButtons = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void CreateSurpriseFor();
    void ReadSurpriseFor();
    void WriteSurpriseFor();

protected:
    void showEvent(QShowEvent* event) override;
    // edtSurpriseFileNameKeyPress: the name field's typed characters.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the options dialog modally over owner and returns its result, which
// means nothing: both buttons close it the same way.
int ShowOptions(QWidget* owner);
