// Keyword editing of a naming pattern and the name a naming preview shows for one photo.
#include "model/NamePreview.h"
#include "model/PanelNaming.h"
#include "model/RenameKeywords.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"

#include <QtTest>

class TestRenameKeywords : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { CUserProfile::DeleteInstance(); }

    void removeLast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last keyword") << "[Filename]-[Counter]" << "[Filename]-";
        QTest::newRow("plain text after a keyword") << "[Filename]-" << "[Filename]";
        QTest::newRow("the only keyword") << "[Filename]" << "";
        QTest::newRow("no keyword at all") << "holiday 2024" << "";
        QTest::newRow("ends with ] but has no [") << "holiday]" << "holiday]";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("text after the last of two") << "[Filename]x[Counter] final" << "[Filename]x[Counter]";
        QTest::newRow("keyword with text inside before") << "a[b]c[DateTime]" << "a[b]c";
    }

    void removeLast()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RenameKeywords::RemoveLast(text), expected);
    }

    void removeRepeatedlyEndsEmpty()
    {
        QString text = "[Filename]-[Counter]";
        QStringList seen;
        while (!text.isEmpty()) {
            text = RenameKeywords::RemoveLast(text);
            seen << text;
        }
        QCOMPARE(seen, (QStringList{"[Filename]-", "[Filename]", ""}));
    }

    // The preview's name for one photo under each preset, the output format and the counter.
    void makeName_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("outputFormat");   // empty: keep each photo's own format
        QTest::addColumn<QString>("samplePath");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("folderIndex");
        QTest::addColumn<bool>("resetPerFolder");
        QTest::addColumn<QString>("photoDate");
        QTest::addColumn<int>("photoCount");
        QTest::addColumn<QString>("expected");

        const QString keep;
        QTest::newRow("keep unchanged, own format") << 0 << "[Filename]" << keep << "/p/trip/a.PNG" << 0 << 0 << false
                                                    << "" << 3 << "a.png";
        QTest::newRow("keep unchanged, JPG chosen") << 0 << "[Filename]" << "JPG" << "/p/trip/a.PNG" << 0 << 0 << false
                                                    << "" << 3 << "a.jpg";
        QTest::newRow("folder name with counter") << 1 << "[Filename]" << keep << "/p/trip/IMG_7.jpg" << 4 << 0
                                                  << false << "" << 9 << "trip 005.jpg";
        QTest::newRow("folder name, one photo") << 1 << "[Filename]" << keep << "/p/trip/IMG_7.jpg" << 0 << 0 << false
                                                << "" << 1 << "trip.jpg";
        QTest::newRow("photo's date") << 2 << "[Filename]" << keep << "/p/trip/IMG_7.jpg" << 0 << 0 << false
                                      << "2023:07:14 09:05:00" << 1 << "Jul-14-2023 09-05 AM.jpg";
        QTest::newRow("custom counter over the whole list") << 3 << "[Filename]_[Counter]" << keep << "/p/b/x.tif" << 6
                                                             << 1 << false << "" << 8 << "x_07.tif";
        QTest::newRow("custom counter restarts per folder") << 3 << "[Filename]_[Counter]" << keep << "/p/b/x.tif" << 6
                                                             << 1 << true << "" << 8 << "x_02.tif";
        QTest::newRow("no photo") << 3 << "[Filename]" << keep << "" << 0 << 0 << false << "" << 0 << "_";
    }

    void makeName()
    {
        QFETCH(int, preset);
        QFETCH(QString, pattern);
        QFETCH(QString, outputFormat);
        QFETCH(QString, samplePath);
        QFETCH(int, index);
        QFETCH(int, folderIndex);
        QFETCH(bool, resetPerFolder);
        QFETCH(QString, photoDate);
        QFETCH(int, photoCount);
        QFETCH(QString, expected);

        CUserProfile& p = *CUserProfile::GetInstance();
        ResetStep2Naming(p);
        p.Step2.FilenameFormat = pattern;
        p.Step2.CounterReset = resetPerFolder;
        ApplyStep2Naming(p);
        p.Rename.PresetPattern = preset;
        p.Output.OutputFormat = outputFormat.isEmpty() ? SharedTexts::KeepOriginalFormatText() : outputFormat;
        if (!outputFormat.isEmpty())
            ApplyOutputExtension(p);
        SNameSample sample = NamePreview::SampleOfPath(samplePath);
        sample.Index = index;
        sample.FolderIndex = folderIndex;
        QCOMPARE(NamePreview::MakeName(p, sample, photoDate, photoCount), expected);
    }

    void sampleOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("extension");
        QTest::newRow("ordinary") << "/home/me/a.b.JPG" << "/home/me" << "a.b" << "JPG";
        QTest::newRow("no extension") << "/home/me/README" << "/home/me" << "README" << "";
        QTest::newRow("no folder") << "a.jpg" << "" << "a" << "jpg";
        QTest::newRow("empty") << "" << "" << "" << "";
    }

    void sampleOfPath()
    {
        QFETCH(QString, path);
        const SNameSample s = NamePreview::SampleOfPath(path);
        QTEST(s.Folder, "folder");
        QTEST(s.BaseName, "baseName");
        QTEST(s.Extension, "extension");
    }
};

QTEST_GUILESS_MAIN(TestRenameKeywords)
#include "tst_renamekeywords.moc"
