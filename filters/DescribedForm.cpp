#include "filters/DescribedForm.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "gui/ColorPicker.h"
#include "gui/QuietCheck.h"
#include "model/FilterDescription.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

namespace DescribedForm {

using FilterDescription::EKind;
using FilterDescription::SValue;

namespace {

// Stored item numbers beyond any list: the combo box shows no item for them.
constexpr int IndexFar = 1000;
// Stored angles are folded into one turn after rounding; beyond a million degrees is a slip.
constexpr int AngleFar = 1000000;

// A binding naming a value the description lacks, or a control the form lacks, is a build
// mistake that would silently drop a value.
const SValue& ValueOf(int32_t typeId, const SBinding& binding)
{
    const FilterDescription::SFilter* filter = FilterDescription::Find(typeId);
    Q_ASSERT_X(filter, "DescribedForm", "undescribed filter");
    for (const SValue& value : filter->Values) {
        if (qstrcmp(value.Name, binding.Value) == 0 && value.Kind != EKind::Text)
            return value;
    }
    qFatal("DescribedForm: %s is not a described value", binding.Value);
}

template <typename Control>
Control* Find(const QWidget* form, const char* name)
{
    auto* control = form->findChild<Control*>(QLatin1String(name));
    Q_ASSERT_X(control, "DescribedForm", name);
    return control;
}

int WholeNumber(double stored, ERead read, int min, int max)
{
    return read == ERead::Round ? FilterValues::ToIntRounded(stored, min, max)
                                : FilterValues::ToIntTruncated(stored, min, max);
}

bool BoxState(double stored, ERead read)
{
    return read == ERead::Round ? FilterValues::IsCheckedRounded(stored) : FilterValues::IsChecked(stored);
}

// A slider or spin box: an angle folds into one turn, anything else is held in the control's range.
int SliderNumber(const SValue& value, double stored, ERead read, int min, int max)
{
    if (value.Kind == EKind::Angle)
        return GeometryValues::WrappedDegrees(WholeNumber(stored, read, -AngleFar, AngleFar));
    return WholeNumber(stored, read, min, max);
}

void ShowOn(QWidget* control, const SValue& value, double stored, ERead read)
{
    if (auto* picker = qobject_cast<CColorPicker*>(control))
        picker->SetColor(FilterValues::ToColor(stored));
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(control))
        real->setValue(GeometryValues::Clamped(stored, value.Minimum, value.Maximum));
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(SliderNumber(value, stored, read, spin->minimum(), spin->maximum()));
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        slider->setValue(SliderNumber(value, stored, read, slider->minimum(), slider->maximum()));
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(WholeNumber(stored, read, -1, IndexFar));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        SetCheckedQuietly(button, BoxState(stored, read));
    else
        Q_ASSERT_X(false, "DescribedForm", "a control of no known kind");
}

double ReadFrom(const QWidget* control)
{
    if (auto* picker = qobject_cast<const CColorPicker*>(control))
        return FilterValues::FromColor(picker->Color());
    if (auto* real = qobject_cast<const QDoubleSpinBox*>(control))
        return real->value();
    if (auto* spin = qobject_cast<const QSpinBox*>(control))
        return spin->value();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return slider->value();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return FilterValues::FromChecked(button->isChecked());
    Q_ASSERT_X(false, "DescribedForm", "a control of no known kind");
    return 0;
}

void ApplyRange(QWidget* control, const SValue& value)
{
    if (auto* real = qobject_cast<QDoubleSpinBox*>(control))
        real->setRange(value.Minimum, value.Maximum);
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setRange(int(value.Minimum), int(value.Maximum));
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        slider->setRange(int(value.Minimum), int(value.Maximum));
}

}

void ApplyRanges(QWidget* form, int32_t typeId, const SBindings& bindings)
{
    for (const SBinding& binding : bindings) {
        const SValue& value = ValueOf(typeId, binding);
        ApplyRange(Find<QWidget>(form, binding.Control), value);
        if (binding.Partner)
            ApplyRange(Find<QWidget>(form, binding.Partner), value);
    }
}

void Show(QWidget* form, int32_t typeId, const SBindings& bindings, const SFilterRecord& rec)
{
    for (const SBinding& binding : bindings) {
        const SValue& value = ValueOf(typeId, binding);
        const double stored = FilterDescription::StoredValue(rec, value.Place);
        if (binding.Partner)
            ShowOn(Find<QWidget>(form, binding.Partner), value, stored, binding.Read);
        ShowOn(Find<QWidget>(form, binding.Control), value, stored, binding.Read);
    }
}

void Read(const QWidget* form, int32_t typeId, const SBindings& bindings, SFilterRecord* out)
{
    out->ValueCount = uint8_t(FilterDescription::Find(typeId)->ValueCount);
    for (const SBinding& binding : bindings)
        FilterDescription::Store(out, ValueOf(typeId, binding).Place, ReadFrom(Find<QWidget>(form, binding.Control)));
}

SFilterRecord Defaults(int32_t typeId)
{
    SFilterRecord rec;
    const FilterDescription::SFilter* filter = FilterDescription::Find(typeId);
    Q_ASSERT_X(filter, "DescribedForm", "undescribed filter");
    if (!filter)
        return rec;
    rec.ValueCount = uint8_t(filter->ValueCount);
    rec.TextCount = uint8_t(filter->TextCount);
    for (const SValue& value : filter->Values) {
        if (value.Kind != EKind::Text)
            FilterDescription::Store(&rec, value.Place, value.Default);
    }
    return rec;
}

}
