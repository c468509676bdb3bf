#pragma once
#include <QImage>
#include <QRect>

// Frame pictures for the picture and vintage frames: opaque frame, fully transparent window.
// The window is centred and its size is the window ratio of the style times the picture's size.
namespace Frames {
constexpr int Width = 1600;

struct SLayout
{
    int width = 0;
    int height = 0;
    QRect window;
};
// The layout for given window ratios: the picture's aspect suits photos of about 1.42:1.
SLayout Layout(double widthRatio, double heightRatio);

QImage Picture(int style);  // 0..3
QImage Vintage(int style);  // 0..8
}
