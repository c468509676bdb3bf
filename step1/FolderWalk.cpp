#include "step1/FolderWalk.h"

#include <QThread>

namespace {
constexpr qint64 ProgressEveryMs = 100;
}

CFolderWalk::CFolderWalk(Walker walker, QObject* parent) : QObject(parent), Walk(std::move(walker)) {}

CFolderWalk::~CFolderWalk()
{
    Cancel();
    if (Thread) {
        Thread->wait();
        delete Thread;
    }
}

void CFolderWalk::Start()
{
    if (Thread)
        return;
    Thread = QThread::create([this] {
        PhotoFolders::SWalkControl control;
        control.Cancel = &Cancelled;
        SinceProgress.start();
        control.Progress = [this](int folders, int files) {
            if (SinceProgress.elapsed() < ProgressEveryMs)
                return;
            SinceProgress.restart();
            emit Progress(folders, files);
        };
        control.CutShort = [this](const PhotoFolders::SWalkCut& cut) { CutShort.append(cut); };
        Visits = Walk(control);
    });
    // The thread's end is handled on this object's thread, where Visits is read only after it.
    connect(Thread, &QThread::finished, this, [this] {
        Ended = true;
        if (Abandoned)
            deleteLater();
        else if (!Cancelled.load())
            emit Finished(Visits);
    });
    Thread->start();
}

void CFolderWalk::Cancel()
{
    Cancelled.store(true);
}

void CFolderWalk::Abandon()
{
    Cancel();
    Abandoned = true;
    if (!Thread || Ended)
        deleteLater();
}
