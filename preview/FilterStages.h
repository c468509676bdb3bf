#pragma once
#include "engine/ImageManager.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QSize>
#include <QString>

// The results of the leading filters of a list on one working copy, so that changing a later
// filter re-applies only the filters from it on. One render thread's own: no lock.
// Holds at most MaxStages pictures, each about the size of the working copy; a frame of a
// random style and everything after it is never kept (it is drawn anew at each render).
class CFilterStages
{
public:
    static constexpr int MaxStages = 8;

    // How many of the active records (from the first) have a kept result for the copy of
    // path at copySize; into receives the result of that many (untouched when none).
    int Longest(const QString& path, QSize copySize, const QList<SFilterRecord>& active,
                CImageManager& into) const;
    // Keeps after, the result of the first count active records of the copy of path at
    // copySize, forgetting what disagrees with them.
    void Keep(const QString& path, QSize copySize, const QList<SFilterRecord>& active, int count,
              const CImageManager& after);
    void Clear();
    // The copy size the kept results of path are of; empty when none are kept for it.
    QSize KeptSize(const QString& path) const;

    // Two records that make the same picture.
    static bool SameRecord(const SFilterRecord& a, const SFilterRecord& b);

private:
    QString keptPath;
    QSize keptSize;
    QList<SFilterRecord> records;       // the records the stages were made with, in order
    QList<CImageManager> results;       // results[i]: after records[0..i]
};
