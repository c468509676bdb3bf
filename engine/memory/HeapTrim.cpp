#include "engine/memory/HeapTrim.h"

#include <condition_variable>
#include <malloc.h>
#include <mutex>
#include <thread>

namespace HeapTrim {
namespace {

class CTrimmer
{
public:
    static CTrimmer& Instance()
    {
        // Never destroyed: its thread waits on it until the process ends.
        static CTrimmer* trimmer = new CTrimmer;
        return *trimmer;
    }

    void Request(int reads)
    {
        std::lock_guard<std::mutex> locker(lock);
        if (reads < ReadsPerTrim)
            return;
        pending = true;
        if (!started) {
            started = true;
            std::thread([this] { Run(); }).detach();
        }
        wake.notify_all();
    }

    void BeginWork()
    {
        std::lock_guard<std::mutex> locker(lock);
        ++working;
    }

    void EndWork()
    {
        std::lock_guard<std::mutex> locker(lock);
        if (--working == 0)
            wake.notify_all();
    }

    int Done()
    {
        std::lock_guard<std::mutex> locker(lock);
        return done;
    }

    int Working()
    {
        std::lock_guard<std::mutex> locker(lock);
        return working;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> locker(lock);
        for (;;) {
            wake.wait(locker, [this] { return pending && working == 0; });
            pending = false;
            locker.unlock();
            TrimNow();
            locker.lock();
            ++done;
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    bool pending = false;
    bool started = false;
    int working = 0;
    int done = 0;
};

}

void TrimNow()
{
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> locker(oneAtATime);
    malloc_trim(0);
}

void Request(int reads)
{
    CTrimmer::Instance().Request(reads);
}

CRenderWork::CRenderWork()
{
    CTrimmer::Instance().BeginWork();
}

CRenderWork::~CRenderWork()
{
    CTrimmer::Instance().EndWork();
}

int TrimsDone()
{
    return CTrimmer::Instance().Done();
}

int RenderWorkHeld()
{
    return CTrimmer::Instance().Working();
}

}
