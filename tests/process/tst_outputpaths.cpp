#include "process/OutputPaths.h"

#include "ProcessRunSupport.h"

#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "platform/StandardFolders.h"
#include "platform/TempFolder.h"
#include "support/TestSupport.h"

#include <Magick++.h>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using ProcessRun::Record;

// The shared state the run object hands its workers.
struct SRun
{
    QMutex Folder, Reserved, Outputs;
    QStringList ReservedNames, OutputFiles;
    QStringList Log;
};

SRenameSettings Naming(const QString& pattern = QStringLiteral("[Filename].[Extension]"),
                       const QString& extension = QStringLiteral("jpg"))
{
    SRenameSettings n;
    n.Pattern = pattern;
    n.Extension = extension;
    return n;
}

void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
}

}

class TestOutputPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void folderModes_data();
    void folderModes();
    void destinationFolder();
    void duplicatesWithinRun();
    void duplicateWithoutExtension();
    void concurrentReservation();
    void keepFormatExtension_data();
    void keepFormatExtension();
    void defaultFormatNamingNoFormat_data();
    void defaultFormatNamingNoFormat();
    void pageFiles_data();
    void pageFiles();
    void singleDocumentKeepsFirstPath();
    void namingInputs();
    void photoDateFromEngine();
    void refusedTemporaryFolder();

private:
    COutputPaths Planner(SRun& run, bool keep = true, const QString& common = QString());

    QTemporaryDir m_tmp;
    QString m_src, m_dest, m_temp;
    CUserProfile* m_profile = nullptr;
};

void TestOutputPaths::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    QVERIFY(m_tmp.isValid());
    m_src = m_tmp.filePath("src");
    m_dest = m_tmp.filePath("dest");
    QVERIFY(QDir().mkpath(m_src) && QDir().mkpath(m_dest));
    m_temp = Platform::GlimmersetTempFolder();
    QVERIFY(!m_temp.isEmpty());
    CFormatsEnum::GetInstance()->GenerateList();
    m_profile = CUserProfile::GetInstance();
    m_profile->ScriptRunning = true; // leave the settings store alone
}

void TestOutputPaths::init()
{
    SOutputSettings& out = m_profile->Output;
    out.OutputFolderStruct = 0;
    out.OutputFolder = "Processed";
    out.DestPath = m_dest;
    out.Multipage = false;
    out.OutputFormat = "JPG";
    m_profile->DefaultFormat = "JPG";
    m_profile->MultipageWrite = 0;
    m_profile->Step2.CounterReset = false;
}

