#pragma once
// Animated GIFs made by ImageMagick, whole or cut short inside a frame, as a download or a
// copy that broke off leaves them, or with a picture hidden in their data. The including test
// links Magick++ and has set it up.
#include <Magick++.h>
#include <QByteArray>
#include <QList>

#include <string>
#include <vector>

namespace Animations {

// Where each picture's data (after its code size) starts in a GIF.
inline QList<qsizetype> GifPictureData(const QByteArray& gif)
{
    QList<qsizetype> starts;
    const auto byte = [&](qsizetype i) { return i < gif.size() ? uchar(gif[i]) : uchar(0); };
    const auto table = [&](uchar flags) { return flags & 0x80 ? 3 * (qsizetype(2) << (flags & 7)) : 0; };
    const auto skipBlocks = [&](qsizetype i) {
        while (i < gif.size() && byte(i) != 0)
            i += byte(i) + 1;
        return i + 1;
    };
    qsizetype i = 13 + table(byte(10));
    while (i < gif.size() && byte(i) != ';') {
        if (byte(i) == '!') {
            i = skipBlocks(i + 2);
            continue;
        }
        i += 10 + table(byte(i + 9));
        starts << i + 1;
        i = skipBlocks(i + 1);
    }
    return starts;
}

// A GIF of `frames` gradients of 320 x 240 (four at most), cut `cutInto` bytes into the data of
// picture `picture` (counted from 0) when cutInto > 0. Empty when the picture is not there.
inline QByteArray Gif(int frames, int picture = 0, int cutInto = 0)
{
    std::vector<Magick::Image> images;
    for (const char* colours : {"#204080-#f0c020", "#f02040-#20f080", "#ffffff-#000000", "#808000-#0080ff"}) {
        if (int(images.size()) == frames)
            break;
        images.emplace_back();
        images.back().size(Magick::Geometry(320, 240));
        images.back().read(std::string("gradient:") + colours);
        images.back().animationDelay(20);
        images.back().magick("GIF");
    }
    Magick::Blob blob;
    Magick::writeImages(images.begin(), images.end(), &blob, true);
    const QByteArray gif(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
    if (cutInto <= 0)
        return gif;
    const QList<qsizetype> starts = GifPictureData(gif);
    return picture < starts.size() ? gif.left(starts[picture] + cutInto) : QByteArray();
}

// `gif` with one more sub-block at the end of its first picture's data, holding a descriptor of
// width x height and a scrap of picture data: no block of the file, which a decoder that goes by
// the blocks skips, yet ImageMagick's read of the whole file took it for a second picture.
inline QByteArray WithHiddenPicture(QByteArray gif, quint16 width, quint16 height)
{
    QByteArray hidden(",\0\0\0\0", 5);
    for (quint16 value : {width, height})
        hidden += char(value & 0xff), hidden += char(value >> 8);
    // No colour table of its own, code size 2, one sub-block of one byte, terminator.
    hidden += QByteArray("\0\x02\x01\x44\0", 5);
    qsizetype at = GifPictureData(gif).first();
    while (gif[at] != 0)
        at += uchar(gif[at]) + 1;
    return gif.insert(at, char(hidden.size()) + hidden);
}

}
