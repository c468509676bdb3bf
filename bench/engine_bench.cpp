// Times the engine on large photos: read, Auto Rotate + Resize to 1600 px, write JPEG, one
// photo after another in this process, and reports the peak memory of each photo (growth of
// the resident size above what the process held when the photo started).
//
//   engine_bench [--reduced] OUTPUT_FOLDER PHOTO...
//
// --reduced lets the batch's reduced JPEG decoding plan each read, as a batch run does.
// One line per photo, then a "total" line that engine_bench.sh compares with convert.

#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "model/FilterRecord.h"
#include "model/UserProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Peak resident memory since the last reset, in KiB (Linux: VmHWM).
long PeakKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resets the peak to the current resident size, so each photo gets its own peak.
void ResetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

SFilterRecord AutoRotateRecord()
{
    SFilterRecord record;
    record.Id = FilterId::AutoRotate;
    record.Name = "Auto Rotate";
    record.Active = true;
    return record;
}

SFilterRecord ResizeRecord(int side)
{
    SFilterRecord record;
    record.Id = FilterId::Resize;
    record.Name = "Resize";
    record.Active = true;
    record.ValueCount = 6;
    record.Values[0] = side;  // width
    record.Values[1] = side;  // height
    record.Values[2] = 1;     // keep aspect ratio
    record.Values[3] = 0;     // fit into width and height
    record.Values[4] = 0;     // pixels
    record.Values[5] = 1;     // do not enlarge
    return record;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool reduced = args.removeAll("--reduced") > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: engine_bench [--reduced] OUTPUT_FOLDER PHOTO...\n");
        return 2;
    }
    if (!MagickSetup::Initialize(argv[0])) {
        std::fprintf(stderr, "ImageMagick could not be started\n");
        return 1;
    }
    CUserProfile* settings = CUserProfile::GetInstance();
    settings->SetScriptRunning(true);  // nothing goes back to the settings store
    const QDir outDir(args.takeFirst());
    const QList<SFilterRecord> filters = {AutoRotateRecord(), ResizeRecord(1600)};

    std::printf("engine (%s), JPEG quality %d\n", reduced ? "reduced decoding" : "full decoding",
                int(settings->Quality));
    std::printf("%-28s %8s %8s %8s %8s %9s %9s %6s\n", "photo", "read ms", "filt ms", "write ms",
                "total ms", "peak MiB", "dec. MiB", "ratio");
    double sumRead = 0, sumFilter = 0, sumWrite = 0;
    int failures = 0;
    for (const QString& photo : args) {
        ResetPeak();
        const long before = PeakKiB();
        CImageManager manager;
        if (reduced) {
            SReducedDecode plan;
            if (CImageManager::PlanReducedDecode(photo, filters, plan))
                manager.SetReducedDecode(plan);
        }
        // The full decoded size, for the memory ratio (8-bit RGBA, as the engine sees it).
        CImageManager probe;
        probe.ReadProperties(photo);
        const SImageProperties info = probe.GetImageInfo();
        const double decodedMiB = double(info.Width) * double(info.Height) * 4 / 1048576.0;

        QElapsedTimer clock;
        clock.start();
        bool ok = manager.Read(photo);
        const double readMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        for (const SFilterRecord& record : filters)
            ok = ok && manager.ApplyFilter(record);
        const double filterMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        const QString out = outDir.filePath(QFileInfo(photo).completeBaseName() + ".jpg");
        ok = ok && manager.Write(out);
        const double writeMs = clock.nsecsElapsed() / 1e6;
        const long peak = PeakKiB();
        if (!ok)
            ++failures;
        sumRead += readMs;
        sumFilter += filterMs;
        sumWrite += writeMs;
        const double peakMiB = double(peak - before) / 1024.0;
        std::printf("%-28s %8.0f %8.0f %8.0f %8.0f %9.1f %9.1f %6.2f%s\n",
                    qPrintable(QFileInfo(photo).fileName().left(28)), readMs, filterMs, writeMs,
                    readMs + filterMs + writeMs, peakMiB, decodedMiB,
                    decodedMiB > 0 ? peakMiB / decodedMiB : 0.0, ok ? "" : "  FAILED");
    }
    std::printf("total %d photos: read %.0f ms, filters %.0f ms, write %.0f ms, all %.0f ms\n",
                int(args.size()), sumRead, sumFilter, sumWrite, sumRead + sumFilter + sumWrite);
    std::fflush(stdout);
    CUserProfile::DeleteInstance();
    return failures == 0 ? 0 : 1;
}
