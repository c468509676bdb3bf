#include "process/QueuedQuestion.h"

#include "process/RunFlags.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace {

// One lock and wake-up for every queued question of the process: answers are rare, and a
// waiter must wake as soon as its answer is stored, not at its next poll.
QMutex& AnswerLock()
{
    static QMutex lock;
    return lock;
}

QWaitCondition& AnswerGiven()
{
    static QWaitCondition given;
    return given;
}

}

bool QueuedQuestion::WaitForAnswer(std::atomic<bool>& waiting, const std::function<bool()>& stopRequested)
{
    QMutexLocker lock(&AnswerLock());
    while (waiting.load(std::memory_order_acquire)) {
        if (stopRequested()) {
            // Withdraw the question, unless the answer arrived in the meantime.
            bool open = true;
            return !waiting.compare_exchange_strong(open, false, std::memory_order_acq_rel);
        }
        // A stop is not announced: it is seen at the latest after RUN_POLL_MS.
        AnswerGiven().wait(&AnswerLock(), RUN_POLL_MS);
    }
    return true;
}

void QueuedQuestion::Answered(std::atomic<bool>& waiting)
{
    // Under the lock, so that a waiter between its check and its wait cannot miss the wake-up.
    QMutexLocker lock(&AnswerLock());
    waiting.store(false, std::memory_order_release);
    AnswerGiven().wakeAll();
}
