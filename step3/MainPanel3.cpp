#include "step3/MainPanel3.h"

#include "gui/DialogTip.h"
#include "gui/ImageCache.h"
#include "gui/QuietCheck.h"
#include "model/FormatsEnum.h"
#include "model/PanelNaming.h"
#include "model/SettingsStore.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step3/FormatSettings.h"
#include "step3/OutputFormatRules.h"
#include "step3/UploadPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const char* const OutputPathKey = "GUI/Step3.OutputPath";
const char* const OutputFolderKey = "GUI/Step3.OutputFolder";
const char* const OpenFolderKey = "GUI/Step3.OpenOutputFolder";

QString ToSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Texts found by the translation tools in the "CMainPanel3" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CMainPanel3)
};

// The destination rows: folder (1), e-mail (2), FTP or SFTP (3).
QStringList DestinationTexts()
{
    return {STexts::tr("Folder on My Computer (default)"), STexts::tr("Send via E-mail"), STexts::tr("Upload to FTP")};
}

QStringList FolderStructureTexts()
{
    return {STexts::tr("Use selected folder as output destination"),
            STexts::tr("Recreate original folder structure in selected folder"),
            STexts::tr("Use original photos' folder as output destination"),
            STexts::tr("Create a subfolder in the original photos' folder")};
}

}

CMainPanel3::CMainPanel3(QWidget* parent)
    : QWidget(parent)
    , Profile(CUserProfile::GetInstance())
    , Formats(CFormatsEnum::GetInstance())
    , States(CStatesList::GetInstance())
    , ImageCache(CImageCache::GetInstance())
{
    LogDebug(QStringLiteral("CMainPanel3::CMainPanel3"));
    setObjectName(QStringLiteral("CMainPanel3"));
    if (Formats->Rows.isEmpty())
        Formats->GenerateList();
    Form.Build(this, Profile);
    QMetaObject::connectSlotsByName(this);
    Init();
    PanelChanged = false;
}

CMainPanel3::~CMainPanel3()
{
    // QWidget's destructor takes the focus from the field that has it, which ends its editing:
    // by then this page is only a QWidget, and nothing of its own may run.
    // The upload page goes first, so that none of its fields is left to report.
    delete Form.UploadPage;
    for (QWidget* child : findChildren<QWidget*>())
        child->disconnect(this);
}

CUploadThread* CMainPanel3::ConnectionTester() const
{
    return Form.UploadPage->ConnectionTester();
}

void CMainPanel3::Init()
{
    LogDebug(QStringLiteral("CMainPanel3::Init"));
    connect(Form.UploadPage, &CUploadPage::Changed, this, &CMainPanel3::SignalPanelChanged);
    connect(Form.UploadPage, &CUploadPage::RecreateFolderStructure, this, &CMainPanel3::OnRecreateFolderStructure);

    Form.comboDestination->clear();
    Form.comboDestination->addItems(DestinationTexts());
    Form.comboFolderStructure->clear();
    Form.comboFolderStructure->addItems(FolderStructureTexts());
    CutIcons();
    ResetInterface();
}

void CMainPanel3::SignalPanelChanged()
{
    PanelChanged = true;
    CUndoGuard(States).Record(0);
    emit SignalChanges();
}

