// The options dialog's choice of whom surprises are made for.
#include "dialogs/fmOptions.h"

#include "core/gRegistry.h"
#include "core/gVars.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

const QString kWindows = QStringLiteral("Windows");

} // namespace

void TfrmOptions::CreateSurpriseFor() {
    lblSurpriseFor = new QLabel(TfrmOptions::tr("Make surprises for"), tbGeneral);
    lblSurpriseFor->move(36, 152);
    lblSurpriseFor->adjustSize();
    rbWindowsPC = new QRadioButton(TfrmOptions::tr("Windows PC"), tbGeneral);
    rbWindowsPC->move(36, 170);
    rbWindowsPC->adjustSize();
    rbLinuxPC = new QRadioButton(TfrmOptions::tr("Linux PC"), tbGeneral);
    rbLinuxPC->move(36, 190);
    rbLinuxPC->adjustSize();
    rbLinuxPC->setChecked(true);
    setTabOrder(chkMailWebPage, rbWindowsPC);
    setTabOrder(rbWindowsPC, rbLinuxPC);
    setTabOrder(rbLinuxPC, btnOk);
}

void TfrmOptions::ReadSurpriseFor() {
    const bool windows = ReadSetting(kSettingsKey, SurpriseForValue()) == kWindows;
    (windows ? rbWindowsPC : rbLinuxPC)->setChecked(true);
}

void TfrmOptions::WriteSurpriseFor() {
    // The default, this system, is stored by removing the value.
    if (rbWindowsPC->isChecked())
        WriteSetting(kSettingsKey, SurpriseForValue(), kWindows);
    else
        DeleteSetting(kSettingsKey, SurpriseForValue());
}
