#include "model/FilterDescription.h"

#include "model/FilterRecord.h"
#include "model/FilterViews.h"

#include <algorithm>

namespace FilterDescription {

namespace {

constexpr double MaxColour = 4294967295.0;

// A colour number of opaque r, g, b as the colour pickers store it.
constexpr double Rgb(unsigned r, unsigned g, unsigned b)
{
    return double(0xFF000000u | (r << 16) | (g << 8) | b);
}

QList<SValue> FrameValues(int styles, bool edges)
{
    QList<SValue> values{
        {"Style", EKind::Index, FramePlace::Style, 0, double(styles - 1), 0},
        {"BackgroundColour", EKind::Colour, FramePlace::BackgroundColour, 0, MaxColour, Rgb(255, 255, 255)},
    };
    if (edges) {
        values.append({"Edges", EKind::Index, FramePlace::ShapeEdges, 0, 1, 0});
        values.append({"TransparentBackground", EKind::Flag, FramePlace::ShapeTransparentBackground, 0, 1, 0});
        values.append({"RandomStyle", EKind::Flag, FramePlace::ShapeRandomStyle, 0, 1, 0});
    } else {
        values.append({"TransparentBackground", EKind::Flag, FramePlace::TransparentBackground, 0, 1, 0});
        values.append({"RandomStyle", EKind::Flag, FramePlace::RandomStyle, 0, 1, 0});
    }
    return values;
}

constexpr double Black = Rgb(0, 0, 0);
constexpr double White = Rgb(255, 255, 255);

// Values in the order of their places, the texts after the numbers.
QList<SValue> ByPlace(QList<SValue> values)
{
    std::stable_sort(values.begin(), values.end(), [](const SValue& a, const SValue& b) {
        const bool aText = a.Kind == EKind::Text, bText = b.Kind == EKind::Text;
        return aText != bText ? bText : a.Place < b.Place;
    });
    return values;
}

// The drop shadow of a text or logo: six values from place first on.
QList<SValue> MarkShadow(int first)
{
    return {
        {"Shadow", EKind::Flag, first, 0, 1, 1},
        {"ShadowColour", EKind::Colour, first + 1, 0, MaxColour, Black},
        {"ShadowTransparency", EKind::Percent, first + 2, 0, 100, 50},
        {"ShadowDistance", EKind::Percent, first + 3, 0, 99, 15},
        {"ShadowAngle", EKind::Angle, first + 4, 0, 359, 315},
        {"ShadowBlur", EKind::Pixels, first + 5, 0, 10, 5},
    };
}

// The outline of a text or logo: four values from place first on.
QList<SValue> MarkOutline(int first, double on, double widest)
{
    return {
        {"Outline", EKind::Flag, first, 0, 1, on},
        {"OutlineColour", EKind::Colour, first + 1, 0, MaxColour, Black},
        {"OutlineTransparency", EKind::Percent, first + 2, 0, 100, 10},
        {"OutlineWidth", EKind::Pixels, first + 3, 0, widest, 1},
    };
}

// The text's blurs, outline, line spacing, offsets and font size are lengths on the photo; its
// tile spacing, box margin and shadow distance are shares of the room or of the text picture.
QList<SValue> TextValues()
{
    using namespace TextPlace;
    const QList<SValue> values{
        {"Alignment", EKind::Index, Alignment, 0, 2, 1},
        {"Placement", EKind::Index, Placement, 0, 8, 7},
        {"OffsetX", EKind::Pixels, OffsetX, -MaxLength, MaxLength, 0},
        {"OffsetY", EKind::Pixels, OffsetY, -MaxLength, MaxLength, 100},
        {"Rotation", EKind::Angle, Rotation, 0, 359, 0},
        {"LineSpacing", EKind::Pixels, LineSpacing, -MaxTextLineSpacing, MaxTextLineSpacing, 0},
        {"Tile", EKind::Flag, Tile, 0, 1, 0},
        {"TileSpacingX", EKind::Percent, TileSpacingX, 0, 100, 0},
        {"TileSpacingY", EKind::Percent, TileSpacingY, 0, 100, 0},
        {"FontSize", EKind::Pixels, FontSize, 0, MaxFontSize, 48},
        {"Bold", EKind::Flag, Bold, 0, 1, 0},
        {"Italic", EKind::Flag, Italic, 0, 1, 0},
        {"Underline", EKind::Flag, Underline, 0, 1, 0},
        {"StrikeOut", EKind::Flag, StrikeOut, 0, 1, 0},
        {"Colour", EKind::Colour, Colour, 0, MaxColour, Rgb(66, 205, 255)},
        {"Texture", EKind::Flag, Texture, 0, 1, 0},
        {"Transparency", EKind::Percent, Transparency, 0, 100, 20},
        {"Blur", EKind::Pixels, Blur, 0, 10, 0},
        {"Box", EKind::Flag, Box, 0, 1, 0},
        {"BoxColour", EKind::Colour, BoxColour, 0, MaxColour, White},
        {"BoxTransparency", EKind::Percent, BoxTransparency, 0, 100, 0},
        {"BoxMargin", EKind::Percent, BoxMargin, 0, 500, 10},
        {"Text", EKind::Text, TextPlace::Text},
        {"FontFamily", EKind::Text, FontFamily},
        {"TexturePath", EKind::Text, TexturePath},
    };
    return ByPlace(values + MarkOutline(Outline, 1, MaxTextOutlineWidth) + MarkShadow(Shadow));
}

// The logo's scale sets its size on the photo, so it is a length like its offsets.
QList<SValue> LogoValues()
{
    using namespace LogoPlace;
    const QList<SValue> values{
        {"Placement", EKind::Index, Placement, 0, 8, 8},
        {"OffsetX", EKind::Pixels, OffsetX, -MaxLength, MaxLength, 50},
        {"OffsetY", EKind::Pixels, OffsetY, -MaxLength, MaxLength, 50},
        {"Tile", EKind::Flag, Tile, 0, 1, 0},
        {"TileSpacingX", EKind::Percent, TileSpacingX, 0, 100, 0},
        {"TileSpacingY", EKind::Percent, TileSpacingY, 0, 100, 0},
        // A scale of 0 would leave nothing to draw and fail the filter on every photo.
        {"Scale", EKind::Pixels, Scale, 1, 1000, 100},
        {"Rotation", EKind::Angle, Rotation, 0, 359, 0},
        {"Transparency", EKind::Percent, Transparency, 0, 100, 15},
        {"Blur", EKind::Pixels, Blur, 0, 10, 0},
        {"File", EKind::Text, LogoPlace::File},
    };
    return ByPlace(values + MarkOutline(Outline, 0, MaxLength) + MarkShadow(Shadow));
}

QList<SFilter> Build()
{
    const QList<SValue> border{
        {"Top", EKind::Pixels, BorderPlace::Top, 0, MaxLength, 100, BorderPlace::Unit},
        {"Bottom", EKind::Pixels, BorderPlace::Bottom, 0, MaxLength, 100, BorderPlace::Unit},
        {"Left", EKind::Pixels, BorderPlace::Left, 0, MaxLength, 100, BorderPlace::Unit},
        {"Right", EKind::Pixels, BorderPlace::Right, 0, MaxLength, 100, BorderPlace::Unit},
        {"Unit", EKind::Index, BorderPlace::Unit, 0, 1, 0},
        {"Colour", EKind::Colour, BorderPlace::Colour, 0, MaxColour, Rgb(187, 187, 255)},
        {"Uniform", EKind::Flag, BorderPlace::Uniform, 0, 1, 1},
    };
    // The shadow's settings page offers 0 to 99 for both numbers, and the engine relies on it:
    // a sigma of 3000 blurred a 100 × 68 photo for over ten minutes.
    const QList<SValue> shadow{
        {"Transparency", EKind::Percent, ShadowPlace::Transparency, 0, 99, 50, -1, true},
        {"Sigma", EKind::Pixels, ShadowPlace::Sigma, 0, 99, 50, -1, true},
        {"Colour", EKind::Colour, ShadowPlace::Colour, 0, MaxColour, Rgb(0, 0, 0)},
        {"WhiteBackground", EKind::Flag, ShadowPlace::WhiteBackground, 0, 1, 0},
    };
    const QList<SValue> raise{
        // In steps of a quarter percent of the photo's shorter side: no length of its own.
        {"Border", EKind::Percent, RaisePlace::Border, 0, 99, 20},
        {"Raised", EKind::Index, RaisePlace::Raised, 0, 1, 1},
    };
    const QList<SValue> crop{
        {"Left", EKind::Pixels, CropPlace::Left, 0, MaxLength, 15, CropPlace::Unit},
        {"Top", EKind::Pixels, CropPlace::Top, 0, MaxLength, 15, CropPlace::Unit},
        {"Width", EKind::Pixels, CropPlace::Width, 0, MaxLength, 70, CropPlace::Unit},
        {"Height", EKind::Pixels, CropPlace::Height, 0, MaxLength, 70, CropPlace::Unit},
        {"Unit", EKind::Index, CropPlace::Unit, 0, 1, 1},
    };
    const QList<SValue> resize{
        {"Width", EKind::Pixels, ResizePlace::Width, 0, MaxLength, 70, ResizePlace::Unit},
        {"Height", EKind::Pixels, ResizePlace::Height, 0, MaxLength, 70, ResizePlace::Unit},
        {"KeepAspect", EKind::Flag, ResizePlace::KeepAspect, 0, 1, 1},
        {"Mode", EKind::Index, ResizePlace::Mode, 0, 3, 0},
        {"Unit", EKind::Index, ResizePlace::Unit, 0, 1, 1},
        {"NoUpscale", EKind::Flag, ResizePlace::NoUpscale, 0, 1, 0},
    };
    const QList<SValue> rotate{
        {"Degrees", EKind::Angle, RotatePlace::Degrees, 0, 359, 0},
        {"Condition", EKind::Index, RotatePlace::Condition, 0, 2, 0},
    };
    const QList<SValue> mask{
        {"TurnForPortrait", EKind::Flag, MaskPlace::TurnForPortrait, 0, 1, 1},
        {"Transparency", EKind::Percent, MaskPlace::Transparency, 0, 100, 0},
        {"LandscapeFile", EKind::Text, MaskPlace::LandscapeFile},
        {"PortraitFile", EKind::Text, MaskPlace::PortraitFile},
    };

    return {
        {FilterId::Text, "Text", "Marks", 2, "filters_marks_text.htm", TextPlace::Count, TextPlace::TextCount, TextValues(), true, EOnPhoto::Mark},
        {FilterId::Logo, "Logo", "Marks", 3, "filters_marks_logo.htm", LogoPlace::Count, LogoPlace::TextCount, LogoValues(), true, EOnPhoto::Mark},
        {FilterId::Mask, "Mask", "Marks", 3, "filters_marks_mask.htm", MaskPlace::Count, MaskPlace::TextCount, mask, true},
        {FilterId::ShapeFrame, "Shape Frame", "Border", 0, "filters_borders_shape_frame.htm", FramePlace::ShapeCount, 0, FrameValues(6, true), true},
        {FilterId::GrungeFrame, "Grunge Frame", "Border", 1, "filters_borders_grunge_frame.htm", FramePlace::Count, 0, FrameValues(6, false), true},
        {FilterId::PictureFrame, "Picture Frame", "Border", 2, "filters_borders_picture_frame.htm", FramePlace::Count, 0, FrameValues(4, false), true},
        {FilterId::VintageFrame, "Vintage Frame", "Border", 3, "filters_borders_vintage_frame.htm", FramePlace::Count, 0, FrameValues(9, false), true},
        {FilterId::Raise, "Raise", "Border", 4, "filters_borders_raise.htm", RaisePlace::Count, 0, raise},
        {FilterId::Shadow, "Shadow", "Border", 5, "filters_borders_shadow.htm", ShadowPlace::Count, 0, shadow, true},
        {FilterId::SimpleBorder, "Simple Border", "Border", 6, "filters_borders_border.htm", BorderPlace::Count, 0, border, true},
        {FilterId::AutoRotate, "Auto Rotate", "Transform", 0, "filters_transform_auto-rotate.htm", 0, 0, {}},
        {FilterId::Crop, "Crop", "Transform", 3, "filters_transform_crop.htm", CropPlace::Count, 0, crop, false, EOnPhoto::CropBox},
        {FilterId::Resize, "Resize", "Transform", 5, "filters_transform_resize.htm", ResizePlace::Count, 0, resize, false, EOnPhoto::ResizeBox},
        {FilterId::Rotate, "Rotate", "Transform", 8, "filters_transform_rotate.htm", RotatePlace::Count, 0, rotate, true},
    };
}

}

const QList<SFilter>& All()
{
    static const QList<SFilter> filters = Build();
    return filters;
}

const SFilter* Find(int32_t id)
{
    for (const SFilter& filter : All()) {
        if (filter.Id == id)
            return &filter;
    }
    return nullptr;
}

const SValue* FindValue(int32_t id, int place, bool text)
{
    const SFilter* filter = Find(id);
    if (!filter)
        return nullptr;
    for (const SValue& value : filter->Values) {
        if (value.Place == place && (value.Kind == EKind::Text) == text)
            return &value;
    }
    return nullptr;
}

QString HelpTopic(int32_t id)
{
    const SFilter* filter = Find(id);
    return filter ? QString::fromLatin1(filter->HelpTopic) : QString();
}

}