void TestOutputPaths::cleanupTestCase()
{
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

COutputPaths TestOutputPaths::Planner(SRun& run, bool keep, const QString& common)
{
    COutputPaths p;
    p.FolderMutex = &run.Folder;
    p.ReservedMutex = &run.Reserved;
    p.OutputsMutex = &run.Outputs;
    p.ReservedNames = &run.ReservedNames;
    p.OutputFiles = &run.OutputFiles;
    p.Profile = m_profile;
    p.Formats = CFormatsEnum::GetInstance();
    p.KeepOnDisk = keep;
    p.CommonFolder = common;
    p.PhotoCount = 5;
    p.AppendLog = [&run](const QString& line, int) { run.Log << line; };
    return p;
}

void TestOutputPaths::folderModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("logged");

    // %S source root, %D destination, %T temporary results folder.
    QTest::newRow("0 destination") << 0 << true << "" << "" << "%S/Trip/img.jpg" << "%D/img.jpg" << false;
    QTest::newRow("0 not kept") << 0 << false << "" << "" << "%S/Trip/img.jpg" << "%T/img.jpg" << false;
    QTest::newRow("1 below common")
        << 1 << true << "" << "%S/2024" << "%S/2024/Trip/img.jpg" << "%D/Trip/img.jpg" << false;
    QTest::newRow("1 sibling below common")
        << 1 << true << "" << "%S/2024" << "%S/2024/Home/img.jpg" << "%D/Home/img.jpg" << false;
    QTest::newRow("1 photo in the common folder")
        << 1 << true << "" << "%S/2024" << "%S/2024/img.jpg" << "%D/img.jpg" << false;
    QTest::newRow("1 common prefix stripped from the front only")
        << 1 << true << "" << "%S/d" << "%S/d/x%S/d/y/img.jpg" << "%D/x%S/d/y/img.jpg" << false;
    QTest::newRow("1 photo outside the common folder keeps its path")
        << 1 << true << "" << "%S/watched" << "%S/elsewhere/img.jpg" << "%D%S/elsewhere/img.jpg"
        << false;
    QTest::newRow("1 no common folder")
        << 1 << true << "" << "" << "%S/Trip/img.jpg" << "%D%S/Trip/img.jpg" << false;
    QTest::newRow("1 no common folder drops colons")
        << 1 << true << "" << "" << "%S/C:/Pics/img.jpg" << "%D%S/C/Pics/img.jpg" << false;
    QTest::newRow("1 not kept")
        << 1 << false << "" << "%S/2024" << "%S/2024/Trip/img.jpg" << "%T/Trip/img.jpg" << false;
    QTest::newRow("2 own folder") << 2 << true << "" << "" << "%S/Trip/img.jpg" << "%S/Trip/img.jpg" << false;
    QTest::newRow("2 not kept") << 2 << false << "" << "" << "%S/Trip/img.jpg" << "%T/img.jpg" << false;
    QTest::newRow("3 subfolder")
        << 3 << true << "Marked" << "" << "%S/Trip/img.jpg" << "%S/Trip/Marked/img.jpg" << false;
    QTest::newRow("3 not kept stays in the temporary folder")
        << 3 << false << "Marked" << "" << "%S/Trip/img.jpg" << "%T/img.jpg" << false;
    const char* unsafe[] = { "../x", "/etc", "a/b", "..", ".", "", "a\\b", "x\ny" };
    for (const char* name : unsafe) {
        QTest::newRow(qPrintable(QString("3 unsafe subfolder '%1'").arg(QString(name).replace('\n', "\\n"))))
            << 3 << true << name << "" << "%S/Trip/img.jpg" << "%S/Trip/Processed/img.jpg" << true;
    }
    QTest::newRow("unknown mode uses the destination")
        << 9 << true << "" << "" << "%S/Trip/img.jpg" << "%D/img.jpg" << false;
}

void TestOutputPaths::folderModes()
{
    QFETCH(int, mode);
    QFETCH(bool, keep);
    QFETCH(QString, subfolder);
    QFETCH(QString, common);
    QFETCH(QString, photo);
    QFETCH(QString, expected);
    QFETCH(bool, logged);

    // Each row writes into its own destination so that created folders are its own.
    const QString dest = m_tmp.filePath(QString("dest-%1").arg(QTest::currentDataTag()).replace('/', '_'));
    auto expand = [this, &dest](QString s) {
        return s.replace("%S", m_src).replace("%D", dest).replace("%T", m_temp);
    };
    m_profile->Output.DestPath = dest;
    m_profile->Output.OutputFolderStruct = mode;
    m_profile->Output.OutputFolder = subfolder;

    const QString source = expand(photo);
    Touch(source);
    SRun run;
    COutputPaths planner = Planner(run, keep, expand(common));
    SRenameSettings naming = Naming();
    QVERIFY(planner.GeneratePathName(Record(source), naming));

    const QString want = expand(expected);
    QCOMPARE(planner.OutputPath, want);
    QCOMPARE(run.ReservedNames, QStringList{ want });
    QCOMPARE(run.OutputFiles, QStringList{ want });
    QVERIFY2(QFileInfo(QFileInfo(want).absolutePath()).isDir() || mode == 0 || mode == 9,
             "output folder was not created");
    QCOMPARE(run.Log.size(), logged ? 1 : 0);
    QVERIFY(planner.SourceAttributes.Valid);
}

