#include "gui/DialogTip.h"

#include "gui/ImageCache.h"
#include "gui/RememberedChoice.h"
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
    Show = RememberedChoice::IsWanted(SettingKey());
    if (!Show)
        return QDialog::Accepted;
    ui->textTip->setText(Text);
    ui->checkShow->setChecked(false);
    return QDialog::exec();
}

void CDialogTip::on_checkShow_toggled(bool)
{
    RememberedChoice::StoreBox(SettingKey(), ui->checkShow->isChecked());
}

void CDialogTip::on_buttonOk_clicked()
{
    close();
}
