#include "engine/ImageManager.h"

#include "engine/FilterGeometry.h"
#include "engine/ImageInput.h"
#include "engine/UprightPhoto.h"

#include <climits>
#include <cmath>

bool CImageManager::PlanReducedDecode(const QString& photoPath, const QList<SFilterRecord>& list,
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
        switch (record.Id) {
        case FilterId::AutoRotate:
            continue;   // the photo is upright already
        case FilterId::Rotate: {
            const double angle = record.Values[0];
            if (std::fmod(angle, 90.0) != 0.0)
                return false;
            const int condition = int(record.Values[1]);
            const double aspect = (W > 0 && H > 0) ? W / H : 1.0;
            const bool applies = condition == 0 || (condition == 1 && aspect < 1)
                                 || (condition == 2 && aspect > 1);
            if (applies && std::fmod(std::fabs(angle), 180.0) == 90.0)
                turned = !turned;
            continue;
        }
        case FilterId::Resize: {
            const FilterGeometry::SResizePlan resize = FilterGeometry::ResizePlan(record, int(W), int(H));
            const QSize out = resize.Size;
            // Shrink-on-load is a block shrink: leave at least a factor of two to the Resize.
            if (resize.Skip || out.isEmpty() || out.width() * 2 > W || out.height() * 2 > H)
                return false;
            plan.FullSize = QSize(storedW, storedH);
            plan.Hint = turned ? QSize(out.height(), out.width()) : out;
            plan.ResizeIndex = i;
            plan.Resize = record;
            // The exact size in pixels: percent units or a fit must not follow the smaller decode.
            plan.Resize.Values[0] = out.width();
            plan.Resize.Values[1] = out.height();
            plan.Resize.Values[2] = 0;
            plan.Resize.Values[3] = 0;
            plan.Resize.Values[4] = 0;
            plan.Resize.Values[5] = 0;
            return true;
        }
        default:
            return false;
        }
    }
    return false;
}
