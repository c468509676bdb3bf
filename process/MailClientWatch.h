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
// the message. The temporary message and photos go then, and only if the user asked for it
// (they go nowhere while the mail client may still read them); a failure, or an end that
// leaves a promised deletion undone, is told and noted in the run log files, with where the
// files are. When the program closes before a
// deletion it promised, the run log files and the trace say so. Shared by the hand-off and the
// opener's watch, so that it outlives the run and its window; used on the application's
// thread only, once the hand-off has filled it in.
class CMailClientWatch
{
    Q_DECLARE_TR_FUNCTIONS(CMailClientWatch)

public:
    // Filled in by the hand-off before it gives its answer.
    QString Message;          // the composed message
    QStringList Photos;       // the temporary photos that go with it; empty when they are kept
    QString PhotoFolder;      // where the photos wait, for the texts
    QString RunFolder;        // the run's own temporary folder, removed once empty; may be empty

    // After the hand-off's question: deleteWanted deletes the files once the opener has
    // confirmed the message; a later end is noted in logFiles, and a failure told through
    // tell (unset: the log only), with where the files are. Returns the outcome's lines for
    // the run's own log when the opener has already ended, empty otherwise: the run's log
    // tells where the files are itself.
    QString Answer(bool deleteWanted, const QStringList& logFiles, std::function<void(const QString&)> tell);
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
    // A deletion the user asked for that will not be done.
    static QString NotDeletedLine();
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
    std::function<void(const QString&)> Tell;
    // Receives the application's aboutToQuit while a deletion waits for the opener.
    std::unique_ptr<QObject> QuitReceiver;
};
