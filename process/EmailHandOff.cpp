#include "process/EmailHandOff.h"

#include "model/Utils.h"
#include "platform/DesktopOpen.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty()) {
        QStringList arguments{QStringLiteral("--subject"), subject};
        for (const QString& file : attachments)
            arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
        if (QProcess::startDetached(xdgEmail, arguments))
            return true;
        LogDebug(QStringLiteral("HandOffMail"), QStringLiteral("xdg-email could not be started"));
    }
    return Platform::OpenWithDesktop(messageFile);
}
