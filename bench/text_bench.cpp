// Times the text watermark at the far ends of the ranges its widget offers, on the area of a
// 24-megapixel photo: the widest outline, the largest line spacing, the strongest blur and
// shadow, turned (the box is off: its margin of up to 500 % multiplies the picture's size). Each case is drawn as the batch draws it (full size) and as the
// on-photo frame of the preview draws it (display scale). Goal: each well under a second.
//
//   text_bench [RUNS]
//
// One line per case, then PASS or FAIL. This is not a test: ctest does not run it.

#include "engine/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "engine/OverlayGeometry.h"
#include "model/FilterRecord.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
constexpr qint64 GoalMs = 500;

SFilterRecord TextRecord(const QString& text, int fontSize, int rotation)
{
    SFilterRecord r;
    r.Id = FilterId::Text;
    r.ValueCount = 32;
    r.TextCount = 3;
    r.Texts[0] = text;
    r.Texts[1] = QStringLiteral("Arial");
    double* v = r.Values;
    v[1] = 8;
    v[3] = 100;
    v[4] = rotation;
    v[5] = OverlayGeometry::MaxTextLineSpacing;
    v[9] = fontSize;
    v[14] = 4282568191.0;
    v[16] = 20;
    v[17] = 10;
    v[18] = 1;
    v[19] = 4278190080.0;
    v[20] = 10;
    v[21] = OverlayGeometry::MaxTextOutlineWidth;
    v[22] = 0;
    v[23] = 4294967295.0;
    v[24] = 50;
    v[25] = 500;
    v[26] = 1;
    v[27] = 4278190080.0;
    v[28] = 50;
    v[29] = 99;
    v[30] = 315;
    v[31] = 10;
    return r;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MagickSetup::Initialize();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;

    struct SCase
    {
        const char* name;
        SFilterRecord record;
    };
    const QString line = QStringLiteral("Copyright 2026 Hollowbrook");
    SFilterRecord outlineAndSpacing = TextRecord(line, 48, 0);
    for (int v : {17, 22, 26})
        outlineAndSpacing.Values[v] = 0;
    SFilterRecord withEffects = TextRecord(line, 48, 0);
    withEffects.Values[22] = 0;
    const SCase cases[] = {
        {"outline and spacing, one line", outlineAndSpacing},
        {"with blur and shadow", withEffects},
        {"three lines, turned 45", TextRecord(QStringLiteral("Copyright\n2026\nHollowbrook"), 48, 45)},
    };
    bool pass = true;
    for (const SCase& c : cases) {
        for (double scale : {1.0, 0.1}) {
            qint64 best = -1;
            QSize size;
            for (int run = 0; run < runs; ++run) {
                CImageFilters filters;
                QImage picture;
                QRect placement;
                QElapsedTimer clock;
                clock.start();
                filters.RenderText(picture, placement, c.record, QString(), PhotoWidth, PhotoHeight, scale, 0, 0,
                                   false);
                const qint64 ms = clock.elapsed();
                best = best < 0 ? ms : std::min(best, ms);
                size = picture.size();
            }
            const bool ok = best <= GoalMs;
            pass = pass && ok;
            std::printf("%-36s scale %.1f  %5lld ms  picture %d x %d  %s\n", c.name, scale,
                        static_cast<long long>(best), size.width(), size.height(), ok ? "ok" : "SLOW");
        }
    }
    std::printf("%s (goal: each case within %lld ms)\n", pass ? "PASS" : "FAIL", static_cast<long long>(GoalMs));
    return pass ? 0 : 1;
}
