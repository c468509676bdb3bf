#include "model/FilterDescription.h"

#include "model/FilterRecord.h"
#include "model/FilterViews.h"

namespace FilterDescription {

namespace {

constexpr double MaxLength = 30000;
constexpr double MaxColour = 4294967295.0;

// A colour number of opaque r, g, b as the colour pickers store it.
constexpr double Rgb(unsigned r, unsigned g, unsigned b)
{
    return double(0xFF000000u | (r << 16) | (g << 8) | b);
}

QList<SValue> FrameValues(int styles, bool edges)
{
    QList<SValue> values{
        {"Style", EKind::Index, 0, 0, double(styles - 1), 0},
        {"BackgroundColour", EKind::Colour, 1, 0, MaxColour, Rgb(255, 255, 255)},
    };
    int place = 2;
    if (edges)
        values.append({"Edges", EKind::Index, place++, 0, 1, 0});
    values.append({"TransparentBackground", EKind::Flag, place++, 0, 1, 0});
    values.append({"RandomStyle", EKind::Flag, place++, 0, 1, 0});
    return values;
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
        {FilterId::Text, "Text", "Marks", 2, "filters_marks_text.htm", 32, 3, {}},
        {FilterId::Logo, "Logo", "Marks", 3, "filters_marks_logo.htm", 20, 1, {}},
        {FilterId::Mask, "Mask", "Marks", 3, "filters_marks_mask.htm", MaskPlace::Count, MaskPlace::TextCount, mask},
        {FilterId::ShapeFrame, "Shape Frame", "Border", 0, "filters_borders_shape_frame.htm", 5, 0, FrameValues(6, true)},
        {FilterId::GrungeFrame, "Grunge Frame", "Border", 1, "filters_borders_grunge_frame.htm", 4, 0, FrameValues(6, false)},
        {FilterId::PictureFrame, "Picture Frame", "Border", 2, "filters_borders_picture_frame.htm", 4, 0, FrameValues(4, false)},
        {FilterId::VintageFrame, "Vintage Frame", "Border", 3, "filters_borders_vintage_frame.htm", 4, 0, FrameValues(9, false)},
        {FilterId::Raise, "Raise", "Border", 4, "filters_borders_raise.htm", RaisePlace::Count, 0, raise},
        {FilterId::Shadow, "Shadow", "Border", 5, "filters_borders_shadow.htm", ShadowPlace::Count, 0, shadow},
        {FilterId::SimpleBorder, "Simple Border", "Border", 6, "filters_borders_border.htm", BorderPlace::Count, 0, border},
        {FilterId::AutoRotate, "Auto Rotate", "Transform", 0, "filters_transform_auto-rotate.htm", 0, 0, {}},
        {FilterId::Crop, "Crop", "Transform", 3, "filters_transform_crop.htm", CropPlace::Count, 0, crop},
        {FilterId::Resize, "Resize", "Transform", 5, "filters_transform_resize.htm", ResizePlace::Count, 0, resize},
        {FilterId::Rotate, "Rotate", "Transform", 8, "filters_transform_rotate.htm", RotatePlace::Count, 0, rotate},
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
