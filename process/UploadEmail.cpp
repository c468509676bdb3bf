#include "process/Upload.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/Email.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void CUpload::SendEmail(const QStringList& files)
{
    Files = files;
    CEmail mail;
    mail.Subject = QStringLiteral("Glimmerset");
    // Results that are gone by now are left out without a word.
    QStringList present;
    for (const QString& file : files) {
        if (QFileInfo::exists(file))
            present.append(file);
    }
    Files = present;
    mail.Attachments = present;
    mail.Folder = TemporaryFolder;

    const bool ok = mail.Send();
    DeliveryFailed = !ok;
    KeptFolder.clear();
    // Once the mail client has the message, the sources of its photos may go.
    DeleteDeliveredSources(ok ? present : QStringList());
    // An unattended (silent or hidden) run never waits for an answer; its results simply stay.
    const bool unattended = !Interactive;

    if (ok) {
        if (unattended || !AskDeleteTemporaries) {
            LogDebug(QStringLiteral("CUpload::SendEmail"), QStringLiteral("Message handed over; temporary files kept"));
            return;
        }
        if (!AskDeleteTemporaries(tr("Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?")))
            return;
        QFile::remove(mail.ComposedFile);
        if (!KeepFiles)
            DeleteTemporaryFiles();
        return;
    }

    // The hand-off failed: nothing is deleted, and the user learns where the photos wait.
    const QString common = CommonPath(present, TemporaryFolder);
    QString where = QDir::toNativeSeparators(common.isEmpty() && !present.isEmpty() ? QFileInfo(present.first()).absolutePath() : common);
    if (where.isEmpty())
        where = QDir::toNativeSeparators(TemporaryFolder);
    if (!KeepFiles)
        KeptFolder = QDir::fromNativeSeparators(where);
    LogDebug(QStringLiteral("CUpload::SendEmail"), QStringLiteral("Could not open default mail client; files kept in ") + where);
    if (unattended || !TellHandOffFailed)
        return;
    QString text = tr("Could not open default mail client.");
    if (!present.isEmpty())
        text += QStringLiteral("\n\n") + tr("Your photos are kept in %1").arg(where);
    if (!mail.ComposedFile.isEmpty())
        text += QStringLiteral("\n") + tr("The composed message is %1").arg(QDir::toNativeSeparators(mail.ComposedFile));
    TellHandOffFailed(text);
}
