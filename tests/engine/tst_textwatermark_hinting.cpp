// A text watermark must come out the same on every machine. This test runs under a fontconfig
// set-up with full hinting (as some desktops configure it), which narrows hinted advances, and
// expects the widths that Liberation Sans's own design metrics give.
#include "engine/marks/Fonts.h"
#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtTest>

class TestTextWatermarkHinting : public QObject
{
    Q_OBJECT

    static SFilterRecord record(const QString& text, int size)
    {
        SFilterRecord r;
        r.Id = FilterId::Text;
        r.Active = true;
        r.Values[1] = 4;
        r.Values[9] = size;
        r.Values[14] = double(qRgb(0, 0, 0));
        r.ValueCount = 32;
        r.Texts[0] = text;
        r.Texts[1] = QStringLiteral("Arial");
        r.TextCount = 3;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        const QString fonts = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        QVERIFY(QFontDatabase::addApplicationFont(fonts + QStringLiteral("LiberationSans-Regular.ttf")) >= 0);
        SetupFonts();
    }

    void widthsFollowTheFontNotTheMachine_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        // Sizes 10, 12 and 48 are 25, 30 and 120 points at 96 dpi.
        QTest::newRow("10") << 10 << 396;
        QTest::newRow("12") << 12 << 480;
        QTest::newRow("48") << 48 << 1920;
    }
    void widthsFollowTheFontNotTheMachine()
    {
        QFETCH(int, size);
        QFETCH(int, width);
        CImageFilters filters;
        QImage picture;
        QRect placement;
        filters.RenderText(picture, placement, record("Glimmerset watermark 123", size),
                           QString(), 4000, 1000, 1.0, 0, 0, false);
        QCOMPARE(picture.width(), width);
    }
};

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration once, when the first font is looked up.
    const QString conf = QDir::temp().filePath(QStringLiteral("hintfull-fonts.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
               "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
               "<match target=\"font\"><edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
               "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>"
               "</fontconfig>");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
    QGuiApplication app(argc, argv);
    TestTextWatermarkHinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textwatermark_hinting.moc"
