// The binding of a settings page's controls to its filter's described values: ranges come from
// the description, a stored number (hand-edited ones too) shows as its control holds it and
// saves back at its place, the described defaults fill a new record, and every page that is a
// plain form gives its controls the described ranges.
#include "filters/DescribedForm.h"
#include "filters/FilterUI.h"
#include "filters/FilterWidgets.h"
#include "gui/ColorPicker.h"
#include "model/FilterDescription.h"
#include "model/FilterViews.h"
#include "model/FiltersEnum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using DescribedForm::ERead;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
const double Black = 4278190080.0;

// A form with one control of each kind, named as the bindings below name them.
struct SForm
{
    QWidget widget;
    QSpinBox* spin = new QSpinBox(&widget);
    QSlider* slider = new QSlider(&widget);
    QDoubleSpinBox* real = new QDoubleSpinBox(&widget);
    QComboBox* combo = new QComboBox(&widget);
    QCheckBox* box = new QCheckBox(&widget);
    CColorPicker* picker = new CColorPicker(&widget);

    SForm()
    {
        spin->setObjectName("spin");
        slider->setObjectName("slider");
        real->setObjectName("real");
        combo->setObjectName("combo");
        combo->addItems({"first", "second"});
        box->setObjectName("box");
        picker->setObjectName("picker");
    }
};

int PlaceOf(int32_t typeId, const char* name)
{
    for (const FilterDescription::SValue& value : FilterDescription::Find(typeId)->Values) {
        if (qstrcmp(value.Name, name) == 0)
            return value.Place;
    }
    return -1;
}

}

class TestDescribedForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CFiltersEnum::GetInstance()->GenerateList(); }

    void rangesFromTheDescription()
    {
        SForm form;
        DescribedForm::ApplyRanges(&form.widget, FilterId::Shadow, {{"Sigma", "spin", ERead::Round, "slider"}});
        QCOMPARE(form.spin->minimum(), 0);
        QCOMPARE(form.spin->maximum(), 99);
        QCOMPARE(form.slider->maximum(), 99);
        DescribedForm::ApplyRanges(&form.widget, FilterId::Crop, {{"Width", "real"}});
        QCOMPARE(form.real->maximum(), 30000.0);
        DescribedForm::ApplyRanges(&form.widget, FilterId::SimpleBorder, {{"Top", "spin"}});
        QCOMPARE(form.spin->maximum(), 30000);
    }

    void showAndRead_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("saved");

        const int border = FilterId::SimpleBorder;
        QTest::newRow("length as stored") << border << "Top" << "spin" << false << 120.0 << 120.0;
        QTest::newRow("length 10.5 rounds up") << border << "Top" << "spin" << false << 10.5 << 11.0;
        QTest::newRow("length 10.9 truncated") << border << "Top" << "spin" << true << 10.9 << 10.0;
        QTest::newRow("length held at 30000") << border << "Top" << "spin" << false << 1e300 << 30000.0;
        QTest::newRow("length below 0 is 0") << border << "Top" << "spin" << false << -Inf << 0.0;
        QTest::newRow("length NaN is 0") << border << "Top" << "spin" << false << NaN << 0.0;
        QTest::newRow("sigma held at 99 on a slider") << int(FilterId::Shadow) << "Sigma" << "slider" << false << 150.0 << 99.0;
        QTest::newRow("item as stored") << border << "Unit" << "combo" << false << 1.0 << 1.0;
        QTest::newRow("item 0.5 rounds to the second") << border << "Unit" << "combo" << false << 0.5 << 1.0;
        QTest::newRow("item 0.9 truncated to the first") << border << "Unit" << "combo" << true << 0.9 << 0.0;
        QTest::newRow("unknown item shows none") << border << "Unit" << "combo" << false << 7.0 << -1.0;
        QTest::newRow("box 0.4 rounds off") << border << "Uniform" << "box" << false << 0.4 << 0.0;
        QTest::newRow("box 0.4 is on when not 0") << border << "Uniform" << "box" << true << 0.4 << 1.0;
        QTest::newRow("box NaN rounds on") << border << "Uniform" << "box" << false << NaN << 1.0;
        QTest::newRow("box 0 is off") << border << "Uniform" << "box" << true << 0.0 << 0.0;
        QTest::newRow("colour as stored") << border << "Colour" << "picker" << false << Black << Black;
        QTest::newRow("colour beyond 32 bits") << border << "Colour" << "picker" << false << 4294967296.0 + Black
                                               << Black;
        const int rotate = FilterId::Rotate;
        QTest::newRow("angle 89.5 rounds up") << rotate << "Degrees" << "spin" << false << 89.5 << 90.0;
        QTest::newRow("angle 450 folds to 90") << rotate << "Degrees" << "spin" << false << 450.0 << 90.0;
        QTest::newRow("angle -90 folds to 270") << rotate << "Degrees" << "spin" << false << -90.0 << 270.0;
        QTest::newRow("angle 360 is 0") << rotate << "Degrees" << "spin" << false << 360.0 << 0.0;
        QTest::newRow("angle NaN is 0") << rotate << "Degrees" << "spin" << false << NaN << 0.0;
        const int crop = FilterId::Crop;
        QTest::newRow("fraction kept") << crop << "Left" << "real" << false << 12.25 << 12.25;
        QTest::newRow("fraction held at 30000") << crop << "Left" << "real" << false << 40000.0 << 30000.0;
        QTest::newRow("fraction NaN is 0") << crop << "Left" << "real" << false << NaN << 0.0;
    }

    void showAndRead()
    {
        QFETCH(int, typeId);
        QFETCH(QString, value);
        QFETCH(QString, control);
        QFETCH(bool, truncate);
        QFETCH(double, stored);
        QFETCH(double, saved);

        const QByteArray valueName = value.toLatin1();
        const QByteArray controlName = control.toLatin1();
        const DescribedForm::SBindings bindings{
            {valueName.constData(), controlName.constData(), truncate ? ERead::Truncate : ERead::Round}};
        SForm form;
        form.real->setDecimals(2);
        DescribedForm::ApplyRanges(&form.widget, typeId, bindings);
        const int place = PlaceOf(typeId, valueName.constData());
        QVERIFY(place >= 0);

        SFilterRecord rec;
        for (double& v : rec.Values)
            v = 5;
        rec.Values[place] = stored;
        DescribedForm::Show(&form.widget, typeId, bindings, rec);

        SFilterRecord out;
        for (int i = 0; i < SFilterRecord::MaxValues; ++i)
            out.Values[i] = 1000 + i;   // markers: only the bound place is written
        out.TextCount = 9;
        DescribedForm::Read(&form.widget, typeId, bindings, &out);
        QCOMPARE(out.Values[place], saved);
        QCOMPARE(int(out.ValueCount), FilterDescription::Find(typeId)->ValueCount);
        QCOMPARE(int(out.TextCount), 9);
        for (int i = 0; i < SFilterRecord::MaxValues; ++i) {
            if (i != place)
                QCOMPARE(out.Values[i], 1000.0 + i);
        }
    }

    void defaultsAreDescribed()
    {
        const SFilterRecord border = DescribedForm::Defaults(FilterId::SimpleBorder);
        QCOMPARE(int(border.ValueCount), int(BorderPlace::Count));
        QCOMPARE(int(border.TextCount), 0);
        const SBorderValues sides = SBorderValues::Read(border);
        QCOMPARE(sides.Top, 100.0);
        QCOMPARE(sides.Right, 100.0);
        QCOMPARE(sides.Uniform, 1.0);
        QCOMPARE(sides.Colour, 4290493439.0);  // RGB 187, 187, 255

        const SFilterRecord mask = DescribedForm::Defaults(FilterId::Mask);
        QCOMPARE(int(mask.ValueCount), int(MaskPlace::Count));
        QCOMPARE(int(mask.TextCount), int(MaskPlace::TextCount));
        QCOMPARE(SMaskValues::Read(mask).TurnForPortrait, 1.0);
    }

    // A new filter of a page that is a plain form starts with the described defaults, every
    // described value saved at its place.
    void pagesStartWithTheDescribedDefaults_data()
    {
        QTest::addColumn<int>("typeId");
        for (int id : {FilterId::SimpleBorder, FilterId::Shadow, FilterId::Raise, FilterId::Rotate, FilterId::Mask,
                       FilterId::ShapeFrame, FilterId::GrungeFrame, FilterId::PictureFrame, FilterId::VintageFrame})
            QTest::newRow(FilterDescription::Find(id)->Name) << id;
    }

    void pagesStartWithTheDescribedDefaults()
    {
        QFETCH(int, typeId);
        QWidget host;
        const SFilterWidget made = CreateFilterWidget(typeId, &host);
        QVERIFY(made);
        made.Settings->Initialize();
        SFilterRecord out;
        for (double& v : out.Values)
            v = -7;
        made.Settings->Save(&out);
        const SFilterRecord described = DescribedForm::Defaults(typeId);
        QCOMPARE(int(out.ValueCount), int(described.ValueCount));
        for (int i = 0; i < described.ValueCount; ++i)
            QVERIFY2(out.Values[i] == described.Values[i],
                     qPrintable(QString("value %1: %2, described %3").arg(i).arg(out.Values[i]).arg(described.Values[i])));
    }

    // Each page that is a plain form shows its numbers in the ranges the description gives.
    void pagesTakeTheDescribedRanges_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("control");

        QTest::newRow("border top") << int(FilterId::SimpleBorder) << "Top" << "spinTop";
        QTest::newRow("border right") << int(FilterId::SimpleBorder) << "Right" << "spinRight";
        QTest::newRow("shadow transparency") << int(FilterId::Shadow) << "Transparency" << "spinTransparency";
        QTest::newRow("shadow transparency slider") << int(FilterId::Shadow) << "Transparency" << "sliderTransparency";
        QTest::newRow("shadow size") << int(FilterId::Shadow) << "Sigma" << "spinSize";
        QTest::newRow("shadow size slider") << int(FilterId::Shadow) << "Sigma" << "sliderSize";
        QTest::newRow("raise border") << int(FilterId::Raise) << "Border" << "spinBorder";
        QTest::newRow("raise border slider") << int(FilterId::Raise) << "Border" << "sliderBorder";
        QTest::newRow("rotate degrees") << int(FilterId::Rotate) << "Degrees" << "spinDegrees";
        QTest::newRow("mask transparency") << int(FilterId::Mask) << "Transparency" << "spinAlpha";
        QTest::newRow("crop left") << int(FilterId::Crop) << "Left" << "spinLeft";
    }

    void pagesTakeTheDescribedRanges()
    {
        QFETCH(int, typeId);
        QFETCH(QString, value);
        QFETCH(QString, control);

        QWidget host;
        const SFilterWidget made = CreateFilterWidget(typeId, &host);
        QVERIFY(made);
        const FilterDescription::SValue* described = nullptr;
        for (const FilterDescription::SValue& v : FilterDescription::Find(typeId)->Values) {
            if (value == QLatin1String(v.Name))
                described = &v;
        }
        QVERIFY(described);
        QWidget* shown = made.Widget->findChild<QWidget*>(control);
        QVERIFY2(shown, qPrintable(control));
        if (auto* real = qobject_cast<QDoubleSpinBox*>(shown)) {
            QCOMPARE(real->minimum(), described->Minimum);
            QCOMPARE(real->maximum(), described->Maximum);
        } else if (auto* spin = qobject_cast<QSpinBox*>(shown)) {
            QCOMPARE(spin->minimum(), int(described->Minimum));
            QCOMPARE(spin->maximum(), int(described->Maximum));
        } else {
            auto* slider = qobject_cast<QAbstractSlider*>(shown);
            QVERIFY(slider);
            QCOMPARE(slider->minimum(), int(described->Minimum));
            QCOMPARE(slider->maximum(), int(described->Maximum));
        }
    }
};

QTEST_MAIN(TestDescribedForm)
#include "tst_describedform.moc"
