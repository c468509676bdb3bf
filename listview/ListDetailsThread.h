#pragma once
#include "listview/ListItemTexts.h"
#include "listview/ListThumbItem.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Reads the detail texts of photos (date, dimensions, camera, exposure and the rest) in the
// background, so that adding many photos lists their rows at once. Each read opens the file's
// header through ImageMagick (a ping), which costs milliseconds a photo; on the GUI thread that
// would freeze the page for seconds on a large folder.
//
// The GUI thread queues paths with Enqueue and takes the finished reads with TakeResults when
// DetailsReady arrives (one signal for all reads finished since the last take). The thread
// never touches a list or a widget: the owner copies the texts into its items.
class CListDetailsThread : public QThread
{
    Q_OBJECT

public:
    CListDetailsThread() = default;
    ~CListDetailsThread() override;

    void Enqueue(const QString& path);
    // Queues many paths with one wake of the thread.
    void Enqueue(const QStringList& paths);
    // Forgets the paths not read yet (the owner removed its photos).
    void ClearQueue();
    // The reads finished since the last call: items carrying a path and its detail texts.
    QList<SListThumbItem> TakeResults();
    // Ends run() after the read under way and waits for it.
    void Stop();

    // The detail texts of the photo at item.path, read now on the calling thread.
    static void ReadDetails(SListThumbItem& item);
    // Copies the detail texts of a read into an item of a list and marks them present.
    static void CopyDetails(SListThumbItem& item, const SListThumbItem& read);
    // Reads, on the calling thread, the details of the items still waiting for theirs. The
    // items are looked at and written under the mutex; the reads run outside it.
    static void CompletePending(QList<SListThumbItem>* items, QMutex* mutex);

signals:
    void DetailsReady();

protected:
    void run() override;

private:
    QMutex mutex;
    QWaitCondition wake;
    QStringList queue;
    qsizetype queueHead = 0;
    QList<SListThumbItem> results;
    // Used by run() only.
    ListItemTexts::CTextPool sharedTexts;
    static constexpr int ReadsBetweenTrims = 100;
    int readsUncounted = 0;     // reads not yet told to the heap trim
    // Set under the mutex; read without it by a read waiting for its file to settle.
    std::atomic<bool> stopping{false};
    bool announced = false;   // DetailsReady sent and its results not taken yet
};
