#include "process/EmailHandOff.h"

#include "model/Utils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

const QString Name = QStringLiteral("HandOffMail");

// How often a wait looks at the cancel request.
constexpr int CancelPollMs = 50;

// An opener still running is left to run (ending it could end the mail client with it); the
// application's thread collects its status when it ends, and tells `ended` what it says.
void LetRun(std::unique_ptr<QProcess> opener, EDeliveryOutcome seen = EDeliveryOutcome::Refused,
            const MailOpenerEnded& ended = {})
{
    QProcess* running = opener.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    if (ended)
        QObject::connect(running, &QProcess::finished, running, [ended, seen](int code, QProcess::ExitStatus status) {
            ended(status == QProcess::NormalExit && code == 0 ? seen : EDeliveryOutcome::Refused);
        });
    if (QCoreApplication* app = QCoreApplication::instance())
        running->moveToThread(app->thread());
}

// Starts program and waits for its status; `seen` is the outcome of a status 0.
EDeliveryOutcome RunOpener(const QString& program, const QStringList& arguments, EDeliveryOutcome seen,
                           std::chrono::milliseconds wait, const std::atomic<bool>* cancel, const MailOpenerEnded& ended)
{
    const QString name = QFileInfo(program).fileName();
    // Stopped while the message was composed: no mail client opens after the user said no.
    if (cancel && cancel->load()) {
        LogDebug(Name, QStringLiteral("cancelled before ") + name + QStringLiteral(" was started"));
        return EDeliveryOutcome::Cancelled;
    }
    auto opener = std::make_unique<QProcess>();
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(program, arguments);
    if (!opener->waitForStarted()) {
        LogDebug(Name, name + QStringLiteral(" could not be started: ") + opener->errorString());
        return EDeliveryOutcome::NotStarted;
    }
    const QDeadlineTimer deadline(wait);
    while (opener->state() != QProcess::NotRunning) {
        if (cancel && cancel->load()) {
            LogDebug(Name, QStringLiteral("cancelled while ") + name + QStringLiteral(" runs"));
            LetRun(std::move(opener));
            return EDeliveryOutcome::Cancelled;
        }
        if (deadline.hasExpired()) {
            LogDebug(Name, name + QStringLiteral(" still runs: its status is not known"));
            LetRun(std::move(opener), seen, ended);
            return EDeliveryOutcome::StillRunning;
        }
        opener->waitForFinished(int(std::min<qint64>(CancelPollMs, std::max<qint64>(deadline.remainingTime(), 1))));
    }
    if (opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0)
        return seen;
    LogDebug(Name, name + QStringLiteral(" failed with status %1").arg(opener->exitCode()));
    return EDeliveryOutcome::Refused;
}

}

EDeliveryOutcome HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments,
                             std::chrono::milliseconds wait, const std::atomic<bool>* cancel,
                             const MailOpenerEnded& ended, EMailOpener* used)
{
    EMailOpener unused = EMailOpener::None;
    EMailOpener& opener = used ? *used : unused;
    opener = EMailOpener::None;
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty()) {
        QStringList arguments{QStringLiteral("--subject"), subject};
        for (const QString& file : attachments)
            arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
        const EDeliveryOutcome outcome = RunOpener(xdgEmail, arguments, EDeliveryOutcome::Confirmed, wait, cancel, ended);
        if (outcome != EDeliveryOutcome::NotStarted) {
            opener = EMailOpener::MailProgram;
            return outcome;
        }
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        LogDebug(Name, QStringLiteral("neither xdg-email nor xdg-open is installed"));
        return EDeliveryOutcome::NotStarted;
    }
    const EDeliveryOutcome outcome =
        RunOpener(xdgOpen, {QFileInfo(messageFile).absoluteFilePath()}, EDeliveryOutcome::Unconfirmed, wait, cancel, ended);
    if (outcome != EDeliveryOutcome::NotStarted)
        opener = EMailOpener::DesktopOpener;
    return outcome;
}
