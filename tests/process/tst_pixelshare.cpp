// A photo's share of the run's pixel memory: what it needs at its peak, and the whole budget
// when nothing tells its size, never nothing at all.
#include "process/PixelShare.h"

#include "engine/MagickSetup.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPixelShare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MagickSetup::Initialize(); }

    void shareOfAPhoto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("share");   // 1: its need, 2: the whole budget, 0: none
        QFile camera(TestSupport::dataFile("camera/olympus-c3000.jpg"));
        QVERIFY(camera.open(QIODevice::ReadOnly));
        QTest::newRow("camera JPEG: its pixels and the encoder's") << camera.readAll() << 1;
        // No ping reads it; a read might still make pictures of any size within the limits.
        QTest::newRow("no ping reads it") << QByteArray("no picture here\n") << 2;
        // Its structure check refuses it: no read decodes a byte of it.
        QTest::newRow("PNG whose header is cut") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << 0;
    }
    void shareOfAPhoto()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, share);
        QTemporaryDir dir;
        const QString path = dir.filePath(bytes.startsWith("\x89PNG") ? "photo.png" : "photo.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        CPixelBudget budget(qint64(256) << 20);
        CPixelShare pixels;
        pixels.Budget = &budget;
        CImageManager engine;
        QCOMPARE(pixels.Reserve(engine, path, SReducedDecode(), false, {}, QStringLiteral("JPEG"),
                               [] { return false; }),
                 CPixelShare::EResult::Granted);
        QCOMPARE(pixels.Holds(), share > 0);
        if (share == 2)
            QCOMPARE(budget.InUse(), budget.Total());
        else if (share == 1)
            QVERIFY2(budget.InUse() >= qint64(1280) * 960 * 8 && budget.InUse() < budget.Total(),
                     qPrintable(QString::number(budget.InUse())));
        pixels.Release();
        QCOMPARE(budget.InUse(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestPixelShare)
#include "tst_pixelshare.moc"
