#include "ProcessRunSupport.h"

#include "model/SharedTexts.h"
#include "platform/FileTimes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace ProcessRun;

class TestProcessThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void lightCopyOrWrite_data();
    void lightCopyOrWrite();
    void failedFilterIsSkipped();
    void corruptPhotoDoesNotStopTheBatch();
    void resultLinesKeepThePhotosOrder();
    void unusableOutputFolder_data();
    void unusableOutputFolder();
    void deleteSource_data();
    void deleteSource();
    void sourceSavedOverDuringTheRun_data();
    void sourceSavedOverDuringTheRun();
    void fileTimesCarriedOver_data();
    void fileTimesCarriedOver();
    void duplicateNamesAcrossWorkers();
    void pauseThenResume();
    void stopMidRunLeavesWholeFiles();
    void emptyJobListEnds();
    void singleDocumentHoldsAllPages_data();
    void singleDocumentHoldsAllPages();
    void singleDocumentOnlyForDocumentFormats_data();
    void singleDocumentOnlyForDocumentFormats();
    void multiPageSourceListsPageFiles();
    void multiPageSourceChecksPageFiles();
    void lightCopyOfMultiPageSourceListsOneFile();
    void filterResultOverTheLimitsFailsTheFilter();
    void cameraTagsKeptByEveryFormat_data();
    void cameraTagsKeptByEveryFormat();

private:
    QString Src(const QString& name) const { return m_dir.filePath("src/" + name); }
    QString Dest(const QString& name) const { return m_dir.filePath("dest/" + name); }
    void Fresh();

    QTemporaryDir m_dir;
};

void TestProcessThread::initTestCase()
{
    SetUp();
    QVERIFY(m_dir.isValid());
}

void TestProcessThread::Fresh()
{
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
    QVERIFY(QDir().mkpath(m_dir.filePath("dest")));
}

void TestProcessThread::init()
{
    Fresh();
    ResetProject(m_dir.filePath("dest"));
}

void TestProcessThread::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessThread::lightCopyOrWrite_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("identical");
    QTest::addColumn<QSize>("size");

    QTest::newRow("quality 88, same format: copied") << 88 << false << "JPG" << true << QSize(32, 24);
    QTest::newRow("keep format: copied") << 90 << false << "keep" << true << QSize(32, 24);
    QTest::newRow("quality 87: re-encoded") << 87 << false << "JPG" << false << QSize(32, 24);
    QTest::newRow("active filter: written") << 95 << true << "JPG" << false << QSize(16, 12);
}

void TestProcessThread::lightCopyOrWrite()
{
    QFETCH(int, quality);
    QFETCH(bool, filter);
    QFETCH(QString, format);
    QFETCH(bool, identical);
    QFETCH(QSize, size);

    CUserProfile* p = CUserProfile::GetInstance();
    p->Quality = quality;
    p->Output.OutputFormat = format == "keep" ? SharedTexts::KeepOriginalFormatText() : format;
    if (filter)
        CListFilters::GetInstance()->Filters.append(ResizeFilter(16, 12));
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 0);
    QCOMPARE(run.Written(), 1);
    QCOMPARE(run.Images, 1);
    QCOMPARE(run.Operations, filter ? 3 : 2);
    QVERIFY(QFileInfo::exists(Dest("a.jpg")));
    QCOMPARE(Bytes(Dest("a.jpg")) == Bytes(Src("a.jpg")), identical);
    QCOMPARE(PixelSize(Dest("a.jpg")), size);
    QCOMPARE(run.File, QStringList{" - Processed " + Src("a.jpg")});
    QCOMPARE(run.OutputFiles, QStringList{Dest("a.jpg")});
    QCOMPARE(Entries(m_dir.filePath("dest")), QStringList{"a.jpg"});
}