void TestOutputPaths::destinationFolder()
{
    // "#mypictures" stands for the user's Pictures folder.
    m_profile->Output.DestPath = "#mypictures";
    SRun run;
    COutputPaths planner = Planner(run);
    SRenameSettings naming = Naming();
    QVERIFY(planner.GeneratePathName(Record(m_src + "/P/img.jpg"), naming));
    QCOMPARE(planner.OutputPath, Platform::PicturesFolder() + "/img.jpg");

    // No destination at all: refused, never the file system root.
    m_profile->Output.DestPath.clear();
    COutputPaths none = Planner(run);
    QVERIFY(!none.GeneratePathName(Record(m_src + "/P/img.jpg"), naming));
    QVERIFY(none.OutputPath.isEmpty());
    QCOMPARE(run.Log.size(), 1);
    QCOMPARE(run.ReservedNames.size(), 1);

    // A photo's own folder needs no destination.
    m_profile->Output.OutputFolderStruct = 2;
    COutputPaths own = Planner(run);
    QVERIFY(own.GeneratePathName(Record(m_src + "/P/img.jpg"), naming));
    QCOMPARE(own.OutputPath, m_src + "/P/img.jpg");
}

void TestOutputPaths::duplicatesWithinRun()
{
    SRun run;
    QStringList paths;
    const QStringList photos = { m_src + "/A/img.jpg", m_src + "/B/Img.jpg", m_src + "/C/img.JPG",
                                 m_src + "/D/other.jpg" };
    for (const QString& p : photos) {
        COutputPaths planner = Planner(run);
        SRenameSettings naming = Naming();
        QVERIFY(planner.GeneratePathName(Record(p), naming));
        paths << planner.OutputPath;
    }
    QCOMPARE(paths, (QStringList{ m_dest + "/img.jpg", m_dest + "/Img (2).jpg",
                                  m_dest + "/img (3).jpg", m_dest + "/other.jpg" }));
    QCOMPARE(run.ReservedNames, paths);
    QCOMPARE(run.OutputFiles, paths);

    // A name another worker reserved by hand (a rename answer) is skipped as well.
    run.ReservedNames << m_dest + "/IMG (4).JPG";
    COutputPaths planner = Planner(run);
    SRenameSettings naming = Naming();
    QVERIFY(planner.GeneratePathName(Record(m_src + "/E/img.jpg"), naming));
    QCOMPARE(planner.OutputPath, m_dest + "/img (5).jpg");
}

void TestOutputPaths::duplicateWithoutExtension()
{
    SRun run;
    run.ReservedNames << "/out/name";
    COutputPaths planner = Planner(run);
    planner.OutputPath = "/out/name";
    planner.ResolveDuplicateFilenames("/out/", "name", "");
    QCOMPARE(planner.OutputPath, QString("/out/name (2)"));
    QCOMPARE(run.ReservedNames.last(), QString("/out/name (2)"));
}

void TestOutputPaths::concurrentReservation()
{
    SRun run;
    const int threads = 8, perThread = 40;
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([&, t] {
            for (int i = 0; i < perThread; ++i) {
                COutputPaths planner = Planner(run);
                SRenameSettings naming = Naming();
                planner.GeneratePathName(Record(m_src + QString("/T%1/same.jpg").arg(t), i), naming);
            }
        });
    }
    for (QThread* w : workers)
        w->start();
    for (QThread* w : workers) {
        QVERIFY(w->wait(60000));
        delete w;
    }
    QCOMPARE(run.ReservedNames.size(), threads * perThread);
    QStringList lowered;
    for (const QString& n : run.ReservedNames)
        lowered << n.toLower();
    lowered.removeDuplicates();
    QCOMPARE(lowered.size(), threads * perThread);
    QVERIFY(run.ReservedNames.contains(m_dest + "/same.jpg"));
    QVERIFY(run.ReservedNames.contains(m_dest + QString("/same (%1).jpg").arg(threads * perThread)));
}

void TestOutputPaths::keepFormatExtension_data()
{
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("result");

    const QString keep = SharedTexts::KeepOriginalFormatText();
    QTest::newRow("writable own format") << keep << "a.png" << false << "png" << "a.png";
    QTest::newRow("own format upper case") << keep << "a.TIF" << false << "TIF" << "a.tif";
    QTest::newRow("keep text in other case") << keep.toUpper() << "a.png" << false << "png" << "a.png";
    QTest::newRow("jpeg is not the JPG row") << keep << "a.jpeg" << false << "GIF" << "a.gif";
    QTest::newRow("heic is not the HEIF row") << keep << "a.heic" << false << "GIF" << "a.gif";
    QTest::newRow("raw is not writable") << keep << "a.CR2" << false << "GIF" << "a.gif";
    QTest::newRow("light copy keeps its extension") << keep << "a.JPEG" << true << "JPEG" << "a.jpeg";
    QTest::newRow("fixed output format") << "TIF" << "a.png" << false << "tif" << "a.tif";
}

