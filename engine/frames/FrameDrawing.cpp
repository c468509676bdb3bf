#include "engine/frames/FrameDrawing.h"

#include "engine/frames/FrameDrawingCache.h"
#include "engine/frames/FrameDrawingQuick.h"
#include "engine/frames/FrameWindowSize.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/KeptPerFile.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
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

std::atomic<int> filesRead{0};
std::atomic<int> picturesResized{0};

QString StylePath(FrameStyles::EKind kind, int style, bool blurred)
{
    return Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(kind, style, blurred));
}

// A frame picture's stored size from its file's header, kept per file (they ship with the
// program); empty when it cannot be read.
QSize StoredSize(const QString& path)
{
    static CKeptPerFile<QSize> known;
    return known.Get(path, [](const QString& file) {
        const PhotoSnapshot::CHold hold;
        const QByteArray input = ImageInput::SafeInputPath(file);
        const ImageInput::SPing ping = input.isEmpty() ? ImageInput::SPing() : ImageInput::Ping(input);
        if (!ping.Frames.isEmpty() && ping.Frames.first().Width > 0 && ping.Frames.first().Height > 0
            && ping.Frames.first().Width < 1000000 && ping.Frames.first().Height < 1000000)
            return QSize(int(ping.Frames.first().Width), int(ping.Frames.first().Height));
        return QSize();
    });
}

// The alpha each pixel of target takes from the mask stretched over it: 0 where the mask is
// pure white (cut away), else 255 - grey.
QByteArray MaskAlpha(const Magick::Image& target, Magick::Image mask, bool turned, bool quick)
{
    const size_t width = target.columns(), height = target.rows();
    ShareProgressMonitor(target, mask);
    mask.matte(true);
    if (turned)
        mask.rotate(90);
    QByteArray shade;
    if (quick) {
        shade = FrameDrawingQuick::Scaled(mask, QSize(int(width), int(height)), false);
    } else {
        Magick::Geometry exact(width, height);
        exact.aspect(true);
        mask.resize(exact);
        if (mask.columns() != width || mask.rows() != height)
            throw Magick::ErrorImage("Frame mask could not be fitted to the photo");
        shade = PixelAccess::Read(mask, "RGB");
    }
    ++picturesResized;
    QByteArray alpha(qsizetype(width * height), Qt::Uninitialized);
    const uchar* m = reinterpret_cast<const uchar*>(shade.constData());
    for (qsizetype i = 0; i < alpha.size(); ++i, m += 3) {
        const bool white = m[0] == 255 && m[1] == 255 && m[2] == 255;
        alpha[i] = char(white ? 0 : 255 - m[0]);
    }
    return alpha;
}

