#pragma once
#include <QString>

#include <atomic>
#include <cstdint>

// The flags the batch run writes and a worker reads between its steps. The overwrite question
// is a queued question (process/QueuedQuestion.h): the run stores Answer and AnswerPath before
// it clears WaitingForAnswer (release); the worker reads them only after it has seen the flag
// cleared (acquire), so AnswerPath needs no lock of its own.
struct SRunFlags
{
    std::atomic<bool> StopRequested{false}; // end the run; never cleared during a run
    std::atomic<bool> Paused{false};
    std::atomic<bool> HeldByPause{false};   // set by the worker while it waits for Resume
    std::atomic<bool> OverwriteAll{false};  // overwrite existing outputs from now on
    std::atomic<bool> SkipAll{false};       // skip photos whose output exists from now on
    std::atomic<bool> WaitingForAnswer{false};
    std::atomic<int32_t> Answer{-1};        // EOverwriteAnswer, -1 while none
    QString AnswerPath;                     // the output path to use after a Rename answer

    // Clears everything for a new run.
    void ResetRunFlags()
    {
        StopRequested = false;
        Paused = false;
        HeldByPause = false;
        OverwriteAll = false;
        SkipAll = false;
        WaitingForAnswer = false;
        Answer = -1;
        AnswerPath.clear();
    }
};

// How often a waiting worker looks at its flags.
inline constexpr unsigned long RUN_POLL_MS = 100;
