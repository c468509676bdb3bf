#include "engine/marks/TextKeywords.h"

#include <QDir>
#include <QtTest>

// Every keyword of the text watermark, for one photo with known properties.
class TestTextKeywords : public QObject
{
    Q_OBJECT

    static QString photoPath() { return QDir::tempPath() + QStringLiteral("/Photos/Trip/IMG_01.JPG"); }

    static SImageProperties properties()
    {
        SImageProperties p;
        p.Artist = QStringLiteral("Ada Lovelace");
        p.Copyright = QStringLiteral("(c) 2024 Ada");
        p.DateTime = QStringLiteral("2023:11:01 14:05:09");
        p.Width = 6000;
        p.Height = 4000;
        p.XResolution = 72;
        p.YResolution = 300.5;
        p.Make = QStringLiteral("NIKON CORPORATION");
        p.Model = QStringLiteral("NIKON D750");
        p.FNumber = QStringLiteral("f/2.8");
        p.Exposure = QStringLiteral("1/250 sec");
        p.ISO = QStringLiteral("ISO-400");
        p.FocalLength = QStringLiteral("50 mm");
        p.Flash = QStringLiteral("No");
        p.Latitude = QStringLiteral("52°31'12\"N");
        p.Longitude = QStringLiteral("13°24'36\"E");
        p.Altitude = QStringLiteral("34.0 m");
        return p;
    }

private slots:
    void everyKeywordExpands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Copyright") << "[Copyright]" << QString(QChar(0x00A9));
        QTest::newRow("Registered") << "[Registered]" << QString(QChar(0x00AE));
        QTest::newRow("Trademark") << "[Trademark]" << QString(QChar(0x2122));
        QTest::newRow("Servicemark") << "[Servicemark]" << QString(QChar(0x2120));
        QTest::newRow("Filename") << "[Filename]" << "IMG_01";
        QTest::newRow("Ext") << "[Ext]" << "JPG";
        QTest::newRow("Folder") << "[Folder]" << "Trip";
        QTest::newRow("Path") << "[Path]" << photoPath();
        QTest::newRow("OriginArtist") << "[OriginArtist]" << "Ada Lovelace";
        QTest::newRow("OriginCopyright") << "[OriginCopyright]" << "(c) 2024 Ada";
        QTest::newRow("OriginDate") << "[OriginDate]" << "2023:11:01 14:05:09";
        QTest::newRow("ImageDimensions") << "[ImageDimensions]" << "6000 x 4000";
        QTest::newRow("ImageResolution") << "[ImageResolution]" << "72 dpi x 300.5 dpi";
        QTest::newRow("CameraMaker") << "[CameraMaker]" << "NIKON CORPORATION";
        QTest::newRow("CameraModel") << "[CameraModel]" << "NIKON D750";
        QTest::newRow("CameraFstop") << "[CameraFstop]" << "f/2.8";
        QTest::newRow("CameraExposure") << "[CameraExposure]" << "1/250 sec";
        QTest::newRow("CameraISO") << "[CameraISO]" << "ISO-400";
        QTest::newRow("CameraFocalLength") << "[CameraFocalLength]" << "50 mm";
        QTest::newRow("CameraFlash") << "[CameraFlash]" << "No";
        QTest::newRow("GPSLatitude") << "[GPSLatitude]" << "52°31'12\"N";
        QTest::newRow("GPSLongitude") << "[GPSLongitude]" << "13°24'36\"E";
        QTest::newRow("GPSAltitude") << "[GPSAltitude]" << "34.0 m";
        QTest::newRow("name and extension") << "[Filename].[Ext]" << "IMG_01.JPG";
        QTest::newRow("every occurrence") << "[Ext]-[Ext]" << "JPG-JPG";
        QTest::newRow("inside a sentence")
            << "[Copyright] [OriginArtist], [CameraModel]\n[OriginDate]"
            << QString(QChar(0x00A9)) + " Ada Lovelace, NIKON D750\n2023:11:01 14:05:09";
        QTest::newRow("lower case stays") << "[trademark]" << "[trademark]";
        QTest::newRow("unknown token stays") << "[Owner] [Ext" << "[Owner] [Ext";
        QTest::newRow("no keywords") << "Plain text" << "Plain text";
        QTest::newRow("empty") << "" << "";
    }
    void everyKeywordExpands()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ExpandTextKeywords(text, properties(), photoPath()), expected);
    }

    void namesComeFromThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The extension step runs after the file-name step and expands what it left.
        QTest::newRow("file named [Ext].jpg") << "/p/[Ext].jpg" << "[Filename]" << "jpg";
        QTest::newRow("no extension: whole name") << "/p/README" << "[Filename]|[Ext]" << "README|";
        QTest::newRow("dot in a folder is no extension") << "/p/v1.2/README" << "[Ext]|[Folder]"
                                                         << "|v1.2";
        QTest::newRow("several dots") << "/p/a.b.tar.gz" << "[Filename]|[Ext]" << "a.b.tar|gz";
        QTest::newRow("leading dot") << "/p/.hidden" << "[Filename]|[Ext]" << "|hidden";
        QTest::newRow("photo at the root") << "/x.png" << "[Folder]|[Path]" << "|/x.png";
        QTest::newRow("no path") << "" << "[Filename][Ext][Folder][Path]" << "";
    }
    void namesComeFromThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ExpandTextKeywords(text, properties(), path), expected);
    }

    void emptyPropertiesGiveEmptyTexts()
    {
        const SImageProperties none;
        QCOMPARE(ExpandTextKeywords("[OriginArtist][OriginCopyright][OriginDate][CameraMaker]"
                                    "[CameraModel][CameraFstop][CameraExposure][CameraISO]"
                                    "[CameraFocalLength][CameraFlash][GPSLatitude]"
                                    "[GPSLongitude][GPSAltitude]",
                                    none, photoPath()),
                 QString());
        QCOMPARE(ExpandTextKeywords("[ImageDimensions] / [ImageResolution]", none, photoPath()),
                 QStringLiteral("0 x 0 / 0 dpi x 0 dpi"));
    }

    void resolutionUsesSixSignificantDigits()
    {
        SImageProperties p;
        p.XResolution = 1.0 / 3;
        p.YResolution = 2540000;
        QCOMPARE(ExpandTextKeywords("[ImageResolution]", p, photoPath()),
                 QStringLiteral("0.333333 dpi x 2.54e+06 dpi"));
    }
};

QTEST_GUILESS_MAIN(TestTextKeywords)
#include "tst_textkeywords.moc"
