#include "step3/UploadPage.h"

#include "batchui/HostKeyQuestion.h"
#include "gui/FieldWidth.h"
#include "gui/QuietCheck.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/PasswordStore.h"
#include "process/UploadThread.h"
#include "step3/NamedWidgets.h"
#include "step3/OutputFormatRules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace NamedWidgets;

namespace {

const char* const UserKey = "GUI/Upload.FTP.UserName";
const char* const HostKey = "GUI/Upload.FTP.Host";
const char* const FolderKey = "GUI/Upload.FTP.Folder";
const char* const PortKey = "GUI/Upload.FTP.Port";
const char* const UseSftpKey = "GUI/Step3.FTP.UseSFTP";

}

// The page is part of the Step 3 page for its translators: its texts keep that page's context.
CUploadPage::CUploadPage(CUserProfile* profile, QWidget* parent)
    : QWidget(parent)
    , Profile(profile)
    , UploadThread(std::make_unique<CUploadThread>(profile))
{
    setObjectName(QStringLiteral("pageFTP"));
    BuildForm();
    QMetaObject::connectSlotsByName(this);
    connect(UploadThread.get(), &CUploadThread::ConnectionTestFinished, this, &CUploadPage::on_connectionTestFinished,
            Qt::QueuedConnection);
    for (QLineEdit* edit : {editFTPUsername, editFTPHost, editFTPPassword})
        connect(edit, &QLineEdit::editingFinished, this, &CUploadPage::RememberPassword);
    // An unknown SFTP server key is put to the user, once, while the test waits.
    UploadThread->SetAskHostKeys(true);
    connect(UploadThread.get(), &CUploadThread::HostKeyQuestion, this, &CUploadPage::OnHostKeyQuestion,
            Qt::QueuedConnection);
}

CUploadPage::~CUploadPage()
{
    // QWidget's destructor takes the focus from the field that has it, which ends its editing:
    // by then this page is only a QWidget, and nothing of its own may run.
    for (QWidget* child : findChildren<QWidget*>())
        child->disconnect(this);
    // A test still running must not report to a page that is gone.
    UploadThread->disconnect(this);
    UploadThread->SetAbort(true);
}

void CUploadPage::BuildForm()
{
    auto* grid = new QGridLayout(this);
    QLabel* textUsername = NewLabel(this, "textFTPUsername", QCoreApplication::translate("CMainPanel3", "Username"), 80);
    editFTPUsername = NewEdit(this, "editFTPUsername");
    QLabel* textPassword = NewLabel(this, "textFTPPassword", QCoreApplication::translate("CMainPanel3", "Password"), 80);
    editFTPPassword = NewEdit(this, "editFTPPassword");
    editFTPPassword->setEchoMode(QLineEdit::Password);
    QLabel* textHost = NewLabel(this, "textFTPHost", QCoreApplication::translate("CMainPanel3", "Host"), 80);
    editFTPHost = NewEdit(this, "editFTPHost");
    QLabel* textFolder = NewLabel(this, "textFTPFolder", QCoreApplication::translate("CMainPanel3", "Folder"), 80);
    editFTPFolder = NewEdit(this, "editFTPFolder");
    QLabel* textPort = NewLabel(this, "textFTPPort", QCoreApplication::translate("CMainPanel3", "Port"), 80);
    editFTPPort = NewEdit(this, "editFTPPort");
    FitPortField();
    labelPasswordKeyring = NewLabel(this, "labelPasswordKeyring", QString());
    labelPasswordKeyring->setTextFormat(Qt::PlainText);
    labelPasswordKeyring->setWordWrap(true);
    checkUseSFTP = NewCheck(this, "checkUseSFTP", QCoreApplication::translate("CMainPanel3", "Use SFTP"));
    checkRecreateFolderStruct =
        NewCheck(this, "checkRecreateFolderStruct",
                 QCoreApplication::translate("CMainPanel3", "Recreate original folder structure in selected folder"));
    buttonTestFTPConnection = new QPushButton(QCoreApplication::translate("CMainPanel3", "Test Connection"), this);
    buttonTestFTPConnection->setObjectName(QStringLiteral("buttonTestFTPConnection"));
    buttonTestFTPConnection->setMinimumWidth(130);
    checkSaveOnDiskFTP =
        NewCheck(this, "checkSaveOnDiskFTP", QCoreApplication::translate("CMainPanel3", "Also save on My Computer"));
    labelResultTestConnection = NewLabel(this, "labelResultTestConnection", QString(), 130);
    labelResultTestConnection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelResultTestConnection->setTextFormat(Qt::PlainText);
    labelResultTestConnection->setWordWrap(true);

    grid->addWidget(textUsername, 0, 0);
    grid->addWidget(editFTPUsername, 0, 1);
    grid->addWidget(textPassword, 0, 3);
    grid->addWidget(editFTPPassword, 0, 4);
    grid->addWidget(textHost, 1, 0);
    grid->addWidget(editFTPHost, 1, 1);
    grid->addWidget(textFolder, 1, 3);
    grid->addWidget(editFTPFolder, 1, 4);
    grid->addWidget(textPort, 2, 0);
    grid->addWidget(editFTPPort, 2, 1, Qt::AlignLeft);
    grid->addWidget(labelPasswordKeyring, 2, 3, 1, 2);
    grid->addWidget(checkUseSFTP, 3, 0, 1, 2);
    grid->addWidget(checkRecreateFolderStruct, 4, 0, 1, 3);
    grid->addWidget(buttonTestFTPConnection, 4, 4, Qt::AlignRight);
    grid->addWidget(checkSaveOnDiskFTP, 5, 0, 1, 3);
    // Two columns wide, and as high as its text needs: a result may take two lines.
    grid->addWidget(labelResultTestConnection, 5, 3, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnMinimumWidth(2, 20);
    grid->setColumnStretch(4, 1);
}

// 50 pixels where five digits fit in them; wider where the font needs it, so that no port
// number is cut.
void CUploadPage::FitPortField()
{
    const int needed = FieldWidth::ForDigits(editFTPPort, 5);
    editFTPPort->setMinimumWidth(needed);
    editFTPPort->setMaximumWidth(qMax(50, needed));
}

void CUploadPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (editFTPPort && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        FitPortField();
}

QList<QWidget*> CUploadPage::TabOrder() const
{
    return {editFTPUsername, editFTPPassword, editFTPHost, editFTPFolder, editFTPPort, checkUseSFTP,
            checkRecreateFolderStruct, buttonTestFTPConnection, checkSaveOnDiskFTP};
}

void CUploadPage::Fill()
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

void CUploadPage::Reset()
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

void CUploadPage::RememberPassword()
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
        labelPasswordKeyring->setText(
            QCoreApplication::translate("CMainPanel3", "The password is not remembered: no keyring is available."));
}

