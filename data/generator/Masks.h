#pragma once
#include <QImage>

// Grey-scale masks for the shape and grunge frames: black keeps the photo, white cuts it away,
// grey leaves it partly transparent.
namespace Masks {
constexpr int Width = 1600;
constexpr int Height = 1200;

// style 0..5: rectangle, ellipse, star, heart, cracked glass, shield; blurred gives soft edges.
QImage Shape(int style, bool blurred);
// style 0..5: six ragged, textured edges.
QImage Grunge(int style);
}
