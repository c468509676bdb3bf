#include "app/CheckNew.h"

#include "app/CheckSchedule.h"
#include "app/VersionsHtml.h"
#include "app/WebLinks.h"
#include "gui/DialogTip.h"
#include "gui/WindowPlacement.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "ui_CheckNew.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QTimer>

namespace {
const QString LastDateKey = QStringLiteral("Settings/CheckNew.LastDate");
// Sent with every request in place of Qt's own, which names the system and its libraries.
const QByteArray UserAgent = QByteArrayLiteral("Glimmerset/47");
}

CCheckNew::CCheckNew(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CCheckNew)
    , Profile(CUserProfile::GetInstance())
    , Deadline(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Links from the reply are opened here, and only when they are web addresses.
    ui->editBox->setOpenExternalLinks(false);
    ui->editBox->setOpenLinks(false);
    connect(ui->editBox, &QTextBrowser::anchorClicked, this, &CCheckNew::OnLinkClicked);
    connect(&Network, &QNetworkAccessManager::finished, this, &CCheckNew::LoadXML);
    Deadline->setSingleShot(true);
    connect(Deadline, &QTimer::timeout, this, [this] {
        if (Pending)
            Abandon(Pending, QStringLiteral("no whole reply within %1 ms").arg(TimeLimitMs));
    });
}

CCheckNew::~CCheckNew()
{
    delete ui;
}

bool CCheckNew::IsCheckDue()
{
    const CheckSchedule::SDecision decision =
        CheckSchedule::Decide(!Automatic, Profile->CheckNewAutoCheck, Profile->CheckNewInterval,
                              ReadSettingString(LastDateKey, QString()), QDate::currentDate());
    if (decision.StoreToday)
        WriteSettingString(LastDateKey, CheckSchedule::FormatDate(QDate::currentDate()));
    return decision.Due;
}

void CCheckNew::show()
{
    LogDebug(QStringLiteral("CCheckNew::show"));
    NewerFound = false;
    Done = false;
    Versions.clear();
    ui->editBox->clear();
    ui->editBox->setStyleSheet(QStringLiteral("font: 10pt;\ntext-decoration: none;"));
    ui->OK->setText(tr("&OK"));
    ui->editBox->setVisible(true);

    const bool due = IsCheckDue();
    if (Automatic && !due)
        return;
    ui->checkNew->setChecked(Profile->CheckNewAutoCheck);

    CDialogTip tip(this);
    tip.SetKey(QStringLiteral("CheckNew.ShowTip"));
    tip.SetText(tr("Glimmerset will now check if a newer version of the program is available. No information "
                   "about you or your computer will be sent to our servers. Please select 'Yes' if a firewall "
                   "warning will be displayed."));
    CenterWidgetOnRect(Placement, &tip);
    tip.exec();

    const QUrl url(ReadSettingString(VendorLinks::VersionsUrlKey, VendorLinks::VersionsUrl));
    if (!IsWebUrl(url)) {
        LogDebug(QStringLiteral("CCheckNew::show"), QStringLiteral("Not a web address: ") + url.toString());
        ShowConnectionError();
        ShowAnswer();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    // Nothing about the user's language either.
    request.setRawHeader("Accept-Language", "*");
    request.setTransferTimeout(TimeLimitMs);
    QNetworkReply* reply = Network.get(request);
    Pending = reply;
    // Qt keeps every byte of a reply until it is read: an endless or huge one would fill the
    // memory, and a trickle would restart the transfer timeout with every byte.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxReplyBytes)
            Abandon(reply, QStringLiteral("the reply says it has %1 bytes").arg(length.toLongLong()));
    });
    // Qt stops reading from the connection while its buffer holds one byte more than a reply
    // may have; that byte tells that the reply is too large.
    reply->setReadBufferSize(MaxReplyBytes + 1);
    const auto checkSize = [this, reply] {
        if (reply->bytesAvailable() > MaxReplyBytes)
            Abandon(reply, QStringLiteral("the reply passed %1 bytes").arg(MaxReplyBytes));
    };
    connect(reply, &QNetworkReply::readyRead, this, checkSize);
    connect(reply, &QNetworkReply::downloadProgress, this, checkSize);
    Deadline->start(TimeLimitMs);
}

