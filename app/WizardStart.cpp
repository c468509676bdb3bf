#include "app/WizardStart.h"

#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "ui_WizardStart.h"

CWizardStart::CWizardStart(QWidget* parent)
    : QWizard(parent)
    , ui(new Ui::CWizardStart)
    , Profile(CUserProfile::GetInstance())
    , ImageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InitWizard();
}

CWizardStart::~CWizardStart()
{
    delete ui;
}

void CWizardStart::InitWizard()
{
    connect(this, &QWizard::currentIdChanged, this, &CWizardStart::CurrentPageChanged);
    const QImage picture = ImageCache->GetImage(QStringLiteral("WizardStart-Wizard.png"), false, true);
    setPixmap(QWizard::WatermarkPixmap, InterfacePixmap(picture, 148));
    for (QWizardPage* page : {static_cast<QWizardPage*>(ui->pageFirst), static_cast<QWizardPage*>(ui->pageSecond)}) {
        QMargins margins = page->layout()->contentsMargins();
        margins.setTop(25);
        page->layout()->setContentsMargins(margins);
    }
    // The address is never followed: activating the link opens the help topic.
    ui->linkTutorial->setTextFormat(Qt::RichText);
    ui->linkTutorial->setText(QStringLiteral("<a href=\"tutorial\">%1</a>").arg(tr("Tutorial - How to Resize and Rotate").toHtmlEscaped()));
    ui->checkShowFirst->setChecked(!Profile->ShowStartupWizard);
}

int CWizardStart::exec()
{
    if (!Profile->ShowStartupWizard)
        return 0;
    return QWizard::exec();
}

void CWizardStart::on_linkTutorial_linkActivated()
{
    ShowHelpTopic(QStringLiteral("tutorials_how-to-resize-and-rotate.htm"));
}

void CWizardStart::on_checkShowFirst_toggled(bool)
{
    Profile->ShowStartupWizard = !ui->checkShowFirst->isChecked();
}

void CWizardStart::on_checkShowSecond_toggled(bool)
{
    Profile->ShowStartupWizard = !ui->checkShowSecond->isChecked();
}

void CWizardStart::CurrentPageChanged(int id)
{
    if (id == 0)
        ui->checkShowFirst->setChecked(!Profile->ShowStartupWizard);
    else if (id == 1)
        ui->checkShowSecond->setChecked(!Profile->ShowStartupWizard);
}
