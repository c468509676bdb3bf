#include "preview/OverlayHandles.h"

#include <cmath>

namespace OverlayEdit {

int HandleSize(double devicePixelRatio)
{
    return std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? int(10 * devicePixelRatio) : 10;
}

QVector<QRect> CornerMarks(QSize picture, int a)
{
    const int W = picture.width();
    const int H = picture.height();
    return {QRect(0, 0, a, a), QRect(0, H - a, a, a), QRect(W - a, 0, a, a),
            QRect(W - a, H - a, a, a)};
}

QVector<QRect> CornerHandles(QSize picture, int a)
{
    const int W = picture.width();
    const int H = picture.height();
    return {QRect(0, 0, a, a), QRect(W - a - 1, 0, a, a), QRect(0, H - a - 1, a, a),
            QRect(W - a - 1, H - a - 1, a, a)};
}

QVector<QRect> EdgeHandles(QSize picture, int a)
{
    const int W = picture.width();
    const int H = picture.height();
    return {QRect(W / 2 - a / 2, 0, a, a), QRect(W - a - 1, H / 2 - a / 2, a, a),
            QRect(W / 2 - a / 2, H - a - 1, a, a), QRect(0, H / 2 - a / 2, a, a)};
}

}
