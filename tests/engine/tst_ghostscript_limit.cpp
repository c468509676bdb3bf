// A PostScript program is a program: "{ } loop" never ends. Ghostscript must be stopped at its
// time limit, the photo must fail, the next read of the same file must not wait again, and no
// process may be left behind. The test runs with a data folder whose limit is 2 seconds a file:
// ImageMagick runs a failed rendering a second time, and both runs together stay within it.
// What the two tries cost beyond their limits (starting Ghostscript, ImageMagick's own work) is
// measured there, and must fit in the room the shipped limits leave within a file's 60 seconds.
// Real documents, and a replaced file read afresh, are read under the shipped limit
// (tst_ghostscript_documents): Ghostscript's start alone may take more than a second on a busy
// machine.
#include "ImageManagerTestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.append(text);
}

bool Logged(const QString& part)
{
    for (const QString& line : qAsConst(messages)) {
        if (line.contains(part))
            return true;
    }
    return false;
}

}

class TestGhostscriptLimit : public QObject
{
    Q_OBJECT

    static constexpr int LimitSeconds = 2;
    // What the program promises: a file costs at most this much Ghostscript, start-ups included.
    static constexpr double FilePromiseSeconds = 60;
    QTemporaryDir dataRoot;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dataRoot.isValid());
        const QString data = TestSupport::dataWithGhostscriptLimit(dataRoot.path(), LimitSeconds);
        QVERIFY2(!data.isEmpty(), "the shipped delegates.xml has no Ghostscript time limit");
        qputenv("GLIMMERSET_DATA", QFile::encodeName(data));
        SetUpEngine();
        QVERIFY(MagickSetup::GhostscriptCodersAuthorized());
    }
    void init() { ResetOptions(); }

    void endlessProgramFailsAndIsNotTriedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Found by its first bytes, whatever the name says.
        QTest::newRow("PostScript named .jpg") << "loop.jpg" << QByteArray("%!PS\n{ } loop\n");
        // No header: ImageMagick goes by the extension.
        QTest::newRow("bare program named .ps") << "loop.ps" << QByteArray("{ } loop\n");
    }
    void endlessProgramFailsAndIsNotTriedAgain()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(name);
        WriteFile(path, bytes);

        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        CImageManager engine;
        QElapsedTimer clock;
        clock.start();
        const int pages = engine.GetPageCount(path);
        const qint64 spent = clock.elapsed();
        const bool pingFailed = Logged("Ghostscript could not render this file");

        const bool read = engine.Read(path);
        const bool readAll = engine.ReadAllPages(path);
        const bool properties = engine.ReadProperties(path);
        qInstallMessageHandler(previous);

        QCOMPARE(pages, 0);
        QVERIFY(pingFailed);
        // The file's whole limit, with room for starting the programs; two full runs take 4 s.
        QVERIFY2(spent < LimitSeconds * 1000 + 1500, qPrintable(QStringLiteral("%1 ms").arg(spent)));
        // Both tries ran to their limit, and what they cost beyond it fits in the room the
        // shipped limits leave: there, too, the file ends within its promise.
        QVERIFY2(spent >= LimitSeconds * 900, qPrintable(QStringLiteral("%1 ms").arg(spent)));
        const double shipped = TestSupport::shippedGhostscriptTrySeconds();
        QVERIFY(shipped > 0);
        const double room = FilePromiseSeconds - TestSupport::GhostscriptTries * shipped;
        QVERIFY2(spent - LimitSeconds * 1000 <= room * 1000,
                 qPrintable(QStringLiteral("the tries cost %1 ms beyond their limits; the shipped "
                                           "limits of %2 s a try leave %3 s of %4 s")
                                .arg(spent - LimitSeconds * 1000).arg(shipped).arg(room)
                                .arg(FilePromiseSeconds)));
        QVERIFY(!read);
        QVERIFY(!readAll);
        QVERIFY(!properties);
        QVERIFY(Logged("Ghostscript already failed on this file"));
        QCOMPARE(TestSupport::childProcesses(), QStringList());
        QVERIFY(QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestGhostscriptLimit)
#include "tst_ghostscript_limit.moc"
