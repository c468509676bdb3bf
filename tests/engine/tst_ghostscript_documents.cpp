// Documents that Ghostscript renders are read with the program's own time limit, as shipped:
// a small document fits it on a slow, busy machine (Ghostscript's start alone may then take
// more than a second).
#include "ImageManagerTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

class TestGhostscriptDocuments : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        SetUpEngine();
        QVERIFY(MagickSetup::GhostscriptCodersAuthorized());
    }
    void init() { ResetOptions(); }

    // The memory of a failure is for that file as it was: a replaced file is read afresh.
    void replacedFileIsTriedAgain()
    {
        const QString path = dir.filePath("replaced.ps");
        WriteFile(path, "%!PS\nno_such_operator\n");
        CImageManager engine;
        QCOMPARE(engine.GetPageCount(path), 0);

        Magick::Image page(Magick::Geometry(64, 48), Magick::Color("red"));
        page.magick("PS");
        Magick::Blob blob;
        page.write(&blob);
        WriteFile(path, QByteArray(static_cast<const char*>(blob.data()), int(blob.length())) + "\n%%EOF\n");
        QCOMPARE(engine.GetPageCount(path), 1);
        QVERIFY(engine.Read(path));
        QCOMPARE(TestSupport::childProcesses(), QStringList());
    }

    // Both pages of a document, each within the limit.
    void twoPagePdfIsRead()
    {
        std::vector<Magick::Image> pages;
        pages.emplace_back(Magick::Geometry(64, 48), Magick::Color("red"));
        pages.emplace_back(Magick::Geometry(48, 64), Magick::Color("blue"));
        for (Magick::Image& page : pages)
            page.magick("PDF");
        Magick::Blob blob;
        Magick::writeImages(pages.begin(), pages.end(), &blob, true);
        const QString path = dir.filePath("two.pdf");
        WriteFile(path, QByteArray(static_cast<const char*>(blob.data()), int(blob.length())));

        CImageManager engine;
        QCOMPARE(engine.GetPageCount(path), 2);
        QVERIFY(engine.ReadAllPages(path));
        QCOMPARE(int(engine.Pages().size()), 2);
        QVERIFY(engine.Read(path));
        QCOMPARE(int(engine.Image().columns()), 64);
        QCOMPARE(TestSupport::childProcesses(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestGhostscriptDocuments)
#include "tst_ghostscript_documents.moc"
