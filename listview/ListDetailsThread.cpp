#include "listview/ListDetailsThread.h"

#include "engine/memory/HeapTrim.h"
#include "engine/memory/OutOfMemory.h"
#include "listview/ListItemTexts.h"
#include "listview/PhotoFacts.h"
#include "platform/FileSettle.h"

#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>

CListDetailsThread::~CListDetailsThread()
{
    Stop();
}

void CListDetailsThread::Enqueue(const QString& path)
{
    QMutexLocker lock(&mutex);
    queue.append(path);
    wake.wakeOne();
}

void CListDetailsThread::Enqueue(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QMutexLocker lock(&mutex);
    queue.append(paths);
    wake.wakeOne();
}

void CListDetailsThread::ClearQueue()
{
    QMutexLocker lock(&mutex);
    queue.clear();
    queueHead = 0;
}

QList<SListThumbItem> CListDetailsThread::TakeResults()
{
    QMutexLocker lock(&mutex);
    announced = false;
    QList<SListThumbItem> taken;
    taken.swap(results);
    return taken;
}

void CListDetailsThread::Stop()
{
    {
        QMutexLocker lock(&mutex);
        stopping = true;
        wake.wakeAll();
    }
    wait();
}

void CListDetailsThread::run()
{
    // A read waiting for a file still being written ends with the thread.
    const Platform::FileSettle::CStopWhen stopped([this] { return stopping.load(); });
    for (;;) {
        QString path;
        bool lastQueued = false;
        {
            QMutexLocker lock(&mutex);
            while (!stopping && queueHead >= queue.size())
                wake.wait(&mutex);
            if (stopping)
                return;
            path = queue.at(queueHead++);
            if (queueHead == queue.size()) {
                queue.clear();
                queueHead = 0;
                lastQueued = true;
            }
        }
        SListThumbItem read;
        read.path = path;
        ReadDetails(read);
        if (stopping)
            return;   // the read may have been cut short
        sharedTexts.ShareDetails(read);
        bool announce = false;
        {
            QMutexLocker lock(&mutex);
            results.append(read);
            announce = !announced;
            announced = true;
        }
        if (announce)
            emit DetailsReady();
        // Each read frees what its ping allocated, in this thread's heap, which the allocator
        // keeps: it may go back to the system every so often and after the last read of an add.
        ++readsUncounted;
        if (lastQueued || readsUncounted >= ReadsBetweenTrims) {
            HeapTrim::Request(readsUncounted);
            readsUncounted = 0;
        }
    }
}

void CListDetailsThread::ReadDetails(SListThumbItem& item)
{
    SImageProperties properties;
    // Memory that runs out leaves the photo's columns empty, as for a file no ping reads.
    if (!OutOfMemory::Unless([&] { return PhotoFacts::ReadProperties(item.path, properties); }).value_or(false))
        return;
    ListItemTexts::FillFromProperties(item, &properties, QFileInfo(item.path).lastModified());
}

void CListDetailsThread::CopyDetails(SListThumbItem& item, const SListThumbItem& read)
{
    item.dateTaken = read.dateTaken;
    item.dimensions = read.dimensions;
    item.camera = read.camera;
    item.coordinates = read.coordinates;
    item.orientation = read.orientation;
    item.altitude = read.altitude;
    item.fStop = read.fStop;
    item.exposure = read.exposure;
    item.iso = read.iso;
    item.dpi = read.dpi;
    item.color = read.color;
    item.detailsPending = false;
}

void CListDetailsThread::CompletePending(QList<SListThumbItem>* items, QMutex* mutex)
{
    QStringList paths;
    {
        QMutexLocker lock(mutex);
        for (const SListThumbItem& item : std::as_const(*items)) {
            if (item.detailsPending)
                paths.append(item.path);
        }
    }
    if (paths.isEmpty())
        return;
    QHash<QString, SListThumbItem> reads;
    for (const QString& path : std::as_const(paths)) {
        SListThumbItem read;
        read.path = path;
        ReadDetails(read);
        reads.insert(path, read);
    }
    QMutexLocker lock(mutex);
    for (SListThumbItem& item : *items) {
        if (!item.detailsPending)
            continue;
        const auto found = reads.constFind(item.path);
        if (found != reads.constEnd())
            CopyDetails(item, *found);
    }
}
