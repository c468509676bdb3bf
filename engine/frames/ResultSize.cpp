#include "engine/frames/ResultSize.h"

namespace FilterResultSize {

qint64 SaturatingSum(qint64 a, qint64 b)
{
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

}
