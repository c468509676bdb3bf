#pragma once
#include <QImage>
#include <QString>

// The frame style strip: 9 columns by 4 rows of `tile`-pixel icons, one row per frame kind
// (shape, grunge, picture, vintage) and one icon per style, made from the frame pictures the
// data generator draws (read from `framesFolder`), laid over the photo motif. Null when a
// frame picture cannot be read.
namespace FrameIcons {
QImage Strip(int tile, const QString& framesFolder);
}
