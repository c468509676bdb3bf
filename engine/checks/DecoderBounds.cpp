#include "engine/checks/DecoderBounds.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 Most = std::numeric_limits<qint64>::max();
constexpr qint64 DeflateRatio = 1032;
// The zlib head and check around the stream, and a first literal: far less than this.
constexpr qint64 DeflateSlack = 1024;
constexpr qint64 LzwTable = 4096;
}

qint64 DecoderBounds::Product(qint64 a, qint64 b)
{
    if (a <= 0 || b <= 0)
        return 0;
    return a > Most / b ? Most : a * b;
}

qint64 DecoderBounds::Sum(qint64 a, qint64 b)
{
    return a > Most - b ? Most : a + b;
}

qint64 DecoderBounds::MostInflated(qint64 bytes)
{
    return Sum(Product(bytes, DeflateRatio), DeflateSlack);
}

qint64 DecoderBounds::MostLzwSymbols(qint64 codes)
{
    if (codes <= 0)
        return 0;
    const qint64 growing = std::min(codes, LzwTable);
    const qint64 rest = Product(codes - growing, LzwTable);
    return Sum(growing * (growing + 1) / 2, rest);
}
