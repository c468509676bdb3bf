#pragma once
#include "engine/ImageManager.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QSize>
#include <QString>

// The preview's working copy: the photo decoded at about the size it is shown at, with the
// photo's full-size facts (size, EXIF) beside it, and the filter values scaled to it, so that
// the filtered copy looks as the written output scaled to the view. Widget-free.
namespace WorkingCopy {

// A copy is worth making only when it is clearly smaller than the photo; above this share of
// the photo's sides the full-size photo is filtered instead.
constexpr double LargestShare = 0.75;
// A zoom beyond the copy makes a copy of up to this share (twice the zoom), so that the next
// zoom steps scale it instead of rendering again.
constexpr double StepsShare = 0.5;

// The photo's size as it is shown (upright), from its header (LibRaw's identify step for a RAW
// photo); empty when unknown.
QSize PhotoSize(const QString& path);

// The size of a copy of a photo of photoSize shown at zoom (percent of the full size): its
// sides rounded up, so that the copy has at least the pixels the zoom shows. Empty when the
// zoom needs more than LargestShare of the photo, or nothing is known.
QSize CopySize(QSize photoSize, double zoom);

// The copy's factor: its width over the photo's.
double Factor(QSize copySize, QSize photoSize);

// False when a record holds lengths the filter description does not name yet: such a filter
// cannot be scaled to a copy.
bool IsScalable(const SFilterRecord& record);
bool IsScalable(const QList<SFilterRecord>& records);

// The record with every length (a value in pixels, not in percent) multiplied by factor.
SFilterRecord Scaled(const SFilterRecord& record, double factor);

// Applies the record, its lengths scaled by factor, to the copy in engine. A turn by an angle
// that is no quarter turn loses the margin ImageMagick's shears add beyond the turned photo's
// box: a few pixels at any size, which on a copy would push the edges out of place.
bool Apply(CImageManager& engine, const SFilterRecord& record, double factor);

// Records applied to copies by Apply since the start, for checks.
int Applied();

// A record whose result differs at every run (a frame of a random style).
bool IsRandom(const SFilterRecord& record);

// Reads the photo at path into into, its picture exactly copySize (upright), its properties
// those of the full-size photo. A JPEG is decoded scaled, a RAW photo at half its sides where
// the copy needs no more; other photos are decoded whole and scaled down. False when the photo
// cannot be read.
bool Read(const QString& path, QSize copySize, CImageManager& into);

// The same from the photo the previews' decode cache holds (a full-size render decoded it);
// false, reading nothing, when the cache does not hold it.
bool ReadDecoded(const QString& path, QSize copySize, CImageManager& into);

// Scales the picture of copy down to exactly copySize (a copy of at most twice its sides),
// keeping its properties; false when scaling fails.
bool ScaleDown(CImageManager& copy, QSize copySize);

// The size of the full-size result the copy's result stands for.
QSize FullSize(QSize copyResult, QSize copySize, QSize photoSize);

}
