#include "gui/TextWidget.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every laid-out line that is meant to be seen (lines that did not fit are parked at the lower
// right corner, outside the widget).
QList<QRectF> VisibleLines(const CTextWidget& widget)
{
    QList<QRectF> lines;
    for (QTextLayout* layout : widget.GetLayouts()) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.position().x() < widget.width() && line.position().y() < widget.height())
                lines.append(QRectF(line.position(), QSizeF(line.naturalTextWidth(), line.height())));
        }
    }
    return lines;
}

QPainterPath ScaledOutline(const CTextWidget& widget, int kind)
{
    const QSizeF base = widget.GetBaseSize();
    return QTransform::fromScale(widget.width() / base.width(), widget.height() / base.height())
        .map(CreateTipBalloonPath(kind));
}

QImage Render(CTextWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

}

class TestTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void balloonOutlines_data();
    void balloonOutlines();
    void withoutShapeNothingShows();
    void firstLineStartsBelowTheScaledTop();
    void linesStayInsideTheOutline_data();
    void linesStayInsideTheOutline();
    void longTextIsCutAtTheLastWholeLine();
    void wordTooWideForTheShapeEnds();
    void paintsTheBalloon();
    void onlyTheBalloonTakesClicks();
};

void TestTextWidget::balloonOutlines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("pointer below") << 1 << QSize(165, 115) << QRectF(5, 5, 155, 105);
    QTest::newRow("pointer above") << 2 << QSize(165, 95) << QRectF(5, 0, 155, 95);
    QTest::newRow("unknown kind") << 3 << QSize(0, 0) << QRectF();
}

void TestTextWidget::balloonOutlines()
{
    QFETCH(int, kind);
    QFETCH(QSize, hint);
    QFETCH(QRectF, bounds);

    const QPainterPath path = CreateTipBalloonPath(kind);
    QCOMPARE(path.boundingRect(), bounds);
    CTextWidget widget;
    QCOMPARE(widget.sizeHint(), QSize(100, 100));
    widget.SetShape(path);
    QCOMPARE(widget.sizeHint(), hint);
    // Laying text out in any shape, even an empty one, comes back.
    widget.resize(200, 80);
    widget.SetText({QStringLiteral("Add the photos you want to edit")});
}

void TestTextWidget::withoutShapeNothingShows()
{
    CTextWidget widget;
    widget.resize(247, 55);
    widget.SetText({QStringLiteral("Add the photos you want to edit")});
    QVERIFY(VisibleLines(widget).isEmpty());
    const QImage image = Render(widget);
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestTextWidget::firstLineStartsBelowTheScaledTop()
{
    CTextWidget widget;
    widget.SetShape(CreateTipBalloonPath(1));
    widget.resize(247, 55);
    widget.SetText({QStringLiteral("Add the photos you want to edit")});
    const QList<QRectF> lines = VisibleLines(widget);
    QVERIFY(!lines.isEmpty());
    // Text lines keep their position in 1/64 pixel.
    QVERIFY(qAbs(lines.first().top() - (5 * (55.0 / 115.0) + 12)) <= 1.0 / 64);
}

void TestTextWidget::linesStayInsideTheOutline_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Step 1 tip") << 1 << QSize(247, 55);
    QTest::newRow("add-filter tip") << 2 << QSize(290, 75);
    QTest::newRow("Step 3 tip") << 2 << QSize(250, 80);
    QTest::newRow("process tip") << 2 << QSize(240, 80);
    QTest::newRow("natural size") << 1 << QSize(165, 115);
}

void TestTextWidget::linesStayInsideTheOutline()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);

    CTextWidget widget;
    widget.SetShape(CreateTipBalloonPath(kind));
    widget.resize(size);
    widget.SetText({QStringLiteral("Go to Step 3 and select the output folder and image format for the "
                                   "edited photos"),
                    QStringLiteral("A \\bold{second} paragraph")});
    const QList<QRectF> lines = VisibleLines(widget);
    QVERIFY(!lines.isEmpty());
    const QPainterPath outline = ScaledOutline(widget, kind);
    const double limit = outline.boundingRect().bottom() - 12;
    for (const QRectF& line : lines) {
        QVERIFY2(outline.contains(line.topLeft()) && outline.contains(line.bottomRight()),
                 qPrintable(QStringLiteral("line at %1,%2").arg(line.x()).arg(line.y())));
        QVERIFY(line.bottom() <= limit + 0.5);
    }
}

