#include "engine/visible/VisibleAreaRender.h"

#include "engine/visible/ImageCache.h"
#include "engine/filters/ImageFilters.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegRegion.h"
#include "engine/marks/OverlayEffects.h"
#include "engine/formats/PixelAccess.h"
#include "engine/visible/RegionScale.h"
#include "engine/filters/WatermarkPlacement.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/Utils.h"

#include <QImage>
#include <QThread>

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

namespace {

// Rows of a band worth a thread of its own, and the most bands a part is made in.
constexpr int MinBandRows = 150;
constexpr int MostBands = 4;

using VisibleAreaPlan::EKind;
using VisibleAreaPlan::SStep;

// A text or logo drawn where the whole picture's size places it; the crop at origin takes its
// part. As WatermarkPlacement::Apply does on the whole picture.
bool LayMark(CImageFilters& filters, const SStep& step, Magick::Image& crop, QPoint origin)
{
    const SFilterRecord& record = step.Record;
    QImage picture;
    QRect placement;
    if (record.Id == FilterId::Text)
        filters.RenderText(picture, placement, record, filters.Path, step.In.width(), step.In.height(), 1.0, 0, 0, false);
    else
        filters.RenderLogo(picture, placement, record, filters.Path, step.In.width(), step.In.height(), 1.0, 0, 0, false);
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return false;
    const Magick::Image overlay = OverlayEffects::ToMagick(picture);
    if (overlay.columns() == 0 || overlay.rows() == 0)
        return false;
    const SMarkValues mark = SMarkValues::Read(record);
    if (mark.Tile != 0) {
        WatermarkPlacement::Tile(crop, overlay, -origin, TruncateTowardZero(mark.TileSpacingX),
                                 TruncateTowardZero(mark.TileSpacingY), step.In,
                                 QSize(int(overlay.columns()), int(overlay.rows())));
    } else {
        crop.composite(overlay, placement.x() - origin.x(), placement.y() - origin.y(), Magick::OverCompositeOp);
    }
    return true;
}

// The canvas part `part` of a picture frame where the frame picture is clear: the background
// with the photo laid on it, as FrameDrawing lays them (the frame picture adds nothing there).
// photo becomes that part.
bool LayInFrame(const SStep& step, Magick::Image& photo, const QRect& photoArea, const QRect& part)
{
    const QPoint at = photoArea.topLeft() - step.Kept.topLeft() + step.At - part.topLeft();
    const MagickCore::RectangleInfo& page = photo.constImage()->page;
    const bool paged = page.width != 0 || page.height != 0 || page.x != 0 || page.y != 0;
    // An opaque photo over the whole part hides the background: the part is the photo's own
    // pixels, with the opaque alpha the composite gives them (the canvas, its erase and the
    // composite took a tenth of a second a band at 50 MP).
    if (!photo.matte() && !paged && at == QPoint(0, 0) && int(photo.columns()) == part.width()
        && int(photo.rows()) == part.height()) {
        photo.matte(true);
        return true;
    }
    const SFrameValues values = SFrameValues::Read(step.Record);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* blank = MagickCore::CloneImage(photo.constImage(), size_t(part.width()),
                                                      size_t(part.height()), MagickCore::MagickTrue, exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (!blank)
        return false;
    Magick::Image canvas(blank);
    canvas.repage();
    canvas.matte(true);
    canvas.backgroundColor(values.TransparentBackground != 0 ? PixelAccess::ToColor(255, 255, 255, 0)
                                                             : PixelAccess::ColorFromValue(values.BackgroundColour));
    canvas.erase();
    // A photo whose page is set already is laid as it is: the repage of a shared picture would
    // copy all its pixels first.
    Magick::Image laid(photo);
    if (paged)
        laid.repage();
    canvas.composite(laid, at.x(), at.y(), Magick::OverCompositeOp);
    photo = canvas;
    return true;
}

// What FromPhoto makes, drawing on crop itself (the part of the photo the plan starts from, or
// the whole photo, cropped here): a picture that is crop's alone is not copied first.
bool OnPhoto(Magick::Image& crop, const SImageProperties& properties, const QString& path,
             const VisibleAreaPlan::SPlan& plan, const QRect& area, Magick::Image& out,
             const std::atomic<bool>* abort)
{
    QList<QRect> areas;
    if (!VisibleAreaPlan::Areas(plan, area, areas))
        return false;
    auto aborted = [abort] { return abort && abort->load(); };
    try {
        // The photo's part: a crop of the photo handed in.
        if (int(crop.columns()) != areas.first().width() || int(crop.rows()) != areas.first().height()) {
            if (int(crop.columns()) != plan.Photo.width() || int(crop.rows()) != plan.Photo.height())
                return false;
            crop.crop(Magick::Geometry(size_t(areas.first().width()), size_t(areas.first().height()),
                                       areas.first().x(), areas.first().y()));
            crop.repage();
        }
        CImageFilters filters;
        filters.Path = path;
        filters.Properties = properties;
        for (int i = 0; i < plan.Steps.size(); ++i) {
            if (aborted())
                return false;
            const SStep& step = plan.Steps.at(i);
            const QRect& from = areas.at(i);
            const QRect& to = areas.at(i + 1);
            switch (step.Kind) {
            case EKind::Mark:
                if (!LayMark(filters, step, crop, from.topLeft()))
                    return false;
                break;
            case EKind::Frame:
                if (!LayInFrame(step, crop, from, to))
                    return false;
                break;
            case EKind::Scale: {
                Magick::Image scaled;
                if (!RegionScale::Scale(crop, from.topLeft(), step.In, step.Out, to, scaled))
                    return false;
                crop = scaled;
                break;
            }
            }
        }
        if (aborted() || (crop.matte() && !crop.isOpaque()))
            return false;
        out = crop;
        return true;
    } catch (const std::exception& e) {
        LogDebug("VisibleAreaRender::FromPhoto", QString("! ") + e.what());
        return false;
    }
}

// Reads a part of the photo, with the photo's properties.
using PhotoArea = std::function<bool(const QRect& area, Magick::Image& photo, SImageProperties& properties)>;

// area of plan's result from a crop of the photo that read gives, made whole on this thread.
bool Band(const PhotoArea& read, const QString& path, const VisibleAreaPlan::SPlan& plan, const QRect& area,
          Magick::Image& out, const std::atomic<bool>* abort)
{
    QList<QRect> areas;
    if (!VisibleAreaPlan::Areas(plan, area, areas))
        return false;
    Magick::Image photo;
    SImageProperties properties;
    if (!read(areas.first(), photo, properties))
        return false;
    if (properties.Width != plan.Photo.width() || properties.Height != plan.Photo.height())
        return false;
    // The part read is this band's own: the steps draw on it.
    return OnPhoto(photo, properties, path, plan, area, out, abort);
}

// The same, a tall area in bands side by side: each band is a part of its own, with the same
// pixels.
bool InBands(const PhotoArea& read, const QString& path, const VisibleAreaPlan::SPlan& plan, const QRect& area,
             Magick::Image& out, const std::atomic<bool>* abort)
{
    const QList<QRect> bands = VisibleAreaRender::Bands(area, std::max(1, QThread::idealThreadCount() / 2));
    if (bands.size() == 1)
        return Band(read, path, plan, area, out, abort);
    std::vector<Magick::Image> parts(size_t(bands.size()));
    std::vector<std::future<bool>> made;
    for (int i = 0; i < bands.size(); ++i)
        made.push_back(std::async(std::launch::async, [&, i] {
            return Band(read, path, plan, bands.at(i), parts[size_t(i)], abort);
        }));
    bool ok = true;
    for (std::future<bool>& band : made)
        ok = band.get() && ok;
    if (!ok)
        return false;
    try {
        Magick::appendImages(&out, parts.begin(), parts.end(), true);
        out.repage();
        return int(out.columns()) == area.width() && int(out.rows()) == area.height();
    } catch (const std::exception& e) {
        LogDebug("VisibleAreaRender::InBands", QString("! ") + e.what());
        return false;
    }
}

} // namespace

namespace VisibleAreaRender {

bool FromPhoto(const Magick::Image& photo, const SImageProperties& properties, const QString& path,
               const VisibleAreaPlan::SPlan& plan, const QRect& area, Magick::Image& out,
               const std::atomic<bool>* abort)
{
    Magick::Image crop(photo);
    return OnPhoto(crop, properties, path, plan, area, out, abort);
}

bool FromCache(const QString& path, const VisibleAreaPlan::SPlan& plan, const QRect& area,
               Magick::Image& out, const std::atomic<bool>* abort)
{
    const PhotoArea cached = [&path](const QRect& part, Magick::Image& photo, SImageProperties& properties) {
        return CIMImageCache::GetInstance()->CheckAndLoadArea(path, part, photo, properties);
    };
    return InBands(cached, path, plan, area, out, abort);
}

bool FromFile(const QString& path, const SImageProperties& properties, const VisibleAreaPlan::SPlan& plan,
              const QRect& area, Magick::Image& out, const std::atomic<bool>* abort)
{
    QList<QRect> areas;
    if (!VisibleAreaPlan::Areas(plan, area, areas))
        return false;
    // One decode for every band: a band decoding its own part would read the rows above it
    // again, and the bands together took longer than the whole photo's decode on 4 cores. Each
    // band makes its picture from the decoded rows it needs.
    const QRect whole = areas.first();
    JpegRegion::CDecodedArea decoded;
    if (!decoded.Decode(ImageInput::SafeInputPath(path), QSize(int(properties.Width), int(properties.Height)), whole))
        return false;
    const PhotoArea cropped = [&](const QRect& part, Magick::Image& photo, SImageProperties& facts) {
        facts = properties;
        return decoded.Picture(part, photo);
    };
    return InBands(cropped, path, plan, area, out, abort);
}

QList<QRect> Bands(const QRect& area, int most)
{
    const int count = std::clamp(area.height() / MinBandRows, 1, std::clamp(most, 1, MostBands));
    QList<QRect> bands;
    int top = area.top();
    for (int i = 0; i < count; ++i) {
        const int bottom = area.top() + int(qint64(area.height()) * (i + 1) / count);
        bands.append(QRect(area.left(), top, area.width(), bottom - top));
        top = bottom;
    }
    return bands;
}

} // namespace VisibleAreaRender