void TestProcessThread::failedFilterIsSkipped()
{
    QList<SFilterRecord>& filters = CListFilters::GetInstance()->Filters;
    filters.append(ResizeFilter(20, 10));
    filters.append(BrokenFilter());
    SFilterRecord off = ResizeFilter(4, 4);
    off.Active = false;
    filters.append(off);
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    // Written with the filter that worked; a failure line instead of "Processed".
    QCOMPARE(PixelSize(Dest("a.jpg")), QSize(20, 10));
    QCOMPARE(run.Errors(), 1);
    QCOMPARE(run.File, QStringList{" - Failed to apply 'Broken' filter to " + Src("a.jpg")});
    QCOMPARE(run.Screen.size(), 1);
    QVERIFY(run.Screen.first().startsWith(" - Failed to apply 'Broken' filter to \""));
    QCOMPARE(run.Images, 1);
}

void TestProcessThread::corruptPhotoDoesNotStopTheBatch()
{
    MakePhoto(Src("a.jpg"));
    MakeGarbage(Src("b-with-a-long-name-that-the-screen-line-shortens.jpg"));
    MakePhoto(Src("c.jpg"));
    const QString bad = Src("b-with-a-long-name-that-the-screen-line-shortens.jpg");
    const QByteArray badBytes = Bytes(bad);
    SetPhotos({Src("a.jpg"), bad, Src("c.jpg")});
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 1);
    QCOMPARE(run.Written(), 2);
    QCOMPARE(run.Images, 2);
    QCOMPARE(run.FileLinesWith("Processed"), 2);
    QVERIFY(run.File.contains(" - Failed to load " + bad + GarbageReason));
    // The screen line carries the path's last 32 characters in quotes, and why.
    QCOMPARE(run.Screen, QStringList{" - Failed to load \"..." + bad.right(32) + "\"" + GarbageReason});
    QCOMPARE(Entries(m_dir.filePath("dest")), (QStringList{"a.jpg", "c.jpg"}));
    QCOMPARE(Bytes(bad), badBytes);
}

void TestProcessThread::resultLinesKeepThePhotosOrder()
{
    // A result reaches the disk while its worker reads the next photo; its line still comes
    // before anything of the next photo, and its source goes only once it is in place.
    CUserProfile::GetInstance()->Output.DeleteSource = true;
    QStringList photos;
    for (int i = 0; i < 5; ++i) {
        photos << Src(QString("p%1.jpg").arg(i));
        if (i == 2)
            MakeGarbage(photos.last());
        else
            MakePhoto(photos.last());
    }
    SetPhotos(photos);
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));

    CWorkerRun run;
    QVERIFY(run.Run());
    QStringList expected;
    for (int i = 0; i < photos.size(); ++i)
        expected << (i == 2 ? " - Failed to load " + photos[i] + GarbageReason : " - Processed " + photos[i]);
    QCOMPARE(run.File, expected);
    QCOMPARE(run.Images, 4);
    QCOMPARE(run.Written(), 4);
    QCOMPARE(Entries(m_dir.filePath("dest")), (QStringList{"p0.jpg", "p1.jpg", "p3.jpg", "p4.jpg"}));
    QCOMPARE(Entries(m_dir.filePath("src")), QStringList{"p2.jpg"});
}

void TestProcessThread::unusableOutputFolder_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("dest");
    QTest::newRow("copy, folder missing") << true << "missing";
    QTest::newRow("write, folder missing") << false << "missing";
    QTest::newRow("copy, folder below a file") << true << "file";
    QTest::newRow("write, folder below a file") << false << "file";
}

void TestProcessThread::unusableOutputFolder()
{
    QFETCH(bool, light);
    QFETCH(QString, dest);

    CUserProfile* p = CUserProfile::GetInstance();
    if (dest == "missing") {
        p->Output.DestPath = m_dir.filePath("gone");
    } else {
        QFile f(m_dir.filePath("plain"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        p->Output.DestPath = m_dir.filePath("plain/out");
    }
    p->Output.DeleteSource = true;
    if (!light)
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    const QByteArray before = Bytes(Src("a.jpg"));
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 2);
    QCOMPARE(run.Written(), 0);
    QCOMPARE(run.Images, 0);
    QCOMPARE(run.FileLinesWith("Processed"), 0);
    const QString message = light ? "Failed to Move" : "Failed to write";
    QCOMPARE(run.FileLinesWith(message), 2);
    // Sources untouched although DeleteSource is on.
    QCOMPARE(Bytes(Src("a.jpg")), before);
    QVERIFY(QFileInfo::exists(Src("b.jpg")));
}

void TestProcessThread::deleteSource_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("sourceKept");

    QTest::newRow("moved unchanged") << true << "dest" << false;
    QTest::newRow("written, then removed") << false << "dest" << false;
    QTest::newRow("copy onto itself") << true << "own" << true;
    QTest::newRow("written over itself") << false << "own" << true;
    QTest::newRow("written over itself through a link") << false << "link" << true;
}

