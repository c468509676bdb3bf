// The widgets and the engine agree on every value's meaning: records written by the text, logo
// and mask pages, saved into a script by the program's own writer and run from the command
// line, give the same pictures as the same values typed by hand into the script.
#include "filters/FilterCustomMask.h"
#include "filters/FilterLogo.h"
#include "filters/FilterText.h"
#include "filters/MarkWidgetTests.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "platform/DataFolder.h"
#include "support/MadePhotos.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// A filter block as a person types it into a script.
QString HandFilter(int id, const QList<double>& values, const QStringList& texts)
{
    QString block = QString("\t\t<Filter Id=\"%1\">\n").arg(id);
    for (double value : values)
        block += "\t\t\t<Param Type=\"float\">" + Number(value) + "</Param>\n";
    for (const QString& text : texts)
        block += "\t\t\t<Param Type=\"string\">" + text.toHtmlEscaped() + "</Param>\n";
    return block + "\t\t</Filter>\n";
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

class TestWidgetScript : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList photos;

    // Runs the program on a script as a terminal would: no display.
    int Run(const QString& script, QString* errors)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        process.start(TestSupport::binDir() + "/glimmerset", {script});
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

    static SFilterRecord Catalogued(SFilterRecord rec, int32_t id)
    {
        rec.Id = id;
        rec.Name = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(id)).Name;
        rec.Active = true;
        return rec;
    }

private slots:
    void initTestCase()
    {
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        CFormatsEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        QVERIFY(QFileInfo(TestSupport::binDir() + "/glimmerset").isExecutable());
        QVERIFY(QDir().mkpath(dir.filePath("photos")));
        for (const char* name : {"camera/olympus-c3000.jpg", "camera/sony-hx5v-gps.jpg"}) {
            const QString copy = dir.filePath("photos/") + QFileInfo(name).fileName();
            QVERIFY(QFile::copy(TestSupport::dataFile(name), copy));
            photos << copy;
        }
    }

    void widgetRecordsRunAsHandWrittenOnes()
    {
        // The pages, set up by hand.
        QWidget host;
        host.resize(800, 700);
        auto* text = new CFilterText(&host, FilterId::Text);
        auto* logo = new CFilterLogo(&host, FilterId::Logo);
        auto* mask = new CFilterCustomMask(&host, FilterId::Mask);
        logo->move(270, 0);
        mask->move(540, 0);
        host.show();
        text->Initialize();
        logo->Initialize();
        mask->Initialize();
        auto* edit = text->findChild<QPlainTextEdit*>("editText");
        edit->selectAll();
        QTest::keyClicks(edit, "Hollowbrook ");
        text->SlotKeyword(200);
        auto* placement = text->findChild<QComboBox*>("comboPlacement");
        placement->setFocus();
        QTest::keyClick(placement, Qt::Key_Home);
        for (auto [name, typed] : {std::pair{"spinDeltaX", "30"}, std::pair{"spinDeltaY", "20"}}) {
            auto* spin = text->findChild<QSpinBox*>(name);
            spin->selectAll();
            QTest::keyClicks(spin, typed);
        }
        auto* scale = logo->findChild<QSpinBox*>("spinScale");
        scale->selectAll();
        QTest::keyClicks(scale, "50");

        SFilterRecord textRecord;
        SFilterRecord logoRecord;
        SFilterRecord maskRecord;
        text->Save(&textRecord);
        logo->Save(&logoRecord);
        mask->Save(&maskRecord);

        // Script A: the program's writer with the pages' records.
        CUserProfile* project = CUserProfile::GetInstance();
        project->Output.Destination = 1;
        project->Output.OutputFolderStruct = 0;
        project->Output.DestPath = dir.filePath("out-a");
        project->Output.OutputFormat = "PNG";
        project->Output.DisableNotifications = true;
        project->Step2.FilenameFormat = "[Filename]";
        project->Step2.PresetRename = 3;
        CListImages::GetInstance()->Images.clear();
        for (const QString& photo : photos) {
            SImageRecord image;
            image.Path = photo;
            image.Folder = QFileInfo(photo).absolutePath();
            image.BaseName = QFileInfo(photo).completeBaseName();
            image.Extension = QFileInfo(photo).suffix();
            CListImages::GetInstance()->Images.append(image);
        }
        CListFilters::GetInstance()->Filters = {Catalogued(textRecord, FilterId::Text),
                                                Catalogued(logoRecord, FilterId::Logo),
                                                Catalogued(maskRecord, FilterId::Mask)};
        const QString scriptA = dir.filePath("widgets.gls");
        QVERIFY(CScripts(scriptA).Save(CScripts::TypeScript));

        // Script B: the same script with the filters typed by hand.
        const QString sample = Platform::DataFile("Sample.png");
        const double black = 4278190080.0;
        const QString handFilters =
            "<Filters>\n"
            + HandFilter(FilterId::Text,
                         {1, 0, 30, 20, 0, 0, 0, 0, 0, 48, 0, 0, 0, 0, 4282568191.0, 0, 20, 0, 1, black, 10, 1, 0,
                          4294967295.0, 0, 10, 1, black, 50, 15, 315, 5},
                         {"Hollowbrook [Filename]", "Arial", sample})
            + HandFilter(FilterId::Logo, {8, 50, 50, 0, 0, 0, 50, 0, 15, 0, 0, black, 10, 1, 1, black, 50, 15, 315, 5},
                         {sample})
            + HandFilter(FilterId::Mask, {1, 0}, {"", ""}) + "\t</Filters>";
        QString script = QString::fromUtf8(ReadAll(scriptA));
        const int from = script.indexOf("<Filters>");
        const int to = script.indexOf("</Filters>") + int(strlen("</Filters>"));
        QVERIFY(from > 0 && to > from);
        script.replace(from, to - from, handFilters);
        QVERIFY(script.contains(dir.filePath("out-a")));
        script.replace(dir.filePath("out-a"), dir.filePath("out-b"));
        const QString scriptB = dir.filePath("by hand.gls");
        QVERIFY(TestSupport::writeFile(scriptB, script.toUtf8()));

        QString errors;
        QCOMPARE(Run(scriptA, &errors), 0);
        const QString logA = QString::fromUtf8(ReadAll(QDir::homePath() + "/Documents/Glimmerset/Glimmerset.log"));
        QCOMPARE(Run(scriptB, &errors), 0);

        for (const QString& photo : photos) {
            const QString name = QFileInfo(photo).completeBaseName() + ".png";
            const QImage a(dir.filePath("out-a/" + name));
            const QImage b(dir.filePath("out-b/" + name));
            QVERIFY2(!a.isNull(), qPrintable(name + "\n" + errors));
            QVERIFY2(!b.isNull(), qPrintable(name + "\n" + errors));
            QCOMPARE(a.size(), QImage(photo).size());
            QVERIFY2(a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(name));
            // The watermarks were drawn: the result is not the photo as it came.
            QVERIFY(a.convertToFormat(QImage::Format_RGB32) != QImage(photo).convertToFormat(QImage::Format_RGB32));
            // The mask left empty fails its filter on every photo; the photo is still written.
            QVERIFY2(logA.contains(" - Failed to apply 'Mask' filter to " + photo), qPrintable(logA));
            QVERIFY2(!logA.contains("Failed to apply 'Text'") && !logA.contains("Failed to apply 'Logo'"),
                     qPrintable(logA));
        }
    }
};

QTEST_MAIN(TestWidgetScript)
#include "tst_widget_script.moc"
