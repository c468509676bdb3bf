#include "engine/UprightPhoto.h"

bool UprightPhoto::SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize UprightPhoto::ShownSize(const QSize& stored, int orientation)
{
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

bool UprightPhoto::Turn(Magick::Image& image, int orientation)
{
    switch (orientation) {
    case 2:
        image.flop();
        break;
    case 3:
        image.rotate(180);
        break;
    case 4:
        image.flip();
        break;
    case 5:
        image.transpose();
        break;
    case 6:
        image.rotate(90);
        break;
    case 7:
        image.transverse();
        break;
    case 8:
        image.rotate(270);
        break;
    default:
        return false;
    }
    image.orientation(Magick::TopLeftOrientation);
    return true;
}
