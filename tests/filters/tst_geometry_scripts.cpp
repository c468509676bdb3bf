// The settings widgets and the engine agree on what every stored value means: a record written
// by a widget is saved into a script by the program's own script writer and run by the built
// program from the command line; the same values written by hand into a script give the same
// picture. Both runs write PNG, so the comparison is exact.
#include "filters/FilterUI.h"
#include "filters/FilterWidgets.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "preview/PreviewTestPhotos.h"
#include "preview/PreviewViewHost.h"
#include "support/MadePhotos.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

namespace {

const QSize PhotoSize(400, 300);

QString XmlEscape(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// A script written by hand: one photo, one filter with the given values, PNG into output.
QByteArray HandScript(const QString& photo, const QString& output, int typeId, const QStringList& values)
{
    QString params;
    for (const QString& value : values)
        params += "\t\t\t<Param Type=\"float\">" + value + "</Param>\n";
    const QString text =
        QString("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                "<Script Version=\"1\">\n"
                "\t<Properties Class=\"Script\">\n"
                "\t\t<Property Name=\"DisableNotifications\">1</Property>\n"
                "\t</Properties>\n"
                "\t<Images>\n\t\t<Image Path=\"%1\" />\n\t</Images>\n"
                "\t<Filters>\n\t\t<Filter Id=\"%2\">\n%3\t\t</Filter>\n\t</Filters>\n"
                "\t<Properties Class=\"Rename\">\n"
                "\t\t<Property Name=\"FilenameFormat\">[Filename]</Property>\n"
                "\t\t<Property Name=\"PresetRename\">3</Property>\n"
                "\t\t<Property Name=\"LowerCaseExt\">1</Property>\n"
                "\t</Properties>\n"
                "\t<Properties Class=\"Output\">\n"
                "\t\t<Property Name=\"Destination\">1</Property>\n"
                "\t\t<Property Name=\"OutputFolderStruct\">0</Property>\n"
                "\t\t<Property Name=\"DestPath\">%4</Property>\n"
                "\t\t<Property Name=\"OpenOutputFolder\">0</Property>\n"
                "\t</Properties>\n"
                "\t<Properties Class=\"Format\">\n"
                "\t\t<Property Name=\"OutputFormat\">PNG</Property>\n"
                "\t</Properties>\n"
                "</Script>\n")
            .arg(XmlEscape(photo))
            .arg(typeId)
            .arg(params, XmlEscape(output));
    return text.toUtf8();
}

// The project the way the window holds it before "Save Script": the photo, the one filter,
// PNG files named like their photos into output.
void SetProject(const QString& photo, const QString& output, const SFilterRecord& filter)
{
    CUserProfile* p = CUserProfile::GetInstance();
    SOutputSettings out;
    out.OutputFolderStruct = 0;
    out.DestPath = output;
    out.OutputFormat = "PNG";
    out.Destination = 1;
    out.OpenOutputFolder = false;
    out.DisableNotifications = true;
    p->Output = out;
    p->Step2.FilenameFormat = "[Filename]";
    p->Step2.PresetRename = 3;
    p->Step2.LowerCaseExt = true;
    CListFilters::GetInstance()->Filters = {filter};
    QStringList refused;
    CListImages::GetInstance()->Images.clear();
    CListImages::GetInstance()->AddImages({photo}, refused);
}

}

class TestGeometryScripts : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString program;
    QString photo;

