#pragma once
#include "preview/PreviewRequest.h"

#include <Magick++.h>
#include <QMutex>
#include <QRect>
#include <QSize>

// The last exact part of a full-size result a view made for a zoom beyond its working copy:
// a later zoom or step whose visible area lies inside it (stepping out and back in, at about
// the same place) is cut from it instead of being rendered from the decoded photo again.
// Any thread; widget-free.
class CExactPartKeep
{
public:
    // Keeps part, the area area of the full-size result (of size full) of job's photo and
    // filters, unless the part kept already holds it.
    void Keep(const SPreviewRequest& job, QSize full, const QRect& area, const Magick::Image& part);
    // The area area of that result, cut from the part kept; false when none holds it.
    bool Cut(const SPreviewRequest& job, QSize full, const QRect& area, Magick::Image& out) const;
    // Forgets the part (another photo or other filters are shown, or the full-size result is kept).
    void Clear();

private:
    bool Holds(const SPreviewRequest& job, QSize full, const QRect& area) const;

    mutable QMutex lock;
    QString path;
    QList<SFilterRecord> filters;
    QSize fullSize;
    QRect kept;
    Magick::Image picture;
};
