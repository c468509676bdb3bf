#include "filters/WatermarkValues.h"

#include "filters/FilterValues.h"
#include "engine/OverlayGeometry.h"
#include "filters/GeometryValues.h"
#include "model/Rounding.h"
#include "platform/DataFolder.h"

#include <cmath>
#include <cstdlib>

namespace WatermarkValues {

namespace {

constexpr double Black = 4278190080.0;
constexpr double White = 4294967295.0;
constexpr int Far = 30000;   // offsets and widths: beyond any photo's size
using OverlayGeometry::MaxTextLineSpacing;
using OverlayGeometry::MaxTextOutlineWidth;

}

const STable& Text()
{
    static const STable table{32, 3, ELoadRule::Truncate, {
        {0, EKind::Index, 0, 2, 1, "comboAlignment"},
        {1, EKind::Index, 0, 8, 7, "comboPlacement"},
        {2, EKind::Integer, -Far, Far, 0, "spinDeltaX"},
        {3, EKind::Integer, -Far, Far, 100, "spinDeltaY"},
        {4, EKind::Angle, 0, 359, 0, "spinRotation"},
        {5, EKind::Integer, -MaxTextLineSpacing, MaxTextLineSpacing, 0, "spinLineSpacing"},
        {6, EKind::Flag, 0, 1, 0, "checkUseTile"},
        {7, EKind::Integer, 0, 100, 0, "sliderTileOffsetX"},
        {8, EKind::Integer, 0, 100, 0, "sliderTileOffsetY"},
        {9, EKind::FontSize, 0, MaxFontSize, 48, nullptr},
        {10, EKind::Flag, 0, 1, 0, nullptr},   // bold
        {11, EKind::Flag, 0, 1, 0, nullptr},   // italic
        {12, EKind::Flag, 0, 1, 0, nullptr},   // underline
        {13, EKind::Flag, 0, 1, 0, nullptr},   // strike-out
        {14, EKind::Colour, 0, 0, 4282568191.0, "CPFontColor"},   // RGB 66, 205, 255
        {15, EKind::Flag, 0, 1, 0, "checkUseTexture"},
        {16, EKind::Integer, 0, 100, 20, "spinAlpha"},
        {17, EKind::Integer, 0, 10, 0, "sliderBlur"},
        {18, EKind::Flag, 0, 1, 1, "checkUseStroke"},
        {19, EKind::Colour, 0, 0, Black, "CPStrokeColor"},
        {20, EKind::Integer, 0, 100, 10, "spinStrokeAlpha"},
        {21, EKind::Integer, 0, MaxTextOutlineWidth, 1, "spinStrokeWidth"},
        {22, EKind::Flag, 0, 1, 0, "checkUseBox"},
        {23, EKind::Colour, 0, 0, White, "CPBoxColor"},
        {24, EKind::Integer, 0, 100, 0, "spinBoxAlpha"},
        {25, EKind::Integer, 0, 500, 10, "spinBoxOffset"},
        {26, EKind::Flag, 0, 1, 1, "checkUseShadow"},
        {27, EKind::Colour, 0, 0, Black, "CPShadowColor"},
        {28, EKind::Integer, 0, 100, 50, "spinShadowAlpha"},
        {29, EKind::Integer, 0, 99, 15, "sliderShadowDistance"},
        {30, EKind::Angle, 0, 359, 315, "spinShadowAngle"},
        {31, EKind::Integer, 0, 10, 5, "sliderShadowBlur"},
    }};
    return table;
}

const STable& Logo()
{
    static const STable table{20, 1, ELoadRule::Truncate, {
        {0, EKind::Index, 0, 8, 8, "comboPlacement"},
        {1, EKind::Integer, -Far, Far, 50, "spinDeltaX"},
        {2, EKind::Integer, -Far, Far, 50, "spinDeltaY"},
        {3, EKind::Flag, 0, 1, 0, "checkUseTile"},
        {4, EKind::Integer, 0, 100, 0, "sliderTileOffsetX"},
        {5, EKind::Integer, 0, 100, 0, "sliderTileOffsetY"},
        // A scale of 0 would leave nothing to draw and fail the filter on every photo.
        {6, EKind::Integer, 1, 1000, 100, "spinScale"},
        {7, EKind::Angle, 0, 359, 0, "spinRotation"},
        {8, EKind::Integer, 0, 100, 15, "spinTransparency"},
        {9, EKind::Integer, 0, 10, 0, "sliderBlur"},
        {10, EKind::Flag, 0, 1, 0, "checkUseStroke"},
        {11, EKind::Colour, 0, 0, Black, "CPStrokeColor"},
        {12, EKind::Integer, 0, 100, 10, "spinStrokeAlpha"},
        {13, EKind::Integer, 0, Far, 1, "spinStrokeWidth"},
        {14, EKind::Flag, 0, 1, 1, "checkUseShadow"},
        {15, EKind::Colour, 0, 0, Black, "CPShadowColor"},
        {16, EKind::Integer, 0, 100, 50, "spinShadowAlpha"},
        {17, EKind::Integer, 0, 99, 15, "sliderShadowDistance"},
        {18, EKind::Angle, 0, 359, 315, "spinShadowAngle"},
        {19, EKind::Integer, 0, 10, 5, "sliderShadowBlur"},
    }};
    return table;
}

const STable& Mask()
{
    static const STable table{2, 2, ELoadRule::RoundHalfUp, {
        {0, EKind::Flag, 0, 1, 1, "radioRotateMask"},
        {1, EKind::Integer, 0, 100, 0, "spinAlpha"},
    }};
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
    SFilterRecord record;
    record.ValueCount = uint8_t(table.ValueCount);
    record.TextCount = uint8_t(table.TextCount);
    for (const SSlot& slot : table.Slots)
        record.Values[slot.Value] = slot.Default;
    return record;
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