namespace FilterDescription {

EOnPhoto OnPhoto(int32_t id)
{
    const SFilter* filter = Find(id);
    return filter ? filter->OnPhoto : EOnPhoto::Nothing;
}

SFilterRecord DefaultRecord(int32_t id)
{
    SFilterRecord record;
    record.Id = id;
    const SFilter* filter = Find(id);
    if (!filter)
        return record;
    record.ValueCount = uint8_t(filter->ValueCount);
    record.TextCount = uint8_t(filter->TextCount);
    for (const SValue& value : filter->Values) {
        if (value.Kind != EKind::Text)
            record.Values[value.Place] = value.Default;
    }
    return record;
}

SFilterRecord ScaledLengths(const SFilterRecord& record, double factor)
{
    SFilterRecord scaled = record;
    const SFilter* filter = Find(record.Id);
    if (!filter)
        return scaled;
    for (const SValue& value : filter->Values) {
        if (value.Kind != EKind::Pixels)
            continue;
        if (value.UnitPlace >= 0 && record.Values[value.UnitPlace] == 1)
            continue;
        scaled.Values[value.Place] = record.Values[value.Place] * factor;
    }
    return scaled;
}

double StoredValue(const SFilterRecord& record, int place)
{
    if (place < 0 || place >= int(std::size(record.Values)))
        return 0;
    return record.Values[place];
}

void Store(SFilterRecord* record, int place, double value)
{
    if (record && place >= 0 && place < int(std::size(record->Values)))
        record->Values[place] = value;
}

}