void TestOutputPaths::keepFormatExtension()
{
    QFETCH(QString, outputFormat);
    QFETCH(QString, file);
    QFETCH(bool, light);
    QFETCH(QString, extension);
    QFETCH(QString, result);

    m_profile->Output.OutputFormat = outputFormat;
    m_profile->DefaultFormat = "GIF";
    SRun run;
    COutputPaths planner = Planner(run);
    planner.Probe.LightProcessing = [light](const SImageRecord&) { return light; };
    SRenameSettings naming = Naming("[Filename].[Extension]", "tif");
    QVERIFY(planner.GeneratePathName(Record(m_src + "/K/" + file), naming));
    QCOMPARE(naming.Extension, extension);
    QCOMPARE(naming.Result, result);
    QCOMPARE(planner.OutputPath, m_dest + "/" + result);
}

// A default format that names no writable format (kept from a profile, or left empty by the
// format settings) writes such photos in the program's default format, never under that text.
void TestOutputPaths::defaultFormatNamingNoFormat_data()
{
    QTest::addColumn<QString>("defaultFormat");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << "" << "a.jpg";
    QTest::newRow("unknown") << "XYZ" << "a.jpg";
    QTest::newRow("a path") << "x/../../y" << "a.jpg";
    QTest::newRow("read-only format") << "NEF" << "a.jpg";
    QTest::newRow("lower case name") << "png" << "a.png";
}

void TestOutputPaths::defaultFormatNamingNoFormat()
{
    QFETCH(QString, defaultFormat);
    QFETCH(QString, result);
    m_profile->Output.OutputFormat = SharedTexts::KeepOriginalFormatText();
    m_profile->DefaultFormat = defaultFormat;
    SRun run;
    COutputPaths planner = Planner(run);
    planner.Probe.LightProcessing = [](const SImageRecord&) { return false; };
    SRenameSettings naming = Naming("[Filename].[Extension]", "tif");
    QVERIFY(planner.GeneratePathName(Record(m_src + "/K/a.CR2"), naming));
    QCOMPARE(naming.Result, result);
    QCOMPARE(planner.OutputPath, m_dest + "/" + result);
}

void TestOutputPaths::pageFiles_data()
{
    QTest::addColumn<int>("multipageWrite");
    QTest::addColumn<bool>("singleDocument");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("pages written one by one") << 0 << false
        << QStringList{ "scan-0.tif", "scan-1.tif", "scan-2.tif", "scan (2)-0.tif",
                        "scan (2)-1.tif", "scan (2)-2.tif", "photo.tif" };
    QTest::newRow("pages flattened") << 1 << false
        << QStringList{ "scan.tif", "scan (2).tif", "photo.tif" };
    QTest::newRow("single document") << 0 << true << QStringList{ "scan.tif" };
}

void TestOutputPaths::pageFiles()
{
    QFETCH(int, multipageWrite);
    QFETCH(bool, singleDocument);
    QFETCH(QStringList, files);

    // A real three-page TIFF, made here; two copies of it in different folders.
    const QString first = m_src + "/pages1/scan.tif";
    const QString second = m_src + "/pages2/scan.tif";
    QDir().mkpath(m_src + "/pages1");
    QDir().mkpath(m_src + "/pages2");
    if (!QFile::exists(first)) {
        std::vector<Magick::Image> frames;
        for (const char* colour : { "red", "green", "blue" })
            frames.emplace_back(Magick::Geometry(8, 8), Magick::Color(colour));
        Magick::writeImages(frames.begin(), frames.end(), QFile::encodeName(first).toStdString(), true);
        QVERIFY(QFile::copy(first, second));
    }
    const QString single = TestSupport::dataFile("camera/olympus-c3000.jpg");

    m_profile->MultipageWrite = multipageWrite;
    m_profile->Output.Multipage = singleDocument;
    m_profile->Output.OutputFormat = "TIF";
    SRun run;
    CImageManager engine;
    QCOMPARE(engine.GetPageCount(first), 3);
    bool documentStarted = false;
    for (const QString& path : { first, second, single }) {
        COutputPaths planner = Planner(run);
        planner.Probe = COutputPaths::EngineProbe(&engine);
        planner.DocumentStarted = documentStarted;
        SRenameSettings naming = Naming("[Filename].[Extension]", "tif");
        naming.SourceBaseName = "x";
        SImageRecord photo = Record(path);
        if (path == single)
            photo.BaseName = "photo";
        QVERIFY(planner.GeneratePathName(photo, naming));
        documentStarted = singleDocument; // the worker sets it after the first photo
    }
    QStringList expected;
    for (const QString& f : files)
        expected << m_dest + "/" + f;
    QCOMPARE(run.OutputFiles, expected);
}

