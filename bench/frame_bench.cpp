// Times the preview's render of the photographer's chain (text, logo, picture frame, resize) and
// of the shape, grunge and vintage frames, filter by filter, on working copies of a photo shown
// in an 800 x 600 view at 1x and 2x and on the full-size photo. Each size keeps one engine
// between renders, as a preview view does, so the first render reads the frame and logo files
// and the later ones may find them prepared. Prints per size and filter the first render and the
// median and slowest of the later ones (milliseconds).
//
//   frame_bench PHOTO [REPEAT] [SIZES] [chain]
//
// SIZES: any of "1x 2x full" (default all three); "chain" leaves out the other frames, whose
// pictures would take the kept frames' room at full size.
#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "model/FilterRecord.h"
#include "model/FormatsEnum.h"
#include "preview/PreviewZoom.h"
#include "preview/WorkingCopy.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

SFilterRecord Make(int id, std::initializer_list<double> values, const QStringList& texts = {})
{
    SFilterRecord record;
    record.Id = id;
    record.Active = true;
    record.ValueCount = uint8_t(values.size());
    int i = 0;
    for (double value : values)
        record.Values[i++] = value;
    record.TextCount = uint8_t(texts.size());
    for (int t = 0; t < texts.size(); ++t)
        record.Texts[t] = texts.at(t);
    return record;
}

struct SStep
{
    const char* Name;
    SFilterRecord Record;
    bool Chained;   // on the result of the chained steps before it; else on the plain photo
};

// The preview benchmark's chain: white bold text with a black outline at the bottom, a
// half-transparent logo with a shadow, picture frame 1, a resize to half; then the other
// frames, each on the plain photo.
std::vector<SStep> Steps(const QString& logo)
{
    const double white = 4294967295.0, black = 4278190080.0;
    return {
        {"text", Make(FilterId::Text, {1, 7, 0, 100, 0, 0, 0, 0, 0, 24, 1, 0, 0, 0, white, 0, 20, 0, 1, black,
                                       10, 1, 0, white, 0, 10, 1, black, 50, 15, 315, 5},
                      {QStringLiteral("\u00A9 Glimmerset 2026"), QStringLiteral("Arial")}), true},
        {"logo", Make(FilterId::Logo, {4, 0, 0, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {logo}), true},
        {"picture frame", Make(FilterId::PictureFrame, {0, double(qRgb(255, 255, 255)), 0, 0}), true},
        {"resize", Make(FilterId::Resize, {50, 50, 1, 0, 1, 0}), true},
        {"shape frame", Make(FilterId::ShapeFrame, {2, white, 0, 0, 0}), false},
        {"grunge frame", Make(FilterId::GrungeFrame, {1, white, 0, 0}), false},
        {"vintage frame", Make(FilterId::VintageFrame, {3, white, 0, 0}), false},
    };
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The copy a view of viewport device pixels shows the photo on at fit; empty: the full size.
QSize CopyFor(QSize photoSize, QSize viewport)
{
    return viewport.isEmpty() ? QSize() : WorkingCopy::CopySize(photoSize, PreviewZoom::FitZoom(viewport, photoSize));
}

void Run(const QString& photo, const char* label, QSize viewport, int repeat, const std::vector<SStep>& steps)
{
    const QSize photoSize = WorkingCopy::PhotoSize(photo);
    const QSize copySize = CopyFor(photoSize, viewport);
    CImageManager plain;
    QElapsedTimer timer;
    timer.start();
    const bool read = copySize.isEmpty() ? plain.Read(photo) : WorkingCopy::Read(photo, copySize, plain);
    if (!read) {
        std::fprintf(stderr, "frame_bench: cannot read %s\n", qPrintable(photo));
        std::exit(1);
    }
    const double readMs = double(timer.nsecsElapsed()) / 1e6;
    const double factor = copySize.isEmpty() ? 1.0 : WorkingCopy::Factor(copySize, photoSize);
    std::printf("== %s: %d x %d (factor %.3f), read %.0f ms\n", label, int(plain.Image().columns()),
                int(plain.Image().rows()), factor, readMs);

    // One engine for all renders of this size: its filters keep what they loaded.
    CImageManager engine;
    engine.SetPreviewMode(true);
    std::vector<std::vector<double>> times(steps.size());
    for (int round = 0; round <= repeat; ++round) {
        CImageManager chained = plain;
        for (size_t s = 0; s < steps.size(); ++s) {
            const CImageFilters loaded = engine.Filters();
            engine = steps[s].Chained ? chained : plain;
            engine.Filters() = loaded;
            engine.SetPreviewMode(true);
            timer.restart();
            const bool ok = WorkingCopy::Apply(engine, steps[s].Record, factor);
            times[s].push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!ok)
                std::fprintf(stderr, "frame_bench: %s failed\n", steps[s].Name);
            if (steps[s].Chained)
                chained = engine;
        }
    }
    for (size_t s = 0; s < steps.size(); ++s) {
        const std::vector<double> later(times[s].begin() + 1, times[s].end());
        std::printf("%-14s first %7.1f  median %7.1f  slowest %7.1f ms\n", steps[s].Name, times[s].front(),
                    Median(later), later.empty() ? -1 : *std::max_element(later.begin(), later.end()));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: frame_bench PHOTO [REPEAT] [SIZES]\n");
        return 2;
    }
    MagickSetup::Initialize(argv[0]);
    CFormatsEnum::GetInstance()->GenerateList();
    const QString photo = QString::fromLocal8Bit(argv[1]);
    const int repeat = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    const QString sizes = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("1x 2x full");

    QTemporaryDir scratch;
    const QString logo = scratch.filePath(QStringLiteral("logo.png"));
    QImage logoPicture(1200, 600, QImage::Format_ARGB32);
    logoPicture.fill(QColor(240, 240, 255, 180));
    logoPicture.save(logo);
    std::vector<SStep> steps = Steps(logo);
    if (argc > 4 && qstrcmp(argv[4], "chain") == 0)
        steps.resize(4);

    if (sizes.contains(QStringLiteral("1x")))
        Run(photo, "1x", QSize(800, 600), repeat, steps);
    if (sizes.contains(QStringLiteral("2x")))
        Run(photo, "2x", QSize(1600, 1200), repeat, steps);
    if (sizes.contains(QStringLiteral("full")))
        Run(photo, "full size", QSize(), repeat, steps);
    return 0;
}