void TestProcessThread::deleteSource()
{
    QFETCH(bool, light);
    QFETCH(QString, where);
    QFETCH(bool, sourceKept);

    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.DeleteSource = true;
    if (where == "own") {
        p->Output.OutputFolderStruct = 2;
    } else if (where == "link") {
        // Another spelling of the source folder: a text comparison would take it for another file.
        QVERIFY(QFile::link(m_dir.filePath("src"), m_dir.filePath("alias")));
        p->Output.DestPath = m_dir.filePath("alias");
    }
    if (!light)
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    // Writing over the source asks first, like any existing output.
    run.Answerer = [](CProcessThread*, QString&) { return int(OverwriteYes); };
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts.size(), where == "dest" ? 0 : 1);
    QCOMPARE(run.Errors(), 0);
    QCOMPARE(run.Written(), 1);
    const QString output = where == "dest" ? Dest("a.jpg") : Src("a.jpg");
    QVERIFY(QFileInfo::exists(output));
    QCOMPARE(PixelSize(output), light ? QSize(32, 24) : QSize(8, 6));
    QCOMPARE(QFileInfo::exists(Src("a.jpg")), sourceKept);
    QCOMPARE(run.FileLinesWith(where == "dest" ? "Processed" : "Processed and replaced"), 1);
}

void TestProcessThread::sourceSavedOverDuringTheRun_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("a new file renamed over it") << false;
    QTest::newRow("written in place") << true;
}

// A photo saved over after the worker read it: its result is the old picture, so the new one is
// kept, and the log says which source stayed and why; the photo's result still counts, and
// the next photo's source goes as usual.
void TestProcessThread::sourceSavedOverDuringTheRun()
{
    QFETCH(bool, inPlace);
    CUserProfile::GetInstance()->Output.DeleteSource = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"), 32, 24, "blue");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    run.Create(1);
    // The first operation is the first photo's read; the save and the removal come after it.
    QByteArray saved;
    bool savedOver = false;
    CProcessThread* worker = run.Workers.front().get();
    connect(worker, &CProcessThread::IncProgressOperation, worker, [&] {
        if (!savedOver) {
            savedOver = true;
            saved = SaveOver(Src("a.jpg"), inPlace);
        }
    }, Qt::DirectConnection);
    run.Start();
    QVERIFY(run.Wait());
    QVERIFY(!saved.isEmpty());
    QCOMPARE(run.Errors(), 0);
    QCOMPARE(run.Written(), 2);
    QCOMPARE(PixelSize(Dest("a.jpg")), QSize(8, 6));
    QVERIFY2(QFileInfo::exists(Src("a.jpg")), "a source saved over during the run was deleted");
    QCOMPARE(Bytes(Src("a.jpg")), saved);
    QVERIFY(!QFileInfo::exists(Src("b.jpg")));
    const QString kept = " - Source kept because it changed during the run: ";
    QCOMPARE(run.File, (QStringList{" - Processed " + Src("a.jpg"), kept + Src("a.jpg"), " - Processed " + Src("b.jpg")}));
    QCOMPARE(run.Screen.filter(kept).size(), 1);
}

void TestProcessThread::fileTimesCarriedOver_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("originalDate");
    QTest::newRow("copy") << true << true;
    QTest::newRow("write") << false << true;
    QTest::newRow("write, option off") << false << false;
}

