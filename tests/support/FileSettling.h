#pragma once
// Files another program is still writing, as the tests need them: a save in place that is
// still going on (one long write()), and the state of a file once it has settled, read as a run
// reads it (on a thread of its own, as the window's thread never waits).
#include "platform/FileIdentity.h"
#include "platform/FileSettle.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <functional>
#include <future>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSettling {

// The settle time and bound every test program runs with (QuickSettle.cpp): the same rule as
// a person's photos get, kept quick. A test that sets others puts these back.
constexpr qint64 QuickSettleMilliseconds = 100;
constexpr qint64 QuickBoundMilliseconds = 10000;
inline void QuickSettle()
{
    Platform::FileSettle::SetTimesForTests(QuickSettleMilliseconds, QuickBoundMilliseconds);
}

// A save in place that is still going on, as one long write() leaves the file: its times and
// size stay as the save's start stamped them while its bytes go on changing. Made through a
// shared mapping whose every page was written once before the save's first bytes (so its later
// writes stamp nothing), the first bytes with a write() that stamps the times.
class CSlowSave
{
public:
    CSlowSave() = default;
    CSlowSave(const CSlowSave&) = delete;
    CSlowSave& operator=(const CSlowSave&) = delete;
    ~CSlowSave()
    {
        if (m_map != MAP_FAILED)
            ::munmap(m_map, size_t(m_bytes.size()));
    }

    // Begins saving bytes (as many as the file holds) over the file: the first `first` of them.
    bool Begin(const QString& path, const QByteArray& bytes, qsizetype first)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size != bytes.size() || bytes.isEmpty()) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        m_bytes = bytes;
        m_first = first;
        m_map = ::mmap(nullptr, size_t(bytes.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        bool ok = m_map != MAP_FAILED;
        if (ok) {
            volatile char* pages = static_cast<volatile char*>(m_map);
            for (qsizetype at = 0; at < bytes.size(); at += 4096)
                pages[at] = pages[at];
            ok = ::pwrite(fd, bytes.constData(), size_t(first), 0) == first;
        }
        ::close(fd);
        return ok;
    }

    bool Begun() const { return m_map != MAP_FAILED; }

    // Writes the rest; the file's state stays as Begin left it.
    void Finish()
    {
        if (m_map != MAP_FAILED)
            std::memcpy(static_cast<char*>(m_map) + m_first, m_bytes.constData() + m_first, size_t(m_bytes.size() - m_first));
    }

private:
    void* m_map = MAP_FAILED;
    QByteArray m_bytes;
    qsizetype m_first = 0;
};

// The file's state once it has settled, as a run's read starts from it; invalid when it cannot
// be opened or did not settle (also when stop, asked while the file is watched, said so).
inline Platform::SFileIdentity SettledIdentity(const QString& path, const std::function<bool()>& stop = {})
{
    return std::async(std::launch::async, [&path, &stop] {
        Platform::SFileIdentity state;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return state;
        std::optional<Platform::FileSettle::CStopWhen> stopWhen;
        if (stop)
            stopWhen.emplace(stop);
        if (!Platform::FileSettle::WaitUntilSettled(fd, state))
            state = Platform::SFileIdentity();
        ::close(fd);
        return state;
    }).get();
}

// Appends the next piece of bytes to the file at path, from `written` on; false when none is left.
inline bool AppendPiece(const QString& path, const QByteArray& bytes, qsizetype& written, qsizetype piece)
{
    if (written >= bytes.size())
        return false;
    QFile file(path);
    const QByteArray next = bytes.mid(written, piece);
    if (!file.open(QIODevice::Append) || file.write(next) != next.size())
        return false;
    written += next.size();
    return true;
}

}
