#pragma once
#include "engine/formats/ImageProperties.h"
#include "engine/visible/VisibleAreaPlan.h"

#include <Magick++.h>
#include <QList>
#include <QRect>
#include <QString>
#include <atomic>

// Makes a part of a filter chain's full-size result from a crop of the decoded photo, with the
// pixels of the same part of the whole result (VisibleAreaPlan says which chains and parts can).
// Any thread; each call works on pictures of its own.
namespace VisibleAreaRender {

// area of plan's result for the photo at path, from the previews' decode cache; false when the
// photo is not cached, the plan cannot make that part, a step fails, abort is set, or the part
// is not opaque (the whole result would be laid on a checkerboard). A tall area is made in bands
// side by side (Bands, on up to half the processors).
bool FromCache(const QString& path, const VisibleAreaPlan::SPlan& plan, const QRect& area,
               Magick::Image& out, const std::atomic<bool>* abort = nullptr);

// The same from the photo's file, decoding only the parts it needs, where it is a JPEG that
// allows it (JpegRegion): for the time before the decode cache holds the photo. properties are
// the photo's as its whole read gives them (its size, a text's keywords).
bool FromFile(const QString& path, const SImageProperties& properties, const VisibleAreaPlan::SPlan& plan,
              const QRect& area, Magick::Image& out, const std::atomic<bool>* abort = nullptr);

// The same from a decoded photo at hand (its properties fill in a text's keywords).
bool FromPhoto(const Magick::Image& photo, const SImageProperties& properties, const QString& path,
               const VisibleAreaPlan::SPlan& plan, const QRect& area, Magick::Image& out,
               const std::atomic<bool>* abort = nullptr);

// area cut into bands of rows, top to bottom, for threads of their own: one per 150 rows, at
// most most and four, of even heights.
QList<QRect> Bands(const QRect& area, int most);

} // namespace VisibleAreaRender
