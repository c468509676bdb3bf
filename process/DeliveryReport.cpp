#include "process/DeliveryReport.h"

namespace DeliveryReport {

bool Delivered(EDeliveryOutcome outcome)
{
    return outcome == EDeliveryOutcome::Confirmed;
}

bool Failed(EDeliveryOutcome outcome)
{
    switch (outcome) {
    case EDeliveryOutcome::Confirmed:
    case EDeliveryOutcome::Unconfirmed:
    case EDeliveryOutcome::StillRunning:
    case EDeliveryOutcome::Cancelled:
        return false;
    case EDeliveryOutcome::Refused:
    case EDeliveryOutcome::NotStarted:
        break;
    }
    return true;
}

}

void CDeliveryReport::Set(const QStringList& results, EDeliveryOutcome outcome)
{
    for (const QString& result : results)
        Set(result, outcome);
}