void ApplyAlpha(Magick::Image& target, const QByteArray& maskAlpha, const Magick::Color& background,
                bool transparentBackground)
{
    target.matte(true);
    QByteArray alpha = PixelAccess::Read(target, "A");
    if (alpha.size() != maskAlpha.size())
        throw Magick::ErrorImage("Frame mask could not be fitted to the photo");
    for (qsizetype i = 0; i < alpha.size(); ++i) {
        if (alpha[i] != 0)   // already transparent: a black mask pixel must not bring it back
            alpha[i] = maskAlpha[i];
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

// The frame picture turned for a portrait photo and, unless quick (the caller scales it),
// fitted, keeping its own shape, into wantedWidth × wantedHeight.
Magick::Image FittedFrame(const Magick::Image& photo, Magick::Image frame, bool turned, int wantedWidth,
                          int wantedHeight, bool quick)
{
    ShareProgressMonitor(photo, frame);
    frame.matte(true);
    frame.repage();
    if (turned)
        frame.rotate(90);
    if (quick)
        return frame;
    frame.resize(Magick::Geometry(static_cast<size_t>(wantedWidth), static_cast<size_t>(wantedHeight)));
    MagickCore::SetImageProgressMonitor(frame.image(), nullptr, nullptr);
    if (frame.columns() == 0 || frame.rows() == 0)
        throw Magick::ErrorImage("Frame picture could not be fitted to the photo");
    ++picturesResized;
    return frame;
}

// A picture of width × height with the photo's attributes, for the erase that follows to fill.
// An extent would first fill it and lay the photo in, work the erase then covers at once; only
// for a grey photo, whose extent may turn the canvas to colour, is it kept.
Magick::Image BlankCanvas(const Magick::Image& photo, int width, int height)
{
    if (photo.colorSpace() == Magick::GRAYColorspace) {
        Magick::Image canvas(photo);
        canvas.extent(Magick::Geometry(size_t(width), size_t(height)));
        return canvas;
    }
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* blank =
        MagickCore::CloneImage(photo.constImage(), size_t(width), size_t(height), MagickCore::MagickTrue, exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (!blank)
        throw Magick::ErrorResourceLimit("No memory for the frame's canvas");
    return Magick::Image(blank);
}

// Lays the fitted frame around target: the photo centred in a canvas of the frame's size,
// trimmed where the frame is relatively narrower (or lower) than wanted.
void LayFitted(Magick::Image& target, const Magick::Image& frame, double widthRatio, double heightRatio,
               int wantedWidth, int wantedHeight, const Magick::Color& background,
               bool transparentBackground)
{
    Magick::Image photo(target);
    photo.repage();
    const int width = int(photo.columns()), height = int(photo.rows());
    const int frameWidth = int(frame.columns()), frameHeight = int(frame.rows());

    Magick::Image canvas = BlankCanvas(photo, frameWidth, frameHeight);
    canvas.repage();
    canvas.matte(true);
    canvas.backgroundColor(transparentBackground ? PixelAccess::ToColor(255, 255, 255, 0) : background);
    canvas.erase();

    const FrameDrawingQuick::SLayout layout =
        FrameDrawingQuick::Layout(QSize(width, height), QSize(frameWidth, frameHeight), widthRatio,
                                  heightRatio, QSize(wantedWidth, wantedHeight));
    if (layout.Kept.width() != width) {
        photo.crop(Magick::Geometry(size_t(layout.Kept.width()), size_t(photo.rows()), layout.Kept.x(), 0));
        photo.repage();
    }
    if (layout.Kept.height() != height) {
        photo.crop(Magick::Geometry(size_t(photo.columns()), size_t(layout.Kept.height()), 0, layout.Kept.y()));
        photo.repage();
    }

    canvas.composite(photo, layout.At.x(), layout.At.y(), Magick::OverCompositeOp);
    canvas.composite(frame, 0, 0, Magick::OverCompositeOp);
    target = canvas;
}

} // namespace

namespace FrameDrawing {

int ChooseStyle(FrameStyles::EKind kind, double styleValue, bool random)
{
    const int count = FrameStyles::StyleCount(kind);
    const int asked = StyleFromValue(styleValue);
    // One process-wide generator, seeded once: every pick is an independent draw, also for
    // two photos within one clock tick or on two workers.
    const int style = random ? int(QRandomGenerator::global()->bounded(count)) : asked;
    if (style < 0 || style >= count)
        throw Magick::ErrorOption("Frame style " + std::to_string(style < 0 ? asked : style)
                                  + " is out of range");
    return style;
}

Magick::Image Load(FrameStyles::EKind kind, int style, bool blurred, Magick::Image& cache,
                   int32_t& cachedStyle, uint8_t* cachedBlurred)
{
    const bool sameVariant = cachedBlurred == nullptr || bool(*cachedBlurred) == blurred;
    if (cache.columns() != 0 && cachedStyle == style && sameVariant)
        return cache;

    const QString path = StylePath(kind, style, blurred);
    // The checks and the decode read one version of the file, never mapped.
    const PhotoSnapshot::CHold hold;
    const QByteArray file = ImageInput::SafeInputPath(path);
    if (file.isEmpty())
        throw Magick::ErrorFileOpen("Unable to open frame file `" + path.toStdString() + "'");

    Magick::Image frame;
    frame.subRange(1);
    try {
        ImageInput::ReadSnapshot(frame, file, false);
    } catch (const Magick::Warning& warning) {
        LogDebug(QStringLiteral("CImageFilters::LoadFrame"),
                 QStringLiteral("Warning: ") + QString::fromLocal8Bit(warning.what()));
    }
    ++filesRead;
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
    const bool turned = turnForPortrait && target.columns() < target.rows();
    ApplyAlpha(target, MaskAlpha(target, mask, turned, false), background, transparentBackground);
}

void Compose(Magick::Image& target, Magick::Image frame, double widthRatio, double heightRatio,
             const Magick::Color& background, bool transparentBackground)
{
    const int width = int(target.columns()), height = int(target.rows());
    const bool turned = width < height;
    if (turned)
        std::swap(widthRatio, heightRatio);
    // The frame size whose window holds the photo, then the frame fitted into it keeping its
    // own shape.
    const int wantedWidth = int(width / widthRatio);
    const int wantedHeight = int(height / heightRatio);
    const Magick::Image fitted = FittedFrame(target, frame, turned, wantedWidth, wantedHeight, false);
    LayFitted(target, fitted, widthRatio, heightRatio, wantedWidth, wantedHeight, background,
              transparentBackground);
}

void CutOut(Magick::Image& target, const SFilterRecord& record, FrameStyles::EKind kind,
            bool turnForPortrait, bool quick, Magick::Image& cache, int32_t& cachedStyle,
            uint8_t* cachedBlurred)
{
    const SFrameValues values = SFrameValues::Read(record);
    // Only the shape frame has a blurred variant, and only it keeps which one its cache holds.
    const bool blurred = cachedBlurred != nullptr && values.Edges != 0.0;
    const int style = ChooseStyle(kind, values.Style, values.RandomStyle != 0.0);
    const QSize size(int(target.columns()), int(target.rows()));
    const bool turned = turnForPortrait && size.width() < size.height();
    const FrameDrawingCache::SKey key =
        FrameDrawingCache::KeyOf(StylePath(kind, style, blurred), size, turned, quick);
    FrameDrawingCache::SPrepared prepared;
    if (!FrameDrawingCache::Find(key, prepared)) {
        const Magick::Image mask = Load(kind, style, blurred, cache, cachedStyle, cachedBlurred);
        prepared.Alpha = MaskAlpha(target, mask, turned, quick);
        FrameDrawingCache::Store(key, prepared);
    }
    const Magick::Color background = PixelAccess::ColorFromValue(values.BackgroundColour);
    if (quick)
        FrameDrawingQuick::Cut(target, prepared.Alpha, PixelAccess::ToQRgb(background),
                               values.TransparentBackground != 0.0);
    else
        ApplyAlpha(target, prepared.Alpha, background, values.TransparentBackground != 0.0);
}

void LayAround(Magick::Image& target, const SFilterRecord& record, FrameStyles::EKind kind,
               const FrameStyles::SWindowRatio* ratios, bool quick, Magick::Image& cache,
               int32_t& cachedStyle)
{
    const SFrameValues values = SFrameValues::Read(record);
    const int style = ChooseStyle(kind, values.Style, values.RandomStyle != 0.0);
    const int width = int(target.columns()), height = int(target.rows());
    const bool turned = width < height;
    double widthRatio = ratios[style].Width, heightRatio = ratios[style].Height;
    if (turned)
        std::swap(widthRatio, heightRatio);
    const int wantedWidth = int(width / widthRatio);
    const int wantedHeight = int(height / heightRatio);
    const FrameDrawingCache::SKey key = FrameDrawingCache::KeyOf(
        StylePath(kind, style, false), QSize(wantedWidth, wantedHeight), turned, quick);
    FrameDrawingCache::SPrepared prepared;
    if (!FrameDrawingCache::Find(key, prepared)) {
        const Magick::Image frame = Load(kind, style, false, cache, cachedStyle, nullptr);
        const Magick::Image turnedFrame = FittedFrame(target, frame, turned, wantedWidth, wantedHeight, quick);
        if (quick) {
            prepared.Quick = FrameDrawingQuick::Fitted(turnedFrame, QSize(wantedWidth, wantedHeight));
            ++picturesResized;
        } else {
            prepared.Picture = turnedFrame;
        }
        FrameDrawingCache::Store(key, prepared);
    }
    const bool transparent = values.TransparentBackground != 0.0;
    const Magick::Color background = PixelAccess::ColorFromValue(values.BackgroundColour);
    if (quick) {
        const QSize frameSize = prepared.Quick.size();
        FrameDrawingQuick::Lay(target, prepared.Quick,
                               FrameDrawingQuick::Layout(QSize(width, height), frameSize, widthRatio, heightRatio,
                                                         QSize(wantedWidth, wantedHeight)),
                               transparent ? qRgba(255, 255, 255, 0) : PixelAccess::ToQRgb(background));
        return;
    }
    LayFitted(target, prepared.Picture, widthRatio, heightRatio, wantedWidth, wantedHeight, background,
              transparent);
}

QSize LaidAroundSize(const SFilterRecord& record, FrameStyles::EKind kind,
                     const FrameStyles::SWindowRatio* ratios, QSize photoSize)
{
    const SFrameValues values = SFrameValues::Read(record);
    const int style = StyleFromValue(values.Style);
    if (values.RandomStyle != 0.0 || style < 0 || style >= FrameStyles::StyleCount(kind) || photoSize.isEmpty())
        return QSize();
    QSize picture = StoredSize(StylePath(kind, style, false));
    if (picture.isEmpty())
        return QSize();
    // As LayAround turns the frame and its window for a portrait photo.
    double widthRatio = ratios[style].Width, heightRatio = ratios[style].Height;
    if (photoSize.width() < photoSize.height()) {
        std::swap(widthRatio, heightRatio);
        picture.transpose();
    }
    return FrameWindowSize::FitInto(picture, QSize(int(photoSize.width() / widthRatio),
                                                   int(photoSize.height() / heightRatio)));
}

int FilesRead()
{
    return filesRead;
}

int PicturesResized()
{
    return picturesResized;
}

} // namespace FrameDrawing
