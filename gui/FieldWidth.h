#pragma once
class QLineEdit;

namespace FieldWidth {

// The width at which the line edit shows any number of `digits` digits whole, in its own font
// and style: the widest digit that many times, the room the edit keeps beside the text and
// the cursor, its text margins and its frame. A field so wide never scrolls such a number.
int ForDigits(const QLineEdit* edit, int digits);

}
