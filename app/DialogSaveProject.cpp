#include "app/DialogSaveProject.h"
#include "ui_DialogSaveProject.h"

#include "model/SettingsStore.h"

CDialogSaveProject::CDialogSaveProject(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogSaveProject)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CDialogSaveProject::~CDialogSaveProject() = default;

int CDialogSaveProject::exec()
{
    if (ReadSettingInt(QString::fromLatin1(ShowKey), 1) == 0) {
        accept();
        return QDialog::Accepted;
    }
    ui->checkAsk->setChecked(false);
    return QDialog::exec();
}

void CDialogSaveProject::reject()
{
    cancel = true;
    QDialog::reject();
}

void CDialogSaveProject::on_checkAsk_toggled(bool)
{
    WriteSettingInt(QString::fromLatin1(ShowKey), ui->checkAsk->isChecked() ? 0 : 1);
}

void CDialogSaveProject::on_buttonYes_clicked()
{
    yes = true;
    accept();
}

void CDialogSaveProject::on_buttonNo_clicked()
{
    no = true;
    accept();
}

// Closes with Accepted like the other two buttons; the caller reads the flag.
void CDialogSaveProject::on_buttonCancel_clicked()
{
    cancel = true;
    accept();
}
