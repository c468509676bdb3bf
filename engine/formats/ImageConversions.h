#pragma once
#include <QImage>
#include <QList>
#include <QString>

#include "engine/formats/ImageProperties.h"
#include "model/ImageRecord.h"

namespace Magick { class Image; }

// 32-bit ARGB (not premultiplied) copy of the image; an image without alpha gives opaque
// pixels. A null QImage when the image is empty or cannot be read.
QImage MagickImageToQImage(Magick::Image image);

// The way back: a Magick image with an alpha channel holding the same 8-bit pixels.
Magick::Image QImageToMagickImage(const QImage& image);

// Copy of the picture whose opacity is scaled by alpha / 255 (the engine works on QImage;
// the GUI turns the result into a pixmap). Carries the application's device pixel ratio.
QImage SetPixmapAlpha(const QImage& source, int alpha);

// Copy of the first record whose full path equals path (case-sensitive); an empty record
// when there is none.
SImageRecord FindImageRecord(const QList<SImageRecord>& records, const QString& path);
