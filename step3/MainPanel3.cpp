#include "step3/MainPanel3.h"

#include "model/PanelNaming.h"
#include "model/SettingsStore.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const OutputPathKey = "GUI/Step3.OutputPath";

QString ToSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}

CMainPanel3::CMainPanel3(QWidget* parent)
    : QWidget(parent)
    , Profile(CUserProfile::GetInstance())
    , States(CStatesList::GetInstance())
    , LabelOutput(new QLabel(this))
{
    LogDebug(QStringLiteral("CMainPanel3::CMainPanel3"));
    setObjectName(QStringLiteral("CMainPanel3"));
    // The destination, folder, format and option controls come with the page's own form; until
    // then it shows where the outputs go.
    auto* layout = new QVBoxLayout(this);
    LabelOutput->setObjectName(QStringLiteral("labelOutput"));
    LabelOutput->setAlignment(Qt::AlignCenter);
    LabelOutput->setTextFormat(Qt::PlainText);
    layout->addWidget(LabelOutput);
    Init();
    PanelChanged = false;
}

CMainPanel3::~CMainPanel3() = default;

void CMainPanel3::Init()
{
    LogDebug(QStringLiteral("CMainPanel3::Init"));
    ResetInterface();
}

void CMainPanel3::ResetInterface()
{
    LogDebug(QStringLiteral("CMainPanel3::ResetInterface"));
    SOutputSettings& output = Profile->Output;
    output.Destination = 1;
    output.OutputFolderStruct = 0;
    output.DestPath = ToSlashes(ReadSettingString(OutputPathKey, GetPicturesFolder()));
    output.OutputFolder = ToSlashes(ReadSettingString(QStringLiteral("GUI/Step3.OutputFolder"),
                                                      QStringLiteral("Processed")));
    SetOutputFormats(false);
    output.Multipage = false;
    output.OpenOutputFolder = ReadSettingInt(QStringLiteral("GUI/Step3.OpenOutputFolder"), 1) != 0;
    output.OriginalDate = true;
    output.DeleteSource = false;
    output.SaveOnDiskMail = false;
    output.SaveOnDiskFacebook = false;
    output.SaveOnDiskFlickr = false;
    // The FTP page fills its fields from the remembered "GUI/Upload.FTP." keys with its form.
    output.DisableNotifications = false;
    output.HideProcessing = false;
    ShowOutput();
}

void CMainPanel3::ResetPanel()
{
    ResetInterface();
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel3::RefreshPanel()
{
    // The format row's choice sets the naming extension; a refresh selects the stored format.
    SelectOutputFormat(Profile->Output.OutputFormat);
    ShowOutput();
}

void CMainPanel3::UnsignalPanelChanged()
{
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel3::SignalPanelChanged()
{
    PanelChanged = true;
    if (!States->Suspended)
        States->PushState(0);
    emit SignalChanges();
    ShowOutput();
}

bool CMainPanel3::SelectOutputFolder()
{
    LogDebug(QStringLiteral("CMainPanel3::SelectOutputFolder"));
    const bool wasSuspended = States->Suspended;
    States->Suspended = true;
    const QString start = ReadSettingString(OutputPathKey, GetPicturesFolder());
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Select a folder for saving the resulting photos"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty()) {
        States->Suspended = wasSuspended;
        return false;
    }
    const QString folder = ToSlashes(chosen);
    Profile->Output.DestPath = folder;
    WriteSettingString(OutputPathKey, folder);
    States->Suspended = wasSuspended;
    SignalPanelChanged();
    return true;
}

void CMainPanel3::SetOutputFormats(bool skipDefault)
{
    LogDebug(QStringLiteral("CMainPanel3::SetOutputFormats"),
             QStringLiteral("Destination: %1").arg(Profile->Output.Destination));
    if (skipDefault)
        return;
    // The folder destination keeps each photo's own format by default; e-mail and FTP send JPEG.
    const int destination = Profile->Output.Destination;
    SelectOutputFormat(destination == 2 || destination == 3 ? QStringLiteral("JPG")
                                                            : SharedTexts::KeepOriginalFormatText());
}

void CMainPanel3::SelectOutputFormat(const QString& name)
{
    Profile->Output.OutputFormat = name;
    ApplyOutputExtension(*Profile);
}

void CMainPanel3::ShowOutput()
{
    const SOutputSettings& output = Profile->Output;
    LabelOutput->setText(tr("Step 3 - Setup") + QStringLiteral("\n\n")
                         + QDir::toNativeSeparators(output.DestPath) + QStringLiteral("\n")
                         + output.OutputFormat);
}
