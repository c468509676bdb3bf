// Speed of the Step 1 page and of the preview, measured in one process each (run by
// bench/step1_bench.sh, which makes the photos):
//   step1_bench list <folder> <count>   adds the folder through the page (as a dropped folder)
//   step1_bench preview <photo>         previews the photo with a text watermark and a frame
// Prints "name value" lines. STEP1_BENCH_PROBES sets how many photos the probe of one photo's
// details reads (default 200); STEP1_BENCH_COLD=1 then drops the folder's photos from the page
// cache, so that the listing reads every photo from the disk (bench/step1_bench.sh drops them
// before the start too). Not a test: ctest does not run it.
#include "engine/MagickSetup.h"
#include "gui/ImageCache.h"
#include "listview/DetailColumns.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FilterRecord.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "step1/MainPanel1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// A line of /proc/self/status in kB (VmRSS, VmHWM).
long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(strlen(key)) + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Bytes the heap holds for the program (small blocks and mapped large ones).
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Bytes the heap took from the system, in use or kept after frees, over all threads' heaps.
double HeapFromSystem()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.arena + info.hblkhd);
}

void Print(const char* name, double value)
{
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}

// The largest gap between the ticks of a 10 ms timer: how long the GUI thread was blocked.
struct SGapWatch
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    SGapWatch()
    {
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        timer.start(10);
    }
};

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// True when every row in view has its thumbnail (or is settled without one) and shows it.
bool VisibleThumbnailsDone(CListThumb* list)
{
    int first = 0, last = -1;
    list->GetVisibleRange(first, last);
    if (last < first)
        return false;
    QMutexLocker lock(list->ptrMutex);
    last = std::min<int>(last, int(list->ptrListOrder->size()) - 1);
    for (int row = first; row <= last; ++row) {
        const SListThumbItem& item = list->ptrListThumb->at(list->ptrListOrder->at(row));
        if (!item.thumbDone || item.pending)
            return false;
    }
    return true;
}

double Median(QList<double> values);

