#pragma once
#include <QString>
#include <cstdint>

// How the settings widgets turn the doubles of a filter record into their controls and back.
// Record values come from profiles and scripts that anyone may have edited, so every
// conversion to an integer first maps NaN to 0 and holds the value inside the control's range:
// a cast of NaN, an infinity or 1e300 to an integer is never made.
namespace FilterValues {

// The whole part toward zero, held in min..max.
int ToIntTruncated(double value, int min, int max);
// Rounded half up (12.5 gives 13, 12.49 gives 12), held in min..max.
int ToIntRounded(double value, int min, int max);

// A check box or radio button: checked when the value is not 0 (NaN counts as checked).
bool IsChecked(double value);
// The same for the widgets that round their values first: 0.49 is unchecked, 0.5 checked.
bool IsCheckedRounded(double value);
double FromChecked(bool checked);

// A colour: the value as a 64-bit integer whose low 32-bit word is the colour (NaN gives 0,
// values beyond the 64-bit range are held at its ends).
uint32_t ToColor(double value);
// The colour stored as an unsigned number: opaque black is 4278190080.
double FromColor(uint32_t rgb);

// A file path as stored in a record: every "\" of the typed text replaced by "/".
QString PathForRecord(const QString& shown);
// A stored path as a line edit shows it: with the platform's separators.
QString PathForDisplay(const QString& stored);

}
