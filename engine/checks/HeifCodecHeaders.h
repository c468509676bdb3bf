#pragma once
#include <QByteArray>
#include <QtGlobal>

// The picture sizes a HEIF item's codec parameters code, read the way the decoders read them.
namespace HeifCodecHeaders {

struct SCodedSize
{
    qint64 Width = 0;
    qint64 Height = 0;
};

// The bytes of a NAL unit without its emulation prevention bytes (a 3 after two zeros).
QByteArray Unescaped(const QByteArray& nal);

// The size of the picture an HEVC sequence parameter set (a NAL unit, its emulation
// prevention bytes still in) codes, its cropping (conformance) window included.
bool HevcSequenceSize(const QByteArray& nal, SCodedSize& size);

// The sequence header among AV1 units (OBUs), each with its size; false when there is none.
bool Av1SequenceHeader(const QByteArray& units, QByteArray& header);

// The largest frame an AV1 sequence header allows.
bool Av1LargestFrame(const QByteArray& header, SCodedSize& size);

}
