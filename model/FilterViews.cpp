#include "model/FilterViews.h"

SBorderValues SBorderValues::Read(const SFilterRecord& r)
{
    SBorderValues v;
    v.Top = r.Values[BorderPlace::Top];
    v.Bottom = r.Values[BorderPlace::Bottom];
    v.Left = r.Values[BorderPlace::Left];
    v.Right = r.Values[BorderPlace::Right];
    v.Unit = r.Values[BorderPlace::Unit];
    v.Colour = r.Values[BorderPlace::Colour];
    v.Uniform = r.Values[BorderPlace::Uniform];
    return v;
}

void SBorderValues::Write(SFilterRecord& r) const
{
    r.Values[BorderPlace::Top] = Top;
    r.Values[BorderPlace::Bottom] = Bottom;
    r.Values[BorderPlace::Left] = Left;
    r.Values[BorderPlace::Right] = Right;
    r.Values[BorderPlace::Unit] = Unit;
    r.Values[BorderPlace::Colour] = Colour;
    r.Values[BorderPlace::Uniform] = Uniform;
}

SShadowValues SShadowValues::Read(const SFilterRecord& r)
{
    SShadowValues v;
    v.Transparency = r.Values[ShadowPlace::Transparency];
    v.Sigma = r.Values[ShadowPlace::Sigma];
    v.Colour = r.Values[ShadowPlace::Colour];
    v.WhiteBackground = r.Values[ShadowPlace::WhiteBackground];
    return v;
}

void SShadowValues::Write(SFilterRecord& r) const
{
    r.Values[ShadowPlace::Transparency] = Transparency;
    r.Values[ShadowPlace::Sigma] = Sigma;
    r.Values[ShadowPlace::Colour] = Colour;
    r.Values[ShadowPlace::WhiteBackground] = WhiteBackground;
}

SRaiseValues SRaiseValues::Read(const SFilterRecord& r)
{
    SRaiseValues v;
    v.Border = r.Values[RaisePlace::Border];
    v.Raised = r.Values[RaisePlace::Raised];
    return v;
}

void SRaiseValues::Write(SFilterRecord& r) const
{
    r.Values[RaisePlace::Border] = Border;
    r.Values[RaisePlace::Raised] = Raised;
}

SCropValues SCropValues::Read(const SFilterRecord& r)
{
    SCropValues v;
    v.Left = r.Values[CropPlace::Left];
    v.Top = r.Values[CropPlace::Top];
    v.Width = r.Values[CropPlace::Width];
    v.Height = r.Values[CropPlace::Height];
    v.Unit = r.Values[CropPlace::Unit];
    return v;
}

void SCropValues::Write(SFilterRecord& r) const
{
    r.Values[CropPlace::Left] = Left;
    r.Values[CropPlace::Top] = Top;
    r.Values[CropPlace::Width] = Width;
    r.Values[CropPlace::Height] = Height;
    r.Values[CropPlace::Unit] = Unit;
}

SResizeValues SResizeValues::Read(const SFilterRecord& r)
{
    SResizeValues v;
    v.Width = r.Values[ResizePlace::Width];
    v.Height = r.Values[ResizePlace::Height];
    v.KeepAspect = r.Values[ResizePlace::KeepAspect];
    v.Mode = r.Values[ResizePlace::Mode];
    v.Unit = r.Values[ResizePlace::Unit];
    v.NoUpscale = r.Values[ResizePlace::NoUpscale];
    return v;
}

void SResizeValues::Write(SFilterRecord& r) const
{
    r.Values[ResizePlace::Width] = Width;
    r.Values[ResizePlace::Height] = Height;
    r.Values[ResizePlace::KeepAspect] = KeepAspect;
    r.Values[ResizePlace::Mode] = Mode;
    r.Values[ResizePlace::Unit] = Unit;
    r.Values[ResizePlace::NoUpscale] = NoUpscale;
}

SRotateValues SRotateValues::Read(const SFilterRecord& r)
{
    SRotateValues v;
    v.Degrees = r.Values[RotatePlace::Degrees];
    v.Condition = r.Values[RotatePlace::Condition];
    return v;
}

void SRotateValues::Write(SFilterRecord& r) const
{
    r.Values[RotatePlace::Degrees] = Degrees;
    r.Values[RotatePlace::Condition] = Condition;
}

SMaskValues SMaskValues::Read(const SFilterRecord& r)
{
    SMaskValues v;
    v.TurnForPortrait = r.Values[MaskPlace::TurnForPortrait];
    v.Transparency = r.Values[MaskPlace::Transparency];
    v.LandscapeFile = r.Texts[MaskPlace::LandscapeFile];
    v.PortraitFile = r.Texts[MaskPlace::PortraitFile];
    return v;
}

void SMaskValues::Write(SFilterRecord& r) const
{
    r.Values[MaskPlace::TurnForPortrait] = TurnForPortrait;
    r.Values[MaskPlace::Transparency] = Transparency;
    r.Texts[MaskPlace::LandscapeFile] = LandscapeFile;
    r.Texts[MaskPlace::PortraitFile] = PortraitFile;
}