void CCheckNew::Abandon(QNetworkReply* reply, const QString& why)
{
    if (reply != Pending || !reply->isRunning())
        return;
    LogDebug(QStringLiteral("CCheckNew::Abandon"), why);
    reply->abort();
}

void CCheckNew::LoadXML(QNetworkReply* networkReply)
{
    networkReply->deleteLater();
    if (networkReply == Pending) {
        Pending.clear();
        Deadline->stop();
    }
    if (networkReply->error() != QNetworkReply::NoError) {
        LogDebug(QStringLiteral("CCheckNew::LoadXML"), networkReply->errorString());
        ShowConnectionError();
        ShowAnswer();
        return;
    }
    ReadReply(networkReply->read(MaxReplyBytes));
}

void CCheckNew::ReadReply(const QByteArray& replyBody)
{
    const SVersionsReply reply = ReadVersions(replyBody);
    Versions = reply.Versions;
    // A reply without one complete entry (an error page, a cut-off file) says nothing about
    // versions: the same answer as no connection.
    if (!reply.SawStartElement || Versions.isEmpty()) {
        ShowConnectionError();
        ShowAnswer();
        return;
    }
    BuildVersionsHtml();
    if (NewerFound) {
        ui->OK->setText(tr("Update"));
        setMinimumHeight(325);
    } else if (Automatic) {
        emit Answered();
        return;
    } else {
        Done = true;
        setMinimumHeight(150);
    }
    ShowAnswer();
}

void CCheckNew::BuildVersionsHtml()
{
    ui->retranslateUi(this);
    VersionsHtml::STexts texts;
    texts.NewerHeader = tr("A newer version of Glimmerset is available for download.");
    texts.UpdateNote = tr("Note: You can update to the latest version of Glimmerset free of charge!\n\nUpdate "
                          "Instructions:\n1. Click on 'Update' to launch the download of the new setup file\n2. After "
                          "completing the download, launch the setup and follow the instruction on screen");
    texts.UpToDateHeader = tr("You already have the latest version of Glimmerset installed on your computer.\r\n"
                              "Please check back in a few weeks.");
    texts.Installed = tr("This is the version you have installed on your computer.");
    const VersionsHtml::SResult result = VersionsHtml::Build(Versions, texts);
    NewerFound = result.NewerFound;
    ui->editBox->setHtml(result.Header + result.Body);
    ui->editBox->moveCursor(QTextCursor::Start);
}

void CCheckNew::ShowConnectionError()
{
    Done = true;
    ui->editBox->setPlainText(
        tr("We are unable to access Glimmerset's site. Your firewall may be blocking this connection. Please check "
           "your firewall's settings and try again.\n\nIn case you don't want Glimmerset to automatically check for "
           "updates at startup please disable the checkbox below."));
    setMinimumHeight(150);
}

void CCheckNew::ShowAnswer()
{
    resize(minimumSize());
    CenterWidgetOnRect(Placement, this);
    QDialog::show();
    emit Answered();
}

void CCheckNew::on_OK_clicked()
{
    if (Done) {
        accept();
        return;
    }
    ui->OK->setText(tr("&OK"));
    Done = true;
    // This system's download: the address for systems other than Windows.
    if (NewerFound && !Versions.isEmpty() && !Versions.first().UrlOther.isEmpty())
        OpenWebLink(QUrl(Versions.first().UrlOther));
}

void CCheckNew::on_Cancel_clicked()
{
    reject();
}

void CCheckNew::on_checkNew_toggled(bool)
{
    Profile->CheckNewAutoCheck = ui->checkNew->isChecked();
}

void CCheckNew::OnLinkClicked(const QUrl& url)
{
    OpenWebLink(url);
}
