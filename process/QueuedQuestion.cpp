#include "process/QueuedQuestion.h"

#include "process/RunFlags.h"

#include <QThread>

bool QueuedQuestion::WaitForAnswer(std::atomic<bool>& waiting, const std::function<bool()>& stopRequested)
{
    while (waiting.load(std::memory_order_acquire)) {
        if (stopRequested()) {
            // Withdraw the question, unless the answer arrived in the meantime.
            bool open = true;
            return !waiting.compare_exchange_strong(open, false, std::memory_order_acq_rel);
        }
        QThread::msleep(RUN_POLL_MS);
    }
    return true;
}
