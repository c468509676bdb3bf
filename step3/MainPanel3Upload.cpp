// The upload page of Step 3: account fields, the password in the keyring, the connection test.
#include "step3/MainPanel3.h"

#include "batchui/HostKeyQuestion.h"
#include "gui/QuietCheck.h"
#include "model/SettingsStore.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/PasswordStore.h"
#include "process/UploadThread.h"
#include "step3/OutputFormatRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const UserKey = "GUI/Upload.FTP.UserName";
const char* const HostKey = "GUI/Upload.FTP.Host";
const char* const FolderKey = "GUI/Upload.FTP.Folder";
const char* const PortKey = "GUI/Upload.FTP.Port";
const char* const UseSftpKey = "GUI/Step3.FTP.UseSFTP";

}

void CMainPanel3::FillFtpPage()
{
    const SOutputSettings output = Profile->Output;
    editFTPUsername->setText(output.FTPUser);
    editFTPPassword->setText(Base64Decode(output.FTPPassword));
    editFTPHost->setText(output.FTPHost);
    editFTPPort->setText(output.FTPPort);
    editFTPFolder->setText(output.FTPFolder);
    SetCheckedQuietly(checkUseSFTP, output.UseSFTP);
    SetCheckedQuietly(checkRecreateFolderStruct, output.OutputFolderStruct == 1);
    SetCheckedQuietly(checkSaveOnDiskFTP, output.SaveOnDiskFTP);
}

void CMainPanel3::ResetFtpPage()
{
    SetCheckedQuietly(checkUseSFTP, false);
    SetCheckedQuietly(checkRecreateFolderStruct, false);
    SetCheckedQuietly(checkSaveOnDiskFTP, false);
    const QString user = ReadSettingString(QLatin1String(UserKey), QString());
    const QString host = ReadSettingString(QLatin1String(HostKey), QString());
    // The remembered password comes from the keyring only, never from the settings store.
    const QString password = user.isEmpty() || host.isEmpty() ? QString() : CPasswordStore::Load(host, user);
    editFTPUsername->setText(user);
    editFTPPassword->setText(password);
    editFTPHost->setText(host);
    editFTPFolder->setText(ReadSettingString(QLatin1String(FolderKey), QStringLiteral("/")));
    editFTPPort->setText(ReadSettingString(QLatin1String(PortKey), QStringLiteral("22")));
    SetCheckedQuietly(checkUseSFTP, ReadSettingInt(QLatin1String(UseSftpKey), 1) != 0);
    labelPasswordKeyring->clear();
    labelResultTestConnection->clear();

    SOutputSettings& output = Profile->Output;
    output.UseSFTP = checkUseSFTP->isChecked();
    output.SaveOnDiskFTP = false;
    output.FTPUser = editFTPUsername->text();
    output.FTPHost = editFTPHost->text();
    output.FTPFolder = editFTPFolder->text();
    output.FTPPort = editFTPPort->text();
    output.FTPPassword = Base64Encode(password);
}

void CMainPanel3::RememberPassword()
{
    const QString user = editFTPUsername->text();
    const QString host = editFTPHost->text();
    const QString password = editFTPPassword->text();
    if (user.isEmpty() || host.isEmpty() || password.isEmpty()) {
        labelPasswordKeyring->clear();
        return;
    }
    if (CPasswordStore::Save(host, user, password))
        labelPasswordKeyring->clear();
    else
        labelPasswordKeyring->setText(tr("The password is not remembered: no keyring is available."));
}

void CMainPanel3::on_editFTPUsername_textChanged(const QString& text)
{
    Profile->Output.FTPUser = text;
    WriteSettingString(QLatin1String(UserKey), text);
    SignalPanelChanged();
}

void CMainPanel3::on_editFTPPassword_textChanged(const QString& text)
{
    LogDebug(QStringLiteral("CMainPanel3::on_editFTPPassword_textChanged"));
    // The project holds it for this session and for scripts; the keyring keeps it between
    // sessions (RememberPassword, when the field is left). No settings key holds it.
    Profile->Output.FTPPassword = Base64Encode(text);
    SignalPanelChanged();
}

void CMainPanel3::on_editFTPHost_textChanged(const QString& text)
{
    Profile->Output.FTPHost = text;
    WriteSettingString(QLatin1String(HostKey), text);
    SignalPanelChanged();
}

void CMainPanel3::on_editFTPFolder_textChanged(const QString& text)
{
    Profile->Output.FTPFolder = text;
    WriteSettingString(QLatin1String(FolderKey), text);
    SignalPanelChanged();
}

void CMainPanel3::on_editFTPPort_textChanged(const QString& text)
{
    Profile->Output.FTPPort = text;
    WriteSettingString(QLatin1String(PortKey), text);
    SignalPanelChanged();
}

void CMainPanel3::on_checkUseSFTP_toggled(bool checked)
{
    Profile->Output.UseSFTP = checked;
    editFTPPort->setText(checked ? QStringLiteral("22") : QStringLiteral("21"));
    WriteSettingInt(QLatin1String(UseSftpKey), checked ? 1 : 0);
    Profile->Output.FTPPort = editFTPPort->text();
    SignalPanelChanged();
}

void CMainPanel3::on_checkRecreateFolderStruct_toggled(bool checked)
{
    // The folder page follows, so that its path edit and Select match the layout in force.
    {
        const CUndoGuard oneStep(States);
        comboFolderStructure->setCurrentIndex(checked ? 1 : 0);
        SetFolderStructure(false);
    }
    SignalPanelChanged();
}

void CMainPanel3::on_checkSaveOnDiskFTP_toggled(bool checked)
{
    Profile->Output.SaveOnDiskFTP = checked;
    SignalPanelChanged();
}

void CMainPanel3::on_buttonTestFTPConnection_clicked()
{
    LogDebug(QStringLiteral("CMainPanel3::on_buttonTestFTPConnection_clicked"));
    labelResultTestConnection->setText(QStringLiteral("..."));
    Profile->Output.FTPFolder = OutputFormatRules::RemoteFolder(Profile->Output.FTPFolder);
    // The thread gets its own copy: typing on while it runs changes nothing under it.
    UploadThread->StartConnectionTest(Profile->Output, !Profile->Silent);
}

void CMainPanel3::on_connectionTestFinished(QString result)
{
    labelResultTestConnection->setText(result);
}

void CMainPanel3::OnHostKeyQuestion(SHostKeyInfo info)
{
    UploadThread->AnswerHostKey(AskTrustHostKey(this, info));
}
