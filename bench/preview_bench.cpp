// The filter settings dialog while a person drags the on-photo frame across a large photo:
// how often the frame repaints, the longest time the GUI thread does not answer, whether the
// photo is rendered again during the drag, and how long after the drag pauses the settings
// page holds the new values. First it opens the dialog on a heavy text (the far ends of its
// ranges) and on a large turned logo, and measures how long the window's thread was held until
// their frames showed. Run by preview_bench.sh; prints one figure a line. With --sequence it
// times a photographer's sequence in the main window instead (preview_bench_sequence.cpp).
//
//   preview_bench PHOTO [SECONDS]
//   preview_bench --sequence PHOTO OTHER_PHOTO REPEAT
#include "bench/preview_bench_sequence.h"
#include "bench/preview_bench_support.h"
#include "tests/support/HeavyText.h"
#include "engine/MagickSetup.h"
#include "engine/frames/FrameDrawingCache.h"
#include "filters/FilterWidgets.h"
#include "gui/ImageCache.h"
#include "model/FilterRecord.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "step2/FilterSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <Magick++.h>

namespace {

// Counts the paints of a widget.
class CPaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(object, event);
    }
};

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

SFilterRecord DraggedRecord()
{
    QWidget probe;
    SFilterRecord record;
    record.Active = true;
    if (CreateFilterWidget(FilterId::Text, &probe)) {
        record.Id = FilterId::Text;
        record.ValueCount = uint8_t(SFilterRecord::MaxValues);
        record.TextCount = 2;
        record.Values[1] = 5;      // centre
        record.Values[9] = 40;
        record.Values[10] = 1;
        record.Values[14] = double(qRgb(255, 255, 255));
        record.Texts[0] = QStringLiteral("\u00A9 Glimmerset 2026");
        record.Texts[1] = QStringLiteral("Arial");
    } else {
        // Until the text page exists, the crop frame is the frame dragged.
        record.Id = FilterId::Crop;
        record.ValueCount = 5;
        record.Values[0] = 25;
        record.Values[1] = 25;
        record.Values[2] = 30;
        record.Values[3] = 30;
        record.Values[4] = 1;      // percent
    }
    return record;
}

SFilterRecord LargeLogo(const QString& path)
{
    SFilterRecord record;
    record.Id = FilterId::Logo;
    record.Active = true;
    record.ValueCount = 20;
    record.TextCount = 1;
    record.Values[0] = 4;      // centre
    record.Values[6] = 100;    // percent of the photo's size
    record.Values[7] = 30;     // turned
    record.Values[10] = 1;     // shadow
    record.Texts[0] = path;
    return record;
}

// The dialog opened on record: the longest time the window's thread was held from the show
// until the frame was on the photo.
struct SOpening
{
    bool Shown = false;
    qint64 FrameMs = 0;
    QSize View;
    double LongestMs = 0;
};

SOpening Open(const QString& photo, const SFilterRecord& record)
{
    SOpening opening;
    CFilterSettings dialog;
    dialog.Record = record;
    dialog.Image.Path = photo;
    if (!dialog.Prepare())
        return opening;
    // The filtered view about 800 x 600.
    dialog.resize(1530, 686);
    auto* view = dialog.findChild<CControlImage*>(QStringLiteral("scrollFilter"));
    auto* frame = dialog.findChild<QLabel*>(QStringLiteral("viewWatermark"));
    CWatchdog watchdog;
    QElapsedTimer opened;
    opened.start();
    watchdog.Start();
    dialog.show();
    opening.Shown = WaitFor([&] { return view->IsImageShown() && !view->IsBusy() && frame->isVisible(); }, 60000);
    watchdog.Stop();
    opening.FrameMs = opened.elapsed();
    opening.View = view->viewport()->size();
    opening.LongestMs = watchdog.LongestMs();
    dialog.reject();
    return opening;
}

}

