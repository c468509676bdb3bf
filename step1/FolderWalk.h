#pragma once
#include "model/PhotoFolders.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>

class QThread;

// One folder walk of the add commands (model/PhotoFolders), run on a thread of its own so that
// the window stays responsive however large the tree is. It reports its progress at most ten
// times a second and can be cancelled; the signals arrive on the thread that owns it.
class CFolderWalk : public QObject
{
    Q_OBJECT

public:
    using Walker = std::function<QList<PhotoFolders::SFolderVisit>(const PhotoFolders::SWalkControl&)>;

    explicit CFolderWalk(Walker walker, QObject* parent = nullptr);
    // Cancels the walk and waits for its thread.
    ~CFolderWalk() override;

    void Start();
    // The walk ends before its next folder; Finished does not come.
    void Cancel();
    // Cancels the walk and deletes this object once its thread has ended, without waiting.
    void Abandon();
    bool IsCancelled() const { return Cancelled.load(); }
    // Where the walk left folders out (too deep, a folder moved); read once Finished came.
    const QList<PhotoFolders::SWalkCut>& Cuts() const { return CutShort; }

signals:
    void Progress(int folders, int files);
    // The whole walk, in the order the folders were visited (not after Cancel).
    void Finished(const QList<PhotoFolders::SFolderVisit>& visits);

private:
    Walker Walk;
    std::atomic<bool> Cancelled{false};
    bool Abandoned = false;
    bool Ended = false;
    QThread* Thread = nullptr;
    QElapsedTimer SinceProgress;   // used on the walk's thread only
    QList<PhotoFolders::SFolderVisit> Visits;
    QList<PhotoFolders::SWalkCut> CutShort;
};
