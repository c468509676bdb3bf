// Every filter settings widget against the values its filter stores: a record is loaded into the
// widget the filter settings dialog would make for it (or the defaults are shown), then saved,
// and the saved values, counts and texts are compared with the row. Hand-edited and
// out-of-range values are held as each widget holds them, and a stored value is never lowered
// just because the filter was opened on a small preview photo.
//
// Row format (one row per case, see AddRow):
//   name            "<widget>: <case>"
//   typeId          the filter type id (FilterId)
//   photo           size of the preview photo; an empty size means a photo that cannot be read
//   load            the record's values; an empty list shows the defaults (Initialize) instead
//   loadTexts       the record's texts
//   saved           the values Save writes: their number is the value count Save must write
//   savedTexts      the texts after Save (a widget without texts leaves loadTexts as they were)
// Values beyond the saved count must come back as loaded (or 0), as must the type id, name,
// description, active flag and, for widgets without texts, the string count.
#include "filters/FilterUI.h"
#include "filters/FilterWidgets.h"
#include "platform/DataFolder.h"
#include "preview/PreviewTestPhotos.h"
#include "preview/PreviewViewHost.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace PreviewTest;

Q_DECLARE_METATYPE(QList<double>)

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
const double Black = 4278190080.0;
const double White = 4294967295.0;
const double BorderBlue = 4290493439.0;
const QSize NoPhoto;

void AddRow(const char* name, int typeId, QSize photo, const QList<double>& load, const QStringList& loadTexts,
            const QList<double>& saved, const QStringList& savedTexts)
{
    QTest::newRow(name) << typeId << photo << load << loadTexts << saved << savedTexts;
}

// A widget without texts: Save leaves the texts of the record alone.
void AddValues(const char* name, int typeId, QSize photo, const QList<double>& load, const QList<double>& saved)
{
    AddRow(name, typeId, photo, load, {"kept text"}, saved, {"kept text"});
}

}

class TestWidgetRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString PhotoOfSize(QSize size)
    {
        if (size.isEmpty())
            return dir.filePath("missing.jpg");
        const QString path = dir.filePath(QString("photo-%1x%2.jpg").arg(size.width()).arg(size.height()));
        if (!QFileInfo::exists(path))
            [&] { QVERIFY(MakePhoto(path, size.width(), size.height())); }();
        return path;
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
    }

    void loadAndSave_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QList<double>>("load");
        QTest::addColumn<QStringList>("loadTexts");
        QTest::addColumn<QList<double>>("saved");
        QTest::addColumn<QStringList>("savedTexts");
        const QSize landscape(400, 300);
        const QSize small(200, 150);

        // --- Text: 32 values (truncated), texts: text, font family, texture path ---
        const QString sample = Platform::DataFile("Sample.png");
        const double TextBlue = 4282568191.0;
        AddRow("text: defaults", FilterId::Text, landscape, {}, {},
               {1, 7, 0, 100, 0, 0, 0, 0, 0, 48, 0, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0, 10,
                1, Black, 50, 15, 315, 5},
               {"Copyright [Copyright] Hollowbrook", "Arial", sample});
        const QList<double> textStored{2, 3, -40, 25, 270, 12, 1, 30, 40, 72, 1, 1, 1, 1, Black, 1, 55, 4, 0, White,
                                       30, 6, 1, TextBlue, 45, 250, 0, White, 80, 60, 90, 9};
        AddRow("text: as stored", FilterId::Text, landscape, textStored,
               {"Line one\n[Filename] [CameraModel]", "Liberation Serif", "/pictures/wood.png"}, textStored,
               {"Line one\n[Filename] [CameraModel]", "Liberation Serif", "/pictures/wood.png"});
        AddRow("text: hand-edited values are held in range", FilterId::Text, landscape,
               {2.9, 12, 99999, -Inf, 370.5, NaN, 0.5, 150, -1, 36.7, NaN, 0.2, -1, 0, 1e20, 0, 101, 10.9, 1, -5,
                55.5, 40000, 2, 255, -3, 600, 0, Black, 100.2, 99.9, -45, 11},
               {"", "Arial", "C:\\Pictures\\Wood\\oak.png"},
               {2, 8, 30000, -30000, 10, 0, 1, 100, 0, 36, 1, 1, 1, 0, White, 0, 100, 10, 1, Black, 55, 30000, 1,
                4278190335.0, 0, 500, 0, Black, 100, 99, 315, 10},
               {"", "Arial", "C:/Pictures/Wood/oak.png"});
        AddRow("text: font size without its sign, capped at 1000", FilterId::Text, landscape,
               {1, 7, 0, 100, 0, 0, 0, 0, 0, -36, 0, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0, 10,
                1, Black, 50, 15, 315, 5},
               {"a", "Arial", sample},
               {1, 7, 0, 100, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0, 10,
                1, Black, 50, 15, 315, 5},
               {"a", "Arial", sample});
        AddRow("text: a typed size of 100000 is capped", FilterId::Text, landscape,
               {1, 7, 0, 100, 0, 0, 0, 0, 0, 100000, 0, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0,
                10, 1, Black, 50, 15, 315, 5},
               {"a", "Arial", sample},
               {1, 7, 0, 100, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0, 10,
                1, Black, 50, 15, 315, 5},
               {"a", "Arial", sample});

        // --- Logo: 20 values (truncated), text: the picture's path ---
        AddRow("logo: defaults", FilterId::Logo, landscape, {}, {},
               {8, 50, 50, 0, 0, 0, 100, 0, 15, 0, 0, Black, 10, 1, 1, Black, 50, 15, 315, 5}, {sample});
        const QList<double> logoStored{4, -120, 300, 1, 25, 75, 250, 90, 60, 3, 1, White, 20, 4, 0, White, 5, 40, 45, 2};
        AddRow("logo: as stored", FilterId::Logo, landscape, logoStored, {"/logos/mark one.png"}, logoStored,
               {"/logos/mark one.png"});
        AddRow("logo: hand-edited values are held in range", FilterId::Logo, landscape,
               {9.5, 1e300, NaN, 0.5, 100.9, -4, 0, 45.9, 200, -1, NaN, 4294967296.0 + Black, 100, 30001, 0.1,
                -1, 50.5, 150, 720, 10.5},
               {"D:\\Logos\\mark.png"},
               {8, 30000, 0, 1, 100, 0, 1, 45, 100, 0, 1, White, 100, 30000, 1, Black, 50, 99, 0, 10},
               {"D:/Logos/mark.png"});
        AddRow("logo: scale below 1 is 1", FilterId::Logo, landscape,
               {8, 50, 50, 0, 0, 0, 0.4, 0, 15, 0, 0, Black, 10, 1, 1, Black, 50, 15, 315, 5}, {sample},
               {8, 50, 50, 0, 0, 0, 1, 0, 15, 0, 0, Black, 10, 1, 1, Black, 50, 15, 315, 5}, {sample});

        // --- Mask: p0 turn for portraits (rounded), p1 transparency (rounded); texts: the masks ---
        AddRow("mask: defaults on a fresh installation", FilterId::Mask, landscape, {}, {}, {1, 0}, {"", ""});
        AddRow("mask: as stored", FilterId::Mask, landscape, {0, 35}, {"/masks/a.png", "/masks/b.png"}, {0, 35},
               {"/masks/a.png", "/masks/b.png"});
        AddRow("mask: 0.5 rounds to turning", FilterId::Mask, landscape, {0.5, 49.5}, {"/m.png", ""}, {1, 50},
               {"/m.png", ""});
        AddRow("mask: 0.4 rounds to the portrait mask, held at 100", FilterId::Mask, landscape, {0.4, 100.6},
               {"/m.png", "/p.png"}, {0, 100}, {"/m.png", "/p.png"});
        AddRow("mask: an empty mask stays empty", FilterId::Mask, landscape, {1, 0}, {"", ""}, {1, 0}, {"", ""});

        // --- Rotate: p0 degrees (rounded half up), p1 condition (truncated) ---
        AddValues("rotate: defaults", FilterId::Rotate, landscape, {}, {0, 0});
        AddValues("rotate: as stored", FilterId::Rotate, landscape, {135, 2}, {135, 2});
        AddValues("rotate: 89.5 rounds up", FilterId::Rotate, landscape, {89.5, 1.9}, {90, 1});
        AddValues("rotate: 89.4 rounds down", FilterId::Rotate, landscape, {89.4, 0}, {89, 0});
        AddValues("rotate: 360 is 0", FilterId::Rotate, landscape, {360, 0}, {0, 0});
        AddValues("rotate: 450 is the same turn as 90", FilterId::Rotate, landscape, {450, 0}, {90, 0});
        AddValues("rotate: -90 is the same turn as 270", FilterId::Rotate, landscape, {-90, 0}, {270, 0});
        AddValues("rotate: NaN and unknown condition", FilterId::Rotate, landscape, {NaN, 7}, {0, -1});

        // --- Crop: p0-p3 rectangle, p4 unit ---
        AddValues("crop: defaults on 400 x 300", FilterId::Crop, landscape, {}, {60, 45, 280, 210, 0});
        AddValues("crop: defaults without a photo are percent", FilterId::Crop, NoPhoto, {}, {15, 15, 70, 70, 1});
        AddValues("crop: pixels as stored", FilterId::Crop, landscape, {10, 20, 100, 50, 0}, {10, 20, 100, 50, 0});
        AddValues("crop: pixel fractions round", FilterId::Crop, landscape, {10.6, 20.4, 100.5, 50, 0}, {11, 20, 101, 50, 0});
        AddValues("crop: percent keeps two decimals", FilterId::Crop, landscape, {12.346, 7.5, 33.333, 80, 1},
                  {12.35, 7.5, 33.33, 80, 1});
        AddValues("crop: above 30000 is held", FilterId::Crop, landscape, {40000, 0, 50000, 100, 0}, {30000, 0, 30000, 100, 0});
        AddValues("crop: pixels beyond a small photo are kept", FilterId::Crop, small, {1000, 900, 3000, 2000, 0},
                  {1000, 900, 3000, 2000, 0});
        AddValues("crop: empty size becomes 1 px", FilterId::Crop, landscape, {0, 0, 0, -5, 0}, {0, 0, 1, 1, 0});
        AddValues("crop: empty size becomes 0.01 %", FilterId::Crop, landscape, {0, 0, 0, 0, 1}, {0, 0, 0.01, 0.01, 1});
        AddValues("crop: NaN and infinities", FilterId::Crop, landscape, {NaN, Inf, -Inf, NaN, 0}, {0, 30000, 1, 1, 0});

        // --- Resize: p0 width, p1 height, p2 keep aspect, p3 mode, p4 unit, p5 no upscale ---
        AddValues("resize: defaults on 400 x 300", FilterId::Resize, landscape, {}, {280, 210, 1, 0, 0, 0});
        AddValues("resize: defaults without a photo are 70 %", FilterId::Resize, NoPhoto, {}, {70, 70, 1, 0, 1, 0});
        AddValues("resize: fitted to a landscape photo", FilterId::Resize, landscape, {600, 800, 1, 0, 0, 0},
                  {800, 600, 1, 0, 0, 0});
        AddValues("resize: fitted to a portrait photo", FilterId::Resize, QSize(300, 400), {800, 600, 1, 0, 0, 0},
                  {600, 800, 1, 0, 0, 0});
        AddValues("resize: no fit without keep aspect", FilterId::Resize, landscape, {600, 800, 0, 0, 0, 1},
                  {600, 800, 0, 0, 0, 1});
        AddValues("resize: fixed width", FilterId::Resize, landscape, {640, 123, 0, 1, 0, 0}, {640, 123, 1, 1, 0, 0});
        AddValues("resize: fixed width and height", FilterId::Resize, landscape, {640, 123, 1, 3, 0, 0},
                  {640, 123, 1, 3, 0, 0});
        AddValues("resize: percent", FilterId::Resize, landscape, {55.556, 40, 1, 0, 1, 0}, {55.56, 40, 1, 0, 1, 0});
        AddValues("resize: percent held at 1000", FilterId::Resize, landscape, {5000, 20, 0, 0, 1, 0},
                  {1000, 20, 0, 0, 1, 0});
        AddValues("resize: a large size on a small photo is kept", FilterId::Resize, small, {3000, 2400, 0, 0, 0, 0},
                  {3000, 2400, 0, 0, 0, 0});
        AddValues("resize: pixels without a photo up to 30000", FilterId::Resize, NoPhoto, {12000, 9000, 0, 0, 0, 0},
                  {12000, 9000, 0, 0, 0, 0});
        AddValues("resize: above 30000 is held", FilterId::Resize, landscape, {90000, 100, 0, 3, 0, 0},
                  {30000, 100, 1, 3, 0, 0});
        AddValues("resize: zero size becomes 1 px", FilterId::Resize, landscape, {0, 0, 0, 3, 0, 0}, {1, 1, 1, 3, 0, 0});
        AddValues("resize: unknown mode and NaN", FilterId::Resize, landscape, {NaN, 100, NaN, 9, 0, NaN},
                  {1, 100, 0, -1, 0, 0});

        // --- Frames: style (rounded), colour, [edges (truncated)], transparent, random ---
        AddValues("shape frame: defaults", FilterId::ShapeFrame, landscape, {}, {0, White, 0, 0, 0});
        AddValues("shape frame: as stored", FilterId::ShapeFrame, landscape, {5, Black, 1, 1, 1}, {5, Black, 1, 1, 1});
        AddValues("shape frame: 2.5 rounds up, edges 0.9 truncated", FilterId::ShapeFrame, landscape,
                  {2.5, Black, 0.9, 0, 0}, {3, Black, 0, 0, 0});
        AddValues("shape frame: boxes at 0.5 and NaN are on", FilterId::ShapeFrame, landscape, {2.4, White, 1, 0.5, NaN},
                  {2, White, 1, 1, 1});
        AddValues("shape frame: unknown style", FilterId::ShapeFrame, landscape, {6, White, 2, 0, 0}, {-1, White, -1, 0, 0});
        AddValues("grunge frame: defaults", FilterId::GrungeFrame, landscape, {}, {0, White, 0, 0});
        AddValues("grunge frame: random keeps its style", FilterId::GrungeFrame, landscape, {4, Black, 0, 1}, {4, Black, 0, 1});
        AddValues("picture frame: defaults", FilterId::PictureFrame, landscape, {}, {0, White, 0, 0});
        AddValues("picture frame: last style", FilterId::PictureFrame, landscape, {3, Black, 1, 0}, {3, Black, 1, 0});
        AddValues("picture frame: unknown style", FilterId::PictureFrame, landscape, {4, Black, 1, 0}, {-1, Black, 1, 0});
        AddValues("vintage frame: defaults", FilterId::VintageFrame, landscape, {}, {0, White, 0, 0});
        AddValues("vintage frame: last style, colour beyond 32 bits", FilterId::VintageFrame, landscape,
                  {8, 4294967296.0 + Black, 0, 0}, {8, Black, 0, 0});

        // --- Simple border: p0-p3 sides (rounded), p4 unit, p5 colour, p6 uniform ---
        AddValues("border: defaults", FilterId::SimpleBorder, landscape, {}, {100, 100, 100, 100, 0, BorderBlue, 1});
        AddValues("border: as stored", FilterId::SimpleBorder, landscape, {1, 2, 3, 4, 1, Black, 0}, {1, 2, 3, 4, 1, Black, 0});
        AddValues("border: 10.5 rounds up, held at 30000", FilterId::SimpleBorder, landscape,
                  {10.5, 40000, -3, NaN, 0, White, 0.4}, {11, 30000, 0, 0, 0, White, 0});
        AddValues("border: pixels beyond a small photo are kept", FilterId::SimpleBorder, small,
                  {5000, 5000, 5000, 5000, 0, White, 1}, {5000, 5000, 5000, 5000, 0, White, 1});

        // --- Shadow: p0 transparency, p1 size (rounded, 0..99), p2 colour, p3 over white ---
        AddValues("shadow: defaults", FilterId::Shadow, landscape, {}, {50, 50, Black, 0});
        AddValues("shadow: as stored", FilterId::Shadow, landscape, {10, 70, White, 1}, {10, 70, White, 1});
        AddValues("shadow: 150 is held at 99", FilterId::Shadow, landscape, {19.5, 150, Black, NaN}, {20, 99, Black, 1});

        // --- Raise: p0 border (rounded, 0..99), p1 effect (truncated) ---
        AddValues("raise: defaults", FilterId::Raise, landscape, {}, {20, 1});
        AddValues("raise: 19.5 rounds up, 0.7 is Lower", FilterId::Raise, landscape, {19.5, 0.7}, {20, 0});
        AddValues("raise: held at 99, unknown effect", FilterId::Raise, landscape, {500, 3}, {99, -1});
    }

    void loadAndSave()
    {
        QFETCH(int, typeId);
        QFETCH(QSize, photo);
        QFETCH(QList<double>, load);
        QFETCH(QStringList, loadTexts);
        QFETCH(QList<double>, saved);
        QFETCH(QStringList, savedTexts);

        SViewHost host;
        const SFilterWidget made = CreateFilterWidget(typeId, host.window.get());
        QVERIFY2(made, "the factory makes no widget for this type");
        std::unique_ptr<QWidget> owner(made.Widget);
        made.Settings->ControlImageFiltered = host.view;
        made.Settings->Image.Path = PhotoOfSize(photo);
        made.Settings->ReadImageProperties();
        QCOMPARE(made.Settings->ImageWidth, photo.isEmpty() ? 0 : qint64(photo.width()));

        SFilterRecord record;
        record.Id = typeId;
        record.Name = "name kept";
        record.Description = "description kept";
        record.Active = false;
        for (int i = 0; i < SFilterRecord::MaxValues; ++i)
            record.Values[i] = i < load.size() ? load[i] : 1000 + i;  // beyond the loaded values: markers
        record.ValueCount = uint8_t(load.size());
        for (int i = 0; i < loadTexts.size(); ++i)
            record.Texts[i] = loadTexts[i];
        record.TextCount = uint8_t(loadTexts.size());

        QSignalSpy states(made.Widget, SIGNAL(SaveState(SFilterRecord)));
        QVERIFY(states.isValid());
        if (load.isEmpty())
            made.Settings->Initialize();
        else
            made.Settings->Load(record, true);
        // The first preview tick gives the dialog exactly one state, and no second tick waits.
        QVERIFY(QTest::qWaitFor([&] { return states.count() > 0; }, 2000));
        QTest::qWait(5);
        QCOMPARE(states.count(), 1);
        QTimer* timer = made.Widget->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(timer);
        QVERIFY2(!timer->isActive(), "a second preview is still pending after the first tick");

        SFilterRecord out = record;
        made.Settings->Save(&out);

        QCOMPARE(int(out.ValueCount), saved.size());
        for (int i = 0; i < saved.size(); ++i)
            QVERIFY2(out.Values[i] == saved[i],
                     qPrintable(QString("value %1: saved %2, expected %3").arg(i).arg(out.Values[i], 0, 'g', 12)
                                    .arg(saved[i], 0, 'g', 12)));
        for (int i = saved.size(); i < SFilterRecord::MaxValues; ++i)
            QVERIFY2(out.Values[i] == record.Values[i] || (std::isnan(record.Values[i]) && std::isnan(out.Values[i])),
                     qPrintable(QString("value %1 beyond the count was changed").arg(i)));
        QCOMPARE(int(out.TextCount), savedTexts.size());
        for (int i = 0; i < savedTexts.size(); ++i)
            QCOMPARE(out.Texts[i], savedTexts[i]);
        QCOMPARE(out.Id, typeId);
        QCOMPARE(out.Name, QString("name kept"));
        QCOMPARE(out.Description, QString("description kept"));
        QCOMPARE(out.Active, false);
        const SFilterRecord state = states[0][0].value<SFilterRecord>();
        QCOMPARE(int(state.ValueCount), saved.size());
        for (int i = 0; i < saved.size(); ++i)
            QVERIFY2(state.Values[i] == saved[i], qPrintable(QString("state value %1 differs from Save").arg(i)));

        // Loading what was saved and saving again gives the same record: opening a filter
        // twice changes nothing.
        made.Settings->Load(out, true);
        SFilterRecord again = out;
        made.Settings->Save(&again);
        for (int i = 0; i < saved.size(); ++i)
            QVERIFY2(again.Values[i] == out.Values[i], qPrintable(QString("value %1 moved on a second open").arg(i)));
    }
};

QTEST_MAIN(TestWidgetRecords)
#include "tst_widget_records.moc"
