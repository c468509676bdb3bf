// The keyword menu's table: every entry's token, its group, and that the engine knows each
// token it offers; and the insertion rule (the token goes to the very end of the text).
#include "engine/formats/ImageProperties.h"
#include "engine/marks/TextKeywords.h"
#include "filters/KeywordTable.h"

#include <QSet>
#include <QtTest>

class TestKeywordTable : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("token");
        QTest::newRow("100") << 100 << "Symbols" << QString("Copyright ") + QChar(0x00A9) << "[Copyright]";
        QTest::newRow("101") << 101 << "Symbols" << QString("Registered ") + QChar(0x00AE) << "[Registered]";
        QTest::newRow("102") << 102 << "Symbols" << QString("Trademark ") + QChar(0x2122) << "[Trademark]";
        QTest::newRow("103") << 103 << "Symbols" << QString("Servicemark ") + QChar(0x2120) << "[Servicemark]";
        QTest::newRow("200") << 200 << "File" << "Source Filename" << "[Filename]";
        QTest::newRow("201") << 201 << "File" << "Source Extension" << "[Ext]";
        QTest::newRow("202") << 202 << "File" << "Source Folder" << "[Folder]";
        QTest::newRow("203") << 203 << "File" << "Source Path" << "[Path]";
        QTest::newRow("300") << 300 << "Origin" << "Artist" << "[OriginArtist]";
        QTest::newRow("301") << 301 << "Origin" << "Copyright" << "[OriginCopyright]";
        QTest::newRow("302") << 302 << "Origin" << "Date taken" << "[OriginDate]";
        QTest::newRow("400") << 400 << "Image" << "Dimensions" << "[ImageDimensions]";
        QTest::newRow("401") << 401 << "Image" << "Resolution" << "[ImageResolution]";
        QTest::newRow("500") << 500 << "Camera" << "Camera Maker" << "[CameraMaker]";
        QTest::newRow("501") << 501 << "Camera" << "Camera Model" << "[CameraModel]";
        QTest::newRow("502") << 502 << "Camera" << "F-stop" << "[CameraFstop]";
        QTest::newRow("503") << 503 << "Camera" << "Exposure" << "[CameraExposure]";
        QTest::newRow("504") << 504 << "Camera" << "ISO" << "[CameraISO]";
        QTest::newRow("505") << 505 << "Camera" << "Focal Length" << "[CameraFocalLength]";
        QTest::newRow("506") << 506 << "Camera" << "Flash" << "[CameraFlash]";
        QTest::newRow("600") << 600 << "GPS" << "Latitude" << "[GPSLatitude]";
        QTest::newRow("601") << 601 << "GPS" << "Longitude" << "[GPSLongitude]";
        QTest::newRow("602") << 602 << "GPS" << "Altitude" << "[GPSAltitude]";
    }

    void entries()
    {
        QFETCH(int, id);
        QFETCH(QString, group);
        QFETCH(QString, menuText);
        QFETCH(QString, token);
        QCOMPARE(KeywordTable::Token(id), token);
        const KeywordTable::SKeyword* entry = nullptr;
        for (const KeywordTable::SKeyword& k : KeywordTable::Keywords())
            if (k.Id == id)
                entry = &k;
        QVERIFY(entry);
        QCOMPARE(QString(KeywordTable::Groups().at(entry->Group).Title), group);
        QString text = QString::fromLatin1(entry->MenuText);
        if (entry->Sign)
            text += QLatin1Char(' ') + QChar(entry->Sign);
        QCOMPARE(text, menuText);

        // The engine replaces every token the menu offers (a photo with every property set
        // gives no token back).
        SImageProperties p;
        p.Artist = "Ann";
        p.Copyright = "Ann 2026";
        p.DateTime = "2026:01:02 03:04:05";
        p.Width = 40;
        p.Height = 30;
        p.XResolution = p.YResolution = 72;
        p.Make = "Maker";
        p.Model = "Model";
        p.FNumber = "f/2.8";
        p.Exposure = "1/60 sec";
        p.ISO = "100";
        p.FocalLength = "50 mm";
        p.Flash = "No";
        p.Latitude = "1";
        p.Longitude = "2";
        p.Altitude = "3";
        const QString expanded = ExpandTextKeywords(token, p, "/photos/day/a.jpg");
        QVERIFY2(!expanded.isEmpty() && !expanded.contains('['), qPrintable(expanded));
    }

    // The table is the menu: 23 entries in id order, groups in order, no id twice.
    void menuOrder()
    {
        const QList<KeywordTable::SKeyword>& all = KeywordTable::Keywords();
        QCOMPARE(all.size(), 23);
        QSet<int> ids;
        int lastGroup = 0;
        int lastId = 0;
        for (const KeywordTable::SKeyword& k : all) {
            QVERIFY(!ids.contains(k.Id));
            ids.insert(k.Id);
            QVERIFY(k.Group >= lastGroup);
            QCOMPARE(k.Id / 100, k.Group + 1);
            QVERIFY(k.Id > lastId);
            lastGroup = k.Group;
            lastId = k.Id;
        }
        QCOMPARE(KeywordTable::Groups().size(), 6);
        QVERIFY(!KeywordTable::Groups().at(0).Translated);
        QVERIFY(!KeywordTable::Groups().at(1).Translated);
        for (int g = 2; g < 6; ++g)
            QVERIFY(KeywordTable::Groups().at(g).Translated);
    }

    void appended_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right after the last letter") << "Copyright [Copyright] Hollowbrook"
            << QList<int>{200} << "Copyright [Copyright] Hollowbrook[Filename]";
        QTest::newRow("twice") << "x" << QList<int>{501, 501} << "x[CameraModel][CameraModel]";
        QTest::newRow("after a last line break") << "a\n" << QList<int>{602} << "a\n[GPSAltitude]";
        QTest::newRow("empty text") << "" << QList<int>{103} << "[Servicemark]";
        QTest::newRow("unknown id leaves the text") << "abc" << QList<int>{999} << "abc";
        QTest::newRow("a group number is no entry") << "abc" << QList<int>{3} << "abc";
    }

    void appended()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, ids);
        QFETCH(QString, expected);
        for (int id : ids)
            text = KeywordTable::Appended(text, id);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestKeywordTable)
#include "tst_keywordtable.moc"
