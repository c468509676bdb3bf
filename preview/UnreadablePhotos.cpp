#include "preview/UnreadablePhotos.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace UnreadablePhotos {

namespace {

struct SFileState
{
    bool Exists = false;
    qint64 Size = 0;
    qint64 Modified = 0;
    qint64 Changed = 0;

    bool operator==(const SFileState& other) const
    {
        return Exists == other.Exists && Size == other.Size && Modified == other.Modified
               && Changed == other.Changed;
    }
};

SFileState StateOf(const QString& path)
{
    QFileInfo info(path);
    info.setCaching(false);
    SFileState state;
    state.Exists = info.exists();
    if (state.Exists) {
        state.Size = info.size();
        state.Modified = info.lastModified().toMSecsSinceEpoch();
        state.Changed = info.metadataChangeTime().toMSecsSinceEpoch();
    }
    return state;
}

QMutex lock;
QHash<QString, SFileState>& Noted()
{
    static QHash<QString, SFileState> noted;
    return noted;
}

}

void Remember(const QString& path)
{
    const SFileState state = StateOf(path);
    QMutexLocker locker(&lock);
    Noted().insert(path, state);
}

bool IsUnchanged(const QString& path)
{
    {
        QMutexLocker locker(&lock);
        if (!Noted().contains(path))
            return false;
    }
    const SFileState now = StateOf(path);
    QMutexLocker locker(&lock);
    const auto noted = Noted().constFind(path);
    if (noted == Noted().constEnd())
        return false;
    if (*noted == now)
        return true;
    // Changed since: worth one more read, which notes it again if it fails.
    Noted().erase(noted);
    return false;
}

}
