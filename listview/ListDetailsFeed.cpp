#include "listview/ListDetailsFeed.h"

#include "listview/ListDetailsThread.h"

#include <QHash>
#include <QMutex>
#include <QTimer>
#include <utility>

CListDetailsFeed::CListDetailsFeed(QList<SListThumbItem>* items, QMutex* mutex)
    : thread(new CListDetailsThread), items(items), mutex(mutex)
{
    connect(thread, &CListDetailsThread::DetailsReady, this, &CListDetailsFeed::OnDetailsReady,
            Qt::QueuedConnection);
    thread->start(QThread::LowPriority);
}

CListDetailsFeed::~CListDetailsFeed()
{
    delete thread;   // stops it
}

void CListDetailsFeed::Enqueue(const QString& path)
{
    thread->Enqueue(path);
}

void CListDetailsFeed::Enqueue(const QStringList& paths)
{
    thread->Enqueue(paths);
}

void CListDetailsFeed::ClearQueue()
{
    thread->ClearQueue();
}

void CListDetailsFeed::OnDetailsReady()
{
    waiting.append(thread->TakeResults());
    if (waiting.isEmpty())
        return;
    // The GUI thread may itself hold the mutex while it runs the event loop (a modal wait);
    // the texts are then copied a little later instead of blocking on it.
    if (!mutex->tryLock()) {
        QTimer::singleShot(20, this, &CListDetailsFeed::OnDetailsReady);
        return;
    }
    const QList<SListThumbItem> reads = std::exchange(waiting, {});
    QHash<QString, qsizetype> byPath;
    byPath.reserve(reads.size());
    for (qsizetype i = 0; i < reads.size(); ++i)
        byPath.insert(reads.at(i).path, i);
    ListInt arrived;
    // A photo removed meanwhile finds no item; paths are unique within a list.
    for (qsizetype index = 0; index < items->size() && arrived.size() < reads.size(); ++index) {
        SListThumbItem& item = (*items)[index];
        if (!item.detailsPending)
            continue;
        const auto found = byPath.constFind(item.path);
        if (found == byPath.constEnd())
            continue;
        CListDetailsThread::CopyDetails(item, reads.at(*found));
        arrived.append(int32_t(index));
    }
    mutex->unlock();
    if (!arrived.isEmpty())
        emit Arrived(arrived);
}
