#include "gui/TextWidget.h"

#include "gui/TipMarkup.h"

#include <QFontDatabase>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QTextCharFormat>

#include <algorithm>

namespace {

struct SFormats
{
    QTextCharFormat Bold, Italic, Heading, Code;

    explicit SFormats(const QFont& font)
    {
        QTextCharFormat base;
        base.setFont(font);
        Bold = base;
        Bold.setFontWeight(QFont::Bold);
        Heading = Bold;
        Heading.setFontPointSize(int(font.pointSizeF()) + 6);
        Italic = base;
        Italic.setFontItalic(true);
        Code.setFontFamilies({QStringLiteral("Courier")});
        Code.setFontPointSize(std::max(4, int(font.pointSizeF()) - 2));
    }

    const QTextCharFormat& Of(ETipFormat format) const
    {
        switch (format) {
        case ETipFormat::Bold: return Bold;
        case ETipFormat::Italic: return Italic;
        case ETipFormat::Heading: return Heading;
        case ETipFormat::Code: return Code;
        }
        return Bold;
    }
};

}

CTextWidget::CTextWidget(QWidget* parent)
    : QWidget(parent)
{
    // The tips were measured in Arial's widths; its metric twin keeps them inside their
    // balloons where the desktop's own font runs wider.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        Font.setFamily(QStringLiteral("Liberation Sans"));
    Font.setPointSizeF(9);
    Font.setWeight(QFont::Bold);
    TextOption.setAlignment(Qt::AlignLeft);
    TextOption.setWrapMode(QTextOption::WordWrap);
}

CTextWidget::~CTextWidget()
{
    ClearLayouts();
}

void CTextWidget::SetShape(QPainterPath shape)
{
    Outline = shape;
    const QRectF box = Outline.boundingRect();
    BaseSize = QSizeF(box.left() + box.right(), box.top() + box.bottom());
    Layout();
    UpdateMask();
    update();
}

void CTextWidget::SetText(const QStringList& paragraphs)
{
    const SFormats formats(Font);
    Paragraphs.clear();
    FormatRanges.clear();
    for (const QString& paragraph : paragraphs) {
        const STipParagraph parsed = ParseTipMarkup(paragraph);
        QList<QTextLayout::FormatRange> ranges;
        for (const STipRange& range : parsed.Ranges)
            ranges.append({range.Start, range.Length, formats.Of(range.Format)});
        Paragraphs.append(parsed.Text);
        FormatRanges.append(ranges);
    }
    Layout();
    update();
}

QSize CTextWidget::sizeHint() const
{
    return QSize(int(BaseSize.width()), int(BaseSize.height()));
}

void CTextWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
    UpdateMask();
    update();
}

void CTextWidget::UpdateMask()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, Outline.isEmpty());
    if (Outline.isEmpty()) {
        clearMask();
        return;
    }
    const QPainterPath scaled = QTransform::fromScale(Scale.x(), Scale.y()).map(Outline);
    // The outline's pen and its smoothed edge lie half outside the path: keep them drawn.
    QPainterPathStroker edge;
    edge.setWidth(3);
    const QPainterPath balloon = scaled.united(edge.createStroke(scaled));
    setMask(QRegion(balloon.toFillPolygon().toPolygon(), Qt::WindingFill));
}

void CTextWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hide();
    emit Closed();
}

void CTextWidget::ClearLayouts()
{
    qDeleteAll(Layouts);
    Layouts.clear();
}

QList<double> OutlineCrossings(const QList<QPolygonF>& polygons, double y, double width)
{
    QList<double> xs;
    const QLineF scan(0, y, width, y);
    for (const QPolygonF& polygon : polygons) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i + 1 < n; ++i) {
            QPointF at;
            if (scan.intersects(QLineF(polygon[i], polygon[i + 1]), &at) == QLineF::BoundedIntersection)
                xs.append(at.x());
        }
        if (n > 2 && polygon.first() != polygon.last()) {
            QPointF at;
            if (scan.intersects(QLineF(polygon.last(), polygon.first()), &at) == QLineF::BoundedIntersection)
                xs.append(at.x());
        }
    }
    return xs;
}

