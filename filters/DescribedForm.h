#pragma once
#include "model/FilterRecord.h"

#include <QList>
#include <cstdint>

class QWidget;

// A settings page that is a plain form of its filter's values: each described value (by its
// name in model/FilterDescription) is shown by one control of the page (by object name), so
// that loading a record and saving it are one generic pair. A spin box or slider takes the
// value's range; a combo box its item; a check box or radio button its state; a colour picker
// its colour. An angle's spin box shows any turn folded into 0..359.
namespace DescribedForm {

// How a stored number that anyone may have edited becomes what its control shows.
enum class ERead {
    Round,     // whole numbers rounded half up (2.5 shows 3); a box is on from 0.5, and for NaN
    Truncate   // whole numbers toward zero (2.9 shows 2); a box is on for any number but 0
};

struct SBinding
{
    const char* Value;            // the value's name in the filter's description
    const char* Control;          // object name of the control that shows it
    ERead Read = ERead::Round;
    const char* Partner = nullptr;  // a slider that moves with the control, or nullptr
};
using SBindings = QList<SBinding>;

// Gives each bound spin box, slider and partner the range its value is described with.
void ApplyRanges(QWidget* form, int32_t typeId, const SBindings& bindings);

// Sets each bound control (and its partner) to what it shows for rec. Setting a control emits
// its change signals, as a person's change would; boxes are set quietly.
void Show(QWidget* form, int32_t typeId, const SBindings& bindings, const SFilterRecord& rec);

// Writes the described value count and each bound control's value (boxes 1 or 0, colours as
// their unsigned number) into *out; every other field of *out keeps what it had.
void Read(const QWidget* form, int32_t typeId, const SBindings& bindings, SFilterRecord* out);

// A record of the filter's described defaults and counts (texts empty).
SFilterRecord Defaults(int32_t typeId);

}
