#pragma once
#include "model/ImageRecord.h"

#include <QList>
#include <QMutex>

// The photos of a run in list order, handed out one at a time to whichever worker is free.
// A worker that waits (for an answer, for pixel memory, on a large photo) then holds back no
// other photo, and the workers end together instead of one running on alone with the photos it
// was dealt at the start.
class CPhotoQueue
{
public:
    explicit CPhotoQueue(const QList<SImageRecord>& photos)
        : Photos(photos)
    {
    }

    // The next photo in list order; false when every photo has been handed out.
    bool Take(SImageRecord& photo)
    {
        QMutexLocker lock(&Lock);
        if (Next >= Photos.size())
            return false;
        photo = Photos.at(Next++);
        return true;
    }

private:
    QMutex Lock;
    const QList<SImageRecord> Photos;
    qsizetype Next = 0;
};
