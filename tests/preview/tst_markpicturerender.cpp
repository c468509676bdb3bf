#include "engine/MagickSetup.h"
#include "preview/MarkPictureRender.h"
#include "support/HeavyText.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Nobody waits for a text picture: a newer request is drawn while an older drawing still runs,
// and the render object goes while its drawing runs. The drawings are real: a text whose outline
// takes seconds to draw, and a plain one.
class TestMarkPictureRender : public QObject
{
    Q_OBJECT

    static SMarkRequest Request(int outline)
    {
        SMarkRequest request;
        request.Record = HeavyTextRecord(QStringLiteral("Copyright 2026 Hollowbrook"), 48, 0);
        request.Record.Values[5] = 0;
        request.Record.Values[17] = 0;
        request.Record.Values[21] = outline;
        request.Record.Values[26] = 0;
        request.Displayed = QSize(600, 400);
        request.Scale = 0.1;
        return request;
    }

    // Seconds of drawing, within what the engine accepts.
    static SMarkRequest Slow() { return Request(300); }
    static SMarkRequest Quick() { return Request(1); }

private slots:
    void initTestCase() { MagickSetup::Initialize(); }

    void cleanup()
    {
        // The abandoned drawings end on their own.
        QTRY_COMPARE_WITH_TIMEOUT(CMarkPictureRender::RunningDrawings(), 0, 240000);
    }

    void newerRequestIsDrawnWhileAnOlderOneRuns()
    {
        CMarkPictureRender render;
        QList<SMarkRequest> arrived;
        QList<int> runningOnArrival;
        connect(&render, &CMarkPictureRender::Ready, this,
                [&](const SMarkRequest& request, const QImage& picture, const QRect&) {
                    QVERIFY(!picture.isNull());
                    arrived << request;
                    runningOnArrival << CMarkPictureRender::RunningDrawings();
                });
        render.Request(Slow());
        QCOMPARE(CMarkPictureRender::RunningDrawings(), 1);
        render.Request(Quick());
        QVERIFY(render.IsPending());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, 60000);
        QVERIFY(arrived.first().SameMark(Quick()));
        QVERIFY(!render.IsPending());
        // The slow drawing was still running when the quick one's picture came.
        QVERIFY2(runningOnArrival.first() >= 1, qPrintable(QString::number(runningOnArrival.first())));
        // Its picture, when it comes, is dropped.
        QTRY_COMPARE_WITH_TIMEOUT(CMarkPictureRender::RunningDrawings(), 0, 240000);
        QCoreApplication::processEvents();
        QCOMPARE(arrived.size(), 1);
    }

    void goingAwayDoesNotWaitForTheDrawing()
    {
        auto render = std::make_unique<CMarkPictureRender>();
        QSignalSpy ready(render.get(), &CMarkPictureRender::Ready);
        render->Request(Slow());
        render.reset();
        // Gone while its drawing runs on.
        QCOMPARE(CMarkPictureRender::RunningDrawings(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(CMarkPictureRender::RunningDrawings(), 0, 240000);
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 0);
    }
};

QTEST_MAIN(TestMarkPictureRender)
#include "tst_markpicturerender.moc"
