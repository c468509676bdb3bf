#include "process/BackgroundSave.h"

CBackgroundSave::~CBackgroundSave()
{
    Finish();
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CBackgroundSave::Start(std::vector<ImageWriter::SEncodedFile> files)
{
    Finish();
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Loop(); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files = std::move(files);
        m_work = true;
        m_done = false;
    }
    m_inHand = true;
    m_changed.notify_all();
}

bool CBackgroundSave::Finish()
{
    if (!m_inHand)
        return true;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_done; });
    m_inHand = false;
    m_files.clear();
    return m_ok;
}

void CBackgroundSave::Loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_work || m_quit; });
        if (!m_work)
            return;
        m_work = false;
        std::vector<ImageWriter::SEncodedFile> files = std::move(m_files);
        m_files.clear();
        lock.unlock();
        bool ok = true;
        for (size_t i = 0; i < files.size() && ok; ++i)
            ok = ImageWriter::SaveEncoded(files[i]);
        // Files after a failed one are dropped, their temporary files with them, before the
        // caller hears of the failure.
        files.clear();
        lock.lock();
        m_ok = ok;
        m_done = true;
        m_changed.notify_all();
    }
}
