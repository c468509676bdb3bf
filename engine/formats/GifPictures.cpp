#include "engine/formats/GifPictures.h"

#include "engine/checks/GifStructure.h"

#include <QBuffer>

namespace {

// The extensions whose effect lasts beyond the picture after them.
struct SLasting
{
    QByteArray Control;   // delay and disposal (a control extension)
    QByteArray Loop;      // the animation's repeat count (NETSCAPE2.0)
    QByteArray Gamma;     // ImageMagick's own
};

bool IsApplication(const QByteArray& extension, const char* name)
{
    // '!', 0xff, the identifier's length (11), then the identifier.
    return extension.mid(3, 11) == name;
}

void Note(SLasting& lasting, const QByteArray& extension, uchar label)
{
    if (label == 0xf9)
        lasting.Control = extension;
    else if (label == 0xff && IsApplication(extension, "NETSCAPE2.0"))
        lasting.Loop = extension;
    else if (label == 0xff && IsApplication(extension, "ImageMagick"))
        lasting.Gamma = extension;
}

}

QList<QByteArray> GifPictures::Separate(const QByteArray& gif)
{
    QList<QByteArray> pictures;
    if (!gif.startsWith("GIF87a") && !gif.startsWith("GIF89a"))
        return pictures;
    QBuffer in;
    in.setData(gif);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(6))
        return pictures;
    const QList<GifStructure::SBlock> blocks = GifStructure::Blocks(in);
    if (blocks.isEmpty())
        return pictures;
    const QByteArray screen = gif.left(blocks.first().Start);
    SLasting before;   // in force from earlier pictures
    SLasting own;      // since the last picture
    QByteArray extensions;
    for (const GifStructure::SBlock& block : blocks) {
        const QByteArray bytes = gif.mid(block.Start, block.End - block.Start);
        if (!block.Picture) {
            extensions += bytes;
            Note(own, bytes, block.Label);
            continue;
        }
        QByteArray one = screen;
        one += (own.Loop.isEmpty() ? before.Loop : QByteArray())
               + (own.Gamma.isEmpty() ? before.Gamma : QByteArray())
               + (own.Control.isEmpty() ? before.Control : QByteArray()) + extensions + bytes;
        if (block.Whole)
            one += ';';
        pictures.append(one);
        // A control extension's transparent colour is its own picture's; its delay and
        // disposal stay in force.
        if (own.Control.size() > 3)
            own.Control[3] = char(uchar(own.Control[3]) & ~0x01);
        for (QByteArray SLasting::*kind : {&SLasting::Control, &SLasting::Loop, &SLasting::Gamma}) {
            if (!(own.*kind).isEmpty())
                before.*kind = own.*kind;
        }
        own = SLasting();
        extensions.clear();
    }
    return pictures;
}
