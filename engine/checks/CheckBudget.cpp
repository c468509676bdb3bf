#include "engine/checks/CheckBudget.h"

#include "engine/checks/DecoderBounds.h"

#include <QLocale>

#include <algorithm>

namespace {

// Enough for any small file's header, directories and boxes.
constexpr qint64 Floor = 1 << 16;

}

CCheckBudget::CCheckBudget(qint64 fileSize, qint64 timesSize)
    : fileSize(std::max<qint64>(fileSize, 0)),
      limit(DecoderBounds::Sum(DecoderBounds::Product(std::max<qint64>(fileSize, 0), timesSize), Floor))
{
}

bool CCheckBudget::ReadBytes(qint64 bytes)
{
    bytesRead = DecoderBounds::Sum(bytesRead, std::max<qint64>(bytes, 0));
    spent = spent || bytesRead > limit;
    return !spent;
}

bool CCheckBudget::Visit(qint64 items)
{
    itemsVisited = DecoderBounds::Sum(itemsVisited, std::max<qint64>(items, 0));
    spent = spent || itemsVisited > limit;
    return !spent;
}

QString CCheckBudget::Refusal(const QString& format) const
{
    return QStringLiteral("the %1 file's structure takes more work to check than its %2 allow")
        .arg(format, QLocale::c().formattedDataSize(fileSize, 1, QLocale::DataSizeSIFormat));
}
