#pragma once
#include "engine/ImageManager.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>

// The working copies the previews made last, shared by every view (the original and the
// filtered view of a photo decode it once): at most MaxCopies, the least recently used going
// first. A copy of a file changed since it was made is not handed out. Every operation holds
// the lock: several render threads use it.
class CWorkingCopyCache
{
public:
    static constexpr int MaxCopies = 6;

    static CWorkingCopyCache* GetInstance();

    // True when a copy of path at copySize is kept: into receives it (not in preview mode).
    bool Find(const QString& path, QSize copySize, CImageManager& into);
    // The smallest kept copy of path larger than copySize both ways, of at most twice its
    // sides; false when there is none.
    bool FindLarger(const QString& path, QSize copySize, CImageManager& into);
    void Store(const QString& path, QSize copySize, const CImageManager& copy);
    // The photo's size as it is shown (WorkingCopy::PhotoSize), learnt once per file version:
    // a ping of some formats (PNG) decodes the whole file.
    QSize PhotoSize(const QString& path);
    void Clear();
    int Count() const;
    // The copies of path kept, of any size.
    int Count(const QString& path) const;

private:
    struct SEntry
    {
        QString Path;
        QSize Size;
        qint64 FileSize = -1;
        QDateTime Modified;
        CImageManager Copy;
    };

    CWorkingCopyCache() = default;

    struct SSize
    {
        QString Path;
        qint64 FileSize = -1;
        QDateTime Modified;
        QSize Size;
    };

    mutable QMutex lock;
    QList<SEntry> entries;     // most recently used first
    QList<SSize> sizes;        // the last photos' sizes, most recent first
};
