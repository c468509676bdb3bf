#pragma once
#include "filters/WatermarkValues.h"
#include "model/FilterRecord.h"

class QWidget;

// Moves a record's values into a form's controls and back, slot by slot from a value table:
// a spin box, slider or dial takes its whole number, a combo box its item, a check box or radio
// button its state, a colour picker its colour. Slots without a control are the widget's own.
namespace RecordControls {

// Sets each control of the table (found by object name under form) to the value it shows for
// rec. Setting a control emits its change signals, as a person's change would.
void Show(QWidget* form, const WatermarkValues::STable& table, const SFilterRecord& rec);

// Writes each control of the table into out's values (flags 1 or 0, colours as their unsigned
// number); the widget's own slots and everything else in out are left alone.
void Read(const QWidget* form, const WatermarkValues::STable& table, SFilterRecord* out);

}