void TestTextWidget::longTextIsCutAtTheLastWholeLine()
{
    CTextWidget widget;
    widget.SetShape(CreateTipBalloonPath(2));
    widget.resize(240, 80);
    QStringList paragraphs;
    for (int i = 0; i < 20; ++i)
        paragraphs << QStringLiteral("When you are ready, go ahead and apply the changes to your photos");
    widget.SetText(paragraphs);
    const QList<QRectF> lines = VisibleLines(widget);
    QVERIFY(!lines.isEmpty());
    // Far fewer lines than the text has: it was cut.
    QVERIFY(lines.size() < 6);
    QVERIFY(widget.GetLayouts().size() < paragraphs.size());
    const double limit = ScaledOutline(widget, 2).boundingRect().bottom() - 12;
    for (const QRectF& line : lines)
        QVERIFY(line.bottom() <= limit + 0.5);
}

void TestTextWidget::wordTooWideForTheShapeEnds()
{
    CTextWidget widget;
    widget.SetShape(CreateTipBalloonPath(1));
    widget.resize(90, 60);
    widget.SetText({QStringLiteral("Supercalifragilisticexpialidocious_and_then_some_more"), QStringLiteral("ok")});
    // It moved down line by line until the limit, and never came to rest inside the shape.
    for (const QRectF& line : VisibleLines(widget))
        QVERIFY(line.width() <= widget.width());
}

void TestTextWidget::paintsTheBalloon()
{
    CTextWidget widget;
    widget.SetShape(CreateTipBalloonPath(1));
    widget.resize(widget.sizeHint());
    widget.SetText({QString()});
    const QImage image = Render(widget);
    // Inside: the translucent blue; outside the outline (the corner left of the pointer): nothing.
    const QColor inside = QColor::fromRgba(image.pixel(80, 40));
    QCOMPARE(inside.alpha(), 210);
    QVERIFY(qAbs(inside.red() - 38) <= 2 && qAbs(inside.green() - 163) <= 2 && qAbs(inside.blue() - 226) <= 2);
    QCOMPARE(qAlpha(image.pixel(20, 105)), 0);
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
}

void TestTextWidget::onlyTheBalloonTakesClicks()
{
    // A page whose button lies under the whole balloon, as a table header does under the tip.
    QWidget page;
    page.resize(300, 200);
    auto* under = new QPushButton(QStringLiteral("Size"), &page);
    under->setGeometry(0, 0, 300, 200);
    QSignalSpy clicks(under, &QPushButton::clicked);
    auto* balloon = new CTextWidget(&page);
    balloon->SetShape(CreateTipBalloonPath(2));
    balloon->SetText({QStringLiteral("Go to Step 2")});
    balloon->resize(200, 80);
    balloon->show();
    balloon->raise();
    QSignalSpy closed(balloon, &CTextWidget::Closed);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Beside the balloon but inside its box (above its right end): the button is clicked.
    const QPainterPath outline = ScaledOutline(*balloon, 2);
    const QPoint beside(190, 4);
    QVERIFY(!outline.contains(beside));
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, beside);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(balloon->isVisible());
    // Outside the box: as ever.
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, QPoint(250, 150));
    QCOMPARE(clicks.count(), 2);

    // On the balloon: it closes, and the button under it hears nothing.
    const QPoint on(100, 50);
    QVERIFY(outline.contains(on));
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, on);
    QVERIFY(!balloon->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(clicks.count(), 2);
    // Gone, it takes nothing: the next click there reaches the button.
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, on);
    QCOMPARE(clicks.count(), 3);
}

QTEST_MAIN(TestTextWidget)
#include "tst_textwidget.moc"
