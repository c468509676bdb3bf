#pragma once
#include <QList>
#include <QString>

// The small mark-up of tip texts: \bold{..}, \italic{..}, \heading{..}, \code{..}, and "\\"
// for one backslash. One range is open at a time: a mark-up inside another drops the outer
// one, whose "}" then shows as text. Anything else is plain text.
enum class ETipFormat { Bold, Italic, Heading, Code };

struct STipRange
{
    int Start = 0;
    int Length = 0;
    ETipFormat Format = ETipFormat::Bold;

    bool operator==(const STipRange& other) const
    {
        return Start == other.Start && Length == other.Length && Format == other.Format;
    }
};

struct STipParagraph
{
    QString Text;              // without the mark-up
    QList<STipRange> Ranges;   // in the order they were closed
};

STipParagraph ParseTipMarkup(const QString& paragraph);
