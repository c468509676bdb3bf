#pragma once
#include <QList>
#include <QString>
#include <cstdint>

struct SFilterRecord;

// What each filter is and what its stored record holds: one row per filter of the catalogue,
// and for each stored value its name, kind, range, default and place in the record.
// Names here are the untranslated ones; CFiltersEnum gives the translated catalogue.
namespace FilterDescription {

// The largest font size of a text; larger sizes are typing slips that would ask for pictures
// of many gigabytes.
constexpr int MaxFontSize = 1000;
// The widest outline of a text's letters and the largest line spacing either way, in pixels
// of the photo, as a record may store them.
constexpr int MaxTextOutlineWidth = 30000;
constexpr int MaxTextLineSpacing = 30000;
// The widest outline the text's page offers: its drawing time grows with the width (not with
// the memory it takes), and this one draws within two seconds on a 24-megapixel photo at the
// default font size. A wider stored outline is shown and drawn as stored.
constexpr int OfferedTextOutlineWidth = 100;
// Offsets and sizes beyond any photo's side.
constexpr double MaxLength = 30000;

enum class EKind {
    // A length on the photo (in percent instead when the value at UnitPlace is 1), or a size
    // that sets one: the logo's scale of its own picture, the font size.
    Pixels,
    Percent,
    Angle,     // degrees
    Colour,    // the unsigned 32-bit colour number
    Index,     // an item of a list
    Flag,      // 1 or 0
    Text       // a text of the record: Place indexes its texts
};

struct SValue
{
    const char* Name;
    EKind Kind;
    int Place;               // index into the record's values, or its texts for EKind::Text
    double Minimum = 0;
    double Maximum = 0;
    double Default = 0;      // the default of a new filter without a preview photo
    int UnitPlace = -1;      // the value that switches a length to percent, or -1
    bool RefusedOutside = false;  // a file with the value outside its range is refused at load
};

// What a person drags on the preview photo to set the filter's values.
enum class EOnPhoto {
    Nothing,
    Mark,       // the text or logo: moved, sized and turned
    CropBox,    // the kept rectangle
    ResizeBox   // the result's size
};

struct SFilter
{
    int32_t Id;
    const char* Name;
    const char* Category;    // "Marks", "Border" or "Transform"
    int Icon;                // column in the category's row of the filter icon strips
    const char* HelpTopic;   // page of the help
    int ValueCount;          // values a saved record holds
    int TextCount;           // texts a saved record holds
    QList<SValue> Values;
    // Whether it can lay colour on the photo (a mark, a frame's or border's colour, the
    // corners a turn fills): a grey photo becomes RGB before it.
    bool DrawsColour = false;
    EOnPhoto OnPhoto = EOnPhoto::Nothing;
};

// Every filter of the catalogue, in catalogue order.
const QList<SFilter>& All();
// The description of filter type id, or nullptr.
const SFilter* Find(int32_t id);
// The value or text at place of filter type id, or nullptr.
const SValue* FindValue(int32_t id, int place, bool text = false);
// The help page of filter type id; empty for an unknown id.
QString HelpTopic(int32_t id);

// What is dragged on the preview photo for filter type id; nothing for an unknown id.
EOnPhoto OnPhoto(int32_t id);

// A record of filter type id holding its counts and the default of every value; texts are
// left empty. An unknown id gives an empty record of that id.
SFilterRecord DefaultRecord(int32_t id);

// The record with every length in pixels multiplied by factor, for the same filter on a copy
// of the photo scaled by that factor; lengths given in percent, and every other kind of value,
// stay as they are. The result is not rounded.
SFilterRecord ScaledLengths(const SFilterRecord& record, double factor);

// The stored value at place of a record, and its setting: the one way forms that bind controls
// to described places reach the record (0 for a place outside the record's values).
double StoredValue(const SFilterRecord& record, int place);
void Store(SFilterRecord* record, int place, double value);

}
