#include "filters/WatermarkValues.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "model/FilterDescription.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "platform/DataFolder.h"

#include <cmath>
#include <cstdlib>

namespace WatermarkValues {

namespace {

// The control that shows each stored value; a value without one is kept by the widget itself.
struct SControl
{
    int Place;
    const char* Name;
};

EKind SlotKind(FilterDescription::EKind kind)
{
    using D = FilterDescription::EKind;
    switch (kind) {
    case D::Index: return EKind::Index;
    case D::Angle: return EKind::Angle;
    case D::Flag: return EKind::Flag;
    case D::Colour: return EKind::Colour;
    case D::Pixels:
    case D::Percent:
    case D::Text: break;
    }
    return EKind::Integer;
}

// The widget's table: each stored number the description lists, with its control.
STable Build(int32_t id, ELoadRule rule, std::initializer_list<SControl> controls, int fontSizePlace = -1)
{
    const FilterDescription::SFilter* filter = FilterDescription::Find(id);
    Q_ASSERT(filter);
    STable table{filter->ValueCount, filter->TextCount, rule, {}, id};
    for (const FilterDescription::SValue& value : filter->Values) {
        if (value.Kind == FilterDescription::EKind::Text)
            continue;
        const char* control = nullptr;
        for (const SControl& c : controls)
            if (c.Place == value.Place)
                control = c.Name;
        const EKind kind = value.Place == fontSizePlace ? EKind::FontSize : SlotKind(value.Kind);
        // Colours take any 32-bit number; ShownValue holds them as the engine does.
        const bool colour = kind == EKind::Colour;
        table.Slots.append({value.Place, kind, colour ? 0 : int(value.Minimum), colour ? 0 : int(value.Maximum),
                            value.Default, control});
    }
    return table;
}

}

const STable& Text()
{
    using namespace TextPlace;
    static const STable table = Build(FilterId::Text, ELoadRule::Truncate, {
        {Alignment, "comboAlignment"}, {Placement, "comboPlacement"}, {OffsetX, "spinDeltaX"},
        {OffsetY, "spinDeltaY"}, {Rotation, "spinRotation"}, {LineSpacing, "spinLineSpacing"},
        {Tile, "checkUseTile"}, {TileSpacingX, "sliderTileOffsetX"}, {TileSpacingY, "sliderTileOffsetY"},
        {Colour, "CPFontColor"}, {Texture, "checkUseTexture"}, {Transparency, "spinAlpha"},
        {Blur, "sliderBlur"}, {Outline, "checkUseStroke"}, {OutlineColour, "CPStrokeColor"},
        {OutlineTransparency, "spinStrokeAlpha"}, {OutlineWidth, "spinStrokeWidth"},
        {Box, "checkUseBox"}, {BoxColour, "CPBoxColor"}, {BoxTransparency, "spinBoxAlpha"},
        {BoxMargin, "spinBoxOffset"}, {Shadow, "checkUseShadow"}, {ShadowColour, "CPShadowColor"},
        {ShadowTransparency, "spinShadowAlpha"}, {ShadowDistance, "sliderShadowDistance"},
        {ShadowAngle, "spinShadowAngle"}, {ShadowBlur, "sliderShadowBlur"},
    }, FontSize);
    return table;
}

const STable& Logo()
{
    using namespace LogoPlace;
    static const STable table = Build(FilterId::Logo, ELoadRule::Truncate, {
        {Placement, "comboPlacement"}, {OffsetX, "spinDeltaX"}, {OffsetY, "spinDeltaY"},
        {Tile, "checkUseTile"}, {TileSpacingX, "sliderTileOffsetX"}, {TileSpacingY, "sliderTileOffsetY"},
        {Scale, "spinScale"}, {Rotation, "spinRotation"}, {Transparency, "spinTransparency"},
        {Blur, "sliderBlur"}, {Outline, "checkUseStroke"}, {OutlineColour, "CPStrokeColor"},
        {OutlineTransparency, "spinStrokeAlpha"}, {OutlineWidth, "spinStrokeWidth"},
        {Shadow, "checkUseShadow"}, {ShadowColour, "CPShadowColor"},
        {ShadowTransparency, "spinShadowAlpha"}, {ShadowDistance, "sliderShadowDistance"},
        {ShadowAngle, "spinShadowAngle"}, {ShadowBlur, "sliderShadowBlur"},
    });
    return table;
}

const STable& Mask()
{
    static const STable table = Build(FilterId::Mask, ELoadRule::RoundHalfUp, {
        {MaskPlace::TurnForPortrait, "radioRotateMask"}, {MaskPlace::Transparency, "spinAlpha"},
    });
    return table;
}

const SSlot* Find(const STable& table, int value)
{
    for (const SSlot& slot : table.Slots)
        if (slot.Value == value)
            return &slot;
    return nullptr;
}

double ShownValue(const SSlot& slot, double stored, ELoadRule rule)
{
    const bool rounds = rule == ELoadRule::RoundHalfUp;
    switch (slot.Kind) {
    case EKind::Integer:
    case EKind::Index:
        return rounds ? FilterValues::ToIntRounded(stored, slot.Minimum, slot.Maximum)
                      : FilterValues::ToIntTruncated(stored, slot.Minimum, slot.Maximum);
    case EKind::Angle:
        return ControlAngle(stored, rule);
    case EKind::Flag:
        return FilterValues::FromChecked(rounds ? FilterValues::IsCheckedRounded(stored)
                                                : FilterValues::IsChecked(stored));
    case EKind::Colour:
        return FilterValues::FromColor(ControlColour(stored));
    case EKind::FontSize:
        return ControlFontSize(stored);
    }
    return 0;
}

int ControlAngle(double stored, ELoadRule rule)
{
    return GeometryValues::WrappedDegrees(rule == ELoadRule::Truncate ? TruncateTowardZero(stored)
                                                                      : RoundHalfUp(stored));
}

int ControlFontSize(double stored)
{
    const int size = TruncateTowardZero(stored);
    // INT_MIN has no positive counterpart; it is far beyond the cap anyway.
    if (size <= -MaxFontSize || size >= MaxFontSize)
        return MaxFontSize;
    return std::abs(size);
}

QRgb ControlColour(double stored)
{
    // Held in the unsigned 32-bit range first, as the engine holds it; NaN is black there too.
    const double held = std::isnan(stored) ? 0.0 : std::fmax(0.0, std::fmin(stored, 4294967295.0));
    return FilterValues::ToColor(held) | 0xFF000000u;
}

SFilterRecord DefaultValues(const STable& table)
{
    return FilterDescription::DefaultRecord(table.Id);
}

QString DefaultText()
{
    return QStringLiteral("Copyright [Copyright] Hollowbrook");
}

QString DefaultFontFamily()
{
    return QStringLiteral("Arial");
}

QString SamplePicturePath()
{
    return Platform::DataFile(QStringLiteral("Sample.png"));
}

}
