#include "process/EmailHandOff.h"

#include "model/Utils.h"
#include "platform/DesktopOpen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

// An opener still running is left to run (ending it could end the mail client with it); the
// application's thread collects its status when it ends.
void LetRun(std::unique_ptr<QProcess> opener)
{
    QProcess* running = opener.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    if (QCoreApplication* app = QCoreApplication::instance())
        running->moveToThread(app->thread());
}

}

bool HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments,
                 std::chrono::milliseconds wait)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (xdgEmail.isEmpty())
        return Platform::OpenWithDesktop(messageFile);

    QStringList arguments{QStringLiteral("--subject"), subject};
    for (const QString& file : attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    auto opener = std::make_unique<QProcess>();
    // No pipe to us: a mail client started here outlives the program without breaking.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(xdgEmail, arguments);
    if (!opener->waitForStarted()) {
        LogDebug(QStringLiteral("HandOffMail"), QStringLiteral("xdg-email could not be started: ") + opener->errorString());
        return Platform::OpenWithDesktop(messageFile);
    }
    if (!opener->waitForFinished(int(wait.count()))) {
        LogDebug(QStringLiteral("HandOffMail"), QStringLiteral("xdg-email still runs: the mail client has the message"));
        LetRun(std::move(opener));
        return true;
    }
    if (opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0)
        return true;
    LogDebug(QStringLiteral("HandOffMail"), QStringLiteral("xdg-email failed with status %1").arg(opener->exitCode()));
    return false;
}
