#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A source photo whose deletion waits for its results to be delivered: with an upload or e-mail
// destination a source goes only once every file made from it reached the server or the mail
// client, so that a failed delivery never costs a photo.
struct SDeferredSource
{
    QString Source;
    QStringList Results;   // the output file(s) made from it
};

namespace DeferredSources {

// Deletes every source whose results are all in delivered (the owner's write bit is added
// first, as for any deleted source). Returns how many sources stay because a result of theirs
// was not delivered or the source could not be removed.
int DeleteDelivered(const QList<SDeferredSource>& sources, const QSet<QString>& delivered);

}
