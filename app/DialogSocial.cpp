#include "app/DialogSocial.h"

#include "app/WebLinks.h"
#include "gui/ImageCache.h"
#include "gui/RememberedChoice.h"
#include "ui_DialogSocial.h"

namespace {
const QString ShowKey = QStringLiteral("GUI/DialogSocial.Show");

void OpenSitePage(const QString& path)
{
    OpenWebLink(QUrl(VendorLinks::Site + path));
}
}

CDialogSocial::CDialogSocial(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogSocial)
    , ImageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The strip's tiles, at the size the strip was loaded in; the first tile is not used here.
    const QImage strip = ImageCache->GetImage(QStringLiteral("Icons-Social.png"), false, true);
    ui->buttonFacebook->setIcon(QIcon(StripTile(strip, 1, 1, 0)));
    ui->buttonTwitter->setIcon(QIcon(StripTile(strip, 1, 2, 0)));
    ui->buttonFacebook->setIconSize(QSize(48, 48));
    ui->buttonTwitter->setIconSize(QSize(48, 48));
    setMinimumSize(370, 320);
    setMaximumSize(370, 320);
}

CDialogSocial::~CDialogSocial()
{
    delete ui;
}

int CDialogSocial::exec()
{
    if (!RememberedChoice::IsWanted(ShowKey))
        return 0;
    return QDialog::exec();
}

void CDialogSocial::on_buttonFacebook_clicked()
{
    OpenSitePage(QStringLiteral("/facebook"));
}

void CDialogSocial::on_buttonTwitter_clicked()
{
    OpenSitePage(QStringLiteral("/twitter"));
}

void CDialogSocial::on_buttonSignup_clicked()
{
    OpenSitePage(QStringLiteral("/newsletter"));
}

void CDialogSocial::on_checkShow_toggled(bool)
{
    RememberedChoice::StoreBox(ShowKey, ui->checkShow->isChecked());
}

void CDialogSocial::on_buttonLater_clicked()
{
    accept();
}