void CMainPanel3::UnsignalPanelChanged()
{
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel3::on_comboDestination_activated(int index)
{
    LogDebug(QStringLiteral("CMainPanel3::on_comboDestination_activated"), QStringLiteral("index: %1").arg(index));
    {
        const CUndoGuard oneStep(States);
        const QStringList texts = DestinationTexts();
        const int row = int(texts.indexOf(Form.comboDestination->currentText()));
        if (row >= 0) {
            Profile->Output.Destination = row + 1;
            ShowDestinationPage(row);
            if (row == 1)
                SetCheckedQuietly(Form.checkSaveOnDiskMail, Profile->Output.SaveOnDiskMail);
            else if (row == 2)
                Form.UploadPage->Fill();
        }
        SetOutputFormats(false);
    }
    SignalPanelChanged();
}

void CMainPanel3::ShowDestinationPage(int page)
{
    Form.swDestinations->setCurrentIndex(page);
    // Only the shown page takes room: the folder page does not keep the upload page's height.
    for (int i = 0; i < Form.swDestinations->count(); ++i) {
        const QSizePolicy::Policy policy = i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        Form.swDestinations->widget(i)->setSizePolicy(policy, policy);
    }
    Form.swDestinations->adjustSize();
}

void CMainPanel3::SetOutputFormats(bool skipDefault)
{
    const int destination = Profile->Output.Destination;
    LogDebug(QStringLiteral("CMainPanel3::SetOutputFormats"), QStringLiteral("Destination: %1").arg(destination));
    // The rows' own changes store the format; the caller's action is what marks the project.
    FillingFormats = true;
    Form.comboOutputFormat->clear();
    if (OutputFormatRules::HasKeepOriginalRow(destination))
        Form.comboOutputFormat->addItem(FormatIcons.value(0), SharedTexts::KeepOriginalFormatText());
    for (const SFormatRecord& row : std::as_const(Formats->Rows)) {
        if (row.Writable)
            Form.comboOutputFormat->addItem(FormatIcons.value(row.Icon), row.Name + QStringLiteral(" - ") + row.Description);
    }
    if (!skipDefault)
        Form.comboOutputFormat->setCurrentIndex(OutputFormatRules::DefaultRow(destination));
    FillingFormats = false;
}

void CMainPanel3::on_comboOutputFormat_currentIndexChanged(int index)
{
    LogDebug(QStringLiteral("CMainPanel3::on_comboOutputFormat_currentIndexChanged"), QString::number(index));
    const QString name = OutputFormatRules::NameAtRow(index, Profile->Output.Destination,
                                                      SharedTexts::KeepOriginalFormatText());
    LogDebug(QStringLiteral("CMainPanel3::on_comboOutputFormat_currentIndexChanged"), QStringLiteral("Selected: ") + name);
    Profile->Output.OutputFormat = name;
    if (SOutputSettings::AllowsMultipage(name)) {
        Form.checkMultipage->setEnabled(true);
    } else {
        Profile->Output.Multipage = false;
        SetCheckedQuietly(Form.checkMultipage, false);
        Form.checkMultipage->setEnabled(false);
    }
    ApplyOutputExtension(*Profile);
    if (!FillingFormats)
        SignalPanelChanged();
}

void CMainPanel3::on_buttonFormatSettings_clicked()
{
    LogDebug(QStringLiteral("CMainPanel3::on_buttonFormatSettings_clicked"));
    const QString keep = SharedTexts::KeepOriginalFormatText();
    const QString row = Form.comboOutputFormat->currentText();
    CFormatSettings dialog(this);
    dialog.SetFormatType(OutputFormatRules::FormatType(row, keep));
    dialog.setWindowTitle(OutputFormatRules::FormatTitle(row, keep));
    // Reset and a chosen colour profile write into the project at once, so a Cancel after
    // them still leaves a change: it is marked and recorded like the one OK makes.
    const SFormatOptions before = Profile->FormatOptions();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted || !OutputFormatRules::SameOptions(before, Profile->FormatOptions()))
        SignalPanelChanged();
}

void CMainPanel3::on_comboFolderStructure_activated(int index)
{
    LogDebug(QStringLiteral("CMainPanel3::on_comboFolderStructure_activated"), QStringLiteral("index: %1").arg(index));
    SetFolderStructure(true);
}

void CMainPanel3::SetFolderStructure(bool showTip)
{
    LogDebug(QStringLiteral("CMainPanel3::SetFolderStructure"));
    {
        const CUndoGuard oneStep(States);
        const int mode = Form.comboFolderStructure->currentIndex();
        Profile->Output.OutputFolderStruct = mode;
        Form.editDestinationPath->setEnabled(mode != 2);
        Form.buttonSelectFolder->setEnabled(mode == 0 || mode == 1);
        if (mode == 3) {
            Form.editDestinationPath->setText(QDir::toNativeSeparators(Profile->Output.OutputFolder));
        } else {
            QString path = Profile->Output.DestPath;
            if (path.toLower() == QLatin1String("#mypictures"))
                path = GetPicturesFolder();
            Form.editDestinationPath->setText(QDir::toNativeSeparators(path));
        }
        if (mode == 2 && showTip) {
            CDialogTip tip(this);
            tip.SetKey(QStringLiteral("Step3.ShowTipSourcePath"));
            tip.SetText(tr("You have selected to write the resulting photos in the same folder where the originals reside.\n\n"
                           "If you'd like to keep the originals but still write the resulting photos in the same folder, "
                           "you need to change the processed photos' name in Step2 > Names"));
            tip.exec();
        }
    }
    SignalPanelChanged();
}

