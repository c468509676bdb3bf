#include "batchui/DialogOverwriteRename.h"

#include "process/OverwriteRules.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CDialogOverwriteRename::CDialogOverwriteRename(QWidget* parent)
    : QDialog(parent)
    , editNewName(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CDialogOverwriteRename"));
    setWindowTitle(tr("Rename Photo"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(300, 112);

    auto* label = new QLabel(tr("New name:"), this);
    label->setObjectName(QStringLiteral("textNewName"));
    editNewName->setObjectName(QStringLiteral("editNewName"));
    editNewName->setMinimumWidth(240);
    auto* buttonOK = new QPushButton(tr("OK"), this);
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    buttonOK->setDefault(true);
    auto* buttonCancel = new QPushButton(tr("Cancel"), this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOK);
    buttons->addWidget(buttonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addSpacing(4);
    layout->addWidget(editNewName);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(buttonOK, &QPushButton::clicked, this, &CDialogOverwriteRename::on_buttonOK_clicked);
    connect(buttonCancel, &QPushButton::clicked, this, &CDialogOverwriteRename::on_buttonCancel_clicked);
}

CDialogOverwriteRename::~CDialogOverwriteRename() = default;

int CDialogOverwriteRename::exec()
{
    editNewName->setText(OverwriteRules::BaseName(FilePath));
    editNewName->selectAll();
    return QDialog::exec();
}

void CDialogOverwriteRename::on_buttonOK_clicked()
{
    const QString candidate = OverwriteRules::RenamedPath(FilePath, editNewName->text());
    if (candidate.isEmpty())
        return;
    if (QFileInfo::exists(candidate)) {
        QMessageBox::warning(this, QString(), tr("A photo with the same name already exists") + QLatin1Char('!'),
                             QMessageBox::Ok);
        return;
    }
    FilePath = candidate;
    accept();
}

void CDialogOverwriteRename::on_buttonCancel_clicked()
{
    reject();
}
