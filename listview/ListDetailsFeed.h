#pragma once
#include "listview/ListThumbItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CListDetailsThread;
class QMutex;

// Feeds a photo list's items with the detail texts its CListDetailsThread reads in the
// background: queues the photos, copies the finished reads into the items under the list's
// mutex and names the items whose texts came in. GUI thread only.
class CListDetailsFeed : public QObject
{
    Q_OBJECT

public:
    // items and mutex are the list's; they outlive the feed.
    CListDetailsFeed(QList<SListThumbItem>* items, QMutex* mutex);
    // Stops the thread.
    ~CListDetailsFeed() override;

    void Enqueue(const QString& path);
    void Enqueue(const QStringList& paths);
    // Forgets the photos not read yet (the list removed its photos).
    void ClearQueue();

signals:
    // The detail texts of these items (indexes into the list's items) were copied in.
    void Arrived(ListInt items);

private:
    void OnDetailsReady();

    CListDetailsThread* thread;
    QList<SListThumbItem>* items;
    QMutex* mutex;
    // Reads taken from the thread and not copied into the items yet.
    QList<SListThumbItem> waiting;
};
