/*
 * Asks for a password in a modal dialog that closes as accepted only when the Checker given to the
 * constructor approves the typed text. OK goes through the overridden accept: a wrong entry keeps
 * the dialog open, shows the wrong-password line, empties the field and puts the focus back in it.
 * Cancel rejects at once.
 */
#include "engine/fmPassword.h"

#include "engine/EngineTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString WrongPasswordText() {
    return EngineText(&surprise::RecipientTexts::WrongPassword);
}

TfrmPassword::TfrmPassword(Checker isRight, QWidget* parent)
    : QDialog(parent), IsRight(std::move(isRight)) {
    setWindowTitle(EngineText(&surprise::RecipientTexts::Title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(EngineText(&surprise::RecipientTexts::Locked), this));
    edtPassword = new QLineEdit(this);
    edtPassword->setEchoMode(QLineEdit::Password);
    layout->addWidget(edtPassword);
    lblWrong = new QLabel(this);
    // Stays hidden until the first wrong entry.
    lblWrong->setVisible(false);
    layout->addWidget(lblWrong);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPassword::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmPassword::reject);
    buttons->button(QDialogButtonBox::Ok)->setText(EngineText(&surprise::RecipientTexts::Ok));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(EngineText(&surprise::RecipientTexts::Cancel));
    layout->addWidget(buttons);
    edtPassword->setFocus();
}

void TfrmPassword::accept() {
    if (IsRight(edtPassword->text())) {
        QDialog::accept();
        return;
    }
    lblWrong->setText(WrongPasswordText());
    lblWrong->setVisible(true);
    // Each new try starts from an empty field, not from the rejected text.
    edtPassword->clear();
    edtPassword->setFocus();
}
