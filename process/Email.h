#pragma once
#include "process/DeliveryReport.h"
#include "process/EmailHandOff.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// Composes one MIME message with every photo attached in Base64 and hands it to the mail
// client. The message file is "ComposedEmail-<seconds since 1970>.eml" in GlimmersetTemp,
// Latin-1 with CR LF line ends; it is written as it is built, so large runs need no memory.
class CEmail : public QObject
{
    Q_OBJECT

public:
    CEmail();

    // Compose, then hand off (see HandOffMail; cancel ends its wait, ended learns the status
    // of an opener still running after it); Refused when an attachment cannot be read or the
    // file cannot be written.
    EDeliveryOutcome Send(const std::atomic<bool>* cancel = nullptr, const MailOpenerEnded& ended = {});
    // Writes the message file only. Nothing is left behind on failure.
    bool Compose();

    QString To;
    QString Subject;
    QString Body;
    QStringList Attachments;
    QString ComposedFile;
    // Set by Send: the opener it started.
    EMailOpener Opener = EMailOpener::None;
    // Where the message file is written; empty: GlimmersetTemp.
    QString Folder;
};