// Samples, every 50 ms, the process's size beside ImageMagick's pixel memory and the C
// library's heaps (in use, free but kept, mapped), to the file PREVIEW_BENCH_MEMLOG names.
static void StartMemoryLog()
{
    const char* path = getenv("PREVIEW_BENCH_MEMLOG");
    if (!path || !*path)
        return;
    std::thread([file = std::string(path)] {
        std::ofstream out(file);
        for (;;) {
            long rssKiB = 0;
            std::ifstream status("/proc/self/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("VmRSS:", 0) == 0)
                    rssKiB = std::stol(line.substr(6));
            const struct mallinfo2 heap = mallinfo2();
            const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count() % 86400000;
            char clock[32];
            snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
            const auto mib = [](double bytes) { return long(bytes / 1048576.0); };
            out << clock << " rss " << rssKiB / 1024
                << " magick_mem " << mib(double(MagickCore::GetMagickResource(MagickCore::MemoryResource)))
                << " magick_map " << mib(double(MagickCore::GetMagickResource(MagickCore::MapResource)))
                << " heap_used " << mib(double(heap.uordblks)) << " heap_free " << mib(double(heap.fordblks))
                << " heap_mmap " << mib(double(heap.hblkhd)) << " heap_arena " << mib(double(heap.arena))
                << " frames " << mib(double(FrameDrawingCache::HeldBytes())) << std::endl;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }).detach();
}

int main(int argc, char** argv)
{
    StartMemoryLog();
    if (argc > 1 && qstrcmp(argv[1], "--sequence") == 0)
        return RunPreviewSequence(argc, argv);
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        QTextStream(stderr) << "usage: preview_bench PHOTO [SECONDS]\n";
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]);
    const double seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 2.0;
    MagickSetup::Initialize(argv[0]);
    CFormatsEnum::GetInstance()->GenerateList();
    CFiltersEnum::GetInstance()->GenerateList();
    RegisterFilterRecordMetaType();
    CImageCache::GetInstance()->SetTheme(0);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;

    // The heavy marks: the window goes on answering while their pictures are drawn.
    QTemporaryDir scratch;
    const QString logo = scratch.filePath(QStringLiteral("logo.png"));
    QImage logoPicture(4000, 3000, QImage::Format_ARGB32);
    logoPicture.fill(QColor(240, 240, 255, 200));
    logoPicture.save(logo);
    const struct {
        const char* name;
        SFilterRecord record;
    } heavy[] = {
        {"heavy text", HeavyTextRecord(QStringLiteral("Copyright\n2026\nHollowbrook"), 48, 45)},
        {"large logo", LargeLogo(logo)},
    };
    bool opensFreely = true;
    for (const auto& mark : heavy) {
        const SOpening opening = Open(photo, mark.record);
        const bool ok = opening.Shown && opening.LongestMs <= 100;
        opensFreely = opensFreely && ok;
        out << QString::asprintf("%-16s frame after %lld ms in a %d x %d view, longest block %.1f ms (goal <= 100)%s\n",
                                 mark.name, static_cast<long long>(opening.FrameMs), opening.View.width(),
                                 opening.View.height(), opening.LongestMs, opening.Shown ? "" : ", not shown");
    }
    out.flush();

    CFilterSettings dialog;
    dialog.Record = DraggedRecord();
    dialog.Image.Path = photo;
    if (!dialog.Prepare()) {
        QTextStream(stderr) << "no settings page for the dragged filter\n";
        return 1;
    }
    dialog.resize(1200, 800);
    QElapsedTimer opened;
    opened.start();
    dialog.show();
    auto* view = dialog.findChild<CControlImage*>(QStringLiteral("scrollFilter"));
    auto* frame = dialog.findChild<QLabel*>(QStringLiteral("viewWatermark"));
    if (!WaitFor([&] { return view->IsImageShown() && !view->IsBusy() && frame->isVisible()
                              && dialog.States().Count >= 1; },
                 60000)) {
        QTextStream(stderr) << "the preview did not show\n";
        return 1;
    }
    out << "filter           " << (dialog.Record.Id == FilterId::Text ? "text" : "crop") << "\n";
    out << "first preview    " << opened.elapsed() << " ms\n";

    int renders = 0;
    QObject::connect(&view->RenderThread(), &CControlImageThread::Show, [&renders] { ++renders; });
    CPaintCounter paints;
    frame->installEventFilter(&paints);
    CWatchdog watchdog;
    bool wasBusy = false;

    // A hand moving at 125 events a second, back and forth across the photo.
    const QRect start = frame->geometry();
    const QPoint from = start.center();
    const QRect photoArea = view->widget()->rect();
    const int span = std::max(40, photoArea.width() / 3);
    const int moves = int(seconds * 125);
    SendMouse(view->widget(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    watchdog.Start();
    QElapsedTimer drag;
    drag.start();
    double longestMove = 0;
    for (int i = 1; i <= moves; ++i) {
        const double phase = double(i) / 125.0 * 1.5;   // 1.5 sweeps a second
        const int dx = int(span * (phase - int(phase) < 0.5 ? 2 * (phase - int(phase)) : 2 - 2 * (phase - int(phase))));
        const QPoint at = from + QPoint(dx - span / 2, (i % 40) - 20);
        QElapsedTimer move;
        move.start();
        SendMouse(view->widget(), QEvent::MouseMove, at, Qt::LeftButton);
        longestMove = std::max(longestMove, move.nsecsElapsed() / 1e6);
        wasBusy = wasBusy || view->IsBusy();
        // The rest of the 8 ms the event loop runs, as between real mouse events.
        const qint64 next = qint64(i) * 8;
        while (drag.elapsed() < next)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double dragMs = drag.nsecsElapsed() / 1e6;
    const int dragPaints = paints.Paints;
    const int dragRenders = renders;

    // The hand stops: the settings page takes the values after the pause.
    const QPoint last = frame->geometry().center();
    const int statesBefore = dialog.States().Current;
    QElapsedTimer settle;
    settle.start();
    SendMouse(view->widget(), QEvent::MouseButtonRelease, last, Qt::NoButton);
    const bool settled = WaitFor([&] { return dialog.States().Current > statesBefore || dialog.States().Count == 50; }, 5000);
    const double settleMs = settle.nsecsElapsed() / 1e6;
    WaitFor([&] { return !view->IsBusy(); }, 5000);
    watchdog.Stop();

    const double fps = dragPaints * 1000.0 / dragMs;
    out << "drag             " << int(dragMs) << " ms, " << moves << " mouse moves\n";
    out << "frame repaints   " << dragPaints << QString::asprintf(" (%.1f a second; goal >= 30)\n", fps);
    out << "photo renders    " << dragRenders << (wasBusy ? " (the view rendered during the drag)" : "")
        << " during the drag (goal 0)\n";
    out << QString::asprintf("longest move     %.1f ms\n", longestMove);
    out << QString::asprintf("longest block    %.1f ms (goal <= 50)\n", watchdog.LongestMs());
    out << QString::asprintf("settled after    %.0f ms (goal <= 500)%s\n", settleMs,
                             settled ? "" : ", not settled");
    const bool pass = opensFreely && fps >= 30 && dragRenders == 0 && !wasBusy && watchdog.LongestMs() <= 50
                      && settled && settleMs <= 500;
    out << (pass ? "PASS" : "FAIL") << "\n";
    out.flush();
    dialog.reject();
    return pass ? 0 : 1;
}
