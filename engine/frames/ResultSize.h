#pragma once
#include "engine/checks/DecoderBounds.h"

#include <QtGlobal>

#include <limits>

// The size of the picture a filter record makes (FilterResultSize), which a frame's window
// size is too. Sides are doubles: hand-edited records can ask for sizes no integer holds.
namespace FilterResultSize {

struct SSize
{
    double Width = 0;
    double Height = 0;
};

// A side no pixel memory holds: the answer for sizes the filters' own arithmetic cannot take.
constexpr double Unbounded = std::numeric_limits<double>::infinity();

// a + b, held at the largest qint64 instead of overflowing.
inline qint64 SaturatingSum(qint64 a, qint64 b)
{
    return DecoderBounds::Sum(a, b);
}

}