void TestProcessThread::fileTimesCarriedOver()
{
    QFETCH(bool, light);
    QFETCH(bool, originalDate);

    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.OriginalDate = originalDate;
    if (!light)
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    const QByteArray name = QFile::encodeName(Src("a.jpg"));
    utimbuf times{1000000000, 1000000000}; // 2001-09-09
    QCOMPARE(utime(name.constData(), &times), 0);
    QCOMPARE(chmod(name.constData(), 0444), 0);
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 0);
    const QFileInfo out(Dest("a.jpg"));
    QVERIFY(out.exists());
    if (originalDate) {
        QCOMPARE(out.lastModified().toSecsSinceEpoch(), qint64(1000000000));
        // A read-only source gives a read-only output.
        QVERIFY(!(out.permissions() & QFileDevice::WriteOwner));
    } else {
        QVERIFY(out.lastModified().toSecsSinceEpoch() > qint64(1000000000));
        QVERIFY(out.permissions() & QFileDevice::WriteOwner);
    }
    // The source keeps its own state.
    QCOMPARE(QFileInfo(Src("a.jpg")).lastModified().toSecsSinceEpoch(), qint64(1000000000));
    chmod(name.constData(), 0644);
    chmod(QFile::encodeName(Dest("a.jpg")).constData(), 0644);
}

void TestProcessThread::duplicateNamesAcrossWorkers()
{
    MakePhoto(Src("A/img.jpg"));
    MakePhoto(Src("B/img.jpg"));
    MakePhoto(Src("C/IMG.JPG"));
    SetPhotos({Src("A/img.jpg"), Src("B/img.jpg"), Src("C/IMG.JPG")});

    CWorkerRun run;
    QVERIFY(run.Run(3));
    QCOMPARE(run.Errors(), 0);
    QCOMPARE(run.Prompts.size(), 0);
    QStringList names = Entries(m_dir.filePath("dest"));
    for (QString& n : names)
        n = n.toLower();
    names.sort();
    QCOMPARE(names, (QStringList{"img (2).jpg", "img (3).jpg", "img.jpg"}));
    QCOMPARE(run.OutputFiles.size(), 3);
}

void TestProcessThread::pauseThenResume()
{
    for (int i = 0; i < 3; ++i)
        MakePhoto(Src(QString("p%1.jpg").arg(i)));
    SetPhotos({Src("p0.jpg"), Src("p1.jpg"), Src("p2.jpg")});

    CWorkerRun run;
    run.Create(1);
    run.Workers[0]->Paused = true;
    run.Start();
    QTRY_VERIFY(run.Workers[0]->HeldByPause);
    QCOMPARE(run.Finished, 0);
    QCOMPARE(Entries(m_dir.filePath("dest")).size(), 0);
    run.Workers[0]->Paused = false;
    QVERIFY(run.Wait());
    QCOMPARE(run.Written(), 3);
    QCOMPARE(run.Images, 3);
}

void TestProcessThread::stopMidRunLeavesWholeFiles()
{
    QStringList photos;
    for (int i = 0; i < 12; ++i) {
        photos.append(Src(QString("s%1.jpg").arg(i, 2, 10, QChar('0'))));
        MakePhoto(photos.last(), 48, 32, i % 2 ? "blue" : "green");
    }
    SetPhotos(photos);
    CListFilters::GetInstance()->Filters.append(ResizeFilter(24, 16));

    CWorkerRun run;
    // Stop on the worker's own thread the moment its third photo is done.
    std::atomic<int> seen{0};
    run.AfterImage = [&seen](CProcessThread* w) {
        if (++seen == 3)
            w->StopRequested = true;
    };
    QVERIFY(run.Run(2));
    const QStringList outputs = Entries(m_dir.filePath("dest"));
    // Every output is whole, and every output and only they are counted and logged.
    QVERIFY(outputs.size() >= 3);
    QVERIFY(outputs.size() < 12);
    QCOMPARE(run.Written(), outputs.size());
    QCOMPARE(run.Images, outputs.size());
    QCOMPARE(run.FileLinesWith("Processed"), outputs.size());
    QCOMPARE(run.Errors(), 0);
    for (const QString& name : outputs)
        QCOMPARE(PixelSize(Dest(name)), QSize(24, 16));
    for (const QString& photo : photos)
        QVERIFY(QFileInfo::exists(photo));
}

