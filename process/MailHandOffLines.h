#pragma once
#include "process/DeliveryReport.h"

#include <QString>
#include <QStringList>

// What a mail hand-off left, once its questions are answered.
struct SMailHandOffEnd
{
    EDeliveryOutcome Outcome = EDeliveryOutcome::NotStarted;
    // For a hand-off neither confirmed nor failed: why the sources stayed, and what the mail
    // client did while the user was asked (CRLF between lines); empty otherwise.
    QString Note;
    bool FilesDeleted = false;   // the user had the message and the temporary photos deleted
    bool KeptOnDisk = false;     // the photos are results kept on disk, not temporary ones
    bool HasPhotos = false;      // photos went with the message
    QString PhotoFolder;         // where they wait; after a failure, where they were kept
    QString Message;             // the composed message; empty when none was written
};

// The lines a run's log and its window get of a mail hand-off: its outcome first, then what
// became of the temporary files and, while they stay, where the photos and the message are.
// Each is told once, whatever the mail client did while the user was asked.
namespace MailHandOffLines {

QStringList ForRunLog(const SMailHandOffEnd& end);

}