    // Runs the program on a script with no display; its exit status.
    int Run(const QString& script)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(env);
        process.start(program, {script});
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        CUserProfile::GetInstance()->ScriptRunning = true;  // leave the settings store alone
        program = TestSupport::binDir() + "/glimmerset";
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY(dir.isValid());
        photo = dir.filePath("photos/photo.jpg");
        QVERIFY(QDir().mkpath(dir.filePath("photos")));
        QVERIFY(MakePhoto(photo, PhotoSize.width(), PhotoSize.height()));
    }

    void widgetRecordRunsLikeHandValues_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("photoReadable");   // whether the widget saw a readable photo
        QTest::addColumn<QList<double>>("load");   // empty: the widget's defaults
        QTest::addColumn<QStringList>("hand");     // the same values as a person types them
        QTest::addColumn<QSize>("outputSize");

        const QList<double> none;
        QTest::newRow("rotate: quarter turn") << int(FilterId::Rotate) << true << QList<double>{90, 0}
                                              << QStringList{"90", "0"} << QSize(300, 400);
        QTest::newRow("rotate: only portrait leaves a landscape photo")
            << int(FilterId::Rotate) << true << QList<double>{90, 1} << QStringList{"90", "1"} << PhotoSize;
        QTest::newRow("crop: defaults") << int(FilterId::Crop) << true << none
                                        << QStringList{"60", "45", "280", "210", "0"} << QSize(280, 210);
        QTest::newRow("crop: defaults without a readable photo") << int(FilterId::Crop) << false << none
                                        << QStringList{"15", "15", "70", "70", "1"} << QSize(280, 210);
        QTest::newRow("crop: percent") << int(FilterId::Crop) << true << QList<double>{10, 20, 50, 50, 1}
                                       << QStringList{"10", "20", "50", "50", "1"} << QSize(200, 150);
        QTest::newRow("resize: defaults") << int(FilterId::Resize) << true << none
                                          << QStringList{"280", "210", "1", "0", "0", "0"} << QSize(280, 210);
        QTest::newRow("resize: defaults without a readable photo") << int(FilterId::Resize) << false << none
                                          << QStringList{"70", "70", "1", "0", "1", "0"} << QSize(280, 210);
        QTest::newRow("resize: fixed width") << int(FilterId::Resize) << true << QList<double>{100, 999, 1, 1, 0, 0}
                                             << QStringList{"100", "999", "1", "1", "0", "0"} << QSize(100, 75);
        QTest::newRow("shape frame: heart, blurred") << int(FilterId::ShapeFrame) << true
                                                     << QList<double>{3, 4278190080.0, 1, 0, 0}
                                                     << QStringList{"3", "4278190080", "1", "0", "0"} << PhotoSize;
        QTest::newRow("grunge frame: defaults") << int(FilterId::GrungeFrame) << true << none
                                                << QStringList{"0", "4294967295", "0", "0"} << PhotoSize;
        QTest::newRow("picture frame: style 2") << int(FilterId::PictureFrame) << true
                                                << QList<double>{1, 4278190080.0, 0, 0}
                                                << QStringList{"1", "4278190080", "0", "0"} << QSize();
        QTest::newRow("vintage frame: defaults") << int(FilterId::VintageFrame) << true << none
                                                 << QStringList{"0", "4294967295", "0", "0"} << QSize();
        QTest::newRow("simple border: defaults") << int(FilterId::SimpleBorder) << true << none
                                                 << QStringList{"100", "100", "100", "100", "0", "4290493439", "1"}
                                                 << QSize(600, 500);
        QTest::newRow("simple border: percent sides") << int(FilterId::SimpleBorder) << true
                                                      << QList<double>{10, 0, 5, 0, 1, 4278190080.0, 0}
                                                      << QStringList{"10", "0", "5", "0", "1", "4278190080", "0"}
                                                      << QSize(420, 330);
        QTest::newRow("shadow: defaults") << int(FilterId::Shadow) << true << none
                                          << QStringList{"50", "50", "4278190080", "0"} << QSize();
        QTest::newRow("raise: lower") << int(FilterId::Raise) << true << QList<double>{30, 0}
                                      << QStringList{"30", "0"} << PhotoSize;
    }

    void widgetRecordRunsLikeHandValues()
    {
        QFETCH(int, typeId);
        QFETCH(bool, photoReadable);
        QFETCH(QList<double>, load);
        QFETCH(QStringList, hand);
        QFETCH(QSize, outputSize);

        // The widget, as the settings dialog shows it, writes its record.
        SViewHost host;
        const SFilterWidget made = CreateFilterWidget(typeId, host.window.get());
        QVERIFY(made);
        std::unique_ptr<QWidget> owner(made.Widget);
        made.Settings->Image.Path = photoReadable ? photo : dir.filePath("photos/missing.jpg");
        made.Settings->ReadImageProperties();
        SFilterRecord record;
        record.Id = typeId;
        record.Name = made.Settings->FilterInfo.Name;
        record.Active = true;
        for (int i = 0; i < load.size(); ++i)
            record.Values[i] = load[i];
        record.ValueCount = uint8_t(load.size());
        if (load.isEmpty())
            made.Settings->Initialize();
        else
            made.Settings->Load(record, true);
        made.Settings->Save(&record);
        QCOMPARE(int(record.ValueCount), hand.size());

        const QString tag = QString::number(QTest::currentDataTag() ? qHash(QString(QTest::currentDataTag())) : 0);
        const QString fromWidget = dir.filePath(tag + "/widget");
        const QString byHand = dir.filePath(tag + "/hand");
        QVERIFY(QDir().mkpath(fromWidget));
        QVERIFY(QDir().mkpath(byHand));

        SetProject(photo, fromWidget, record);
        const QString widgetScript = dir.filePath(tag + "/widget.gls");
        QVERIFY(CScripts(widgetScript).Save(CScripts::TypeScript));
        const QString handScript = dir.filePath(tag + "/hand.gls");
        QVERIFY(TestSupport::writeFile(handScript, HandScript(photo, byHand, typeId, hand)));

        QCOMPARE(Run(widgetScript), 0);
        QCOMPARE(Run(handScript), 0);

        const QImage widgetOutput(fromWidget + "/photo.png");
        const QImage handOutput(byHand + "/photo.png");
        QVERIFY2(!widgetOutput.isNull(),
                 qPrintable("the widget's script wrote no picture:\n" + QString::fromUtf8(TestSupport::readFile(widgetScript))));
        QVERIFY2(!handOutput.isNull(), "the hand-written script wrote no picture");
        QCOMPARE(widgetOutput.size(), handOutput.size());
        QVERIFY2(widgetOutput.convertToFormat(QImage::Format_ARGB32) == handOutput.convertToFormat(QImage::Format_ARGB32),
                 "the two scripts gave different pictures");
        if (outputSize.isValid())
            QCOMPARE(widgetOutput.size(), outputSize);

        // The filter did something: the picture is not the photo as it came.
        QImage original(photo);
        QVERIFY(widgetOutput.size() != original.size()
                || widgetOutput.convertToFormat(QImage::Format_RGB32) != original.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestGeometryScripts)
#include "tst_geometry_scripts.moc"
