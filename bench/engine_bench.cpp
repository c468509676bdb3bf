// Times the engine on large photos: read, Auto Rotate + Resize to 1600 px, write JPEG, one
// photo after another in this process, on ImageMagick threads limited to one (default), and
// reports the peak memory of each photo against its decoded size.
//
//   engine_bench [--reduced] [--threads N] OUTPUT_FOLDER PHOTO...
//   engine_bench --tag-orientation N PHOTO     (bench set-up: stores EXIF Orientation N)
//   engine_bench --structure FOLDER [FILE...]  (times the PNG, TIFF and HEIF structure checks)
//
// --reduced lets the batch's reduced JPEG decoding plan each read and swaps in the planned
// Resize record, as a batch worker does. One line per photo, then a "total" line that
// engine_bench.sh reads.
//
// Peak of a photo: the highest resident size while it is read, filtered and written, minus
// the resident size before it started (freed heap is handed back to the system first, so one
// photo's leftovers do not hide the next one's allocations).
// Decoded size of a photo: its full-size pixels as ImageMagick holds them after decoding
// (columns x rows x sizeof(PixelPacket): 8 bytes a pixel in this Q16 build). The 8-bit RGBA
// size (4 bytes a pixel) is printed beside it.

#include "engine_bench_structure.h"

#include "engine/ImageManager.h"
#include "engine/formats/ImageWriter.h"
#include "engine/MagickSetup.h"
#include "model/FilterRecord.h"
#include "model/UserProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <libexif/exif-data.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>

