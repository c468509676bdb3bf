#include "filters/FilterValues.h"

#include "model/Rounding.h"

#include <QDir>
#include <cmath>
#include <limits>

namespace FilterValues {

namespace {

// NaN becomes 0; anything else is held in min..max, still as a double.
double Held(double value, int min, int max)
{
    if (std::isnan(value))
        value = 0;
    if (min > max)
        return min;
    if (value < double(min))
        return min;
    if (value > double(max))
        return max;
    return value;
}

}

int ToIntTruncated(double value, int min, int max)
{
    return TruncateTowardZero(Held(value, min, max));
}

int ToIntRounded(double value, int min, int max)
{
    const int rounded = RoundHalfUp(Held(value, min, max));
    return rounded > max && min <= max ? max : rounded;
}

bool IsChecked(double value)
{
    return value != 0;
}

bool IsCheckedRounded(double value)
{
    if (std::isnan(value))
        return true;
    return RoundHalfUp(value) != 0;
}

double FromChecked(bool checked)
{
    return checked ? 1.0 : 0.0;
}

uint32_t ToColor(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double beyond the 64-bit range.
    constexpr double limit = 9223372036854775808.0;
    int64_t whole;
    if (value >= limit)
        whole = std::numeric_limits<int64_t>::max();
    else if (value <= -limit)
        whole = std::numeric_limits<int64_t>::min();
    else
        whole = int64_t(value);
    return uint32_t(uint64_t(whole) & 0xFFFFFFFFu);
}

double FromColor(uint32_t rgb)
{
    return double(rgb);
}

QString PathForRecord(const QString& shown)
{
    QString path = shown;
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString PathForDisplay(const QString& stored)
{
    return QDir::toNativeSeparators(stored);
}

}
