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
