#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// What a delivery step saw of one result. Only Confirmed is a delivery: a status the step has
// seen that says the result arrived (an FTP/SFTP transfer and its rename answered by the server,
// the mail opener's status 0). Every other outcome, and any added later, keeps the sources.
enum class EDeliveryOutcome
{
    Confirmed,
    Refused,        // a status seen that says no (an error, an opener's non-zero status)
    NotStarted,     // never sent, or no opener could be started
    Unconfirmed,    // the desktop's opener opened the message: it says nothing of a mail client
    StillRunning,   // the opener had not ended when the wait ran out
    Cancelled,      // the user stopped waiting
};

namespace DeliveryReport {

// The one rule: true for Confirmed only.
bool Delivered(EDeliveryOutcome outcome);
// A failed delivery (the user is told, a script run ends with its failure status): everything
// but a delivery and the outcomes that leave the result with the user (opened, still open,
// cancelled).
bool Failed(EDeliveryOutcome outcome);

}

// The outcome of each result of a delivery; a result it does not name was not delivered.
class CDeliveryReport
{
public:
    void Set(const QString& result, EDeliveryOutcome outcome) { Outcomes.insert(result, outcome); }
    void Set(const QStringList& results, EDeliveryOutcome outcome);
    EDeliveryOutcome Of(const QString& result) const { return Outcomes.value(result, EDeliveryOutcome::NotStarted); }
    bool Delivered(const QString& result) const { return DeliveryReport::Delivered(Of(result)); }

private:
    QHash<QString, EDeliveryOutcome> Outcomes;
};
