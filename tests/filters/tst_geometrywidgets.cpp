// The geometry and frame pages driven the way a person uses them: keys on the dial and spin
// boxes, clicks on the buttons and boxes, choices from the lists, typing into the sizes; then
// what the page saves. The preview photo's size is set as the dialog's photo read would set it.
#include "filters/FilterCrop.h"
#include "filters/FilterFrame.h"
#include "filters/FilterResize.h"
#include "filters/FilterRotate.h"
#include "filters/FilterShadow.h"
#include "filters/FilterSimpleBorder.h"
#include "gui/ColorPicker.h"
#include "model/FiltersEnum.h"
#include "support/ScreenReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(QList<double>)

namespace {

template <class Widget>
std::unique_ptr<Widget> Make(int32_t typeId, qint64 width, qint64 height)
{
    auto widget = std::make_unique<Widget>(nullptr, typeId);
    widget->ImageWidth = width;
    widget->ImageHeight = height;
    widget->ImageAspect = width > 0 && height > 0 ? double(width) / double(height) : 1.0;
    widget->show();
    return widget;
}

template <class T>
T* Child(QWidget* widget, const char* name)
{
    T* child = widget->findChild<T*>(name);
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

QList<double> Saved(CFilterUI* settings)
{
    SFilterRecord rec;
    settings->Save(&rec);
    QList<double> values;
    for (int i = 0; i < rec.ValueCount; ++i)
        values << rec.Values[i];
    return values;
}

SFilterRecord Record(const QList<double>& values)
{
    SFilterRecord rec;
    for (int i = 0; i < values.size(); ++i)
        rec.Values[i] = values[i];
    rec.ValueCount = uint8_t(values.size());
    return rec;
}

// Chooses an item of a list with the keyboard, as a person does.
void Choose(QComboBox* combo, int index)
{
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

void Type(QAbstractSpinBox* spin, const QString& text)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

}

class TestGeometryWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
    }

    // --- Rotate ---

