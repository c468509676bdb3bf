#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

// Large pictures and byte buffers made outside ImageMagick: the decode cache's copy of a photo,
// the Qt pictures of frames and views, the samples read out of a picture.
//
// Blocks of PixelMemory::MappedFromBytes and more get a mapping of their own from the C library,
// fresh and unwritten each time, and the system clears every page of it on its first write: at
// 4 KiB a page that cost more than the work done on a 50 MP picture. These helpers make the same
// buffers as Qt's constructors and ask, before anything is written, for that mapping to be
// backed by transparent huge pages where the system offers them (madvise mode). The memory held
// is the same; smaller blocks lie in the heaps, which reuse their pages, and are left alone.
namespace LargeBuffers {

// Asks for huge pages over the whole pages of [memory, memory + bytes) when the block is large
// enough to have a mapping of its own; true when the advice was given. Blocks already written
// keep the pages they have.
bool AdviseHugePages(const void* memory, qint64 bytes);

// As QImage(size, format): uninitialised pixels.
QImage Image(QSize size, QImage::Format format);
// As QByteArray(size, Qt::Uninitialized) and QByteArray(size, fill).
QByteArray Bytes(qsizetype size);
QByteArray Bytes(qsizetype size, char fill);
// As bytes.reserve(size) on an empty array.
void Reserve(QByteArray& bytes, qsizetype size);

}
