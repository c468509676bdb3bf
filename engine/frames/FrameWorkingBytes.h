#pragma once
#include <QtGlobal>

// Pixel memory the four frames hold at once while they work on a picture of pictureBytes,
// beside the photo as it was (which the engine keeps until the frame has succeeded). Measured
// through the pixel allocator on ImageMagick 6.9.11 (tests/engine/tst_filter_memory);
// bench/budget_bench.sh checks them against the resident memory on 50 MP photos.
namespace FrameWorkingBytes {

// The frame files' pictures are at most this many pixels a side (Data/Frames). While a frame
// is made ready, the file's picture, its copy with an opacity channel, its turn for a portrait
// photo and the resize's working picture are held, each at most that size.
constexpr qint64 FileSide = 1600;
qint64 FilePictures();

// Picture and vintage frames making a result of madeBytes: the photo, the part of it that the
// frame's window keeps and the copy the composite takes of it, the frame picture fitted to the
// result's size and the canvas they are laid on, both of the result's size.
qint64 LaidAround(qint64 pictureBytes, qint64 madeBytes);

// Shape and grunge frames: the photo, its copy that takes the mask's opacity and the canvas of
// the background it is laid on, and the mask's opacity and the photo's own, a byte a pixel each.
qint64 CutOut(qint64 pictureBytes);

}