void TestProcessThread::emptyJobListEnds()
{
    SetPhotos({});
    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Written(), 0);
    QCOMPARE(run.File.size(), 0);
}

void TestProcessThread::singleDocumentHoldsAllPages_data()
{
    QTest::addColumn<int>("multipageWrite");
    QTest::addColumn<bool>("corruptLast");
    QTest::newRow("pages to files") << 0 << false;
    QTest::newRow("flatten option") << 1 << false;
    QTest::newRow("first page option") << 2 << false;
    QTest::newRow("last photo unreadable") << 0 << true;
}

void TestProcessThread::singleDocumentHoldsAllPages()
{
    QFETCH(int, multipageWrite);
    QFETCH(bool, corruptLast);

    CUserProfile* p = CUserProfile::GetInstance();
    p->MultipageWrite = multipageWrite;
    p->Output.Multipage = true;
    p->Output.OutputFormat = "TIF";
    p->Rename.Extension = "tif";
    MakePhoto(Src("a.jpg"), 32, 24, "red");
    MakePhoto(Src("b.jpg"), 20, 30, "blue");
    if (corruptLast)
        MakeGarbage(Src("c.jpg"));
    else
        MakePhoto(Src("c.jpg"), 16, 16, "green");
    SetPhotos({Src("a.jpg"), Src("b.jpg"), Src("c.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    const QStringList outputs = Entries(m_dir.filePath("dest"));
    QCOMPARE(outputs, QStringList{"a.tif"});
    QCOMPARE(Frames(Dest("a.tif")), corruptLast ? 2 : 3);
    QCOMPARE(run.FileLinesWith("Processed"), corruptLast ? 2 : 3);
    QCOMPARE(run.Errors(), corruptLast ? 1 : 0);
    QCOMPARE(run.Images, corruptLast ? 2 : 3);
    QCOMPARE(run.OutputFiles, QStringList{Dest("a.tif")});
}

void TestProcessThread::singleDocumentOnlyForDocumentFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("TIF") << "TIF" << QStringList{"a.tif"};
    QTest::newRow("GIF") << "GIF" << QStringList{"a.gif"};
    QTest::newRow("gif from an old file") << "gif" << QStringList{"a.gif"};
    QTest::newRow("JPG remembered from a profile") << "JPG" << QStringList{"a.jpg", "b.jpg"};
    QTest::newRow("PNG remembered from a profile") << "PNG" << QStringList{"a.png", "b.png"};
}

// A profile may remember the single-document choice for a format that holds one page only:
// every photo is then written on its own, none is lost into a one-page file.
void TestProcessThread::singleDocumentOnlyForDocumentFormats()
{
    QFETCH(QString, format);
    QFETCH(QStringList, outputs);
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Multipage = true;
    p->Output.OutputFormat = format;
    p->Rename.Extension = format.toLower();
    MakePhoto(Src("a.jpg"), 32, 24, "red");
    MakePhoto(Src("b.jpg"), 20, 30, "blue");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(Entries(m_dir.filePath("dest")), outputs);
    QCOMPARE(run.Errors(), 0);
    if (outputs.size() == 1)
        QCOMPARE(Frames(Dest(outputs.first())), 2);
}

void TestProcessThread::multiPageSourceListsPageFiles()
{
    std::vector<Magick::Image> pages;
    pages.emplace_back(Magick::Geometry(40, 30), Magick::Color("red"));
    pages.emplace_back(Magick::Geometry(30, 20), Magick::Color("lime"));
    pages.emplace_back(Magick::Geometry(20, 10), Magick::Color("blue"));
    Magick::writeImages(pages.begin(), pages.end(), QFile::encodeName(Src("doc.tif")).constData(), true);
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.OutputFormat = "TIF";
    p->Rename.Extension = "tif";
    CListFilters::GetInstance()->Filters.append(BrokenFilter()); // forces a decode
    SetPhotos({Src("doc.tif")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.OutputFiles, (QStringList{Dest("doc-0.tif"), Dest("doc-1.tif"), Dest("doc-2.tif")}));
    for (const QString& file : run.OutputFiles)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
}

void TestProcessThread::multiPageSourceChecksPageFiles()
{
    std::vector<Magick::Image> pages;
    pages.emplace_back(Magick::Geometry(40, 30), Magick::Color("red"));
    pages.emplace_back(Magick::Geometry(30, 20), Magick::Color("lime"));
    Magick::writeImages(pages.begin(), pages.end(), QFile::encodeName(Src("doc.tif")).constData(), true);
    QFile old(Dest("doc-1.tif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old page");
    old.close();
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.OutputFormat = "TIF";
    p->Rename.Extension = "tif";
    CListFilters::GetInstance()->Filters.append(ResizeFilter(10, 10));
    SetPhotos({Src("doc.tif")});

    CWorkerRun run;
    run.Answerer = [](CProcessThread*, QString&) { return int(OverwriteNo); };
    QVERIFY(run.Run());
    // The page file that exists is found and the user is asked; "No" keeps it.
    QCOMPARE(run.Prompts, QStringList{Dest("doc.tif")});
    QCOMPARE(Bytes(Dest("doc-1.tif")), QByteArray("old page"));
    QVERIFY(!QFileInfo::exists(Dest("doc-0.tif")));
    QCOMPARE(run.FileLinesWith("Skipped"), 1);
}

void TestProcessThread::lightCopyOfMultiPageSourceListsOneFile()
{
    std::vector<Magick::Image> pages;
    pages.emplace_back(Magick::Geometry(40, 30), Magick::Color("red"));
    pages.emplace_back(Magick::Geometry(30, 20), Magick::Color("lime"));
    Magick::writeImages(pages.begin(), pages.end(), QFile::encodeName(Src("doc.tif")).constData(), true);
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.OutputFormat = SharedTexts::KeepOriginalFormatText();
    SetPhotos({Src("doc.tif")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.OutputFiles, QStringList{Dest("doc.tif")});
    QCOMPARE(Bytes(Dest("doc.tif")), Bytes(Src("doc.tif")));
    QCOMPARE(Frames(Dest("doc.tif")), 2);
}

// A 30000 px border makes a picture no memory holds: the filter fails at once with the
// worker's line, and the photo is written without it.
void TestProcessThread::filterResultOverTheLimitsFailsTheFilter()
{
    SFilterRecord border;
    border.Id = 2030;
    border.Name = "Simple Border";
    border.ValueCount = 7;
    for (int side = 0; side < 4; ++side)
        border.Values[side] = 30000;
    border.Active = true;
    CListFilters::GetInstance()->Filters.append(border);
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.File, QStringList{" - Failed to apply 'Simple Border' filter to " + Src("a.jpg")});
    QCOMPARE(PixelSize(Dest("a.jpg")), PixelSize(Src("a.jpg")));
}

void TestProcessThread::cameraTagsKeptByEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("expected");
    // A PNG writes the tags as texts; a JPEG carries the block itself.
    QTest::newRow("PNG") << "PNG" << QByteArray("tEXtexif:ImageDescription");
    QTest::newRow("JPG") << "JPG" << QByteArray("DSC-HX5V");
}

// A JPEG read for a JPEG output leaves its EXIF tags in their block; a format that writes
// every property as text still gets them all.
void TestProcessThread::cameraTagsKeptByEveryFormat()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, expected);
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.OutputFormat = format;
    p->Rename.Extension = format.toLower();
    CListFilters::GetInstance()->Filters.append(ResizeFilter(300, 200));
    const QString source = TestSupport::dataFile("camera/sony-hx5v-gps.jpg");
    QVERIFY(QFile::copy(source, Src("sony.jpg")));
    SetPhotos({Src("sony.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 0);
    const QByteArray written = Bytes(Dest("sony." + format.toLower()));
    QVERIFY2(written.contains(expected), qPrintable(format));
}

QTEST_GUILESS_MAIN(TestProcessThread)
#include "tst_processthread.moc"
