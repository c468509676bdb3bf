#pragma once
#include <QRect>
#include <QSize>
#include <QVector>

// Where the handles of an overlay frame are drawn, in device pixels of the overlay picture.
namespace OverlayEdit {

// Side of a handle square: ten logical pixels, whole device pixels.
int HandleSize(double devicePixelRatio);

// The corner marks of a text or logo: squares flush with the four corners.
QVector<QRect> CornerMarks(QSize picture, int handle);
// The corner handles of a crop or resize frame: squares inside the corners, one pixel in from
// the right and bottom so that their outline stays on the picture.
QVector<QRect> CornerHandles(QSize picture, int handle);
// The handles in the middle of each side (crop and free resize), clockwise from the top.
QVector<QRect> EdgeHandles(QSize picture, int handle);

}
