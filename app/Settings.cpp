#include "app/Settings.h"

#include "app/SettingsChoices.h"
#include "app/WebLinks.h"
#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "ui_Settings.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace {

// Selects the held value; a value outside the list (a hand-edited store) selects nothing.
void SelectRow(QComboBox* combo, int row)
{
    combo->setCurrentIndex(row >= 0 && row < combo->count() ? row : -1);
}

// The selected row, or the held value when nothing is selected, so that OK never stores a
// row that does not exist.
int SelectedRow(const QComboBox* combo, int held)
{
    return combo->currentIndex() >= 0 ? combo->currentIndex() : held;
}

}

CSettings::CSettings(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CSettings)
    , Profile(CUserProfile::GetInstance())
    , ImageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InitControls();
}

CSettings::~CSettings()
{
    delete ui;
}

void CSettings::InitControls()
{
    // The language names are shown in their own form, untranslated.
    ui->comboLang->clear();
    ui->comboLang->addItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("French"),
                             QStringLiteral("Spanish"), QStringLiteral("Italiano"), QStringLiteral("Japanese")});
    ui->comboLang->setCurrentIndex(SettingsChoices::LanguageRow(Profile->LanguageId));

    const QString mail = QStringLiteral("mailto:") + VendorLinks::SupportMail + QStringLiteral("?subject=Help With Translation");
    ui->linkHelp->setTextFormat(Qt::RichText);
    ui->linkHelp->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(mail.toHtmlEscaped(), tr("Help with translation").toHtmlEscaped()));
    ui->linkHelp->setOpenExternalLinks(true);

    ui->checkMulticore->setChecked(Profile->UseMulticore);
    ui->checkLog->setChecked(Profile->WriteRunLog);
    ui->checkShowProfiles->setChecked(Profile->ShowProfiles);
    ui->checkStartupWizard->setChecked(Profile->ShowStartupWizard);
    ui->checkCheckNew->setChecked(Profile->CheckNewAutoCheck);

    ui->comboCheckNew->clear();
    ui->comboCheckNew->addItems({tr("Daily"), tr("Once a week"), tr("Every two weeks"), tr("Once a month")});
    SelectRow(ui->comboCheckNew, Profile->CheckNewInterval);
    ui->comboCheckNew->setEnabled(ui->checkCheckNew->isChecked());

    const QString byDefault = QStringLiteral(" (") + tr("default") + QStringLiteral(")");
    ui->comboLayerConfig->clear();
    ui->comboLayerConfig->addItems({tr("Save each layer as a separate image (default)"), tr("Flatten all layers"),
                                    tr("Save the first layer only")});
    SelectRow(ui->comboLayerConfig, Profile->MultipageWrite);

    ui->comboDemosaic->clear();
    ui->comboDemosaic->addItems({tr("Auto, best algorithm for camera model") + byDefault,
                                 QStringLiteral("High-speed, lower-quality bilinear"),
                                 QStringLiteral("Variable Number of Gradients (VNG)"),
                                 QStringLiteral("Patterned Pixel Grouping (PPG)"),
                                 QStringLiteral("Adaptive Homogeneity-Directed (AHD)")});
    SelectRow(ui->comboDemosaic, Profile->RawDemosaic);

    ui->comboWB->clear();
    ui->comboWB->addItems({tr("Use camera's settings") + byDefault, tr("Average the entire image"), tr("Don't apply")});
    SelectRow(ui->comboWB, Profile->RawWhiteBalance);

    ui->comboHighLight->clear();
    ui->comboHighLight->addItem(QStringLiteral("0 - ") + tr("Clip all") + byDefault);
    ui->comboHighLight->addItem(QStringLiteral("1 - ") + tr("Leave unclipped"));
    ui->comboHighLight->addItem(QStringLiteral("2 - ") + tr("Blend clipped and unclipped values"));
    for (int level = 3; level <= 9; ++level)
        ui->comboHighLight->addItem(QString::number(level) + QStringLiteral(" - ") + tr("Reconstruct"));
    SelectRow(ui->comboHighLight, Profile->RawHighlight);

    // The section headings: small and underlined, in the dialog's own font.
    const QString heading = QStringLiteral("font: 8pt;\ntext-decoration: underline;");
    ui->labelMultipage->setStyleSheet(heading);
    ui->labelRAW->setStyleSheet(heading);
    ui->labelRAW->setContentsMargins(0, 10, 0, 0);

    SetTabIcons();
    // 500 x 455, or wider where the desktop's font needs it to show the longest list item whole.
    const QSize hint = sizeHint();
    setFixedSize(std::max(500, hint.width()), std::max(455, hint.height()));
}

void CSettings::SetTabIcons()
{
    // Two tiles of the strip, at the size the strip was loaded in.
    const QImage strip = ImageCache->GetImage(QStringLiteral("Settings.png"), false, true);
    for (int tab = 0; tab < 2; ++tab)
        ui->tabWidget->setTabIcon(tab, QIcon(StripTile(strip, 1, tab, 0)));
    ui->tabWidget->setIconSize(QSize(32, 32));
}

void CSettings::on_buttonOK_clicked()
{
    const int languageId = SettingsChoices::LanguageId(ui->comboLang->currentIndex());
    if (languageId != Profile->LanguageId) {
        Profile->LanguageId = languageId;
        QMessageBox::warning(this, QString(), tr("You need to restart Glimmerset for the changes to take effect."),
                             QMessageBox::Ok);
    }
    Profile->UseMulticore = ui->checkMulticore->isChecked();
    Profile->ShowProfiles = ui->checkShowProfiles->isChecked();
    Profile->ShowStartupWizard = ui->checkStartupWizard->isChecked();
    Profile->CheckNewAutoCheck = ui->checkCheckNew->isChecked();
    Profile->CheckNewInterval = SelectedRow(ui->comboCheckNew, Profile->CheckNewInterval);
    Profile->WriteRunLog = ui->checkLog->isChecked();
    Profile->MultipageWrite = SelectedRow(ui->comboLayerConfig, Profile->MultipageWrite);
    Profile->RawDemosaic = SelectedRow(ui->comboDemosaic, Profile->RawDemosaic);
    Profile->RawWhiteBalance = SelectedRow(ui->comboWB, Profile->RawWhiteBalance);
    Profile->RawHighlight = SelectedRow(ui->comboHighLight, Profile->RawHighlight);
    accept();
}

void CSettings::on_buttonCancel_clicked()
{
    reject();
}

void CSettings::on_checkCheckNew_toggled(bool)
{
    ui->comboCheckNew->setEnabled(ui->checkCheckNew->isChecked());
}

void CSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(QStringLiteral("user-interface_settings.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}
