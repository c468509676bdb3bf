#include "filters/RecordControls.h"

#include "filters/FilterValues.h"
#include "gui/ColorPicker.h"
#include "gui/QuietCheck.h"
#include "model/FilterDescription.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>

namespace RecordControls {

using WatermarkValues::SSlot;
using WatermarkValues::STable;

namespace {

// A slot's control must be in the form: a table naming a control the form lacks is a build
// mistake that would silently drop a value.
QWidget* ControlOf(const QWidget* form, const SSlot& slot)
{
    auto* control = form->findChild<QWidget*>(QLatin1String(slot.Control));
    Q_ASSERT_X(control, "RecordControls", slot.Control);
    return control;
}

// A box may offer less than its value's range (what is quick to draw): a stored value beyond
// it widens the box to show it as stored, and a later value within the offer narrows it again.
void ShowInSpin(QSpinBox* spin, int value)
{
    const char* offerMinimum = "offeredMinimum";
    const char* offerMaximum = "offeredMaximum";
    if (!spin->property(offerMinimum).isValid()) {
        spin->setProperty(offerMinimum, spin->minimum());
        spin->setProperty(offerMaximum, spin->maximum());
    }
    spin->setRange(std::min(spin->property(offerMinimum).toInt(), value),
                   std::max(spin->property(offerMaximum).toInt(), value));
    spin->setValue(value);
}

}

void Show(QWidget* form, const STable& table, const SFilterRecord& rec)
{
    for (const SSlot& slot : table.Slots) {
        if (!slot.Control)
            continue;
        QWidget* control = ControlOf(form, slot);
        if (!control)
            continue;
        const double shown = WatermarkValues::ShownValue(slot, FilterDescription::StoredValue(rec, slot.Value), table.Rule);
        if (auto* picker = qobject_cast<CColorPicker*>(control))
            picker->SetColor(WatermarkValues::ControlColour(FilterDescription::StoredValue(rec, slot.Value)));
        else if (auto* spin = qobject_cast<QSpinBox*>(control))
            ShowInSpin(spin, int(shown));
        else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
            slider->setValue(int(shown));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(int(shown));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            SetCheckedQuietly(button, shown != 0);
    }
}

void Read(const QWidget* form, const STable& table, SFilterRecord* out)
{
    for (const SSlot& slot : table.Slots) {
        if (!slot.Control)
            continue;
        const QWidget* control = ControlOf(form, slot);
        if (!control)
            continue;
        double value = 0;
        if (auto* picker = qobject_cast<const CColorPicker*>(control))
            value = FilterValues::FromColor(picker->Color());
        else if (auto* spin = qobject_cast<const QSpinBox*>(control))
            value = spin->value();
        else if (auto* slider = qobject_cast<const QAbstractSlider*>(control))
            value = slider->value();
        else if (auto* combo = qobject_cast<const QComboBox*>(control))
            value = combo->currentIndex();
        else if (auto* button = qobject_cast<const QAbstractButton*>(control))
            value = FilterValues::FromChecked(button->isChecked());
        FilterDescription::Store(out, slot.Value, value);
    }
}

}
