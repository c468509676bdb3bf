#include "engine/FrameDrawing.h"

#include "engine/ImageInput.h"
#include "engine/PixelAccess.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The style index a value slot asks for, truncated; anything that is no index gives -1,
// which is out of range for every frame.
int StyleFromValue(double value)
{
    if (!std::isfinite(value) || value <= -1.0 || value >= 1000.0)
        return -1;
    return TruncateTowardZero(value);
}

// The preview cancels long steps through the target's progress monitor; the frame's own
// resize and rotation should be cancellable too.
void ShareProgressMonitor(const Magick::Image& from, Magick::Image& to)
{
    to.modifyImage();   // never touch the cached picture this one may share its pixels with
    const MagickCore::Image* source = from.constImage();
    MagickCore::SetImageProgressMonitor(to.image(), source->progress_monitor, source->client_data);
}

} // namespace

namespace FrameDrawing {

Magick::Image Load(FrameStyles::EKind kind, Magick::Image& cache, int32_t& cachedStyle,
                   uint8_t* cachedBlurred, bool blurred, double styleValue, bool random)
{
    const int count = FrameStyles::StyleCount(kind);
    const int asked = StyleFromValue(styleValue);
    const bool sameVariant = cachedBlurred == nullptr || bool(*cachedBlurred) == blurred;
    if (!random && cache.columns() != 0 && cachedStyle == asked && sameVariant)
        return cache;

    // One process-wide generator, seeded once: every pick is an independent draw, also for
    // two photos within one clock tick or on two workers.
    const int style = random ? int(QRandomGenerator::global()->bounded(count)) : asked;
    if (style < 0 || style >= count)
        throw Magick::ErrorOption("Frame style " + std::to_string(style < 0 ? asked : style)
                                  + " is out of range");

    const QString path = Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(kind, style, blurred));
    const QByteArray file = ImageInput::SafeInputPath(path);
    if (file.isEmpty())
        throw Magick::ErrorFileOpen("Unable to open frame file `" + path.toStdString() + "'");

    Magick::Image frame;
    frame.subRange(1);
    try {
        frame.read(file.toStdString());
    } catch (const Magick::Warning& warning) {
        LogDebug(QStringLiteral("CImageFilters::LoadFrame"),
                 QStringLiteral("Warning: ") + QString::fromLocal8Bit(warning.what()));
    }
    if (frame.columns() == 0 || frame.rows() == 0)
        throw Magick::ErrorCorruptImage("Empty frame file `" + path.toStdString() + "'");

    cache = frame;
    cachedStyle = style;
    if (cachedBlurred)
        *cachedBlurred = blurred ? 1 : 0;
    return frame;
}

void CutOutByMask(Magick::Image& target, Magick::Image mask, const Magick::Color& background,
                  bool transparentBackground, bool turnForPortrait)
{
    const size_t width = target.columns(), height = target.rows();

    ShareProgressMonitor(target, mask);
    mask.matte(true);
    if (turnForPortrait && width < height)
        mask.rotate(90);
    Magick::Geometry exact(width, height);
    exact.aspect(true);
    mask.resize(exact);
    if (mask.columns() != width || mask.rows() != height)
        throw Magick::ErrorImage("Frame mask could not be fitted to the photo");

    target.matte(true);
    QByteArray alpha = PixelAccess::Read(target, "A");
    const QByteArray shade = PixelAccess::Read(mask, "RGB");
    const uchar* m = reinterpret_cast<const uchar*>(shade.constData());
    for (qsizetype i = 0; i < alpha.size(); ++i, m += 3) {
        if (alpha[i] == 0)
            continue;   // already transparent: a black mask pixel must not bring it back
        const bool white = m[0] == 255 && m[1] == 255 && m[2] == 255;
        alpha[i] = char(white ? 0 : 255 - m[0]);
    }
    PixelAccess::Write(target, alpha, "A");

    if (!transparentBackground) {
        Magick::Image canvas(target);
        canvas.backgroundColor(background);
        canvas.erase();
        canvas.composite(target, 0, 0, Magick::OverCompositeOp);
        target = canvas;
    }
}

void Compose(Magick::Image& target, Magick::Image frame, double widthRatio, double heightRatio,
             const Magick::Color& background, bool transparentBackground)
{
    Magick::Image photo(target);
    photo.repage();
    const int width = int(photo.columns()), height = int(photo.rows());

    ShareProgressMonitor(photo, frame);
    frame.matte(true);
    frame.repage();
    if (width < height) {
        frame.rotate(90);
        std::swap(widthRatio, heightRatio);
    }

    // The frame size whose window holds the photo, then the frame fitted into it keeping its
    // own shape.
    const int wantedWidth = int(width / widthRatio);
    const int wantedHeight = int(height / heightRatio);
    frame.resize(Magick::Geometry(size_t(wantedWidth), size_t(wantedHeight)));
    const int frameWidth = int(frame.columns()), frameHeight = int(frame.rows());

    Magick::Image canvas(photo);
    canvas.extent(Magick::Geometry(size_t(frameWidth), size_t(frameHeight)));
    canvas.repage();
    canvas.matte(true);
    canvas.backgroundColor(transparentBackground ? PixelAccess::ToColor(255, 255, 255, 0) : background);
    canvas.erase();

    // Where the frame is relatively narrower (or lower) than wanted, the photo loses the same
    // share on both sides.
    if (frameWidth < wantedWidth) {
        int cut = int(((wantedWidth - frameWidth) / 2) * widthRatio);
        cut = std::min(cut, (width - 1) / 2);
        photo.crop(Magick::Geometry(size_t(width - 2 * cut), size_t(photo.rows()), cut, 0));
        photo.repage();
    }
    if (frameHeight < wantedHeight) {
        int cut = int(((wantedHeight - frameHeight) / 2) * heightRatio);
        cut = std::min(cut, (height - 1) / 2);
        photo.crop(Magick::Geometry(size_t(photo.columns()), size_t(height - 2 * cut), 0, cut));
        photo.repage();
    }

    canvas.composite(photo, (frameWidth - int(photo.columns())) / 2, (frameHeight - int(photo.rows())) / 2,
                     Magick::OverCompositeOp);
    canvas.composite(frame, 0, 0, Magick::OverCompositeOp);
    target = canvas;
}

void LayAround(Magick::Image& target, const SFilterRecord& record, FrameStyles::EKind kind,
               const FrameStyles::SWindowRatio* ratios, Magick::Image& cache, int32_t& cachedStyle)
{
    const SFrameValues values = SFrameValues::Read(record);
    const Magick::Image frame =
        Load(kind, cache, cachedStyle, nullptr, false, values.Style, values.RandomStyle != 0.0);
    const FrameStyles::SWindowRatio& r = ratios[cachedStyle];
    Compose(target, frame, r.Width, r.Height, PixelAccess::ColorFromValue(values.BackgroundColour),
            values.TransparentBackground != 0.0);
}

} // namespace FrameDrawing
