#pragma once
#include "engine/formats/ImageWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Finishes a photo's encoded files on a thread of its own, so that the worker that wrote them
// under their temporary names goes on to the next photo while the disk takes them in (each
// save syncs its file before the rename, which can take longer than decoding a small photo;
// the encoded bytes themselves are already freed). One save is in hand at a time:
// Start waits for nothing, Finish waits for the save started last and tells how it went.
class CBackgroundSave
{
public:
    CBackgroundSave() = default;
    ~CBackgroundSave();   // waits for a save in hand
    CBackgroundSave(const CBackgroundSave&) = delete;
    CBackgroundSave& operator=(const CBackgroundSave&) = delete;

    // Syncs and names the files in order, up to the first that fails (the rest are removed);
    // a save still in hand is finished first.
    void Start(std::vector<ImageWriter::SEncodedFile> files);
    // True when a save was started and not yet finished.
    bool InHand() const { return m_inHand; }
    // Waits for the save in hand; true when every file of it is in place (also when none was
    // in hand).
    bool Finish();

private:
    void Loop();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ImageWriter::SEncodedFile> m_files;
    bool m_work = false;    // m_files wait for the saving thread
    bool m_done = false;    // the saving thread has finished m_files
    bool m_ok = true;
    bool m_quit = false;
    bool m_inHand = false;  // touched by the caller's thread only
};