void CMainPanel3::OnRecreateFolderStructure(bool recreate)
{
    // The folder page follows, so that its path edit and Select match the layout in force.
    {
        const CUndoGuard oneStep(States);
        Form.comboFolderStructure->setCurrentIndex(recreate ? 1 : 0);
        SetFolderStructure(false);
    }
    SignalPanelChanged();
}

void CMainPanel3::on_editDestinationPath_textChanged(const QString& text)
{
    if (Profile->Output.OutputFolderStruct == 3) {
        Profile->Output.OutputFolder = ToSlashes(text);
        WriteSettingString(QLatin1String(OutputFolderKey), text);
    } else {
        Profile->Output.DestPath = ToSlashes(text);
        WriteSettingString(QLatin1String(OutputPathKey), text);
    }
    SignalPanelChanged();
}

void CMainPanel3::on_buttonSelectFolder_clicked()
{
    SelectOutputFolder();
}

bool CMainPanel3::SelectOutputFolder()
{
    LogDebug(QStringLiteral("CMainPanel3::SelectOutputFolder"));
    {
        const CUndoGuard oneStep(States);
        const QString start = ReadSettingString(QLatin1String(OutputPathKey), GetPicturesFolder());
        const QString chosen = QFileDialog::getExistingDirectory(
            this, tr("Select a folder for saving the resulting photos"), start,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (chosen.isEmpty())
            return false;
        const QString folder = ToSlashes(chosen);
        Form.editDestinationPath->setText(QDir::toNativeSeparators(folder));
        // The edit's slot stores the folder for the layout shown; the run's folder is DestPath.
        Profile->Output.DestPath = folder;
        WriteSettingString(QLatin1String(OutputPathKey), folder);
    }
    SignalPanelChanged();
    return true;
}

void CMainPanel3::on_checkMultipage_toggled(bool)
{
    Profile->Output.Multipage = Form.checkMultipage->isChecked();
    SignalPanelChanged();
}

void CMainPanel3::on_checkOpenFolder_toggled(bool)
{
    Profile->Output.OpenOutputFolder = Form.checkOpenFolder->isChecked();
    WriteSettingInt(QLatin1String(OpenFolderKey), Form.checkOpenFolder->isChecked() ? 1 : 0);
    SignalPanelChanged();
}

void CMainPanel3::on_checkOriginalDate_toggled(bool checked)
{
    Profile->Output.OriginalDate = checked;
    SignalPanelChanged();
}

void CMainPanel3::on_checkDeleteSource_toggled(bool)
{
    if (Form.checkDeleteSource->isChecked()) {
        CDialogTip tip(this);
        tip.SetKey(QStringLiteral("Step3.ShowTipDeleteSource"));
        tip.SetText(tr("You have selected to delete the original photos after writing the processed ones. "
                       "We advise you to backup the originals before using this option for the first time.\n\n"
                       "This action will only delete the originals if the processed photos are correctly written.\n\n"
                       "In case there are no filters selected the photos will actually be moved very fast and "
                       "eventually renamed with no quality loss"));
        tip.exec();
    }
    Profile->Output.DeleteSource = Form.checkDeleteSource->isChecked();
    SignalPanelChanged();
}

void CMainPanel3::on_checkSaveOnDiskMail_toggled(bool checked)
{
    Profile->Output.SaveOnDiskMail = checked;
    SignalPanelChanged();
}

void CMainPanel3::on_checkSaveOnDiskFacebook_toggled(bool checked)
{
    Profile->Output.SaveOnDiskFacebook = checked;
    SignalPanelChanged();
}

void CMainPanel3::on_checkSaveOnDiskFlickr_toggled(bool checked)
{
    Profile->Output.SaveOnDiskFlickr = checked;
    SignalPanelChanged();
}

void CMainPanel3::ResetInterface()
{
    LogDebug(QStringLiteral("CMainPanel3::ResetInterface"));
    // One reset is no user edit: it records no undo state of its own.
    const CUndoGuard oneStep(States);
    SOutputSettings& output = Profile->Output;
    Form.comboDestination->setCurrentIndex(0);
    on_comboDestination_activated(0);
    Form.comboFolderStructure->setCurrentIndex(0);
    output.DestPath = ToSlashes(ReadSettingString(QLatin1String(OutputPathKey), GetPicturesFolder()));
    output.OutputFolder = ToSlashes(ReadSettingString(QLatin1String(OutputFolderKey), QStringLiteral("Processed")));
    SetFolderStructure(false);
    Form.comboOutputFormat->setCurrentIndex(0);
    output.Multipage = false;
    SetCheckedQuietly(Form.checkMultipage, false);
    Form.checkMultipage->setEnabled(false);
    SetCheckedQuietly(Form.checkOpenFolder, ReadSettingInt(QLatin1String(OpenFolderKey), 1) != 0);
    SetCheckedQuietly(Form.checkOriginalDate, true);
    SetCheckedQuietly(Form.checkDeleteSource, false);
    SetCheckedQuietly(Form.checkSaveOnDiskMail, false);
    SetCheckedQuietly(Form.checkSaveOnDiskFacebook, false);
    SetCheckedQuietly(Form.checkSaveOnDiskFlickr, false);
    Form.UploadPage->Reset();
    output.OpenOutputFolder = Form.checkOpenFolder->isChecked();
    output.OriginalDate = Form.checkOriginalDate->isChecked();
    output.DeleteSource = Form.checkDeleteSource->isChecked();
    output.SaveOnDiskMail = Form.checkSaveOnDiskMail->isChecked();
    output.SaveOnDiskFacebook = Form.checkSaveOnDiskFacebook->isChecked();
    output.SaveOnDiskFlickr = Form.checkSaveOnDiskFlickr->isChecked();
    output.DisableNotifications = false;
    output.HideProcessing = false;
}

void CMainPanel3::ResetPanel()
{
    LogDebug(QStringLiteral("CMainPanel3::ResetPanel"));
    ResetInterface();
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel3::RefreshPanel()
{
    LogDebug(QStringLiteral("CMainPanel3::RefreshPanel"));
    SOutputSettings& output = Profile->Output;
    const bool multipage = output.Multipage;
    const QString format = output.OutputFormat;
    Form.comboDestination->setCurrentIndex(output.Destination - 1);
    on_comboDestination_activated(Form.comboDestination->currentIndex());
    output.OutputFormat = format;
    Form.comboFolderStructure->setCurrentIndex(output.OutputFolderStruct);
    SetFolderStructure(false);

    QStringList rows;
    for (int i = 0; i < Form.comboOutputFormat->count(); ++i)
        rows << Form.comboOutputFormat->itemText(i);
    const int row = OutputFormatRules::FindRow(rows, format);
    if (row == Form.comboOutputFormat->currentIndex())
        on_comboOutputFormat_currentIndexChanged(row);   // stores the shown row's canonical name
    else
        Form.comboOutputFormat->setCurrentIndex(row);

    output.Multipage = multipage;
    SetCheckedQuietly(Form.checkMultipage, multipage);
    output.Multipage = Form.checkMultipage->isChecked();
    SignalPanelChanged();
    SetCheckedQuietly(Form.checkOpenFolder, output.OpenOutputFolder);
    SetCheckedQuietly(Form.checkOriginalDate, output.OriginalDate);
    SetCheckedQuietly(Form.checkDeleteSource, output.DeleteSource);
}

void CMainPanel3::CutIcons()
{
    const QImage outputs = ImageCache->GetImage(QStringLiteral("Icons-Output.png"), false, true);
    for (int i = 0; i < Form.comboDestination->count(); ++i)
        Form.comboDestination->setItemIcon(i, QIcon(StripTile(outputs, 1, i, 0)));
    const QImage formats = ImageCache->GetImage(QStringLiteral("Icons-Formats-32.png"), false, true);
    const int tiles = formats.height() > 0 ? formats.width() / formats.height() : 0;
    FormatIcons.clear();
    for (int i = 0; i < tiles; ++i)
        FormatIcons.append(QIcon(StripTile(formats, 1, i, 0)));
}
