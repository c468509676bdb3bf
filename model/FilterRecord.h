#pragma once
#include <QMetaType>
#include <QString>
#include <cstdint>

// The settings of one filter, copied by value between the filter list, the settings widgets,
// the undo history, the preview and the workers. Copies carry all 32 values and 16 texts.
struct SFilterRecord
{
    static constexpr int MaxValues = 32;
    static constexpr int MaxTexts = 16;

    int32_t Id = 0;
    QString Name;
    QString Description;
    uint8_t ValueCount = 0;
    double Values[MaxValues] = {};
    uint8_t TextCount = 0;
    QString Texts[MaxTexts];
    bool Active = false;
};

Q_DECLARE_METATYPE(SFilterRecord)

// Registers the record under the name "SFilterRecord" for queued signals and slots.
// Safe to call more than once.
void RegisterFilterRecordMetaType();

// Filter type ids; the thousands name the group (1 marks, 2 borders and frames, 5 transforms).
namespace FilterId {
enum : int32_t {
    Text = 1000,
    Logo = 1010,
    Mask = 1020,
    ShapeFrame = 2001,
    GrungeFrame = 2002,
    PictureFrame = 2003,
    VintageFrame = 2004,
    Raise = 2010,
    Shadow = 2020,
    SimpleBorder = 2030,
    AutoRotate = 5000,
    Crop = 5020,
    Resize = 5040,
    Rotate = 5070,
};
}
