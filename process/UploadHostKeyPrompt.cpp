#include "process/UploadHostKeyPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

static bool askOnGuiThread(const SHostKeyInfo& info)
{
    const QString host = info.Port > 0 ? QStringLiteral("%1:%2").arg(info.Host).arg(info.Port) : info.Host;
    QMessageBox box(QMessageBox::Question, QString(),
                    QApplication::tr("The SFTP server %1 is not known yet. Its %2 key fingerprint is:\n\n%3\n\n"
                                     "Only go on if this is the fingerprint of your server. Trust this key and connect?")
                        .arg(host, info.KeyType, info.Fingerprint),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

bool AskTrustHostKey(const SHostKeyInfo& info)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread())
        return askOnGuiThread(info);
    bool answer = false;
    QMetaObject::invokeMethod(app, [&answer, &info] { answer = askOnGuiThread(info); }, Qt::BlockingQueuedConnection);
    return answer;
}
