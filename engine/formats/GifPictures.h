#pragma once
#include <QByteArray>
#include <QList>

// A GIF's pictures, each as a GIF of its own.
//
// ImageMagick reads a GIF's pictures one after the other from where the last picture's decode
// stopped. When damaged codes finish a picture before its data ends, it reads on inside that
// data, takes any ',' there for a picture's descriptor and makes a picture of whatever size the
// next bytes give: a GIF of 10.9 KB with five flipped bits held 2.6 GB that way, in pictures
// the file never declared. Read alone, one picture at a time, a picture is all a read makes.
namespace GifPictures {

// Each picture of `gif` as a GIF that holds the file's logical screen and colour table, the
// extensions that tell how that picture is shown (its own, and the animation's loop, the delay
// and disposal an earlier control extension left in force, without its transparency), the
// picture itself and the trailer. In file order, as far as the file's structure goes (a
// picture cut short by the end of the file comes last, as cut). Empty for anything that is
// no GIF, and for a GIF that declares no picture.
QList<QByteArray> Separate(const QByteArray& gif);

}