void TestOutputPaths::singleDocumentKeepsFirstPath()
{
    m_profile->Output.Multipage = true;
    m_profile->Output.OutputFormat = "TIF";
    SRun run;
    COutputPaths planner = Planner(run);
    SRenameSettings naming = Naming();
    QVERIFY(planner.GeneratePathName(Record(m_src + "/S/first.jpg"), naming));
    QCOMPARE(planner.OutputPath, m_dest + "/first.jpg");
    planner.DocumentStarted = true;
    QVERIFY(planner.GeneratePathName(Record(m_src + "/S/second.jpg", 1), naming));
    QCOMPARE(planner.OutputPath, m_dest + "/first.jpg");
    QCOMPARE(run.ReservedNames.size(), 1);
    QCOMPARE(run.OutputFiles.size(), 1);
}

void TestOutputPaths::namingInputs()
{
    SRun run;
    SRenameSettings naming = Naming("[FolderName] [Counter].[Extension]");
    naming.Digits = 3;
    const SImageRecord photo = Record(m_src + "/Holiday/p.jpg", 7, 2);

    COutputPaths planner = Planner(run);
    QVERIFY(planner.GeneratePathName(photo, naming));
    QCOMPARE(naming.SourcePath, photo.Path);
    QCOMPARE(naming.SourceFolder, photo.Folder);
    QCOMPARE(naming.SourceBaseName, QString("p"));
    QCOMPARE(naming.Index, 7);
    QCOMPARE(planner.OutputPath, m_dest + "/Holiday 008.jpg");

    m_profile->Step2.CounterReset = true;
    COutputPaths again = Planner(run);
    QVERIFY(again.GeneratePathName(photo, naming));
    QVERIFY(naming.ResetPerFolder);
    QCOMPARE(naming.Index, 2);
    QCOMPARE(again.OutputPath, m_dest + "/Holiday 003.jpg");
}

void TestOutputPaths::photoDateFromEngine()
{
    const QString photo = TestSupport::dataFile("camera/olympus-c3000.jpg");
    SRun run;
    COutputPaths planner = Planner(run);
    planner.Probe = COutputPaths::EngineProbe(nullptr);
    SRenameSettings naming = Naming("[DateTime].[Extension]");
    naming.DateStyle = 10;
    naming.ClockMode = 1;
    naming.TimeStyle = 1;
    QVERIFY(planner.GeneratePathName(Record(photo), naming));
    QCOMPARE(naming.PhotoDate, QString("2021:10:25 10:07:56"));
    QCOMPARE(planner.OutputPath, m_dest + "/2021-10-25 10-07-56.jpg");
}

void TestOutputPaths::refusedTemporaryFolder()
{
    // Someone else's link in place of the private folder: results must not go anywhere.
    const QString priv = Platform::PrivateTempFolder();
    QVERIFY(!priv.isEmpty());
    const QString away = priv + ".away";
    QVERIFY(QDir().rename(priv, away));
    QVERIFY(QFile::link(m_tmp.path(), priv));

    SRun run;
    COutputPaths planner = Planner(run, false);
    SRenameSettings naming = Naming();
    const bool ok = planner.GeneratePathName(Record(m_src + "/Trip/img.jpg"), naming);

    QVERIFY(QFile::remove(priv));
    QVERIFY(QDir().rename(away, priv));

    QVERIFY(!ok);
    QVERIFY(planner.OutputPath.isEmpty());
    QVERIFY(run.ReservedNames.isEmpty());
    QVERIFY(run.OutputFiles.isEmpty());
    QCOMPARE(run.Log.size(), 1);
}

QTEST_MAIN(TestOutputPaths)
#include "tst_outputpaths.moc"
