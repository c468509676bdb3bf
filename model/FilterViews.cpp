#include "model/FilterViews.h"

#include <utility>

namespace {

// Each named number of a view and its place among the record's values.
template <typename View>
using Fields = std::initializer_list<std::pair<double View::*, int>>;

template <typename View>
View ReadFields(const SFilterRecord& record, Fields<View> fields)
{
    View view;
    for (const auto& [field, place] : fields)
        view.*field = record.Values[place];
    return view;
}

template <typename View>
void WriteFields(const View& view, SFilterRecord& record, Fields<View> fields)
{
    for (const auto& [field, place] : fields)
        record.Values[place] = view.*field;
}

using B = SBorderValues;
const Fields<B> BorderFields{
    {&B::Top, BorderPlace::Top}, {&B::Bottom, BorderPlace::Bottom}, {&B::Left, BorderPlace::Left},
    {&B::Right, BorderPlace::Right}, {&B::Unit, BorderPlace::Unit}, {&B::Colour, BorderPlace::Colour},
    {&B::Uniform, BorderPlace::Uniform}};

using S = SShadowValues;
const Fields<S> ShadowFields{
    {&S::Transparency, ShadowPlace::Transparency}, {&S::Sigma, ShadowPlace::Sigma},
    {&S::Colour, ShadowPlace::Colour}, {&S::WhiteBackground, ShadowPlace::WhiteBackground}};

const Fields<SRaiseValues> RaiseFields{
    {&SRaiseValues::Border, RaisePlace::Border}, {&SRaiseValues::Raised, RaisePlace::Raised}};

using C = SCropValues;
const Fields<C> CropFields{
    {&C::Left, CropPlace::Left}, {&C::Top, CropPlace::Top}, {&C::Width, CropPlace::Width},
    {&C::Height, CropPlace::Height}, {&C::Unit, CropPlace::Unit}};

using R = SResizeValues;
const Fields<R> ResizeFields{
    {&R::Width, ResizePlace::Width}, {&R::Height, ResizePlace::Height},
    {&R::KeepAspect, ResizePlace::KeepAspect}, {&R::Mode, ResizePlace::Mode},
    {&R::Unit, ResizePlace::Unit}, {&R::NoUpscale, ResizePlace::NoUpscale}};

const Fields<SRotateValues> RotateFields{
    {&SRotateValues::Degrees, RotatePlace::Degrees}, {&SRotateValues::Condition, RotatePlace::Condition}};

using T = STextValues;
const Fields<T> TextFields{
    {&T::Alignment, TextPlace::Alignment}, {&T::Placement, TextPlace::Placement},
    {&T::OffsetX, TextPlace::OffsetX}, {&T::OffsetY, TextPlace::OffsetY},
    {&T::Rotation, TextPlace::Rotation}, {&T::LineSpacing, TextPlace::LineSpacing},
    {&T::Tile, TextPlace::Tile}, {&T::TileSpacingX, TextPlace::TileSpacingX},
    {&T::TileSpacingY, TextPlace::TileSpacingY}, {&T::FontSize, TextPlace::FontSize},
    {&T::Bold, TextPlace::Bold}, {&T::Italic, TextPlace::Italic},
    {&T::Underline, TextPlace::Underline}, {&T::StrikeOut, TextPlace::StrikeOut},
    {&T::Colour, TextPlace::Colour}, {&T::Texture, TextPlace::Texture},
    {&T::Transparency, TextPlace::Transparency}, {&T::Blur, TextPlace::Blur},
    {&T::Outline, TextPlace::Outline}, {&T::OutlineColour, TextPlace::OutlineColour},
    {&T::OutlineTransparency, TextPlace::OutlineTransparency},
    {&T::OutlineWidth, TextPlace::OutlineWidth}, {&T::Box, TextPlace::Box},
    {&T::BoxColour, TextPlace::BoxColour}, {&T::BoxTransparency, TextPlace::BoxTransparency},
    {&T::BoxMargin, TextPlace::BoxMargin}, {&T::Shadow, TextPlace::Shadow},
    {&T::ShadowColour, TextPlace::ShadowColour},
    {&T::ShadowTransparency, TextPlace::ShadowTransparency},
    {&T::ShadowDistance, TextPlace::ShadowDistance}, {&T::ShadowAngle, TextPlace::ShadowAngle},
    {&T::ShadowBlur, TextPlace::ShadowBlur}};

using L = SLogoValues;
const Fields<L> LogoFields{
    {&L::Placement, LogoPlace::Placement}, {&L::OffsetX, LogoPlace::OffsetX},
    {&L::OffsetY, LogoPlace::OffsetY}, {&L::Tile, LogoPlace::Tile},
    {&L::TileSpacingX, LogoPlace::TileSpacingX}, {&L::TileSpacingY, LogoPlace::TileSpacingY},
    {&L::Scale, LogoPlace::Scale}, {&L::Rotation, LogoPlace::Rotation},
    {&L::Transparency, LogoPlace::Transparency}, {&L::Blur, LogoPlace::Blur},
    {&L::Outline, LogoPlace::Outline}, {&L::OutlineColour, LogoPlace::OutlineColour},
    {&L::OutlineTransparency, LogoPlace::OutlineTransparency},
    {&L::OutlineWidth, LogoPlace::OutlineWidth}, {&L::Shadow, LogoPlace::Shadow},
    {&L::ShadowColour, LogoPlace::ShadowColour},
    {&L::ShadowTransparency, LogoPlace::ShadowTransparency},
    {&L::ShadowDistance, LogoPlace::ShadowDistance}, {&L::ShadowAngle, LogoPlace::ShadowAngle},
    {&L::ShadowBlur, LogoPlace::ShadowBlur}};

using M = SMarkValues;
const Fields<M> TextMarkFields{
    {&M::Placement, TextPlace::Placement}, {&M::OffsetX, TextPlace::OffsetX},
    {&M::OffsetY, TextPlace::OffsetY}, {&M::Tile, TextPlace::Tile},
    {&M::TileSpacingX, TextPlace::TileSpacingX}, {&M::TileSpacingY, TextPlace::TileSpacingY},
    {&M::Rotation, TextPlace::Rotation}, {&M::Size, TextPlace::FontSize}};
const Fields<M> LogoMarkFields{
    {&M::Placement, LogoPlace::Placement}, {&M::OffsetX, LogoPlace::OffsetX},
    {&M::OffsetY, LogoPlace::OffsetY}, {&M::Tile, LogoPlace::Tile},
    {&M::TileSpacingX, LogoPlace::TileSpacingX}, {&M::TileSpacingY, LogoPlace::TileSpacingY},
    {&M::Rotation, LogoPlace::Rotation}, {&M::Size, LogoPlace::Scale}};

const Fields<M>& MarkFieldsOf(const SFilterRecord& record)
{
    return record.Id == FilterId::Text ? TextMarkFields : LogoMarkFields;
}

using F = SFrameValues;
const Fields<F> ShapeFrameFields{
    {&F::Style, FramePlace::Style}, {&F::BackgroundColour, FramePlace::BackgroundColour},
    {&F::Edges, FramePlace::ShapeEdges},
    {&F::TransparentBackground, FramePlace::ShapeTransparentBackground},
    {&F::RandomStyle, FramePlace::ShapeRandomStyle}};
const Fields<F> FrameFields{
    {&F::Style, FramePlace::Style}, {&F::BackgroundColour, FramePlace::BackgroundColour},
    {&F::TransparentBackground, FramePlace::TransparentBackground},
    {&F::RandomStyle, FramePlace::RandomStyle}};

const Fields<F>& FrameFieldsOf(const SFilterRecord& record)
{
    return record.Id == FilterId::ShapeFrame ? ShapeFrameFields : FrameFields;
}

const Fields<SMaskValues> MaskFields{
    {&SMaskValues::TurnForPortrait, MaskPlace::TurnForPortrait},
    {&SMaskValues::Transparency, MaskPlace::Transparency}};

}

