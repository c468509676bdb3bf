#include "gui/DialogTip.h"

#include "gui/ImageCache.h"
#include "model/SettingsStore.h"
#include "ui_DialogTip.h"

CDialogTip::CDialogTip(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogTip)
{
    ui->setupUi(this);
    const QImage banner = CImageCache::GetInstance()->GetImage(QStringLiteral("DialogTip-Banner.png"), false, true);
    ui->labelImageWizard->setPixmap(InterfacePixmap(banner, 128));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CDialogTip::~CDialogTip()
{
    delete ui;
}

int CDialogTip::exec()
{
    Show = ReadSettingInt(SettingKey(), 1) != 0;
    if (!Show)
        return QDialog::Accepted;
    ui->textTip->setText(Text);
    ui->checkShow->setChecked(false);
    return QDialog::exec();
}

void CDialogTip::on_checkShow_clicked()
{
    WriteSettingInt(SettingKey(), ui->checkShow->isChecked() ? 0 : 1);
}

void CDialogTip::on_buttonOk_clicked()
{
    close();
}
