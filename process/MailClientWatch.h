#pragma once
#include "process/DeliveryReport.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What is left of a mail hand-off whose opener still ran when the wait ended: xdg-email keeps
// running as long as a mail client it started holds the message, and only its later 0 confirms
// the message; the desktop's opener confirms nothing, and its 0 only says that it has ended.
// The temporary message and photos go then, and only if the user asked for it (they go nowhere
// while the mail client may still read them); a failure, or an end that leaves a promised
// deletion undone, is told and noted in the run log files, with where the files are. When the
// program closes before a deletion it promised, it is told, and the run log files and the
// trace say so. Shared by the hand-off and the opener's watch, so that it outlives the run and
// its window; used on the application's thread only, once the hand-off has filled it in.
class CMailClientWatch
{
    Q_DECLARE_TR_FUNCTIONS(CMailClientWatch)

public:
    // Filled in by the hand-off before it gives its answer.
    QString Message;          // the composed message
    QStringList Photos;       // the temporary photos that go with it; empty when they are kept
    QString PhotoFolder;      // where the photos wait, for the texts
    QString RunFolder;        // the run's own temporary folder, removed once empty; may be empty
    bool DesktopOpener = false; // the opener is the desktop's (xdg-open), not xdg-email

    // Where the person is told: a failure of the opener, and a promised deletion that will not
    // be done. Unset: the log only.
    struct STells
    {
        std::function<void(const QString&)> Failure;
        std::function<void(const QString&)> FilesKept;
    };

    // After the hand-off's question: deleteWanted deletes the files once xdg-email has
    // confirmed the message, or once the desktop's opener has ended with 0; a later end is
    // noted in logFiles, and a failure or a deletion left undone told through tells, with
    // where the files are. Returns the outcome's lines for the run's own log when the opener
    // has already ended, empty otherwise: the run's log tells where the files are itself.
    QString Answer(bool deleteWanted, const QStringList& logFiles, STells tells);
    // The opener ended with this status (Confirmed, Unconfirmed or Refused).
    void Ended(EDeliveryOutcome status);
    // The program closes (at the application's aboutToQuit once a deletion was promised): a
    // deletion still waiting for the opener will not be done, which logFiles and the trace
    // are told, with where the files are. A later end of the opener does nothing.
    void ProgramClosing();
    bool FilesDeleted() const { return Deleted; }

private:
    // Deletes what the answer and the status let go; returns the lines that say what became
    // of the message.
    QStringList Act(EDeliveryOutcome status);
    void DeleteFiles();
    // A deletion the user asked for that will not be done.
    QString NotDeletedLine() const;
    // Tells the lines of an end where the person looks, when it failed or left a promised
    // deletion undone.
    void TellEnd(EDeliveryOutcome status, const QStringList& lines) const;
    // Where the photos and the message wait.
    QStringList Locations() const;
    // Puts an entry of its own in front of the run log files.
    void Note(const QString& heading, const QStringList& lines) const;

    bool Answered = false;
    bool DeleteWanted = false;
    bool Deleted = false;
    bool Closed = false;
    std::optional<EDeliveryOutcome> EndedWith;
    QStringList LogFiles;
    STells Tells;
    // Receives the application's aboutToQuit while a deletion waits for the opener.
    std::unique_ptr<QObject> QuitReceiver;
};