SBorderValues SBorderValues::Read(const SFilterRecord& r) { return ReadFields(r, BorderFields); }
void SBorderValues::Write(SFilterRecord& r) const { WriteFields(*this, r, BorderFields); }

SShadowValues SShadowValues::Read(const SFilterRecord& r) { return ReadFields(r, ShadowFields); }
void SShadowValues::Write(SFilterRecord& r) const { WriteFields(*this, r, ShadowFields); }

SRaiseValues SRaiseValues::Read(const SFilterRecord& r) { return ReadFields(r, RaiseFields); }
void SRaiseValues::Write(SFilterRecord& r) const { WriteFields(*this, r, RaiseFields); }

SCropValues SCropValues::Read(const SFilterRecord& r) { return ReadFields(r, CropFields); }
void SCropValues::Write(SFilterRecord& r) const { WriteFields(*this, r, CropFields); }

SResizeValues SResizeValues::Read(const SFilterRecord& r) { return ReadFields(r, ResizeFields); }
void SResizeValues::Write(SFilterRecord& r) const { WriteFields(*this, r, ResizeFields); }

SRotateValues SRotateValues::Read(const SFilterRecord& r) { return ReadFields(r, RotateFields); }
void SRotateValues::Write(SFilterRecord& r) const { WriteFields(*this, r, RotateFields); }

SMaskValues SMaskValues::Read(const SFilterRecord& r)
{
    SMaskValues view = ReadFields(r, MaskFields);
    view.LandscapeFile = r.Texts[MaskPlace::LandscapeFile];
    view.PortraitFile = r.Texts[MaskPlace::PortraitFile];
    return view;
}

void SMaskValues::Write(SFilterRecord& r) const
{
    WriteFields(*this, r, MaskFields);
    r.Texts[MaskPlace::LandscapeFile] = LandscapeFile;
    r.Texts[MaskPlace::PortraitFile] = PortraitFile;
}

STextValues STextValues::Read(const SFilterRecord& r)
{
    STextValues view = ReadFields(r, TextFields);
    view.Text = r.Texts[TextPlace::Text];
    view.FontFamily = r.Texts[TextPlace::FontFamily];
    view.TexturePath = r.Texts[TextPlace::TexturePath];
    return view;
}

void STextValues::Write(SFilterRecord& r) const
{
    WriteFields(*this, r, TextFields);
    r.Texts[TextPlace::Text] = Text;
    r.Texts[TextPlace::FontFamily] = FontFamily;
    r.Texts[TextPlace::TexturePath] = TexturePath;
}

SLogoValues SLogoValues::Read(const SFilterRecord& r)
{
    SLogoValues view = ReadFields(r, LogoFields);
    view.File = r.Texts[LogoPlace::File];
    return view;
}

void SLogoValues::Write(SFilterRecord& r) const
{
    WriteFields(*this, r, LogoFields);
    r.Texts[LogoPlace::File] = File;
}

SMarkValues SMarkValues::Read(const SFilterRecord& r) { return ReadFields(r, MarkFieldsOf(r)); }
void SMarkValues::Write(SFilterRecord& r) const { WriteFields(*this, r, MarkFieldsOf(r)); }

SFrameValues SFrameValues::Read(const SFilterRecord& r) { return ReadFields(r, FrameFieldsOf(r)); }
void SFrameValues::Write(SFilterRecord& r) const { WriteFields(*this, r, FrameFieldsOf(r)); }
