#include "app/DialogAskReview.h"

#include "app/WebLinks.h"
#include "gui/ImageCache.h"
#include "gui/RememberedChoice.h"
#include "ui_DialogAskReview.h"

namespace {
const QString ShowKey = QStringLiteral("GUI/DialogAskReview.Show");
}

CDialogAskReview::CDialogAskReview(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogAskReview)
    , ImageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QImage mail = ImageCache->GetImage(QStringLiteral("Mail.png"), false, true);
    ui->labelLeftImage->setPixmap(InterfacePixmap(mail, 128));
    setMaximumSize(minimumSize());
}

CDialogAskReview::~CDialogAskReview()
{
    delete ui;
}

int CDialogAskReview::exec()
{
    if (!RememberedChoice::IsWanted(ShowKey))
        return 0;
    return QDialog::exec();
}

void CDialogAskReview::on_linkSupport_clicked()
{
    OpenWebLink(QUrl(VendorLinks::SupportPage));
}

void CDialogAskReview::on_linkAppStore_clicked()
{
    OpenWebLink(QUrl(VendorLinks::ReviewPage));
}

void CDialogAskReview::on_checkShow_toggled(bool)
{
    RememberedChoice::StoreBox(ShowKey, ui->checkShow->isChecked());
}

void CDialogAskReview::on_pushButton_clicked()
{
    accept();
}
