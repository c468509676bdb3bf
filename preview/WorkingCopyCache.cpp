#include "preview/WorkingCopyCache.h"

#include "preview/WorkingCopy.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

CWorkingCopyCache* CWorkingCopyCache::GetInstance()
{
    // Never destroyed: render threads may still be finishing while the program exits.
    static CWorkingCopyCache* instance = new CWorkingCopyCache();
    return instance;
}

bool CWorkingCopyCache::Find(const QString& path, QSize copySize, CImageManager& into)
{
    const QFileInfo file(path);
    QMutexLocker locker(&lock);
    for (int i = 0; i < entries.size(); ++i) {
        const SEntry& entry = entries.at(i);
        if (entry.Path != path || entry.Size != copySize)
            continue;
        if (entry.FileSize != file.size() || entry.Modified != file.lastModified()) {
            entries.removeAt(i);
            return false;
        }
        entries.move(i, 0);
        into = entries.first().Copy;
        return true;
    }
    return false;
}

bool CWorkingCopyCache::FindLarger(const QString& path, QSize copySize, CImageManager& into)
{
    const QFileInfo file(path);
    QMutexLocker locker(&lock);
    int best = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const SEntry& entry = entries.at(i);
        if (entry.Path != path || entry.FileSize != file.size() || entry.Modified != file.lastModified())
            continue;
        const QSize size = entry.Size;
        if (size.width() < copySize.width() || size.height() < copySize.height()
            || size.width() > 2 * copySize.width() || size.height() > 2 * copySize.height())
            continue;
        if (best < 0 || size.width() < entries.at(best).Size.width())
            best = i;
    }
    if (best < 0)
        return false;
    into = entries.at(best).Copy;
    return true;
}

void CWorkingCopyCache::Store(const QString& path, QSize copySize, const CImageManager& copy)
{
    const QFileInfo file(path);
    SEntry entry;
    entry.Path = path;
    entry.Size = copySize;
    entry.FileSize = file.size();
    entry.Modified = file.lastModified();
    entry.Copy = copy;
    entry.Copy.SetPreviewMode(false);
    entry.Copy.SetProgressReceiver(nullptr);
    entry.Copy.Status().Abort = false;
    QMutexLocker locker(&lock);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).Path == path && entries.at(i).Size == copySize) {
            entries.removeAt(i);
            break;
        }
    }
    entries.prepend(entry);
    while (entries.size() > MaxCopies)
        entries.removeLast();
}

QSize CWorkingCopyCache::PhotoSize(const QString& path)
{
    constexpr int KeptSizes = 64;
    const QFileInfo file(path);
    {
        QMutexLocker locker(&lock);
        for (const SSize& known : sizes) {
            if (known.Path == path && known.FileSize == file.size() && known.Modified == file.lastModified())
                return known.Size;
        }
    }
    SSize known;
    known.Path = path;
    known.FileSize = file.size();
    known.Modified = file.lastModified();
    known.Size = WorkingCopy::PhotoSize(path);
    QMutexLocker locker(&lock);
    sizes.prepend(known);
    while (sizes.size() > KeptSizes)
        sizes.removeLast();
    return known.Size;
}

void CWorkingCopyCache::Clear()
{
    QMutexLocker locker(&lock);
    entries.clear();
    sizes.clear();
}

int CWorkingCopyCache::Count() const
{
    QMutexLocker locker(&lock);
    return entries.size();
}

int CWorkingCopyCache::Count(const QString& path) const
{
    QMutexLocker locker(&lock);
    return int(std::count_if(entries.begin(), entries.end(), [&path](const SEntry& entry) { return entry.Path == path; }));
}
