#pragma once
#include <QByteArray>
#include <QString>

// Why ImageMagick could not read a file, in the words a person reads in the run log: its
// message without the program's name in front, the file's name (the line names the photo
// already; libtiff's "<file>: " in front of its message too) and the place in ImageMagick's
// source behind.
namespace MagickFailure {

// From a Magick++ exception's text ("glimmerset: improper image header `/p/a.png' @
// error/png.c/ReadPNGImage/4115" gives "improper image header").
QString Reason(const char* text, const QByteArray& file);

// From the reason and description of a MagickCore exception.
QString Reason(const char* reason, const char* description, const QByteArray& file);

// True when a decoder's warning says that the picture data ended before the picture did
// (libjpeg's "Premature end of JPEG file"): the rows it never reached are filled in grey.
bool DataEndedEarly(const char* text);

}
