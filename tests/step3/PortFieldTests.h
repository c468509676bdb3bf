#pragma once
// The upload page's port field shows any port number whole, in every interface language, at
// the screen density the test runs at: what a person sees is measured in the field's pixels.
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "step3/MainPanel3.h"
#include "PanelTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestPortField : public QObject
{
    Q_OBJECT

public:
    explicit TestPortField(qreal ratio)
        : Ratio(ratio)
    {
    }

private:
    qreal Ratio;

    // The columns of dark pixels inside the field's text area, in device pixels: where its
    // digits are drawn.
    static QPair<int, int> InkColumns(QLineEdit* field)
    {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QImage shot = field->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        int first = -1;
        int last = -1;
        for (int x = qCeil(contents.left() * ratio); x < qFloor((contents.right() + 1) * ratio); ++x) {
            for (int y = qCeil(contents.top() * ratio); y < qFloor((contents.bottom() + 1) * ratio); ++y) {
                if (qGray(shot.pixel(x, y)) < 110) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    // The width of the digits' ink drawn alone in the field's font, in device pixels.
    static int InkWidth(const QFont& font, const QString& text, qreal ratio)
    {
        QImage canvas(QSize(400, 100) * ratio, QImage::Format_RGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(20, 60), text);
        }
        int first = -1;
        int last = -1;
        for (int x = 0; x < canvas.width(); ++x) {
            for (int y = 0; y < canvas.height(); ++y) {
                if (qGray(canvas.pixel(x, y)) < 110) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return first < 0 ? 0 : last - first + 1;
    }

private slots:
    void initTestCase()
    {
        CUserProfile::GetInstance()->ScriptRunning = true;
        QCOMPARE(qApp->devicePixelRatio(), Ratio);
    }

    void fiveDigitsShowWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("points");   // the desktop's font size; 0: as it comes
        for (const char* code : {"En", "De", "Fr", "Es", "It", "Ja"}) {
            QTest::addRow("%s", code) << QString::fromLatin1(code) << 0;
            QTest::addRow("%s, large desktop font", code) << QString::fromLatin1(code) << 14;
        }
    }

    void fiveDigitsShowWhole()
    {
        QFETCH(QString, code);
        QFETCH(int, points);
        const QFont desktopFont = QApplication::font();
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
        if (points > 0) {
            QFont large = desktopFont;
            large.setPointSize(points);
            QApplication::setFont(large);
        }
        QTranslator translation;
        if (code != QLatin1String("En")) {
            QVERIFY(translation.load(qEnvironmentVariable("GLIMMERSET_DATA") + "/translations/Ln_" + code + ".qm"));
            QCoreApplication::installTranslator(&translation);
        }
        const auto removeTranslation = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
        std::unique_ptr<CMainPanel3> page;
        PanelTest::ShowFreshPage(page, CStatesList::GetInstance());
        PanelTest::ChooseRow(PanelTest::Control<QComboBox>(page.get(), "comboDestination"), 2);
        auto* port = PanelTest::Control<QLineEdit>(page.get(), "editFTPPort");
        QVERIFY(port && port->isVisible());

        for (const QString number : {QStringLiteral("2142"), QStringLiteral("65535"), QStringLiteral("88888")}) {
            // Typed as a person types it: the cursor ends after the last digit.
            port->setFocus();
            port->selectAll();
            QTest::keyClicks(port, number);
            QCOMPARE(port->text(), number);
            const QPair<int, int> ink = InkColumns(port);
            const int drawn = ink.first < 0 ? 0 : ink.second - ink.first + 1;
            // The whole number's ink, give or take the cursor after it.
            const int whole = InkWidth(port->font(), number, Ratio);
            QVERIFY2(drawn >= whole - 1,
                     qPrintable(QStringLiteral("%1: %2 of %3 device pixels drawn, field %4 wide")
                                    .arg(number).arg(drawn).arg(whole).arg(port->width())));
        }
        // Still a small field: the page keeps its width for the others.
        QVERIFY2(port->width() <= qMax(50, port->minimumWidth()), qPrintable(QString::number(port->width())));
    }
};
