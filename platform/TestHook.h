#pragma once
#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <utility>

namespace Platform {

// A test seam: a function a test puts in place and the code calls where one is set. Set and
// taken from any thread; the call runs outside the lock, so a hook may take its time.
template <typename Signature>
class CTestHook
{
public:
    void Set(std::function<Signature> hook)
    {
        QMutexLocker lock(&m_lock);
        m_hook = std::move(hook);
    }

    // The hook as it is now; empty when none is set.
    std::function<Signature> Get() const
    {
        QMutexLocker lock(&m_lock);
        return m_hook;
    }

private:
    mutable QMutex m_lock;
    std::function<Signature> m_hook;
};

}