void CUploadPage::on_editFTPUsername_textChanged(const QString& text)
{
    Profile->Output.FTPUser = text;
    WriteSettingString(QLatin1String(UserKey), text);
    emit Changed();
}

void CUploadPage::on_editFTPPassword_textChanged(const QString& text)
{
    LogDebug(QStringLiteral("CUploadPage::on_editFTPPassword_textChanged"));
    // The project holds it for this session and for scripts; the keyring keeps it between
    // sessions (RememberPassword, when the field is left). No settings key holds it.
    Profile->Output.FTPPassword = Base64Encode(text);
    emit Changed();
}

void CUploadPage::on_editFTPHost_textChanged(const QString& text)
{
    Profile->Output.FTPHost = text;
    WriteSettingString(QLatin1String(HostKey), text);
    emit Changed();
}

void CUploadPage::on_editFTPFolder_textChanged(const QString& text)
{
    Profile->Output.FTPFolder = text;
    WriteSettingString(QLatin1String(FolderKey), text);
    emit Changed();
}

void CUploadPage::on_editFTPPort_textChanged(const QString& text)
{
    Profile->Output.FTPPort = text;
    WriteSettingString(QLatin1String(PortKey), text);
    emit Changed();
}

void CUploadPage::on_checkUseSFTP_toggled(bool checked)
{
    Profile->Output.UseSFTP = checked;
    editFTPPort->setText(checked ? QStringLiteral("22") : QStringLiteral("21"));
    WriteSettingInt(QLatin1String(UseSftpKey), checked ? 1 : 0);
    Profile->Output.FTPPort = editFTPPort->text();
    emit Changed();
}

void CUploadPage::on_checkRecreateFolderStruct_toggled(bool checked)
{
    emit RecreateFolderStructure(checked);
}

void CUploadPage::on_checkSaveOnDiskFTP_toggled(bool checked)
{
    Profile->Output.SaveOnDiskFTP = checked;
    emit Changed();
}

void CUploadPage::on_buttonTestFTPConnection_clicked()
{
    LogDebug(QStringLiteral("CUploadPage::on_buttonTestFTPConnection_clicked"));
    labelResultTestConnection->setText(QStringLiteral("..."));
    Profile->Output.FTPFolder = OutputFormatRules::RemoteFolder(Profile->Output.FTPFolder);
    // The thread gets its own copy: typing on while it runs changes nothing under it.
    UploadThread->StartConnectionTest(Profile->Output, !Profile->Silent);
}

void CUploadPage::on_connectionTestFinished(QString result)
{
    labelResultTestConnection->setText(result);
}

void CUploadPage::OnHostKeyQuestion(SHostKeyInfo info)
{
    UploadThread->AnswerHostKey(AskTrustHostKey(this, info));
}