    void rotateKeysWrap_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shown");
        QTest::newRow("dial 359 + 1") << "dialDegrees" << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("dial 0 - 1") << "dialDegrees" << 0 << int(Qt::Key_Down) << 359;
        QTest::newRow("dial 10 + 1") << "dialDegrees" << 10 << int(Qt::Key_Up) << 11;
        QTest::newRow("spin 359 + 1") << "spinDegrees" << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("spin 0 - 1") << "spinDegrees" << 0 << int(Qt::Key_Down) << 359;
    }
    void rotateKeysWrap()
    {
        QFETCH(QString, control);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, shown);
        auto page = Make<CFilterRotate>(FilterId::Rotate, 400, 300);
        page->Load(Record({double(start), 0}), true);
        QWidget* target = Child<QWidget>(page.get(), qPrintable(control));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(Child<QDial>(page.get(), "dialDegrees")->value(), shown);
        QCOMPARE(Child<QSpinBox>(page.get(), "spinDegrees")->value(), shown);
        QCOMPARE(Saved(page.get()), (QList<double>{double(shown), 0}));
        QVERIFY(page->PreviewTimer()->isActive());
        QCOMPARE(page->PreviewTimer()->interval(), 500);
    }

    void rotateButtonsAndCondition()
    {
        auto page = Make<CFilterRotate>(FilterId::Rotate, 400, 300);
        page->Load(Record({45, 0}), true);
        auto* left = Child<QPushButton>(page.get(), "buttonRotateLeft");
        auto* right = Child<QPushButton>(page.get(), "buttonRotateRight");
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(Saved(page.get())[0], 90.0);
        QList<double> lefts;
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(left, Qt::LeftButton);
            lefts << Saved(page.get())[0];
        }
        QCOMPARE(lefts, (QList<double>{0, 270, 180, 90}));
        Choose(Child<QComboBox>(page.get(), "comboOrientation"), 2);
        QCOMPARE(Saved(page.get()), (QList<double>{90, 2}));
    }

    // --- Crop ---

    void cropUnitSwitch_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QList<double>>("pixels");
        QTest::addColumn<QList<double>>("percent");
        QTest::addColumn<QList<double>>("back");
        QTest::newRow("4000 x 3000") << qint64(4000) << qint64(3000) << QList<double>{600, 450, 2800, 2100}
                                     << QList<double>{15, 15, 70, 70} << QList<double>{600, 450, 2800, 2100};
        QTest::newRow("1001 x 667") << qint64(1001) << qint64(667) << QList<double>{150, 100, 701, 467}
                                    << QList<double>{14.99, 14.99, 70.03, 70.01} << QList<double>{150, 100, 701, 467};
        QTest::newRow("3 px wide: 33.33 % comes back as 1") << qint64(3) << qint64(3) << QList<double>{1, 1, 1, 1}
                                    << QList<double>{33.33, 33.33, 33.33, 33.33} << QList<double>{1, 1, 1, 1};
    }
    void cropUnitSwitch()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QList<double>, pixels);
        QFETCH(QList<double>, percent);
        QFETCH(QList<double>, back);
        auto page = Make<CFilterCrop>(FilterId::Crop, width, height);
        if (width == 3)
            page->Load(Record({1, 1, 1, 1, 0}), true);
        else
            page->Initialize();
        QCOMPARE(Saved(page.get()), pixels + QList<double>{0});
        auto* unit = Child<QComboBox>(page.get(), "comboDimensions");
        Choose(unit, 1);
        QCOMPARE(Saved(page.get()), percent + QList<double>{1});
        Choose(unit, 0);
        QCOMPARE(Saved(page.get()), back + QList<double>{0});
    }

    void cropWithoutPhoto()
    {
        auto page = Make<CFilterCrop>(FilterId::Crop, 0, 0);
        page->Initialize();
        QCOMPARE(Saved(page.get()), (QList<double>{15, 15, 70, 70, 1}));
        // No size to convert with: the numbers stay, only the unit changes, nothing divides by 0.
        Choose(Child<QComboBox>(page.get(), "comboDimensions"), 0);
        QCOMPARE(Saved(page.get()), (QList<double>{15, 15, 70, 70, 0}));
        Choose(Child<QComboBox>(page.get(), "comboDimensions"), 1);
        QCOMPARE(Saved(page.get()), (QList<double>{15, 15, 70, 70, 1}));
        // A width of 0 would crop nothing: it is refused, and stepping down stops at 0.01 %.
        auto* width = Child<QDoubleSpinBox>(page.get(), "spinWidth");
        Type(width, "0");
        QTest::keyClick(width, Qt::Key_Tab);
        QCOMPARE(Saved(page.get())[2], 70.0);
        Type(width, "0.01");
        QTest::keyClick(width, Qt::Key_Down);
        QCOMPARE(Saved(page.get())[2], 0.01);
    }

    void cropDragFromPreview()
    {
        auto page = Make<CFilterCrop>(FilterId::Crop, 4000, 3000);
        page->Initialize();
        QTest::qWait(5);
        QSignalSpy states(page.get(), &CFilterCrop::SaveState);
        page->Load(Record({100.4, 20, 300, 200, 0}), false);
        QCOMPARE(states.count(), 1);
        QCOMPARE(states[0][0].value<SFilterRecord>().Values[0], 100.4);
        QVERIFY(!page->PreviewTimer()->isActive());
        QCOMPARE(Saved(page.get()), (QList<double>{100, 20, 300, 200, 0}));
    }

    // --- Resize ---

    void resizeLinks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<double>>("size");
        QTest::newRow("width 1000 px") << "spinWidth" << "1000" << 0 << QList<double>{1000, 750};
        QTest::newRow("height 1000 px") << "spinHeight" << "1000" << 0 << QList<double>{1333, 1000};
        QTest::newRow("width 50 %") << "spinWidth" << "50" << 1 << QList<double>{50, 50};
    }
    void resizeLinks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(QList<double>, size);
        auto page = Make<CFilterResize>(FilterId::Resize, 4000, 3000);
        page->Initialize();
        Choose(Child<QComboBox>(page.get(), "comboDimensions"), unit);
        Type(Child<QDoubleSpinBox>(page.get(), qPrintable(typed)), text);
        const QList<double> saved = Saved(page.get());
        QCOMPARE(saved.mid(0, 2), size);
        QCOMPARE(saved[4], double(unit));
        QCOMPARE(page->PreviewTimer()->interval(), 1000);
    }

    void resizeUnitsAndModes()
    {
        auto page = Make<CFilterResize>(FilterId::Resize, 4000, 3000);
        page->Initialize();
        auto* unit = Child<QComboBox>(page.get(), "comboDimensions");
        auto* mode = Child<QComboBox>(page.get(), "comboResizeBy");
        auto* height = Child<QDoubleSpinBox>(page.get(), "spinHeight");
        auto* aspect = Child<QCheckBox>(page.get(), "checkAspectRatio");
        auto* noUpscale = Child<QCheckBox>(page.get(), "checkNoUpscale");
        QCOMPARE(Child<QDoubleSpinBox>(page.get(), "spinWidth")->maximum(), 30000.0);

        QTest::mouseClick(noUpscale, Qt::LeftButton);
        Choose(mode, 3);
        QCOMPARE(Saved(page.get()), (QList<double>{2800, 2100, 1, 3, 0, 1}));
        Choose(unit, 1);
        QCOMPARE(Saved(page.get()), (QList<double>{70, 70, 1, 0, 1, 0}));
        QVERIFY(!mode->isEnabled());
        QVERIFY(!noUpscale->isEnabled());
        Choose(unit, 0);
        QCOMPARE(Saved(page.get()), (QList<double>{2800, 2100, 1, 0, 0, 0}));
        QVERIFY(mode->isEnabled());
        QVERIFY(noUpscale->isEnabled());

        Choose(mode, 1);
        QVERIFY(!height->isEnabled());
        QVERIFY(!aspect->isEnabled());
        Type(Child<QDoubleSpinBox>(page.get(), "spinWidth"), "800");
        QCOMPARE(Saved(page.get()).mid(0, 4), (QList<double>{800, 600, 1, 1}));
    }

    void resizeWithoutPhoto()
    {
        auto page = Make<CFilterResize>(FilterId::Resize, 0, 0);
        page->Initialize();
        QCOMPARE(Saved(page.get()), (QList<double>{70, 70, 1, 0, 1, 0}));
        auto* unit = Child<QComboBox>(page.get(), "comboDimensions");
        Choose(unit, 0);
        QCOMPARE(Saved(page.get()), (QList<double>{70, 70, 1, 0, 0, 0}));
        QCOMPARE(Child<QDoubleSpinBox>(page.get(), "spinWidth")->maximum(), 30000.0);
        Type(Child<QDoubleSpinBox>(page.get(), "spinWidth"), "1200");
        QCOMPARE(Saved(page.get()).mid(0, 2), (QList<double>{1200, 1200}));
        Choose(unit, 1);
        const QList<double> saved = Saved(page.get());
        QVERIFY(std::isfinite(saved[0]) && std::isfinite(saved[1]));
        QCOMPARE(saved.mid(0, 2), (QList<double>{1000, 1000}));  // held in the percent range
    }

    void resizeDragFromPreview()
    {
        auto page = Make<CFilterResize>(FilterId::Resize, 3000, 4000);
        page->Initialize();
        QTest::qWait(5);
        QSignalSpy states(page.get(), &CFilterResize::SaveState);
        page->Load(Record({800, 600, 1, 0, 0, 0}), false);
        QCOMPARE(states.count(), 1);
        const SFilterRecord emitted = states[0][0].value<SFilterRecord>();
        QCOMPARE(emitted.Values[0], 600.0);  // fitted to the portrait photo
        QCOMPARE(emitted.Values[1], 800.0);
        QVERIFY(!page->PreviewTimer()->isActive());
    }

    // --- Simple border ---

    void borderUnitSwitch()
    {
        auto page = Make<CFilterSimpleBorder>(FilterId::SimpleBorder, 4000, 3000);
        page->Initialize();
        auto* uniform = Child<QCheckBox>(page.get(), "checkUniformDimensions");
        QVERIFY(!Child<QSpinBox>(page.get(), "spinLeft")->isEnabled());
        auto* unit = Child<QComboBox>(page.get(), "comboDimensions");
        Choose(unit, 1);
        QCOMPARE(Saved(page.get()).mid(0, 5), (QList<double>{3, 3, 3, 3, 1}));
        Choose(unit, 0);
        QCOMPARE(Saved(page.get()).mid(0, 5), (QList<double>{90, 90, 120, 120, 0}));
        QTest::mouseClick(uniform, Qt::LeftButton);
        QVERIFY(Child<QSpinBox>(page.get(), "spinLeft")->isEnabled());
        QCOMPARE(Saved(page.get())[6], 0.0);
    }

    // A screen reader's toggle counts as a click: the page follows the box's state.
    void boxesToggledByAScreenReader_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("follower");
        QTest::newRow("border: uniform sides") << int(FilterId::SimpleBorder) << "checkUniformDimensions" << "spinLeft";
        QTest::newRow("frame: transparent background")
            << int(FilterId::ShapeFrame) << "checkTranspBackground" << "CPBackgroundColor";
        QTest::newRow("frame: random style") << int(FilterId::ShapeFrame) << "checkRandomFrame" << "comboFrame";
    }

    void boxesToggledByAScreenReader()
    {
        QFETCH(int, typeId);
        QFETCH(QString, box);
        QFETCH(QString, follower);
        std::unique_ptr<CFilterSimpleBorder> border;
        std::unique_ptr<CFilterShapeFrame> frame;
        QWidget* page = nullptr;
        QTimer* timer = nullptr;
        if (typeId == FilterId::SimpleBorder) {
            border = Make<CFilterSimpleBorder>(typeId, 400, 300);
            border->Initialize();
            page = border.get();
            timer = border->PreviewTimer();
        } else {
            frame = Make<CFilterShapeFrame>(typeId, 400, 300);
            frame->Initialize();
            page = frame.get();
            timer = frame->PreviewTimer();
        }
        auto* check = Child<QCheckBox>(page, box.toLatin1().constData());
        QWidget* other = Child<QWidget>(page, follower.toLatin1().constData());
        // Each of these boxes, when ticked, takes the other control out of use.
        QCOMPARE(other->isEnabled(), !check->isChecked());
        timer->stop();
        QVERIFY(ScreenReader::Toggle(check));
        QCOMPARE(other->isEnabled(), !check->isChecked());
        QVERIFY(timer->isActive());
        QVERIFY(ScreenReader::Toggle(check));
        QCOMPARE(other->isEnabled(), !check->isChecked());
    }

    void borderWithoutPhotoKeepsNumbers()
    {
        auto page = Make<CFilterSimpleBorder>(FilterId::SimpleBorder, 0, 0);
        page->Initialize();
        Choose(Child<QComboBox>(page.get(), "comboDimensions"), 1);
        QCOMPARE(Saved(page.get()).mid(0, 5), (QList<double>{100, 100, 100, 100, 1}));
    }

    // --- Shadow and frames ---

    void shadowPairsFollow()
    {
        auto page = Make<CFilterShadow>(FilterId::Shadow, 400, 300);
        page->Initialize();
        Type(Child<QSpinBox>(page.get(), "spinSize"), "30");
        QCOMPARE(Child<QSlider>(page.get(), "sliderSize")->value(), 30);
        auto* slider = Child<QSlider>(page.get(), "sliderTransparency");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(Child<QSpinBox>(page.get(), "spinTransparency")->value(), 99);
        QCOMPARE(Saved(page.get()), (QList<double>{99, 30, 4278190080.0, 0}));
        QCOMPARE(page->PreviewTimer()->interval(), 1000);
    }

    void frameBoxesDisableAndKeep_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("styles");
        QTest::newRow("shape") << int(FilterId::ShapeFrame) << 6;
        QTest::newRow("grunge") << int(FilterId::GrungeFrame) << 6;
        QTest::newRow("picture") << int(FilterId::PictureFrame) << 4;
        QTest::newRow("vintage") << int(FilterId::VintageFrame) << 9;
    }
    void frameBoxesDisableAndKeep()
    {
        QFETCH(int, typeId);
        QFETCH(int, styles);
        std::unique_ptr<CFilterFrame> page;
        switch (typeId) {
        case FilterId::ShapeFrame: page = Make<CFilterShapeFrame>(typeId, 400, 300); break;
        case FilterId::GrungeFrame: page = Make<CFilterGrungeFrame>(typeId, 400, 300); break;
        case FilterId::PictureFrame: page = Make<CFilterPictureFrame>(typeId, 400, 300); break;
        default: page = Make<CFilterVintageFrame>(typeId, 400, 300); break;
        }
        page->Initialize();
        page->Initialize();  // lists filled once however often the page is shown
        auto* frames = Child<QComboBox>(page.get(), "comboFrame");
        QCOMPARE(frames->count(), styles);
        for (int i = 0; i < styles; ++i)
            QVERIFY2(!frames->itemIcon(i).isNull(), "each style shows its picture");
        const bool shape = typeId == FilterId::ShapeFrame;
        QCOMPARE(page->findChild<QComboBox*>("comboEdges") != nullptr, shape);

        Choose(frames, styles - 1);
        QTest::mouseClick(Child<QCheckBox>(page.get(), "checkTranspBackground"), Qt::LeftButton);
        QVERIFY(!Child<CColorPicker>(page.get(), "CPBackgroundColor")->isEnabled());
        QTest::mouseClick(Child<QCheckBox>(page.get(), "checkRandomFrame"), Qt::LeftButton);
        QVERIFY(!frames->isEnabled());
        QCOMPARE(page->PreviewTimer()->interval(), 500);
        const QList<double> expected = shape ? QList<double>{double(styles - 1), 4294967295.0, 0, 1, 1}
                                             : QList<double>{double(styles - 1), 4294967295.0, 1, 1};
        QCOMPARE(Saved(page.get()), expected);
    }
};

QTEST_MAIN(TestGeometryWidgets)
#include "tst_geometrywidgets.moc"
