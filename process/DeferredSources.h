#pragma once
#include "platform/FileIdentity.h"
#include "process/DeliveryReport.h"

#include <QList>
#include <QString>
#include <QStringList>

// A source photo whose deletion waits for its results to be delivered: with an upload or e-mail
// destination a source goes only once every file made from it reached the server or the mail
// client, so that a failed delivery never costs a photo. A result saved to a folder is
// delivered once the save has ended well.
struct SDeferredSource
{
    QString Source;
    QStringList Results;           // the output file(s) made from it
    Platform::SFileIdentity Read;  // the source as it was when the run read it
};

namespace DeferredSources {

// The only place where sources are deleted after their results went somewhere: a source goes
// when the report counts every one of its results delivered (see DeliveryReport::Delivered),
// and never when one of them is the source itself; it is removed by SourceRemoval, so a source
// that changed since it was read stays (its name is added to changed). A link is removed, its
// target left alone. Returns how many sources stay because a result of theirs was not delivered
// or the source could not be removed.
int DeleteDelivered(const QList<SDeferredSource>& sources, const CDeliveryReport& report,
                    QStringList* changed = nullptr);

}
