#include "engine/visible/VisibleAreaPlan.h"

#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "engine/frames/FrameDrawingQuick.h"
#include "engine/frames/FrameStyles.h"
#include "engine/frames/FrameWindowSize.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/KeptPerFile.h"
#include "engine/visible/RegionScale.h"
#include "model/FilterViews.h"
#include "platform/DataFolder.h"

#include <Magick++.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A frame file: its size and the largest rectangle around its middle where it is fully
// transparent (empty when there is none).
struct SFrameFile
{
    QSize Size;
    QRect Clear;
};

bool Transparent(const Magick::Image& frame, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const MagickCore::PixelPacket* p =
            frame.getConstPixels(rect.left(), y, size_t(rect.width()), 1);
        if (!p)
            return false;
        for (int x = 0; x < rect.width(); ++x)
            if (p[x].opacity != MagickCore::Quantum(65535))
                return false;
    }
    return true;
}

SFrameFile ReadFrameFile(const QString& path)
{
    SFrameFile file;
    const PhotoSnapshot::CHold hold;   // one version of the file, never mapped
    const QByteArray name = ImageInput::SafeInputPath(path);
    if (name.isEmpty())
        return file;
    Magick::Image frame;
    try {
        frame.quiet(true);
        frame.subRange(1);
        ImageInput::ReadSnapshot(frame, name, false);
        frame.matte(true);
        frame.repage();
    } catch (const Magick::Warning&) {
    } catch (const std::exception&) {
        return file;
    }
    const int width = int(frame.columns()), height = int(frame.rows());
    if (width < 3 || height < 3)
        return file;
    file.Size = QSize(width, height);
    // From the middle outwards along the middle row and column, then shrunk until every pixel
    // inside is transparent.
    const int cx = width / 2, cy = height / 2;
    auto clearAt = [&](int x, int y) { return Transparent(frame, QRect(x, y, 1, 1)); };
    if (!clearAt(cx, cy))
        return file;
    int left = cx, right = cx, top = cy, bottom = cy;
    while (left > 0 && clearAt(left - 1, cy))
        --left;
    while (right < width - 1 && clearAt(right + 1, cy))
        ++right;
    while (top > 0 && clearAt(cx, top - 1))
        --top;
    while (bottom < height - 1 && clearAt(cx, bottom + 1))
        ++bottom;
    QRect clear(QPoint(left, top), QPoint(right, bottom));
    for (int i = 0; i < 8 && !clear.isEmpty(); ++i) {
        if (Transparent(frame, clear)) {
            file.Clear = clear;
            break;
        }
        const int dx = std::max(1, clear.width() / 20), dy = std::max(1, clear.height() / 20);
        clear.adjust(dx, dy, -dx, -dy);
    }
    return file;
}

SFrameFile FrameFile(const QString& path)
{
    static CKeptPerFile<SFrameFile> known;
    return known.Get(path, ReadFrameFile);
}

// The frame's resize reaches this far (in its file's pixels) from a pixel's centre, whatever
// its filter (Lanczos 3, Mitchell 2), with one more for the rounding of the ends.
constexpr double FrameSupport = 4.0;

