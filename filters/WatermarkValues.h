#pragma once
#include "model/FilterDescription.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QRgb>
#include <QString>

// The text, logo and mask watermark widgets' view of the filter description
// (model/FilterDescription): for each stored value the control that shows it and how the
// control reads it. Ranges and defaults come from the description, so they live in one place.
namespace WatermarkValues {

enum class EKind {
    Integer,   // spin box or slider: a whole number held in its range
    Index,     // combo box: an item number held in its range
    Angle,     // spin box with a dial: degrees 0-359, turns folded into one circle
    Flag,      // check box or radio button: 1 or 0
    Colour,    // colour picker: the unsigned 32-bit colour number
    FontSize   // the text's font size, kept by the widget beside its font
};

struct SSlot
{
    int Value;            // index into SFilterRecord::Values
    EKind Kind;
    int Minimum;
    int Maximum;
    double Default;
    const char* Control;  // object name of the control, or nullptr for a value the widget keeps
};

// How a widget reads stored numbers into its integer controls.
enum class ELoadRule {
    Truncate,     // the whole part toward zero: 2.9 shows 2 (text, logo)
    RoundHalfUp   // plus 1 when the fraction is at least 0.5: 2.5 shows 3 (mask)
};

struct STable
{
    int ValueCount;
    int TextCount;
    ELoadRule Rule;
    QList<SSlot> Slots;
    int32_t Id = 0;       // the filter the table is for
};

const STable& Text();
const STable& Logo();
const STable& Mask();

// The slot of value index in table, or nullptr.
const SSlot* Find(const STable& table, int value);

// What the control of a slot shows for a stored value, as the number Save writes back
// (flags 1 or 0, colours as their unsigned number).
double ShownValue(const SSlot& slot, double stored, ELoadRule rule);

// An angle in whole degrees 0-359. Turns beyond one circle fold into it (400 shows 40, -90
// shows 270): the engine turns by the same amount either way.
int ControlAngle(double stored, ELoadRule rule);

using FilterDescription::MaxFontSize;
// The font size of a text record: the whole size without its sign (the engine draws -36 as
// 36), held at MaxFontSize.
int ControlFontSize(double stored);

// A colour picker's colour, read as the engine reads it: negative values black, values above
// 0xFFFFFFFF white, alpha always 0xFF.
QRgb ControlColour(double stored);

// A record holding the table's counts and default values; texts are left empty.
SFilterRecord DefaultValues(const STable& table);

// Default texts of a new text watermark.
QString DefaultText();
QString DefaultFontFamily();
// The picture shipped with the program: the default logo and the default text texture.
QString SamplePicturePath();

}
