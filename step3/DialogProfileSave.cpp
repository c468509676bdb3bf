#include "step3/DialogProfileSave.h"

#include "ui_DialogProfileSave.h"

#include <QMessageBox>

CDialogProfileSave::CDialogProfileSave(QWidget* parent)
    : QDialog(parent), ui(new Ui::CDialogProfileSave)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(290, 245);
}

CDialogProfileSave::~CDialogProfileSave() = default;

int CDialogProfileSave::exec()
{
    ui->editName->setText(name);
    ui->editDesc->setPlainText(description);
    ui->editName->setFocus();
    ui->editName->selectAll();
    return QDialog::exec();
}

void CDialogProfileSave::on_buttonOk_clicked()
{
    const QString typedName = ui->editName->text();
    // Taken as typed: a name of blanks is a name.
    if (typedName.isEmpty()) {
        QMessageBox::warning(this, QString(), tr("Please specify a name for the new profile"));
        return;
    }
    name = typedName;
    description = ui->editDesc->toPlainText();
    accept();
}

void CDialogProfileSave::on_buttonCancel_clicked()
{
    reject();
}
