#include "gui/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this much free on each side of its text, inside its contents.
constexpr int TextSideRoom = 2;
// The cursor after the last character.
constexpr int CursorWidth = 1;

}

int FieldWidth::ForDigits(const QLineEdit* edit, int digits)
{
    // The frame and padding the style takes from a field of any width.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 1000, edit->sizeHint().height());
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int frame = option.rect.width() - contents.width();
    const QMargins margins = edit->textMargins();
    // Measured as whole runs: a font's advances are fractional.
    int widestNumber = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widestNumber = qMax(widestNumber, edit->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char(digit))));
    return frame + margins.left() + margins.right() + 2 * TextSideRoom + CursorWidth + widestNumber;
}
