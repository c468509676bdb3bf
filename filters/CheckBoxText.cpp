#include "filters/CheckBoxText.h"

#include <QCheckBox>
#include <QLayout>
#include <QStyle>
#include <QWidget>

void FitCheckBoxText(QCheckBox* box, int pageWidth)
{
    int margins = 0;
    if (QWidget* page = box->parentWidget(); page && page->layout()) {
        const QMargins m = page->layout()->contentsMargins();
        margins = m.left() + m.right();
    }
    const int room = pageWidth - margins - box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                     - box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) - 4;
    const QFontMetrics metrics(box->font());
    const QStringList words = box->text().simplified().split(' ', Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    box->setText(lines.join('\n'));
}
