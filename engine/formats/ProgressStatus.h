#pragma once
#include <QString>
#include <atomic>
#include <cstdint>

struct SProgressStatus;

// Whoever shows a preview's progress (the render thread). Each engine object keeps its own
// receiver in its SProgressStatus, so a report always reaches the thread that owns the object.
class CProgressReceiver
{
public:
    virtual ~CProgressReceiver() = default;
    // Called on the thread running the ImageMagick operation or the RAW decode.
    virtual void ShowStatus(SProgressStatus* status) = 0;
};

// Progress of one engine object's running operation, shared with its preview render thread.
struct SProgressStatus
{
    QString Text;                      // "Loading..." or "Applying '%1' filter..."
    bool Done = false;
    bool Success = false;
    std::atomic<bool> Abort{false};    // set by the GUI or the render thread while work runs
    int32_t Percent = 0;
    CProgressReceiver* Receiver = nullptr;  // not owned

    SProgressStatus() = default;
    SProgressStatus(const SProgressStatus& other) { *this = other; }
    SProgressStatus& operator=(const SProgressStatus& other)
    {
        if (this != &other) {
            Text = other.Text;
            Done = other.Done;
            Success = other.Success;
            Abort.store(other.Abort.load());
            Percent = other.Percent;
            Receiver = other.Receiver;
        }
        return *this;
    }
};

// The progress callbacks of preview mode; the client data is the engine object's
// SProgressStatus. False (Abort set) stops the running operation, which then fails.
bool ReportProgress(SProgressStatus* status, int64_t offset, int64_t extent);
bool RawProgressCallback(int done, int total, void* clientData);
