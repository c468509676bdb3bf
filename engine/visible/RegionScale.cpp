#include "engine/visible/RegionScale.h"

#include "model/Utils.h"

#include <QVector>
#include <algorithm>
#include <functional>

namespace {

// The engine's 16-bit samples: 0 to this, opacity stored (0 = opaque).
constexpr double SampleTop = 65535.0;
constexpr double SampleScale = 1.0 / SampleTop;
constexpr double Epsilon = 1.0e-12;

struct SWeight
{
    int Index;
    double Weight;
};
using Weights = QVector<QVector<SWeight>>;

// The box averaging along the columns of a row: for each output column in [first, last], the
// input columns and weights in the order they are summed. The rounding of the running span
// carries along the whole row, so it is followed from the row's start.
Weights ColumnWeights(int in, int out, int first, int last)
{
    Weights weights(last - first + 1);
    auto add = [&](int t, int x, double w) {
        if (t >= first && t <= last)
            weights[t - first].append({x, w});
    };
    const double ratio = double(out) / double(in);
    double span = 1.0;
    bool next = false;
    int t = 0;
    for (int x = 0; x < in && t <= last; ++x) {
        double share = ratio;
        while (share >= span) {
            if (next)
                ++t;
            add(t, x, span);
            share -= span;
            span = 1.0;
            next = true;
        }
        if (share > 0) {
            if (next) {
                next = false;
                ++t;
            }
            add(t, x, share);
            span -= share;
        }
    }
    // The rest of the last column goes to an output column still open.
    if (span > 0 && !next)
        add(t, in - 1, span);
    return weights;
}

// The same down the rows: for each output row in [first, last], the input rows and weights.
Weights RowWeights(int in, int out, int first, int last)
{
    Weights weights(last - first + 1);
    const double ratio = double(out) / double(in);
    double share = ratio;
    double span = 1.0;
    bool nextRow = true;
    int read = 0;
    for (int y = 0; y <= last; ++y) {
        QVector<SWeight> row;
        while (share < span) {
            if (nextRow && read < in)
                ++read;
            row.append({read - 1, share});
            span -= share;
            share = ratio;
            nextRow = true;
        }
        if (nextRow && read < in) {
            ++read;
            nextRow = false;
        }
        row.append({read - 1, span});
        share -= span;
        if (share <= 0) {
            share = ratio;
            nextRow = true;
        }
        span = 1.0;
        if (y >= first)
            weights[y - first] = row;
    }
    return weights;
}

// One to one along an axis: each output index is its input index.
Weights Identity(int first, int last)
{
    Weights weights(last - first + 1);
    for (int i = first; i <= last; ++i)
        weights[i - first] = {{i, 1.0}};
    return weights;
}

struct SSum
{
    double Red = 0, Green = 0, Blue = 0, Opacity = 0;
};

MagickCore::Quantum Clamp(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= SampleTop)
        return MagickCore::Quantum(SampleTop);
    return MagickCore::Quantum(value + 0.5);
}

double Reciprocal(double x)
{
    const double sign = x < 0.0 ? -1.0 : 1.0;
    if (sign * x >= Epsilon)
        return 1.0 / x;
    return sign / Epsilon;
}

} // namespace

