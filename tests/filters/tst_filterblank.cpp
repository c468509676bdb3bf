#include "filters/FilterBlank.h"
#include "filters/FilterValues.h"
#include "filters/FilterWidgets.h"
#include "preview/PreviewTestPhotos.h"
#include "preview/PreviewViewHost.h"
#include "support/FilterRecords.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace PreviewTest;

// The settings widget contract, proved on the smallest widget (Auto Rotate): the record
// conversions, reading the photo's size, the one state and one preview per settled change,
// Save touching only the value count, the factory, and deleting a widget through its base.
class TestFilterBlank : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;   // 640 x 400

    static SFilterRecord Stored()
    {
        SFilterRecord rec;
        rec.Id = FilterId::AutoRotate;
        rec.Name = "Auto Rotate";
        rec.Description = "Turns photos upright";
        rec.ValueCount = 3;
        rec.Values[0] = 7;
        rec.Values[1] = -2.5;
        rec.Values[31] = 99;
        rec.TextCount = 2;
        rec.Texts[0] = "kept";
        rec.Texts[15] = "last";
        rec.Active = false;
        return rec;
    }

    // A widget hosted the way the dialog hosts it: on a filtered view showing the photo.
    struct SHosted
    {
        SViewHost host;
        CFilterBlank* widget;
        std::unique_ptr<QSignalSpy> states;

        explicit SHosted(const QString& path)
            : widget(new CFilterBlank(host.window.get(), FilterId::AutoRotate))
        {
            widget->ControlImageFiltered = host.view;
            widget->Image.Path = path;
            widget->ReadImageProperties();
            states = std::make_unique<QSignalSpy>(widget, &CFilterBlank::SaveState);
        }
    };

