#pragma once
#include <QImage>

// The format icon strips: one row of ten `tile`-pixel icons, in the order of the format
// catalogue's icon indices: 0 keep each photo's format, 1 any other image format, 2 JPG,
// 3 TIF, 4 PNG, 5 GIF, 6 BMP, 7 PSD, 8 camera RAW, 9 PDF.
namespace FormatIcons {
constexpr int Count = 10;
QImage Strip(int tile);
}
