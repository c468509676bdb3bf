#include "engine/visible/BandedScale.h"

#include "engine/visible/RegionScale.h"
#include "model/Utils.h"

#include <QThread>

#include <future>
#include <system_error>
#include <vector>

namespace {

bool ScaledByMagick(Magick::Image& image, QSize size)
{
    try {
        Magick::Geometry geometry(size_t(size.width()), size_t(size.height()));
        geometry.aspect(true);
        Magick::Image scaled(image);
        scaled.scale(geometry);
        if (int(scaled.columns()) != size.width() || int(scaled.rows()) != size.height())
            return false;
        image = scaled;
        return true;
    } catch (const std::exception& e) {
        LogDebug("BandedScale::Scale", QString("! ") + e.what());
        return false;
    }
}

// A picture of size with image's attributes and profiles, its pixels still to be written.
MagickCore::Image* Blank(const Magick::Image& image, QSize size)
{
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* made = MagickCore::CloneImage(image.constImage(), size_t(size.width()),
                                                     size_t(size.height()), MagickCore::MagickTrue, exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (made && !MagickCore::SetImageStorageClass(made, MagickCore::DirectClass)) {
        MagickCore::DestroyImage(made);
        return nullptr;
    }
    return made;
}

} // namespace

namespace BandedScale {

QList<QRect> Bands(QSize size, int most)
{
    QList<QRect> bands;
    if (size.isEmpty())
        return bands;
    const int count = std::max(1, std::min(most, size.height() / MinRows));
    int top = 0;
    for (int i = 0; i < count; ++i) {
        const int bottom = int(qint64(size.height()) * (i + 1) / count);
        bands.append(QRect(0, top, size.width(), bottom - top));
        top = bottom;
    }
    return bands;
}

int ThreadsBesideWindow()
{
    return std::max(1, QThread::idealThreadCount() - 1);
}

bool Scale(Magick::Image& image, QSize size, int threads)
{
    if (!image.isValid() || size.isEmpty())
        return false;
    const QSize from(int(image.columns()), int(image.rows()));
    // ImageMagick's scale would copy it whole (400 MB at 50 MP, a zoom to 100 %).
    if (from == size)
        return true;
    const MagickCore::Image* picture = image.constImage();
    const QList<QRect> bands = Bands(size, threads);
    if (bands.size() < 2 || picture->storage_class != MagickCore::DirectClass
        || picture->colorspace == MagickCore::CMYKColorspace)
        return ScaledByMagick(image, size);

    MagickCore::Image* scaled = Blank(image, size);
    if (!scaled)
        return false;
    // Each band reads the picture and writes its rows of the result through cache views of its
    // own; the last band is made here, the others beside it.
    auto band = [&](int i) { return RegionScale::ScaleInto(image, QPoint(0, 0), from, size, bands.at(i), scaled); };
    std::vector<std::future<bool>> made;
    bool ok = true;
    for (int i = 0; i + 1 < bands.size(); ++i) {
        try {
            made.push_back(std::async(std::launch::async, band, i));
        } catch (const std::system_error&) {
            // No thread to be had: the band is made here.
            ok = band(i) && ok;
        }
    }
    ok = band(int(bands.size()) - 1) && ok;
    for (std::future<bool>& other : made)
        ok = other.get() && ok;
    if (!ok) {
        MagickCore::DestroyImage(scaled);
        return false;
    }
    image = Magick::Image(scaled);
    return true;
}

} // namespace BandedScale