private slots:
    void initTestCase()
    {
        SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        QVERIFY(MakePhoto(photo, 640, 400));
    }

    void integerConversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("truncated");
        QTest::addColumn<int>("rounded");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("whole") << 12.0 << 0 << 100 << 12 << 12;
        QTest::newRow("half") << 12.5 << 0 << 100 << 12 << 13;
        QTest::newRow("below half") << 12.49 << 0 << 100 << 12 << 12;
        QTest::newRow("negative half") << -12.5 << -100 << 100 << -12 << -12;
        QTest::newRow("below the range") << -3.0 << 0 << 359 << 0 << 0;
        QTest::newRow("above the range") << 400.0 << 0 << 359 << 359 << 359;
        QTest::newRow("rounds past the top") << 359.7 << 0 << 359 << 359 << 359;
        QTest::newRow("nan is 0") << nan << 0 << 100 << 0 << 0;
        QTest::newRow("nan held in the range") << nan << 1 << 100 << 1 << 1;
        QTest::newRow("inf") << inf << 0 << 30000 << 30000 << 30000;
        QTest::newRow("-inf") << -inf << 1 << 30000 << 1 << 1;
        QTest::newRow("1e300") << 1e300 << 0 << 1000 << 1000 << 1000;
        QTest::newRow("-1e300") << -1e300 << -50 << 50 << -50 << -50;
        QTest::newRow("full int range") << 1e300 << std::numeric_limits<int>::min()
                                        << std::numeric_limits<int>::max()
                                        << std::numeric_limits<int>::max()
                                        << std::numeric_limits<int>::max();
    }

    void integerConversions()
    {
        QFETCH(double, value);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, truncated);
        QFETCH(int, rounded);
        QCOMPARE(FilterValues::ToIntTruncated(value, min, max), truncated);
        QCOMPARE(FilterValues::ToIntRounded(value, min, max), rounded);
    }

    void checks_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("checkedRounded");
        QTest::newRow("0") << 0.0 << false << false;
        QTest::newRow("1") << 1.0 << true << true;
        QTest::newRow("0.49") << 0.49 << true << false;
        QTest::newRow("0.5") << 0.5 << true << true;
        QTest::newRow("-1") << -1.0 << true << true;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << true << true;
        QTest::newRow("1e300") << 1e300 << true << true;
    }

    void checks()
    {
        QFETCH(double, value);
        QFETCH(bool, checked);
        QFETCH(bool, checkedRounded);
        QCOMPARE(FilterValues::IsChecked(value), checked);
        QCOMPARE(FilterValues::IsCheckedRounded(value), checkedRounded);
    }

    void colours_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<uint>("colour");
        QTest::newRow("black") << 4278190080.0 << uint(0xFF000000u);
        QTest::newRow("white") << 4294967295.0 << uint(0xFFFFFFFFu);
        QTest::newRow("red") << double(0xFFFF0000u) << uint(0xFFFF0000u);
        QTest::newRow("low word of a wider number") << 4294967296.0 + 255 << uint(255);
        QTest::newRow("fraction dropped") << 255.9 << uint(255);
        QTest::newRow("negative wraps") << -1.0 << uint(0xFFFFFFFFu);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << uint(0);
        QTest::newRow("1e300 held at the 64-bit top") << 1e300 << uint(0xFFFFFFFFu);
        QTest::newRow("-inf held at the 64-bit bottom")
            << -std::numeric_limits<double>::infinity() << uint(0);
    }

    void colours()
    {
        QFETCH(double, value);
        QFETCH(uint, colour);
        QCOMPARE(uint(FilterValues::ToColor(value)), colour);
    }

    void coloursAreStoredUnsigned()
    {
        QCOMPARE(FilterValues::FromColor(qRgb(0, 0, 0)), 4278190080.0);
        QCOMPARE(FilterValues::FromColor(qRgb(255, 255, 255)), 4294967295.0);
        QCOMPARE(FilterValues::ToColor(FilterValues::FromColor(qRgb(12, 34, 56))), qRgb(12, 34, 56));
    }

    void paths()
    {
        QCOMPARE(FilterValues::PathForRecord("C:\\Photos\\logo.png"), QString("C:/Photos/logo.png"));
        QCOMPARE(FilterValues::PathForRecord("/home/a/logo.png"), QString("/home/a/logo.png"));
        const QString stored = "/home/a/logo.png";
        QCOMPARE(FilterValues::PathForRecord(FilterValues::PathForDisplay(stored)), stored);
    }

    void readsThePhotoSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<double>("aspect");
        QTest::newRow("made photo") << QString("photo.jpg") << qint64(640) << qint64(400) << 1.6;
        QTest::newRow("camera photo") << QString("camera:olympus-c3000.jpg") << qint64(-1)
                                      << qint64(-1) << -1.0;
        QTest::newRow("empty path") << QString() << qint64(0) << qint64(0) << 1.0;
        QTest::newRow("missing file") << QString("missing.jpg") << qint64(0) << qint64(0) << 1.0;
        QTest::newRow("not a picture") << QString("notes.jpg") << qint64(0) << qint64(0) << 1.0;
    }

    void readsThePhotoSize()
    {
        QFETCH(QString, path);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(double, aspect);
        QVERIFY(WriteBytes(dir.filePath("notes.jpg"), "just words, no picture"));
        if (path.startsWith("camera:")) {
            path = TestSupport::dataFile("camera/" + path.mid(7));
            // Its size as ImageMagick reads it.
            Magick::Image image;
            image.ping(QFile::encodeName(path).toStdString());
            width = qint64(image.columns());
            height = qint64(image.rows());
            aspect = double(width) / double(height);
            QVERIFY(width > 0 && height > 0);
        } else if (!path.isEmpty()) {
            path = dir.filePath(path);
        }
        CFilterBlank widget(nullptr, FilterId::AutoRotate);
        widget.ImageWidth = 5;
        widget.ImageHeight = 5;
        widget.ImageAspect = 3;
        widget.Image.Path = path;
        widget.ReadImageProperties();
        QCOMPARE(qint64(widget.ImageWidth), width);
        QCOMPARE(qint64(widget.ImageHeight), height);
        QCOMPARE(widget.ImageAspect, aspect);
    }

    void catalogueRowOfTheType_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("name");
        QTest::newRow("auto rotate") << int(FilterId::AutoRotate) << "Auto Rotate";
        QTest::newRow("unknown") << 4242 << QString();
        QTest::newRow("beyond 16 bits") << 65536 + FilterId::AutoRotate << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void catalogueRowOfTheType()
    {
        QFETCH(int, typeId);
        QFETCH(QString, name);
        CFilterBlank widget(nullptr, typeId);
        QCOMPARE(widget.FilterType, typeId);
        QCOMPARE(widget.FilterInfo.Name, name);
        QCOMPARE(int(widget.FilterInfo.Id), name.isEmpty() ? 0 : typeId);
    }

    void initializeGivesOneStateAndOnePreview()
    {
        SHosted hosted(photo);
        QVERIFY(hosted.host.Exposed());
        hosted.widget->Initialize();
        // Nothing before the first tick.
        QCOMPARE(hosted.states->count(), 0);
        QVERIFY(!hosted.host.view->IsBusy());
        QTRY_COMPARE(hosted.states->count(), 1);
        const SFilterRecord state = hosted.states->first().first().value<SFilterRecord>();
        QCOMPARE(int(state.ValueCount), 0);
        QCOMPARE(state.Id, 0);
        // The preview record carries the type, the catalogue name and the active flag.
        const QList<SFilterRecord> previewed = hosted.host.view->Filters();
        QCOMPARE(previewed.size(), 1);
        QCOMPARE(previewed.first().Id, int32_t(FilterId::AutoRotate));
        QCOMPARE(previewed.first().Name, QString("Auto Rotate"));
        QVERIFY(previewed.first().Active);
        QCOMPARE(hosted.host.view->Path(), photo);
        QVERIFY(!hosted.widget->PreviewTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(hosted.host.view->IsImageShown() && !hosted.host.view->IsBusy(),
                                 10000);
        // No tick follows on its own.
        QTest::qWait(100);
        QCOMPARE(hosted.states->count(), 1);
    }

    void load_data()
    {
        QTest::addColumn<bool>("startTimer");
        QTest::addColumn<int>("states");
        QTest::newRow("undo or redo: one state, one preview") << true << 1;
        QTest::newRow("overlay edit: nothing") << false << 0;
    }

    void load()
    {
        QFETCH(bool, startTimer);
        QFETCH(int, states);
        SHosted hosted(photo);
        hosted.widget->Load(Stored(), startTimer);
        QTest::qWait(50);
        QCOMPARE(hosted.states->count(), states);
        QCOMPARE(hosted.host.view->Filters().size(), states);
        QVERIFY(!hosted.widget->PreviewTimer()->isActive());
    }

    void burstsGiveOneState()
    {
        SHosted hosted(photo);
        hosted.widget->Initialize();
        hosted.widget->Load(Stored(), true);
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        QTest::qWait(50);
        QCOMPARE(hosted.states->count(), 1);
        // One timer for the widget's whole life.
        QCOMPARE(hosted.widget->findChildren<QTimer*>().size(), 1);
    }

    void saveSetsOnlyTheValueCount()
    {
        CFilterBlank widget(nullptr, FilterId::AutoRotate);
        SFilterRecord rec = Stored();
        widget.Save(&rec);
        SFilterRecord expected = Stored();
        expected.ValueCount = 0;
        QVERIFY(TestSupport::SameFilterRecord(rec, expected));
    }

    void withoutViewOrPhotoNothingBreaks()
    {
        CFilterBlank widget(nullptr, FilterId::AutoRotate);
        QSignalSpy states(&widget, &CFilterBlank::SaveState);
        widget.ReadImageProperties();
        widget.Initialize();
        QTRY_COMPARE(states.count(), 1);
        QCOMPARE(widget.ImageWidth, 0);
    }

    void showsTheNotice()
    {
        CFilterBlank widget(nullptr, FilterId::AutoRotate);
        auto* label = widget.findChild<QLabel*>("labelNoSettings");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("There are no settings for this filter"));
        QVERIFY(label->wordWrap());
        QCOMPARE(widget.objectName(), QString("FilterBlank"));
    }

    void factory_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("made");
        QTest::newRow("auto rotate") << int(FilterId::AutoRotate) << true;
        QTest::newRow("no type") << 0 << false;
        QTest::newRow("unknown") << 4242 << false;
        QTest::newRow("negative") << -5000 << false;
    }

    void factory()
    {
        QFETCH(int, typeId);
        QFETCH(bool, made);
        QWidget parent;
        const SFilterWidget widget = CreateFilterWidget(typeId, &parent);
        QCOMPARE(bool(widget), made);
        QCOMPARE(widget.Settings != nullptr, made);
        if (!made)
            return;
        QCOMPARE(widget.Widget->parentWidget(), &parent);
        QCOMPARE(dynamic_cast<CFilterUI*>(widget.Widget), widget.Settings);
        QCOMPARE(widget.Settings->FilterType, typeId);
        // The dialog connects the signal and slot by their names.
        QVERIFY(widget.Widget->metaObject()->indexOfSignal("SaveState(SFilterRecord)") >= 0);
        QVERIFY(widget.Widget->metaObject()->indexOfSlot("OnTimer()") >= 0);
    }

    void deletesSafelyThroughItsBase()
    {
        QWidget parent;
        const SFilterWidget made = CreateFilterWidget(FilterId::AutoRotate, &parent);
        QPointer<QWidget> guard(made.Widget);
        made.Settings->Initialize();
        delete made.Settings;
        QVERIFY(guard.isNull());
        QVERIFY(parent.findChildren<CFilterBlank*>().isEmpty());
        // The pending tick went with the widget.
        QTest::qWait(20);
    }
};

QTEST_MAIN(TestFilterBlank)
#include "tst_filterblank.moc"