// The canvas part where the fitted frame picture is fully transparent: pixels whose resize
// reads the file's clear rectangle alone.
QRect ClearOnCanvas(const QRect& clear, QSize file, QSize fitted)
{
    if (clear.isEmpty())
        return QRect();
    auto axis = [](int first, int last, int in, int out, int& from, int& to) {
        const double scale = double(out) / double(in);
        const double support = FrameSupport * std::max(1.0, 1.0 / scale);
        from = int(std::ceil((first + support) * scale - 0.5));
        to = int(std::floor((last + 1 - support) * scale - 0.5));
    };
    int left, right, top, bottom;
    axis(clear.left(), clear.right(), file.width(), fitted.width(), left, right);
    axis(clear.top(), clear.bottom(), file.height(), fitted.height(), top, bottom);
    if (right < left || bottom < top)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool FrameStep(const SFilterRecord& record, QSize in, VisibleAreaPlan::SStep& step, QString& refusal)
{
    const SFrameValues values = SFrameValues::Read(record);
    const int style = int(values.Style);
    if (values.RandomStyle != 0 || !(values.Style >= 0) || style >= FrameStyles::PictureCount
        || double(style) != values.Style) {
        refusal = QStringLiteral("a random or unknown frame style");
        return false;
    }
    const SFrameFile file = FrameFile(
        Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(FrameStyles::EKind::Picture, style)));
    if (file.Size.isEmpty() || file.Clear.isEmpty()) {
        refusal = QStringLiteral("a frame picture without a clear window");
        return false;
    }
    const bool turned = in.width() < in.height();
    double widthRatio = FrameStyles::PictureRatios[style].Width;
    double heightRatio = FrameStyles::PictureRatios[style].Height;
    QSize fileSize = file.Size;
    QRect clear = file.Clear;
    if (turned) {
        std::swap(widthRatio, heightRatio);
        // Turned a quarter clockwise: (x, y) goes to (height - 1 - y, x).
        fileSize.transpose();
        clear = QRect(QPoint(file.Size.height() - 1 - file.Clear.bottom(), file.Clear.left()),
                      QPoint(file.Size.height() - 1 - file.Clear.top(), file.Clear.right()));
    }
    const QSize wanted(int(in.width() / widthRatio), int(in.height() / heightRatio));
    const QSize fitted = FrameWindowSize::FitInto(fileSize, wanted);
    const FrameDrawingQuick::SLayout layout =
        FrameDrawingQuick::Layout(in, fitted, widthRatio, heightRatio, wanted);
    step.Out = fitted;
    step.At = layout.At;
    step.Kept = layout.Kept;
    step.Clear = ClearOnCanvas(clear, fileSize, fitted).intersected(QRect(layout.At, layout.Kept.size()));
    if (step.Clear.isEmpty()) {
        refusal = QStringLiteral("no clear window on this photo");
        return false;
    }
    return true;
}

} // namespace

namespace VisibleAreaPlan {

bool Allows(const SFilterRecord& record)
{
    switch (record.Id) {
    case FilterId::Text:
    case FilterId::Logo:
    case FilterId::Resize:
        return true;
    case FilterId::PictureFrame:
        return SFrameValues::Read(record).RandomStyle == 0;
    default:
        return false;
    }
}

SPlan Plan(const QList<SFilterRecord>& active, QSize photo, QSize zoomed)
{
    SPlan plan;
    plan.Photo = photo;
    if (photo.isEmpty()) {
        plan.Refusal = QStringLiteral("no photo size");
        return plan;
    }
    QSize size = photo;
    for (const SFilterRecord& record : active) {
        if (!Allows(record)) {
            plan.Refusal = QStringLiteral("filter %1 needs the whole picture").arg(record.Id);
            return plan;
        }
        SStep step;
        step.Record = record;
        step.In = size;
        if (record.Id == FilterId::Text || record.Id == FilterId::Logo) {
            step.Kind = EKind::Mark;
            step.Out = size;
        } else if (record.Id == FilterId::Resize) {
            step.Kind = EKind::Scale;
            const CFilterWork* work = FilterRegistry::Find(record.Id);
            const FilterResultSize::SSize made = work->ResultSize(record, size.width(), size.height());
            if (!(made.Width >= 1 && made.Height >= 1 && made.Width < 1e6 && made.Height < 1e6)) {
                plan.Refusal = QStringLiteral("a resize to no size");
                return plan;
            }
            step.Out = QSize(int(made.Width), int(made.Height));
        } else {
            step.Kind = EKind::Frame;
            if (!FrameStep(record, size, step, plan.Refusal))
                return plan;
        }
        size = step.Out;
        plan.Steps.append(step);
    }
    if (zoomed.isValid() && zoomed != size) {
        SStep step;
        step.Kind = EKind::Scale;
        step.In = size;
        step.Out = zoomed;
        size = zoomed;
        plan.Steps.append(step);
    }
    plan.Result = size;
    plan.Allowed = true;
    return plan;
}

bool Areas(const SPlan& plan, const QRect& area, QList<QRect>& areas)
{
    areas.clear();
    if (!plan.Allowed)
        return false;
    QRect part = area.intersected(QRect(QPoint(0, 0), plan.Result));
    if (part.isEmpty())
        return false;
    QList<QRect> backwards{part};
    for (int i = int(plan.Steps.size()) - 1; i >= 0; --i) {
        const SStep& step = plan.Steps.at(i);
        switch (step.Kind) {
        case EKind::Mark:
            break;
        case EKind::Scale:
            part = RegionScale::Support(step.In, step.Out, part);
            break;
        case EKind::Frame:
            if (!step.Clear.contains(part))
                return false;
            part.translate(step.Kept.topLeft() - step.At);
            break;
        }
        if (part.isEmpty())
            return false;
        backwards.prepend(part);
    }
    areas = backwards;
    return true;
}

} // namespace VisibleAreaPlan