namespace RegionScale {

namespace {

// The weights of the part's columns and rows (each its own source column or row when a side
// keeps its size).
Weights PartColumns(QSize from, QSize to, const QRect& part)
{
    return from.width() == to.width() ? Identity(part.left(), part.right())
                                      : ColumnWeights(from.width(), to.width(), part.left(), part.right());
}

Weights PartRows(QSize from, QSize to, const QRect& part)
{
    return from.height() == to.height() ? Identity(part.top(), part.bottom())
                                        : RowWeights(from.height(), to.height(), part.top(), part.bottom());
}

// The source pixels the weights read; empty when a list of them is.
QRect SupportOf(const Weights& columns, const Weights& rows)
{
    if (columns.isEmpty() || rows.isEmpty() || columns.first().isEmpty() || columns.last().isEmpty()
        || rows.first().isEmpty() || rows.last().isEmpty())
        return QRect();
    return QRect(QPoint(columns.first().first().Index, rows.first().first().Index),
                 QPoint(columns.last().last().Index, rows.last().last().Index));
}

}

QRect Support(QSize from, QSize to, const QRect& area)
{
    const QRect part = area.intersected(QRect(QPoint(0, 0), to));
    if (part.isEmpty() || from.isEmpty())
        return QRect();
    return SupportOf(PartColumns(from, to, part), PartRows(from, to, part));
}

namespace {

// An opaque or alpha RGB picture (no palette, no CMYK) that holds support.
bool Scalable(const Magick::Image& source, QPoint origin, const QRect& support)
{
    const QRect held(origin, QSize(int(source.columns()), int(source.rows())));
    if (support.isEmpty() || !held.contains(support))
        return false;
    const MagickCore::Image* image = source.constImage();
    return image->storage_class == MagickCore::DirectClass && image->colorspace != MagickCore::CMYKColorspace;
}

// The part of the scaled picture, read from source through a cache view of its own and written
// row by row through write(y, pixels) (y from the part's top): several threads may read one
// picture at once. False when source is no opaque or alpha RGB picture or is short of the support.
bool ScaleRows(const Magick::Image& source, QPoint origin, QSize from, QSize to, const QRect& part,
               const std::function<MagickCore::PixelPacket*(int)>& row,
               const std::function<bool()>& sync)
{
    if (part.isEmpty() || from.isEmpty())
        return false;
    const Weights columns = PartColumns(from, to, part);
    const Weights rows = PartRows(from, to, part);
    const QRect support = SupportOf(columns, rows);
    if (!Scalable(source, origin, support))
        return false;
    const MagickCore::Image* image = source.constImage();
    const bool matte = source.matte();
    const int firstColumn = support.left();
    const int width = support.width();

    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CacheView* view = MagickCore::AcquireVirtualCacheView(image, exception);
    bool ok = true;
    QVector<SSum> scan(width);
    for (int y = 0; ok && y < part.height(); ++y) {
        std::fill(scan.begin(), scan.end(), SSum());
        for (const SWeight& weight : rows.at(y)) {
            const MagickCore::PixelPacket* p = MagickCore::GetCacheViewVirtualPixels(
                view, firstColumn - origin.x(), weight.Index - origin.y(), size_t(width), 1, exception);
            if (!p) {
                ok = false;
                break;
            }
            for (int x = 0; x < width; ++x, ++p) {
                const double alpha = matte ? SampleScale * int(SampleTop - p->opacity) : 1.0;
                SSum& sum = scan[x];
                sum.Red += weight.Weight * double(alpha * p->red);
                sum.Green += weight.Weight * double(alpha * p->green);
                sum.Blue += weight.Weight * double(alpha * p->blue);
                if (matte)
                    sum.Opacity += weight.Weight * double(p->opacity);
            }
        }
        MagickCore::PixelPacket* q = ok ? row(y) : nullptr;
        if (!q) {
            ok = false;
            break;
        }
        for (int x = 0; x < part.width(); ++x, ++q) {
            SSum pixel;
            for (const SWeight& column : columns.at(x)) {
                const SSum& sum = scan.at(column.Index - firstColumn);
                pixel.Red += column.Weight * sum.Red;
                pixel.Green += column.Weight * sum.Green;
                pixel.Blue += column.Weight * sum.Blue;
                if (matte)
                    pixel.Opacity += column.Weight * sum.Opacity;
            }
            const double alpha = Reciprocal(matte ? SampleScale * (SampleTop - pixel.Opacity) : 1.0);
            q->red = Clamp(alpha * pixel.Red);
            q->green = Clamp(alpha * pixel.Green);
            q->blue = Clamp(alpha * pixel.Blue);
            q->opacity = matte ? Clamp(pixel.Opacity) : 0;
        }
        ok = sync();
    }
    MagickCore::DestroyCacheView(view);
    MagickCore::DestroyExceptionInfo(exception);
    return ok;
}

}

bool Scale(const Magick::Image& source, QPoint origin, QSize from, QSize to, const QRect& area,
           Magick::Image& out)
{
    try {
        const QRect part = area.intersected(QRect(QPoint(0, 0), to));
        if (!Scalable(source, origin, Support(from, to, part)))
            return false;
        if (from == to) {
            out = source;
            out.crop(Magick::Geometry(size_t(part.width()), size_t(part.height()), part.x() - origin.x(),
                                      part.y() - origin.y()));
            out.page(Magick::Geometry(0, 0, 0, 0));
            return true;
        }
        out = Magick::Image(Magick::Geometry(size_t(part.width()), size_t(part.height())), Magick::Color(0, 0, 0));
        out.modifyImage();
        out.matte(source.matte());
        return ScaleRows(
            source, origin, from, to, part,
            [&out, &part](int y) { return out.getPixels(0, y, size_t(part.width()), 1); },
            [&out] {
                out.syncPixels();
                return true;
            });
    } catch (const std::exception& e) {
        LogDebug("RegionScale::Scale", QString("! ") + e.what());
        return false;
    }
}

bool ScaleInto(const Magick::Image& source, QPoint origin, QSize from, QSize to, const QRect& area,
               MagickCore::Image* destination)
{
    const QRect part = area.intersected(QRect(QPoint(0, 0), to));
    if (!destination || part.isEmpty() || int(destination->columns) != to.width()
        || int(destination->rows) != to.height())
        return false;
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CacheView* view = MagickCore::AcquireAuthenticCacheView(destination, exception);
    const bool ok = ScaleRows(
        source, origin, from, to, part,
        [&](int y) {
            return MagickCore::QueueCacheViewAuthenticPixels(view, part.x(), part.y() + y, size_t(part.width()), 1,
                                                             exception);
        },
        [&] { return MagickCore::SyncCacheViewAuthenticPixels(view, exception) == MagickCore::MagickTrue; });
    MagickCore::DestroyCacheView(view);
    MagickCore::DestroyExceptionInfo(exception);
    return ok;
}

} // namespace RegionScale
