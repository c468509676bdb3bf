#include "batchui/HostKeyQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>

std::unique_ptr<QMessageBox> MakeHostKeyBox(QWidget* parent, const SHostKeyInfo& info)
{
    const QString host = info.Port > 0 ? QStringLiteral("%1:%2").arg(info.Host).arg(info.Port) : info.Host;
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QString(),
        QCoreApplication::translate("QApplication",
                                    "The SFTP server %1 is not known yet. Its %2 key fingerprint is:\n\n%3\n\n"
                                    "Only go on if this is the fingerprint of your server. Trust this key and connect?")
            .arg(host, info.KeyType, info.Fingerprint),
        QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    // Host names come from the settings: never let them turn into mark-up.
    box->setTextFormat(Qt::PlainText);
    return box;
}

bool AskTrustHostKey(QWidget* parent, const SHostKeyInfo& info)
{
    return MakeHostKeyBox(parent, info)->exec() == QMessageBox::Yes;
}