void CTextWidget::Layout()
{
    const double h = QFontMetricsF(Font).height();
    // An empty shape has no size: keep the scale finite, so every step below still moves on.
    Scale = QPointF(BaseSize.width() > 0 ? width() / BaseSize.width() : 1.0,
                    BaseSize.height() > 0 ? height() / BaseSize.height() : 1.0);
    const QList<QPolygonF> polygons = Outline.toSubpathPolygons(QTransform::fromScale(Scale.x(), Scale.y()));
    const QRectF box = Outline.boundingRect();
    double y = box.top() * Scale.y() + Margin;
    const double limit = box.bottom() * Scale.y() - Margin;
    // Where a line that no longer fits is parked: the lower right corner, out of sight.
    const QPointF hidden(BaseSize.width() * Scale.x(), BaseSize.height() * Scale.y());

    ClearLayouts();
    for (qsizetype p = 0; p < Paragraphs.size(); ++p) {
        auto* layout = new QTextLayout(Paragraphs[p], Font);
        layout->setTextOption(TextOption);
        layout->setFormats(FormatRanges.value(p));
        layout->beginLayout();
        QTextLine line = layout->createLine();
        while (line.isValid()) {
            if (y + h > limit) {
                line.setPosition(hidden);
                break;
            }
            QList<double> xs = OutlineCrossings(polygons, y, width());
            xs += OutlineCrossings(polygons, y + h, width());
            const qsizetype n = xs.size();
            if (n == 0 || n % 2 != 0) {
                y += h;
                continue;
            }
            std::sort(xs.begin(), xs.end());
            const double left = xs[n / 2 - 1] + Margin;
            const double right = xs[n / 2] - Margin;
            const double lineWidth = right - left;
            line.setLineWidth(std::max(0.0, lineWidth));
            line.setPosition(QPointF(left, y));
            // Every pass moves down, so a word too wide for the outline ends at the limit.
            y += std::max(line.height(), h);
            if (lineWidth >= line.naturalTextWidth() && y <= limit)
                line = layout->createLine();
        }
        layout->endLayout();
        Layouts.append(layout);
        y += ParagraphSpacing;
        if (y + h > limit)
            break;
    }
}

void CTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Blended, not copied: the page under the balloon shows through around the outline.
    painter.fillRect(event->rect(), QColor(0, 0, 0, 0));
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, Alpha)));
    painter.setBrush(QColor(38, 163, 226, Alpha));
    painter.scale(Scale.x(), Scale.y());
    painter.drawPath(Outline);
    painter.restore();
    painter.setPen(QColor(255, 255, 255));
    for (QTextLayout* layout : std::as_const(Layouts))
        layout->draw(&painter, QPointF(0, 0));
}

QPainterPath CreateTipBalloonPath(int kind)
{
    QPainterPath path;
    if (kind == 1) {
        path.moveTo(30, 5);
        path.lineTo(135, 5);
        path.cubicTo(160, 5, 160, 5, 160, 30);
        path.lineTo(160, 55);
        path.cubicTo(160, 80, 160, 80, 145, 80);
        path.lineTo(155, 110);
        path.lineTo(115, 80);
        path.lineTo(30, 80);
        path.cubicTo(5, 80, 5, 80, 5, 55);
        path.lineTo(5, 30);
        path.cubicTo(5, 5, 5, 5, 30, 5);
        path.closeSubpath();
    } else if (kind == 2) {
        path.moveTo(40, 20);
        path.lineTo(135, 20);
        path.cubicTo(160, 20, 160, 20, 160, 45);
        path.lineTo(160, 70);
        path.cubicTo(160, 95, 160, 95, 135, 95);
        path.lineTo(35, 95);
        path.cubicTo(5, 95, 5, 95, 5, 70);
        path.lineTo(5, 45);
        path.cubicTo(5, 20, 5, 20, 20, 20);
        path.lineTo(10, 0);
        path.lineTo(40, 20);
        path.closeSubpath();
    }
    return path;
}
