#pragma once
#include <QString>
#include <cstdint>

// Conversions shared by the profile and script writer and reader.
namespace ScriptValues {

// A decimal integer; anything that is not one reads as 0, and a number beyond the 32-bit
// range is clamped to it.
int32_t ToInt(const QString& text);

// A decimal number with a point; not a number, NaN and infinities read as 0.
double ToDouble(const QString& text);

// "%f" with a point whatever the locale; a value that is not finite is written as 0.
QString FromDouble(double value);

// The text without the characters XML 1.0 cannot carry (control characters other than tab,
// line feed and carriage return, U+FFFE, U+FFFF and unpaired surrogates), then escaped; tab,
// line feed and carriage return become character references, so that the parser gives them
// back unchanged in attributes as in elements. For the values the reader takes as the parser
// gives them.
QString EscapeText(const QString& text);

// For the values the reader unescapes once more after the parser (photo paths, folders, filter
// texts and the naming texts; files of earlier versions rely on that second unescape): its
// ampersands escaped once more, so that a name such as "&lt;b&gt;.jpg" comes back as itself
// and not as "<b>.jpg".
QString EscapeTextTwice(const QString& text);

// EscapeText and EscapeTextTwice for the content of an element. A text of blanks only goes
// into a CDATA section: the parser drops character data that is only white space, which would
// empty such a value.
QString EscapeElementText(const QString& text);
QString EscapeElementTextTwice(const QString& text);

}
