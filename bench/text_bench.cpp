// Times the text watermark with the widest outline its page offers, on the area of a
// 24-megapixel photo: with a line spacing of 1000, the strongest blur and shadow, turned (the
// box is off: its margin of up to 500 % multiplies the picture's size). Each case is drawn as
// the batch draws it (full size) and as the on-photo frame of the preview draws it (display
// scale). Goal: each within two seconds, the bound the page's outline range is chosen by.
//
//   text_bench [RUNS]
//
// One line per case, then PASS or FAIL. This is not a test: ctest does not run it.

#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "tests/support/HeavyText.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
constexpr qint64 GoalMs = 2000;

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
    SFilterRecord outlineAndSpacing = HeavyTextRecord(line, 48, 0);
    for (int v : {17, 22, 26})
        outlineAndSpacing.Values[v] = 0;
    SFilterRecord withEffects = HeavyTextRecord(line, 48, 0);
    withEffects.Values[22] = 0;
    const SCase cases[] = {
        {"outline and spacing, one line", outlineAndSpacing},
        {"with blur and shadow", withEffects},
        {"three lines, turned 45", HeavyTextRecord(QStringLiteral("Copyright\n2026\nHollowbrook"), 48, 45)},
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
