#include "engine/MagickSetup.h"
#include "platform/TempFolder.h"

#include <Magick++.h>
#include <magick/resource_.h>

#include <QtTest>

#include <atomic>
#include <thread>

// The program's own ImageMagick set-up, checked against the real library and the system's
// strict policy.
class TestMagickSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MagickSetup::Initialize()); }

    void usesTheProgramsPolicyFolder()
    {
        QVERIFY(!MagickSetup::ConfigFolder().isEmpty());
        QVERIFY(QFileInfo::exists(MagickSetup::ConfigFolder() + "/policy.xml"));
        QCOMPARE(qgetenv("MAGICK_CONFIGURE_PATH"), QFile::encodeName(MagickSetup::ConfigFolder()));
    }

    void raisesResourceLimits()
    {
        // The system policy caps memory at 256 MiB; pictures that do not fit in memory are
        // refused, never put in a disk cache.
        QVERIFY(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource) >= 4ull << 30);
        QCOMPARE(MagickCore::GetMagickResourceLimit(MagickCore::DiskResource), 0ull);
        QVERIFY(MagickCore::GetMagickResourceLimit(MagickCore::WidthResource) > 16000);
    }

    void temporaryFilesGoToThePrivateFolder()
    {
        const QString folder = Platform::MagickTempFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(qgetenv("MAGICK_TEMPORARY_PATH"), QFile::encodeName(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void pdfIsWrittenAndReadBack()
    {
        QVERIFY(MagickSetup::GhostscriptCodersAuthorized());
        Magick::Image image(Magick::Geometry(64, 48), Magick::Color("red"));
        image.magick("PDF");
        Magick::Blob blob;
        image.write(&blob);
        QVERIFY(blob.length() > 0);
        QVERIFY(QByteArray(static_cast<const char*>(blob.data()), 5) == "%PDF-");
        Magick::Image back;
        back.read(blob);   // through Ghostscript
        QCOMPARE(int(back.columns()), 64);
        QCOMPARE(int(back.rows()), 48);
        const Magick::ColorRGB centre = back.pixelColor(32, 24);
        QVERIFY(centre.red() > 0.9 && centre.green() < 0.1);
    }

    void refusedCoders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text coder") << "text:/etc/hostname";
        QTest::newRow("label") << "label:hello";
        QTest::newRow("caption") << "caption:hello";
        QTest::newRow("msl") << "msl:/etc/hostname";
        QTest::newRow("mvg") << "mvg:/etc/hostname";
        QTest::newRow("indirect @ path") << "@/etc/hostname";
        QTest::newRow("url") << "https://127.0.0.1/x.png";
    }
    void refusedCoders()
    {
        QFETCH(QString, name);
        Magick::Image image;
        bool refused = false;
        try {
            image.read(name.toStdString());
        } catch (const Magick::Exception&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void svgContentIsRefused()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("drawing.png");
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                  "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>");
        svg.close();
        bool refused = false;
        try {
            Magick::Image image;
            image.read(QFile::encodeName(file).constData());
        } catch (const Magick::Exception&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void keptCoders()
    {
        Magick::Image board;
        board.size(Magick::Geometry(20, 20));
        board.read("pattern:checkerboard");
        QCOMPARE(int(board.columns()), 20);
        Magick::Image profile;
        profile.read(QFile::encodeName(QString(GLIMMERSET_BIN_DIR) + "/Data/sRGB.icm").constData());
        QVERIFY(profile.profile("ICC").length() > 0);
    }

    void threadLimit()
    {
        const int original = MagickSetup::ThreadLimit();
        MagickSetup::SetThreadLimit(1);
        QCOMPARE(MagickSetup::ThreadLimit(), 1);
        MagickSetup::SetThreadLimit(0);
        QCOMPARE(MagickSetup::ThreadLimit(), original);
    }

    // A batch ending while a preview runs an operation: the count is raised only once the
    // operation is done; lowered at once.
    void raiseWaitsForThreadedWork()
    {
        const int original = MagickSetup::ThreadLimit();
        QVERIFY(original > 1);
        {
            const MagickSetup::CThreadedWork rendering;
            MagickSetup::SetThreadLimit(1);
            QCOMPARE(MagickSetup::ThreadLimit(), 1);
            MagickSetup::SetThreadLimit(0);
            QCOMPARE(MagickSetup::ThreadLimit(), 1);
            {
                const MagickSetup::CThreadedWork another;
            }
            QCOMPARE(MagickSetup::ThreadLimit(), 1);
        }
        QCOMPARE(MagickSetup::ThreadLimit(), original);
        // A lowering asked for after the raise cancels the raise still waiting.
        {
            const MagickSetup::CThreadedWork rendering;
            MagickSetup::SetThreadLimit(1);
            MagickSetup::SetThreadLimit(0);
            MagickSetup::SetThreadLimit(1);
        }
        QCOMPARE(MagickSetup::ThreadLimit(), 1);
        MagickSetup::SetThreadLimit(0);
        QCOMPARE(MagickSetup::ThreadLimit(), original);
    }

    // Batches starting and ending while threads resize pictures, as previews do beside a
    // batch: ImageMagick frees each operation's per-thread buffers by the count at its end,
    // and a count raised under it freed buffers that were never there.
    void batchesBesideResizes()
    {
        std::atomic<bool> done{false};
        std::atomic<int> resized{0};
        auto resizing = [&] {
            Magick::Image picture;
            picture.size(Magick::Geometry(400, 300));
            picture.read("gradient:red-blue");
            while (!done) {
                const MagickSetup::CThreadedWork rendering;
                Magick::Image copy(picture);
                copy.filterType(Magick::TriangleFilter);
                copy.resize(Magick::Geometry(317, 211));
                ++resized;
            }
        };
        std::thread first(resizing);
        std::thread second(resizing);
        for (int batch = 0; batch < 400; ++batch) {
            MagickSetup::SetThreadLimit(1);
            const int before = resized;
            while (resized == before)
                std::this_thread::yield();
            MagickSetup::SetThreadLimit(0);
        }
        done = true;
        first.join();
        second.join();
        QVERIFY(resized >= 400);
    }
};

QTEST_GUILESS_MAIN(TestMagickSetup)
#include "tst_magicksetup.moc"
