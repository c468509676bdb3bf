#include "step1/DialogSearch.h"

#include "model/SettingsStore.h"
#include "model/Utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString PathKey = QStringLiteral("GUI/SearchAdd.Path");
const QString MaskKey = QStringLiteral("GUI/SearchAdd.Mask");
const QString SubfoldersKey = QStringLiteral("GUI/SearchAdd.InSubfolders");
}

CDialogSearch::CDialogSearch(QWidget* parent)
    : QDialog(parent)
    , editSearchPath(new QLineEdit(this))
    , buttonBrowse(new QPushButton(tr("Browse"), this))
    , comboSearchMask(new QComboBox(this))
    , checkSearchSubfold(new QCheckBox(tr("Search in subfolders"), this))
    , buttonOK(new QPushButton(tr("OK"), this))
    , buttonCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("CDialogSearch"));
    setWindowTitle(tr("Search"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(425, 145);

    editSearchPath->setObjectName(QStringLiteral("editSearchPath"));
    buttonBrowse->setObjectName(QStringLiteral("buttonBrowse"));
    comboSearchMask->setObjectName(QStringLiteral("comboSearchMask"));
    comboSearchMask->setEditable(true);
    comboSearchMask->setMinimumWidth(141);
    // A typed mask is used as typed, never added as an item.
    comboSearchMask->setInsertPolicy(QComboBox::NoInsert);
    checkSearchSubfold->setObjectName(QStringLiteral("checkSearchSubfold"));
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    buttonOK->setDefault(true);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));

    auto* label = new QLabel(tr("Search Path"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumWidth(100);
    auto* label2 = new QLabel(tr("Search Mask"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setMinimumWidth(100);

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(editSearchPath, 0, 1);
    grid->addWidget(buttonBrowse, 0, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(comboSearchMask, 1, 1, Qt::AlignLeft);
    grid->addWidget(checkSearchSubfold, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOK);
    buttons->addWidget(buttonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    setTabOrder(editSearchPath, buttonBrowse);
    setTabOrder(buttonBrowse, comboSearchMask);
    setTabOrder(comboSearchMask, checkSearchSubfold);
    setTabOrder(checkSearchSubfold, buttonOK);
    setTabOrder(buttonOK, buttonCancel);

    connect(buttonOK, &QPushButton::clicked, this, &CDialogSearch::on_buttonOK_clicked);
    connect(buttonCancel, &QPushButton::clicked, this, &CDialogSearch::on_buttonCancel_clicked);
    connect(buttonBrowse, &QPushButton::clicked, this, &CDialogSearch::on_buttonBrowse_clicked);
    connect(checkSearchSubfold, &QCheckBox::toggled, this, &CDialogSearch::on_checkSearchSubfold_toggled);
}

CDialogSearch::~CDialogSearch() = default;

int CDialogSearch::exec()
{
    PrepareExec();
    return QDialog::exec();
}

void CDialogSearch::PrepareExec()
{
    // Read before the combo box is refilled: the refill itself writes the index.
    const int maskIndex = ReadSettingInt(MaskKey, 0);
    editSearchPath->setText(QDir::toNativeSeparators(ReadSettingString(PathKey, QString())));
    disconnect(comboSearchMask, nullptr, this, nullptr);
    connect(comboSearchMask, &QComboBox::currentIndexChanged, this,
            &CDialogSearch::on_comboSearchMask_currentIndexChanged);
    comboSearchMask->clear();
    comboSearchMask->addItems({QStringLiteral("*.*"), QStringLiteral("*.JPG"), QStringLiteral("*.TIF"),
                               QStringLiteral("*.PNG")});
    comboSearchMask->setCurrentIndex(maskIndex >= 0 && maskIndex < comboSearchMask->count() ? maskIndex : -1);
    on_comboSearchMask_currentIndexChanged(comboSearchMask->currentIndex());
    checkSearchSubfold->setChecked(ReadSettingInt(SubfoldersKey, 0) != 0);
    inSubfolders = checkSearchSubfold->isChecked();
}

void CDialogSearch::on_buttonBrowse_clicked()
{
    QString start = ReadSettingString(PathKey, QString());
    if (start.isEmpty())
        start = GetPicturesFolder();
    const QString answer = QDir::fromNativeSeparators(QFileDialog::getExistingDirectory(
        this, tr("Select a folder and press Ok to add it to your search path."), start,
        QFileDialog::ShowDirsOnly));
    if (answer.isEmpty())
        return;
    WriteSettingString(PathKey, answer);
    editSearchPath->setText(QDir::toNativeSeparators(answer));
}

void CDialogSearch::on_comboSearchMask_currentIndexChanged(int index)
{
    WriteSettingInt(MaskKey, index);
}

void CDialogSearch::on_checkSearchSubfold_toggled()
{
    inSubfolders = checkSearchSubfold->isChecked();
    WriteSettingInt(SubfoldersKey, inSubfolders ? 1 : 0);
}

void CDialogSearch::on_buttonOK_clicked()
{
    path = QDir::fromNativeSeparators(editSearchPath->text());
    mask = comboSearchMask->currentText();
    if (path.isEmpty())
        return;
    accept();
}

void CDialogSearch::on_buttonCancel_clicked()
{
    reject();
}
