#include "model/Rounding.h"

#include <climits>
#include <cmath>

namespace {

int ClampToInt(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= double(INT_MAX))
        return INT_MAX;
    if (whole <= double(INT_MIN))
        return INT_MIN;
    return int(whole);
}

}

int RoundHalfUp(double value)
{
    // Not floor(value + 0.5): that sum rounds 0.49999999999999994 up to 1.
    const double whole = std::floor(value);
    return ClampToInt(whole + (value - whole >= 0.5 ? 1.0 : 0.0));
}

double RoundHalfAwayFromZero(double value)
{
    return std::round(value);
}

int TruncateTowardZero(double value)
{
    return ClampToInt(std::trunc(value));
}
