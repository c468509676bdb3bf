#include "engine/filters/ReducedDecodePlan.h"

#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/UprightPhoto.h"

#include <climits>

bool ReducedDecode::Plan(const QString& photoPath, const QList<SFilterRecord>& list,
                         SReducedDecode& plan)
{
    plan = SReducedDecode();
    const QString extension = ImageInput::Extension(photoPath);
    if (extension != "JPG" && extension != "JPEG" && extension != "JPE")
        return false;
    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty())
        return false;

    // The header read that the pixel budget and the read use again.
    const ImageInput::SPing ping = ImageInput::Ping(file);
    if (ping.Frames.isEmpty() || ping.Coder != "JPEG")
        return false;
    const ImageInput::SFrame& stored = ping.Frames.first();
    if (stored.Width <= 0 || stored.Height <= 0 || stored.Width > INT_MAX || stored.Height > INT_MAX)
        return false;
    const int storedW = int(stored.Width), storedH = int(stored.Height);
    const int orientation = stored.Orientation;

    // Reading turns the photo upright. Walk the records that only turn or flip it, keeping
    // track of its shown size.
    bool turned = UprightPhoto::SwapsSides(orientation);
    for (int i = 0; i < list.size(); ++i) {
        const SFilterRecord& record = list[i];
        if (!record.Active)
            continue;
        const double W = turned ? storedH : storedW;
        const double H = turned ? storedW : storedH;
        const CFilterWork* filter = FilterRegistry::Find(record.Id);
        const SDecodeStep step = filter ? filter->DecodeStep(record, int(W), int(H)) : SDecodeStep();
        if (step.Kind == SDecodeStep::Passes) {
            if (step.Turns)
                turned = !turned;
            continue;
        }
        if (step.Kind == SDecodeStep::Stops)
            return false;
        // Shrink-on-load is a block shrink: leave at least a factor of two to the Resize.
        const QSize out = step.Size;
        if (out.width() * 2 > W || out.height() * 2 > H)
            return false;
        plan.FullSize = QSize(storedW, storedH);
        plan.Hint = turned ? QSize(out.height(), out.width()) : out;
        plan.ResizeIndex = i;
        plan.Resize = step.Exact;
        return true;
    }
    return false;
}
