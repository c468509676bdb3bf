#pragma once
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

// A speech-balloon tip: a translucent blue outline with white text laid out inside it, line by
// line, so that the text follows the outline's edges. The outline is scaled to the widget's
// size; text that does not fit is cut at the last line that does.
//
// Only the balloon itself takes the mouse: a click on it closes it (and reaches nothing under
// it), a click beside it goes to whatever lies there.
class CTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTextWidget(QWidget* parent = nullptr);
    ~CTextWidget() override;

    // Paragraphs with the mark-up of gui/TipMarkup.h.
    void SetText(const QStringList& paragraphs);

    QSize sizeHint() const override;

    // The laid-out paragraphs (for tests and for looking at the layout).
    const QList<QTextLayout*>& GetLayouts() const { return Layouts; }
    QSizeF GetBaseSize() const { return BaseSize; }

public slots:
    // The outline in its own units; BaseSize becomes its bounding box's left + right by
    // top + bottom, so the space before the shape is repeated after it.
    void SetShape(QPainterPath shape);

signals:
    // The person clicked the balloon away.
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Layout();
    // Lets the mouse through everywhere but on the scaled outline.
    void UpdateMask();
    void ClearLayouts();

    double ParagraphSpacing = 8.0;
    double Margin = 12.0;
    QSizeF BaseSize{100.0, 100.0};
    QPointF Scale{1.0, 1.0};
    int Alpha = 210;
    QFont Font;
    QPainterPath Outline;
    QList<QTextLayout*> Layouts;
    QStringList Paragraphs;
    QTextOption TextOption;
    QList<QList<QTextLayout::FormatRange>> FormatRanges;
};

// The two balloon outlines of the step pages: 1, a box with its pointer below on the right
// (165 x 115 units); 2, a box with its pointer above on the left (165 x 95). Any other kind
// gives an empty path.
QPainterPath CreateTipBalloonPath(int kind);

// The x of every crossing of the horizontal segment from (0, y) to (width, y) with the edges of
// the polygons (closed or not), unsorted.
QList<double> OutlineCrossings(const QList<QPolygonF>& polygons, double y, double width);
