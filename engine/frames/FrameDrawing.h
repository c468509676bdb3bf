#pragma once
#include "engine/frames/FrameStyles.h"
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QSize>
#include <cstdint>

// The four frames' drawing: choosing and reading a frame picture, cutting a photo out along a
// grey mask (shape and grunge frames) and laying a frame picture around it (picture and
// vintage frames). What cannot be used throws a Magick::Error before the photo is touched.
// The frame made ready for a photo's size is kept in FrameDrawingCache. With quick (the
// preview's working copy), the frame is resized by a quick smooth scale instead of
// ImageMagick's resize; the written photos never use it.
namespace FrameDrawing {

// The style a record asks for: drawn anew (random) or taken from styleValue. Throws for a
// style outside the table.
int ChooseStyle(FrameStyles::EKind kind, double styleValue, bool random);

// Loads the frame picture of style through the filter's one-entry cache. On a hit the cached
// picture is returned; otherwise its file is read and the cache replaced. Throws (leaving the
// cache as it was) for a file that is missing or unreadable. cachedBlurred, when given, keeps
// which variant (blurred edges or not) the cache holds.
Magick::Image Load(FrameStyles::EKind kind, int style, bool blurred, Magick::Image& cache,
                   int32_t& cachedStyle, uint8_t* cachedBlurred);

// Grey mask over target: pure white cuts away, other greys set alpha 255 - grey; pixels that
// are already fully transparent stay so. The outside then takes the background colour unless
// it is to stay transparent.
void CutOutByMask(Magick::Image& target, Magick::Image mask, const Magick::Color& background,
                  bool transparentBackground, bool turnForPortrait);

// Sizes the frame picture so that its window (widthRatio × heightRatio of the frame) holds
// target, trims what the frame's shape leaves no room for, and lays it on top.
void Compose(Magick::Image& target, Magick::Image frame, double widthRatio, double heightRatio,
             const Magick::Color& background, bool transparentBackground);

// A Shape or Grunge Frame record on target: the style's mask (through the caches) cut out of it.
void CutOut(Magick::Image& target, const SFilterRecord& record, FrameStyles::EKind kind,
            bool turnForPortrait, bool quick, Magick::Image& cache, int32_t& cachedStyle,
            uint8_t* cachedBlurred);

// A Picture or Vintage Frame record on target: its frame picture through the caches, laid
// around the photo with the window of the style drawn (a random pick included).
void LayAround(Magick::Image& target, const SFilterRecord& record, FrameStyles::EKind kind,
               const FrameStyles::SWindowRatio* ratios, bool quick, Magick::Image& cache,
               int32_t& cachedStyle);

// The size LayAround makes of a photo of photoSize, known before it runs: the style's frame
// picture (its size read from its file's header, kept per file) fitted around the photo. Empty
// for a random style, a style out of range or a picture whose size cannot be read.
QSize LaidAroundSize(const SFilterRecord& record, FrameStyles::EKind kind,
                     const FrameStyles::SWindowRatio* ratios, QSize photoSize);

// Frame files read and frame pictures resized since the start, for checks.
int FilesRead();
int PicturesResized();

} // namespace FrameDrawing