// Drops the files' pages from the page cache (they are read unchanged, so none is dirty).
void DropFromPageCache(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        const int fd = ::open(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

int List(const QString& folder, int count)
{
    CUserProfile::GetInstance()->LaunchCount = 10;
    WriteSettingInt(QStringLiteral("GUI/Step1.ViewType"), 2);
    auto* page = new CMainPanel1;
    page->resize(1000, 700);
    page->show();
    Wait(300);
    // The probe's own listing of the folder comes before the start: it is no part of the page.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    const long baseline = StatusKb("VmRSS:");
    const long anonBaseline = StatusKb("RssAnon:");
    const long fileBaseline = StatusKb("RssFile:");
    const double heapBaseline = HeapInUse();

    // What one photo's details cost on the GUI thread (the list reads them as it adds a row).
    QElapsedTimer probe;
    probe.start();
    const int probes = int(std::min<qsizetype>(qEnvironmentVariableIsSet("STEP1_BENCH_PROBES")
                                                    ? qEnvironmentVariableIntValue("STEP1_BENCH_PROBES") : 200,
                                                names.size()));
    for (int i = 0; i < probes; ++i) {
        SListThumbItem item;
        item.path = folder + QLatin1Char('/') + names.at(i);
        CListThumb::FillItemInfo(item);
    }
    const double detailsPerPhoto = probes > 0 ? double(probe.elapsed()) / probes : 0;
    const long afterProbe = StatusKb("VmRSS:");
    if (qEnvironmentVariableIntValue("STEP1_BENCH_COLD") == 1)
        DropFromPageCache(folder, names);
    const double heapAfterProbe = HeapInUse();

    SGapWatch gaps;
    Wait(100);
    QElapsedTimer clock;
    clock.start();
    // The dropped folder is listed in the background; the rows come when it has been walked.
    page->ListThumbDragDropFiles({folder});
    while (page->listImages->count() < count && clock.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 rows = clock.elapsed();
    const long afterRows = StatusKb("VmRSS:");
    const long anonAfterRows = StatusKb("RssAnon:");
    const double heapAfterRows = HeapInUse();
    if (page->listImages->count() != count) {
        std::fprintf(stderr, "listed %d rows, expected %d\n", page->listImages->count(), count);
        return 1;
    }
    QElapsedTimer after;
    after.start();
    while (!VisibleThumbnailsDone(page->listImages) && after.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rows with their new icons on screen.
    page->listImages->viewport()->repaint();
    const qint64 thumbs = after.elapsed();
    const long afterThumbs = StatusKb("VmRSS:");
    const long anonAfterThumbs = StatusKb("RssAnon:");
    const double heapAfterThumbs = HeapInUse();
    // The detail texts are read in the background after the rows are listed.
    // (A sort waits for them, so the sorts below must find them all in.)
    while (page->listImages->DetailsPending() && after.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 details = after.elapsed();
    Wait(1500);
    int first = 0, last = -1;
    page->listImages->GetVisibleRange(first, last);

    Print("photos", count);
    Print("rows_listed_ms", double(rows));
    Print("details_read_ms_per_photo", detailsPerPhoto);
    Print("visible_thumbnails_ms_after_rows", double(thumbs));
    Print("visible_rows", double(last - first + 1));
    Print("all_details_ms_after_rows", double(details));
    Print("longest_gui_block_ms", double(gaps.longest));
    const long peak = StatusKb("VmHWM:");
    Print("peak_memory_kb", double(peak));
    Print("memory_at_end_kb", double(StatusKb("VmRSS:")));
    Print("memory_after_rows_kb", double(afterRows));
    Print("memory_after_thumbnails_kb", double(afterThumbs));
    Print("threads_at_end", double(StatusKb("Threads:")));
    // Where the memory is: the program's own pages (heap, stacks) apart from mapped files
    // (code touched for the first time), and the heap in use at each stage.
    Print("anon_memory_after_rows_kb", double(anonAfterRows - anonBaseline));
    Print("anon_memory_after_thumbnails_kb", double(anonAfterThumbs - anonBaseline));
    Print("anon_memory_at_end_kb", double(StatusKb("RssAnon:") - anonBaseline));
    Print("file_memory_at_end_kb", double(StatusKb("RssFile:") - fileBaseline));
    Print("heap_after_rows_kb", (heapAfterRows - heapBaseline) / 1024);
    Print("heap_after_thumbnails_kb", (heapAfterThumbs - heapBaseline) / 1024);
    Print("heap_at_end_kb", (HeapInUse() - heapBaseline) / 1024);
    Print("heap_from_system_at_end_kb", HeapFromSystem() / 1024);
    Print("baseline_memory_kb", double(baseline));
    // What the first photo reads cost once, however many photos follow: the code of
    // ImageMagick's JPEG coder and libjpeg, and their tables (the heap part shown apart).
    Print("first_reads_memory_kb", double(afterProbe - baseline));
    Print("first_reads_heap_kb", (heapAfterProbe - heapBaseline) / 1024);
    // Memory beyond the state after those first reads, per photo; and the same counted from
    // before them.
    Print("growth_bytes_per_photo", double(peak - afterProbe) * 1024.0 / count);
    Print("growth_bytes_per_photo_with_first_reads", double(peak - baseline) * 1024.0 / count);
    // The part the heap holds once the details are in (the rest: stacks, memory the
    // allocator keeps after frees).
    Print("heap_bytes_per_photo", (HeapInUse() - heapAfterProbe) / count);

    // Sorting by each column of the table, from the header's click to both views rebuilt in
    // the new order, ascending and then descending.
    page->ViewDetails();
    Wait(300);
    CListThumbDetails* table = page->listImagesDetails;
    QList<double> sorts;
    for (int column = 0; column < DetailColumns::Count; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QElapsedTimer sortClock;
            sortClock.start();
            table->horizontalHeader()->setSortIndicator(column, order);
            table->SortByColumn(column);
            while (CUserProfile::GetInstance()->Step1.SortColumn != column
                   || CUserProfile::GetInstance()->Step1.SortOrder != int(order))
                QApplication::processEvents();
            sorts.append(double(sortClock.elapsed()));
        }
    }
    Print("sort_median_ms", Median(sorts));
    Print("sort_slowest_ms", *std::max_element(sorts.begin(), sorts.end()));
    Print("longest_gui_block_ms_with_sorts", double(gaps.longest));
    delete page;
    return 0;
}

SFilterRecord TextWatermark()
{
    SFilterRecord text;
    text.Id = 1000;
    text.Active = true;
    text.ValueCount = uint8_t(SFilterRecord::MaxValues);
    text.Values[1] = 8;     // bottom right
    text.Values[2] = 60;
    text.Values[3] = 50;
    text.Values[9] = 24;
    text.Values[10] = 1;    // bold
    text.Values[14] = double(qRgb(255, 255, 255));
    text.Values[16] = 15;
    text.Texts[0] = QStringLiteral("\u00A9 Glimmerset 2026");
    text.Texts[1] = QStringLiteral("Arial");
    return text;
}

SFilterRecord Frame()
{
    SFilterRecord frame;
    frame.Id = 2001;        // shape frame, style 0, green background
    frame.Active = true;
    frame.ValueCount = uint8_t(SFilterRecord::MaxValues);
    frame.Values[1] = double(qRgb(0, 128, 0));
    return frame;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

int Preview(const QString& photo)
{
    auto* window = new QWidget;
    window->resize(640, 480);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new CControlImage(window);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWidgetResizable(true);
    view->setAlignment(Qt::AlignCenter);
    auto* contents = new QWidget;
    view->setWidget(contents);
    auto* label = new QLabel(contents);
    view->SetViewLabel(label);
    layout->addWidget(view);
    window->show();
    Wait(300);

    int shown = 0;
    QObject::connect(view, &CControlImage::UpdateZoomPercent, [&shown] { ++shown; });
    auto waitShown = [&shown](int before) {
        QElapsedTimer t;
        t.start();
        while (shown == before && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    };

    QList<double> fits;
    for (int run = 0; run < 5; ++run) {
        view->Clear();
        view->ClearPath();
        view->ClearFilters();
        view->AddFilters({TextWatermark(), Frame()});
        const int before = shown;
        QElapsedTimer t;
        t.start();
        if (!view->StartPreview(photo)) {
            std::fprintf(stderr, "preview refused\n");
            return 1;
        }
        waitShown(before);
        label->repaint();
        fits.append(double(t.elapsed()));
        Wait(200);
    }
    QList<double> steps;
    for (int run = 0; run < 6; ++run) {
        const int before = shown;
        QElapsedTimer t;
        t.start();
        const bool ok = run % 2 == 0 ? view->ZoomIn() : view->ZoomOut();
        if (!ok)
            continue;
        waitShown(before);
        label->repaint();
        steps.append(double(t.elapsed()));
        Wait(100);
    }
    Print("preview_fit_first_ms", fits.first());
    Print("preview_fit_median_ms", Median(fits));
    Print("zoom_step_median_ms", Median(steps));
    Print("zoom_steps_measured", double(steps.size()));
    delete window;
    return 0;
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || !MagickSetup::Initialize()) {
        std::fprintf(stderr, "usage: step1_bench list FOLDER COUNT | preview PHOTO\n");
        return 2;
    }
    CFormatsEnum::GetInstance()->GenerateList();
    CImageCache::GetInstance()->SetTheme(0);
    if (args.at(1) == QLatin1String("list") && args.size() >= 4)
        return List(args.at(2), args.at(3).toInt());
    if (args.at(1) == QLatin1String("preview"))
        return Preview(args.at(2));
    return 2;
}
