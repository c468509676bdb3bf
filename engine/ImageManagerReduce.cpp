#include "engine/ImageManager.h"

#include "engine/ImageInput.h"

#include <cmath>

namespace {

int RoundHalfUp(double v) { return int(std::floor(v + 0.5)); }

// The size the Resize record gives a photo of W x H, or an empty size when it leaves the photo
// as it is. Mirrors the filter: modes 0-3, pixel or percent units, keep aspect, do not enlarge.
QSize ResizeResult(const SFilterRecord& r, double W, double H)
{
    double w = r.Values[0], h = r.Values[1];
    const bool keep = r.Values[2] == 1;
    const int mode = int(r.Values[3]);
    const bool percent = r.Values[4] == 1;
    const bool noEnlarge = r.Values[5] == 1;
    const double a = (W > 0 && H > 0) ? W / H : 1.0;
    if (percent) {
        w = r.Values[0] * W / 100.0;
        h = r.Values[1] * H / 100.0;
    }
    auto fit = [&](double bw, double bh) {
        // ImageMagick's fit inside a box, keeping the aspect ratio.
        const double s = std::min(bw / W, bh / H);
        return QSize(std::max(1, RoundHalfUp(W * s)), std::max(1, RoundHalfUp(H * s)));
    };
    switch (mode) {
    case 0:
        if (!percent && keep) {
            const double m = std::max(w, h);
            if (a >= 1) { w = m; h = m / a; } else { h = m; w = m * a; }
        }
        if (noEnlarge && w * h > W * H)
            return QSize();
        if (!keep)
            return QSize(RoundHalfUp(w), RoundHalfUp(h));
        return fit(RoundHalfUp(w), RoundHalfUp(h));
    case 1:
        if (noEnlarge && W < w)
            return QSize();
        return fit(RoundHalfUp(w), 1e9);
    case 2:
        if (noEnlarge && H < h)
            return QSize();
        return fit(1e9, RoundHalfUp(h));
    case 3:
        if (noEnlarge && W < w && H < h)
            return QSize();
        return fit(RoundHalfUp(w), RoundHalfUp(h));
    default:
        return QSize();
    }
}

}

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

    Magick::Image pinged;
    try {
        pinged.ping(file.constData());
    } catch (const Magick::Warning&) {
    } catch (const std::exception& e) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    if (pinged.columns() == 0 || pinged.rows() == 0) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    if (pinged.magick() != "JPEG")
        return false;
    const int storedW = int(pinged.columns()), storedH = int(pinged.rows());
    int orientation = 0;
    try {
        orientation = QString::fromStdString(pinged.attribute("EXIF:Orientation")).toInt();
    } catch (const std::exception&) {
    }

    // Walk the records that only turn or flip the photo, keeping track of its shown size.
    bool turned = false;
    for (int i = 0; i < list.size(); ++i) {
        const SFilterRecord& record = list[i];
        if (!record.Active)
            continue;
        const double W = turned ? storedH : storedW;
        const double H = turned ? storedW : storedH;
        switch (record.Id) {
        case FilterId::AutoRotate:
            if (orientation >= 5 && orientation <= 8)
                turned = !turned;
            orientation = 1;
            continue;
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
            const QSize out = ResizeResult(record, W, H);
            // Shrink-on-load is a block shrink: leave at least a factor of two to the Resize.
            if (out.isEmpty() || out.width() * 2 > W || out.height() * 2 > H)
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