namespace {

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS").
long StatusKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Hands freed heap back and resets the peak to the current resident size.
long ResetPeak()
{
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    return StatusKiB("VmRSS");
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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

// Bench set-up: convert cannot add an EXIF block to a photo that has none, and ImageMagick
// only updates an Orientation tag that is already there; so the sideways photos get a minimal
// block with the tag here.
int TagOrientation(int orientation, const QString& photo)
{
    ExifData* data = exif_data_new();
    ExifEntry* entry = exif_entry_new();
    if (!data || !entry)
        return 1;
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, exif_data_get_byte_order(data), ExifShort(orientation));
    exif_entry_unref(entry);
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &bytes, &length);
    exif_data_unref(data);
    int result = 1;
    try {
        Magick::Image image;
        image.read(QFile::encodeName(photo).toStdString());
        image.profile("EXIF", Magick::Blob(bytes, length));
        image.orientation(Magick::OrientationType(orientation));
        image.quality(92);
        result = ImageWriter::WriteImage(image, "JPEG", photo) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    free(bytes);
    return result;
}

double MiB(double bytes) { return bytes / 1048576.0; }

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!MagickSetup::Initialize(argv[0])) {
        std::fprintf(stderr, "ImageMagick could not be started\n");
        return 1;
    }
    if (args.size() == 3 && args[0] == "--tag-orientation")
        return TagOrientation(args[1].toInt(), args[2]);
    if (args.size() >= 2 && args[0] == "--structure")
        return EngineBenchStructure::TimeChecks(args[1], args.mid(2));

    const bool reduced = args.removeAll("--reduced") > 0;
    int threads = 1;
    const int threadsAt = args.indexOf("--threads");
    if (threadsAt >= 0 && threadsAt + 1 < args.size()) {
        threads = args[threadsAt + 1].toInt();
        args.remove(threadsAt, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: engine_bench [--reduced] [--threads N] OUTPUT_FOLDER PHOTO...\n");
        return 2;
    }
    MagickSetup::SetThreadLimit(threads);
    CUserProfile* settings = CUserProfile::GetInstance();
    settings->SetScriptRunning(true);  // nothing goes back to the settings store
    const QDir outDir(args.takeFirst());
    const QList<SFilterRecord> filters = {AutoRotateRecord(), ResizeRecord(1600)};
    const int pixelBytes = int(sizeof(MagickCore::PixelPacket));

    std::printf("engine (%s), JPEG quality %d, ImageMagick threads %d, %d bytes a pixel held\n",
                reduced ? "reduced decoding" : "full decoding", int(settings->Quality),
                MagickSetup::ThreadLimit(), pixelBytes);
    std::printf("%-16s %7s %7s %7s %7s %7s | %8s %8s %8s | %8s %6s %6s\n", "photo", "read", "filt",
                "write", "total", "cpu", "pk read", "pk filt", "pk write", "dec. MiB", "/dec",
                "/rgba8");
    double sumRead = 0, sumFilter = 0, sumWrite = 0, sumCpu = 0;
    double worstHeld = 0, worstRgba = 0;
    int failures = 0;
    for (const QString& photo : args) {
        // The full size from a ping (not counted), for the memory ratio.
        SImageProperties info;
        {
            CImageManager probe;
            probe.ReadProperties(photo);
            info = probe.GetImageInfo();
        }
        const double pixels = double(info.Width) * double(info.Height);
        const double heldMiB = MiB(pixels * pixelBytes);
        const double rgbaMiB = MiB(pixels * 4);

        const long before = ResetPeak();
        const double cpuStart = CpuMs();
        long peaks[3] = {0, 0, 0};
        bool ok = true;
        double readMs = 0, filterMs = 0, writeMs = 0;
        {
            CImageManager manager;
            QList<SFilterRecord> records = filters;
            if (reduced) {
                SReducedDecode plan;
                if (CImageManager::PlanReducedDecode(photo, filters, plan)) {
                    manager.SetReducedDecode(plan);
                    records[plan.ResizeIndex] = plan.Resize;
                }
            }
            QElapsedTimer clock;
            clock.start();
            ok = manager.Read(photo);
            readMs = clock.nsecsElapsed() / 1e6;
            peaks[0] = StatusKiB("VmHWM");
            clock.restart();
            for (const SFilterRecord& record : records)
                ok = ok && manager.ApplyFilter(record);
            filterMs = clock.nsecsElapsed() / 1e6;
            peaks[1] = StatusKiB("VmHWM");
            clock.restart();
            const QString out = outDir.filePath(QFileInfo(photo).completeBaseName() + ".jpg");
            ok = ok && manager.Write(out);
            writeMs = clock.nsecsElapsed() / 1e6;
            peaks[2] = StatusKiB("VmHWM");
        }
        const double cpuMs = CpuMs() - cpuStart;
        if (!ok)
            ++failures;
        sumRead += readMs;
        sumFilter += filterMs;
        sumWrite += writeMs;
        sumCpu += cpuMs;
        const double peakMiB = (peaks[2] - before) / 1024.0;
        const double byHeld = heldMiB > 0 ? peakMiB / heldMiB : 0.0;
        const double byRgba = rgbaMiB > 0 ? peakMiB / rgbaMiB : 0.0;
        worstHeld = std::max(worstHeld, byHeld);
        worstRgba = std::max(worstRgba, byRgba);
        std::printf("%-16s %7.0f %7.0f %7.0f %7.0f %7.0f | %8.1f %8.1f %8.1f | %8.1f %6.2f %6.2f%s\n",
                    qPrintable(QFileInfo(photo).fileName().left(16)), readMs, filterMs, writeMs,
                    readMs + filterMs + writeMs, cpuMs, (peaks[0] - before) / 1024.0,
                    (peaks[1] - before) / 1024.0, peakMiB, heldMiB, byHeld, byRgba,
                    ok ? "" : "  FAILED");
    }
    std::printf("(ms; pk: peak MiB above the start of the photo after read, filters, write; "
                "dec.: decoded size as held, %d bytes a pixel)\n", pixelBytes);
    std::printf("total %d photos: read %.0f ms, filters %.0f ms, write %.0f ms, all %.0f ms, "
                "cpu %.0f ms, worst peak/decoded %.2f, worst peak/rgba8 %.2f, failures %d\n",
                int(args.size()), sumRead, sumFilter, sumWrite, sumRead + sumFilter + sumWrite,
                sumCpu, worstHeld, worstRgba, failures);
    std::fflush(stdout);
    CUserProfile::DeleteInstance();
    return failures == 0 ? 0 : 1;
}
