// The corrupt-and-hostile corpus: the built program runs scripts from the command line over
// inputs this test makes (damaged and disguised photos, odd names, links, full disks, existing
// outputs), a few batches of inputs to a run. For every input it checks what a photographer
// relies on: the run ends with the right status, the sources are byte-identical (or deleted
// only where asked), no partial file stands under a final name, nothing is written outside the
// output folder, and the run log has exactly one true line for it.
//
// To add an input, add a row to a batch's Inputs: its name, how to make it, what the run must
// show. To add a kind of run, add a batch to Batches().
#include "CommandLineCorpus.h"
#include "support/Animations.h"
#include "support/DeclaredSizes.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "platform/WriteJournalFormat.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <csignal>
#include <cerrno>
#include <memory>

using namespace Corpus;

namespace {

// What the run must show for one input.
enum class EOutcome {
    Processed,          // " - Processed", an output that decodes whole
    Replaced,           // " - Processed and replaced", the existing output replaced
    Renamed,            // " - Processed", written beside the existing output as "name (2).jpg"
    Skipped,            // " - Skipped", the existing output kept
    FailedToLoad,       // " - Failed to load", no output
    FailedToCopy,       // " - Failed to Copy", no output
    FailedToMove,       // " - Failed to Move", no output, the source kept
    FailedToWrite,      // " - Failed to write" + the output's path, no output
    FilterFailed,       // " - Failed to apply 'the batch's filter' filter to", written without it
    ProcessedOrFailed,  // damaged data a decoder may still read: either line, the disk agrees
    EndedEarly,         // " - Processed" with its note that the picture data ended early; the source kept
};

// Makes one input at path (raw bytes); root is the batch's folder.
using Maker = std::function<bool(const QByteArray& path, const QByteArray& root)>;

struct SInput
{
    QByteArray Name;     // file name in src/ (any bytes but "/")
    Maker Make;
    EOutcome Outcome;
    QByteArray Shown;    // the name as the log must show it, when it is not the name itself
};

// Where a batch's results go.
enum class EDestination { OutFolder, Pictures, SourceFolder, FailedUpload };

struct SContext
{
    QByteArray Root, Src, Out, Outside, Home;
};

struct SBatch
{
    QString Name;
    QList<SInput> Inputs;
    EDestination Destination = EDestination::OutFolder;
    bool Resize = true;                 // decode every photo; off: unchanged photos are copied
    bool Silent = false;
    bool DisableNotifications = false;
    bool DeleteSource = false;
    int FullDiskFree = -1;              // >= 0: the output folder is a small disk this full
    std::function<bool(const SContext&)> Prepare;   // before the run: existing outputs, links
    std::function<void(const SContext&, const QString& log)> Check;   // after the common checks
    // A hostile script: changes the script's text. With Status 1 the load must refuse it:
    // nothing is run, nothing written, no run log.
    std::function<void(QByteArray& text)> EditScript;
    int Status = 0;
    QByteArray LogFile = "Glimmerset.log";   // below Documents/Glimmerset
    bool ScriptIsPipe = false;               // the script given is a FIFO (Status 1)
    QString FailingFilter;                   // the filter of FilterFailed inputs
    int GhostscriptSeconds = 0;              // > 0: a file gets at most so many seconds of Ghostscript
    QList<QByteArray> Removed;               // files below the output folder the run removes
    // With Status 1: the script loads but can process nothing; its run log gives this reason.
    QString Reason;
    // With Status 0: the script names no photo at all; nothing runs, the terminal says this
    // and no run log is written.
    QString Told;
    // A run still going after this is killed (a hang): room for the row's honest work on a
    // machine busy with other work.
    int SafetyStopMs = 90000;
    // Inputs refused with a reason: the trace (standard error) says "! <reason>: <path>".
    QList<QPair<QByteArray, QString>> Traced;
};

// A filter record for the script's Filters block.
QByteArray FilterXml(int id, const QList<double>& values, const QByteArray& text = {})
{
    QByteArray xml = "\t\t<Filter Id=\"" + QByteArray::number(id) + "\">\n";
    for (double value : values)
        xml += "\t\t\t<Param Type=\"float\">" + QByteArray::number(value, 'f', 6) + "</Param>\n";
    if (!text.isEmpty())
        xml += "\t\t\t<Param Type=\"string\">" + text + "</Param>\n\t\t\t<Param Type=\"string\">Arial</Param>\n";
    return xml + "\t\t</Filter>\n";
}

// Input makers.
Maker Photo(const char* coder, int w = 160, int h = 120, bool noise = false)
{
    return [=](const QByteArray& path, const QByteArray&) { return WriteRaw(path, Picture(coder, w, h, noise)); };
}

Maker Truncated(const char* coder)
{
    return [=](const QByteArray& path, const QByteArray&) {
        const QByteArray whole = Picture(coder, 200, 150, true);
        return WriteRaw(path, whole.left(whole.size() / 2));
    };
}

// An animation of four frames cut one byte into its last frame.
Maker CutAnimation()
{
    return [](const QByteArray& path, const QByteArray&) { return WriteRaw(path, Animations::Gif(4, 3, 1)); };
}

Maker Bytes(const QByteArray& bytes)
{
    return [=](const QByteArray& path, const QByteArray&) { return WriteRaw(path, bytes); };
}

Maker Noise(quint32 seed)
{
    return Bytes(RandomBytes(6000, seed));
}

Maker Folder()
{
    return [](const QByteArray& path, const QByteArray&) { return ::mkdir(path.constData(), 0755) == 0; };
}

Maker Fifo()
{
    return [](const QByteArray& path, const QByteArray&) { return ::mkfifo(path.constData(), 0644) == 0; };
}

// A link to target; a target without "/" in front lives in the batch's outside/ folder.
Maker LinkTo(const QByteArray& target)
{
    return [=](const QByteArray& path, const QByteArray& root) {
        const QByteArray to = target.startsWith('/') ? target : root + "/outside/" + target;
        return ::symlink(to.constData(), path.constData()) == 0;
    };
}

// A read-only photo in outside/ and a link to it.
Maker LinkToReadOnlyPhoto(const QByteArray& name)
{
    return [=](const QByteArray& path, const QByteArray& root) {
        const QByteArray target = root + "/outside/" + name;
        return WriteRaw(target, Picture("JPEG")) && ::chmod(target.constData(), 0444) == 0
               && ::symlink(target.constData(), path.constData()) == 0;
    };
}

// An Image entry can name the file: valid UTF-8, no control character but line breaks and
// tabs (written as character references), no backslash (scripts write Windows separators).
bool XmlCarries(const QByteArray& name)
{
    if (QString::fromUtf8(name).toUtf8() != name || name.contains('\\'))
        return false;
    for (const char c : name) {
        if (uchar(c) < 0x20 && c != '\n' && c != '\r' && c != '\t')
            return false;
    }
    return true;
}

QByteArray Stem(const QByteArray& name)
{
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

// The batches. Each runs the program once.
QList<SBatch> Batches()
{
    QList<SBatch> batches;

    SBatch damaged;
    damaged.Name = "damaged, disguised and oddly named photos";
    damaged.Inputs = {
        {"photo-jpeg.jpg", Photo("JPEG"), EOutcome::Processed, {}},
        {"photo-png.png", Photo("PNG"), EOutcome::Processed, {}},
        {"photo-tiff.tif", Photo("TIFF"), EOutcome::Processed, {}},
        {"photo-webp.webp", Photo("WEBP"), EOutcome::Processed, {}},
        {"photo-gif.gif", Photo("GIF"), EOutcome::Processed, {}},
        {"cut-jpeg.jpg", Truncated("JPEG"), EOutcome::EndedEarly, {}},
        {"cut-png.png", Truncated("PNG"), EOutcome::ProcessedOrFailed, {}},
        {"cut-tiff.tif", Truncated("TIFF"), EOutcome::ProcessedOrFailed, {}},
        {"cut-webp.webp", Truncated("WEBP"), EOutcome::ProcessedOrFailed, {}},
        {"cut-gif.gif", Truncated("GIF"), EOutcome::ProcessedOrFailed, {}},
        // Its first frame is whole: that one is read and written.
        {"cut-animation.gif", CutAnimation(), EOutcome::Processed, {}},
        {"noise-jpeg.jpg", Noise(1), EOutcome::FailedToLoad, {}},
        {"noise-png.png", Noise(2), EOutcome::FailedToLoad, {}},
        {"noise-tiff.tif", Noise(3), EOutcome::FailedToLoad, {}},
        {"noise-webp.webp", Noise(4), EOutcome::FailedToLoad, {}},
        {"noise-gif.gif", Noise(5), EOutcome::FailedToLoad, {}},
        {"empty-jpeg.jpg", Bytes({}), EOutcome::FailedToLoad, {}},
        {"empty-png.png", Bytes({}), EOutcome::FailedToLoad, {}},
        {"folder.jpg", Folder(), EOutcome::FailedToLoad, {}},
        {"system.jpg", LinkTo("/etc/passwd"), EOutcome::FailedToLoad, {}},
        {"drawing.jpg", Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                              "<image href=\"/etc/passwd\" width=\"20\" height=\"20\"/></svg>\n"),
         EOutcome::FailedToLoad, {}},
        {"vector.png", Bytes("push graphic-context\nviewbox 0 0 20 20\n"
                             "image over 0,0 0,0 '/etc/passwd'\npop graphic-context\n"),
         EOutcome::FailedToLoad, {}},
        {"page.jpg", Bytes("%!PS\n0 0 moveto 72 72 lineto stroke showpage\n"), EOutcome::ProcessedOrFailed, {}},
        // 60000 x 30000 pixels declared in a few hundred bytes: refused from its header.
        {"declares-60000x30000.png", Bytes(DeclaredPng(60000, 30000)), EOutcome::FailedToLoad, {}},
        {"notes.txt", Bytes("not a photo\n"), EOutcome::FailedToLoad, {}},
        {"pipe.jpg", Fifo(), EOutcome::FailedToLoad, {}},
        {"zeros.jpg", LinkTo("/dev/zero"), EOutcome::FailedToLoad, {}},
        {"random.jpg", LinkTo("/dev/urandom"), EOutcome::FailedToLoad, {}},
        {"with blanks and 'quotes' \"too\".jpg", Photo("JPEG"), EOutcome::Processed, {}},
        {"new\nline.jpg", Photo("JPEG"), EOutcome::Processed, "new\\nline.jpg"},
        {"tab\tand\x01" "control.jpg", Photo("JPEG"), EOutcome::Processed, "tab\\tand\\x01control.jpg"},
        {"back\\slash.jpg", Photo("JPEG"), EOutcome::Processed, "back\\\\slash.jpg"},
        {"caf\xE9.jpg", Photo("JPEG"), EOutcome::FailedToLoad, "caf\\xE9.jpg"},
        {"na\xEFve-\xFF.png", Photo("PNG"), EOutcome::FailedToLoad, "na\\xEFve-\\xFF.png"},
    };
    // Reading through the link to a system file changes nothing there.
    const auto system = std::make_shared<QByteArray>();
    damaged.Prepare = [system](const SContext&) {
        *system = ReadRaw("/etc/passwd");
        return !system->isEmpty();
    };
    damaged.Check = [system](const SContext&, const QString&) { QCOMPARE(ReadRaw("/etc/passwd"), *system); };
    for (const QByteArray special : {"pipe.jpg", "zeros.jpg", "random.jpg"})
        damaged.Traced.append({special, "not a regular file"});
    batches << damaged;

    // A JPEG cut short is written with what it holds and told so; its source is never deleted,
    // as it is often a copy broken off whose whole version is elsewhere.
    SBatch cutDeleted;
    cutDeleted.Name = "a JPEG cut short beside a whole one (delete source)";
    cutDeleted.DeleteSource = true;
    cutDeleted.DisableNotifications = true;
    cutDeleted.Inputs = {{"whole.jpg", Photo("JPEG", 200, 150, true), EOutcome::Processed, {}},
                         {"cut.jpg", Truncated("JPEG"), EOutcome::EndedEarly, {}}};
    batches << cutDeleted;

    // Files of a few hundred bytes that declare gigabytes. libpng allocated and cleared the
    // 2 GiB the PNG's text chunk declares inside the first ping (45 s to minutes, 2 GB);
    // ImageMagick made the 20000 x 20000 pictures of the PNG of 69 bytes and the TIFF of 236
    // (3.1 GB each) before it found their data missing; the TIFF of 64 x 64 in a tile of 32768
    // x 32768 took 1-3 GB to read, the JBIG TIFF whose stream declares a larger plane 3.1 GB.
    // The others are refused from their pinged size or fail in their decoder at once.
    SBatch declared;
    declared.Name = "few hundred bytes declaring gigabytes, beside a photo";
    declared.Inputs = {
        {"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}},
        {"chunk-past-the-end.png", Bytes(DeclaredSizes::PngChunkPastTheEnd()), EOutcome::FailedToLoad, {}},
        {"strip-past-the-end.tif", Bytes(DeclaredSizes::TiffStripPastTheEnd()), EOutcome::FailedToLoad, {}},
        {"huge-screen.gif", Bytes(DeclaredSizes::GifHugeScreen()), EOutcome::FailedToLoad, {}},
        {"large-picture-few-bytes.gif", Bytes(DeclaredSizes::GifPicture(16000, 16000, 180)), EOutcome::FailedToLoad, {}},
        {"large-picture-few-bytes.png", Bytes(DeclaredSizes::PngPicture(20000, 20000)), EOutcome::FailedToLoad, {}},
        {"large-picture-few-bytes.tif", Bytes(DeclaredSizes::Tiff({{20000, 20000, 5, QByteArray(108, 0)}})),
         EOutcome::FailedToLoad, {}},
        {"tile-beyond-the-page.tif", Bytes(DeclaredSizes::TiffTileBeyondPage()), EOutcome::FailedToLoad, {}},
        {"jbig-plane-beyond-the-page.tif", Bytes(DeclaredSizes::TiffJbigBeyondPage()), EOutcome::FailedToLoad, {}},
        {"huge-canvas.webp", Bytes(DeclaredSizes::WebpHugeCanvas()), EOutcome::FailedToLoad, {}},
        {"huge-extent.heic", Bytes(DeclaredSizes::Heif(0x7FFFFFFF, 0x7FFFFFFF)), EOutcome::FailedToLoad, {}},
        {"large-picture-few-bytes.heic", Bytes(DeclaredSizes::Heif(16000, 16000)), EOutcome::FailedToLoad, {}},
        {"huge-picture.psd", Bytes(DeclaredSizes::PsdHugePicture()), EOutcome::FailedToLoad, {}},
        {"huge-sections.psd", Bytes(DeclaredSizes::PsdHugeSections()), EOutcome::FailedToLoad, {}},
    };
    declared.Traced = {{"chunk-past-the-end.png", "PNG chunk tEXt declares 2147483647 bytes, past the end of the file"},
                       {"large-picture-few-bytes.gif",
                        "GIF picture of 16000 x 16000 pixels holds 180 bytes of picture data, at most 115440 pixels"},
                       {"large-picture-few-bytes.heic",
                        "HEIF item 1 of 16000 x 16000 pixels holds 32 bytes of HEVC data, fewer than the 245 it needs at least"},
                       {"large-picture-few-bytes.png", "PNG picture of 20000 x 20000 pixels holds 12 bytes of picture "
                                                       "data, at most 13408 of its 1200020000 bytes of rows"},
                       {"large-picture-few-bytes.tif", "TIFF page 1 of 20000 x 20000 pixels holds 108 bytes of LZW "
                                                       "data, at most 4656 of its 1200000000 bytes of samples"},
                       {"tile-beyond-the-page.tif",
                        "TIFF page 1 of 64 x 64 pixels has tiles of 32768 x 32768 pixels, far larger than the page"},
                       {"jbig-plane-beyond-the-page.tif", "TIFF page 1 of 20000 x 20000 pixels holds a JBIG stream of "
                                                          "4294967295 x 4294967295 pixels in 1 plane, not one plane of the page"}};
    batches << declared;

    // A file copied unchanged is never decoded: the refusal does not stop its copy.
    SBatch declaredCopied;
    declaredCopied.Name = "a PNG whose chunk runs past its end, copied unchanged";
    declaredCopied.Resize = false;
    declaredCopied.Inputs = {{"chunk-past-the-end.jpg", Bytes(DeclaredSizes::PngChunkPastTheEnd()), EOutcome::Processed, {}}};
    batches << declaredCopied;

    // Names that a saved script gives back only when writer and reader agree: read as
    // "<b>ent.jpg", the first one made the run process and delete that other photo.
    SBatch entity;
    entity.Name = "photos named like entities and with a line break (delete source)";
    entity.DeleteSource = true;
    entity.DisableNotifications = true;
    entity.Inputs = {{"&lt;b&gt;ent.jpg", Photo("JPEG"), EOutcome::Processed, {}},
                     {"&amp;amp;.jpg", Photo("JPEG"), EOutcome::Processed, {}},
                     {"two\nlines &#10;.jpg", Photo("JPEG"), EOutcome::Processed, "two\\nlines &#10;.jpg"}};
    // Photos the script does not name: they stay as they are.
    entity.Prepare = [](const SContext& c) {
        return WriteRaw(c.Src + "/<b>ent.jpg", Picture("JPEG")) && WriteRaw(c.Src + "/&amp;.jpg", Picture("JPEG"))
               && WriteRaw(c.Src + "/two lines &#10;.jpg", Picture("JPEG"));
    };
    batches << entity;

    // A disk that runs full: the copy or write starts and comes up short. (Root only.)
    SBatch copyFull;
    copyFull.Name = "unchanged photos copied onto a disk that runs full";
    copyFull.Resize = false;
    copyFull.FullDiskFree = 16 * 1024;
    copyFull.Inputs = {{"large-1.jpg", Photo("JPEG", 400, 300, true), EOutcome::FailedToCopy, {}},
                       {"large-2.jpg", Photo("JPEG", 400, 300, true), EOutcome::FailedToCopy, {}}};
    batches << copyFull;

    SBatch moveFull = copyFull;
    moveFull.Name = "unchanged photos moved onto a disk that runs full (delete source)";
    moveFull.DeleteSource = true;
    moveFull.DisableNotifications = true;
    moveFull.Inputs = {{"large-1.jpg", Photo("JPEG", 400, 300, true), EOutcome::FailedToMove, {}},
                       {"large-2.jpg", Photo("JPEG", 400, 300, true), EOutcome::FailedToMove, {}}};
    batches << moveFull;

    SBatch writeFull;
    writeFull.Name = "photos written onto a full disk (delete source)";
    writeFull.FullDiskFree = 0;
    writeFull.DeleteSource = true;
    writeFull.DisableNotifications = true;
    writeFull.Inputs = {{"photo-1.jpg", Photo("JPEG", 400, 300, true), EOutcome::FailedToWrite, {}},
                        {"photo-2.png", Photo("PNG"), EOutcome::FailedToWrite, {}}};
    batches << writeFull;

    // Links in the output folder name other people's files: never written through.
    const auto linksInOutput = [](const SContext& c) {
        const QByteArray theirs = c.Outside + "/theirs.jpg";
        return WriteRaw(theirs, "not yours") && ::chmod(theirs.constData(), 0444) == 0
               && ::symlink(theirs.constData(), (c.Out + "/linked.jpg").constData()) == 0
               && ::symlink((c.Outside + "/nowhere.jpg").constData(), (c.Out + "/dangling.jpg").constData()) == 0;
    };
    SBatch linksReplaced;
    linksReplaced.Name = "links in the output folder, notifications disabled";
    linksReplaced.DisableNotifications = true;
    linksReplaced.Prepare = linksInOutput;
    linksReplaced.Inputs = {{"linked.jpg", Photo("JPEG"), EOutcome::Replaced, {}},
                            {"dangling.jpg", Photo("JPEG"), EOutcome::Replaced, {}}};
    linksReplaced.Check = [](const SContext& c, const QString&) {
        QVERIFY(!QFileInfo(QFile::decodeName(c.Out + "/linked.jpg")).isSymLink());
        QVERIFY(!QFileInfo(QFile::decodeName(c.Out + "/dangling.jpg")).isSymLink());
    };
    batches << linksReplaced;

    SBatch linksKept = linksReplaced;
    linksKept.Name = "links in the output folder, nobody to ask";
    linksKept.DisableNotifications = false;
    linksKept.Inputs = {{"linked.jpg", Photo("JPEG"), EOutcome::Skipped, {}},
                        {"dangling.jpg", Photo("JPEG"), EOutcome::Skipped, {}}};
    linksKept.Check = {};
    batches << linksKept;

    SBatch linkedSource;
    linkedSource.Name = "a linked read-only photo with delete source";
    linkedSource.DeleteSource = true;
    linkedSource.DisableNotifications = true;
    linkedSource.Inputs = {{"linked.jpg", LinkToReadOnlyPhoto("original.jpg"), EOutcome::Processed, {}}};
    batches << linkedSource;

    SBatch linkedMoved = linkedSource;
    linkedMoved.Name = "a linked read-only photo moved unchanged (delete source)";
    linkedMoved.Resize = false;
    batches << linkedMoved;

    SBatch pictures;
    pictures.Name = "#mypictures, Pictures folder missing";
    pictures.Destination = EDestination::Pictures;
    pictures.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    pictures.Check = [](const SContext&, const QString&) {
        QVERIFY(!QFileInfo::exists(TestSupport::binDir() + "/#mypictures"));
    };
    batches << pictures;

    // Delete source waits for the delivery: nothing arrived, so every source stays, the results
    // wait in the run's own folder, the log names it and the exit status is 2.
    SBatch upload;
    upload.Name = "upload that fails (delete source)";
    upload.Destination = EDestination::FailedUpload;
    upload.DeleteSource = true;
    upload.DisableNotifications = true;
    upload.Status = 2;
    upload.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}},
                     {"unchanged.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    upload.Check = [](const SContext& c, const QString& log) {
        QVERIFY2(log.contains("Upload failed."), qPrintable(log));
        QVERIFY2(!log.contains("Deleting temporary files..."), qPrintable(log));
        QVERIFY2(log.contains("The photos that were not uploaded are kept in " + QFile::decodeName(c.Out)), qPrintable(log));
    };
    batches << upload;

    SBatch uploadCopies = upload;
    uploadCopies.Name = "unchanged photos, upload that fails (delete source)";
    uploadCopies.Resize = false;   // copied, never moved, while their delivery is pending
    batches << uploadCopies;

    // When an existing output is replaced: as saved, for scripts that ask nothing.
    const auto olderResult = [](const SContext& c) { return WriteRaw(c.Out + "/existing.jpg", "older result"); };
    SBatch replace;
    replace.Name = "existing output, notifications disabled";
    replace.DisableNotifications = true;
    replace.Prepare = olderResult;
    replace.Inputs = {{"existing.jpg", Photo("JPEG"), EOutcome::Replaced, {}},
                      {"fresh.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    batches << replace;

    SBatch silent = replace;
    silent.Name = "existing output, silent script";
    silent.DisableNotifications = false;
    silent.Silent = true;
    silent.Inputs = {{"existing.jpg", Photo("JPEG"), EOutcome::Renamed, {}},
                     {"fresh.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    batches << silent;

    SBatch monitorOverwrite = silent;
    monitorOverwrite.Name = "existing output, silent script whose monitor block overwrites";
    monitorOverwrite.Inputs = {{"existing.jpg", Photo("JPEG"), EOutcome::Processed, {}},
                               {"fresh.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    monitorOverwrite.EditScript = [](QByteArray& text) {
        text.replace("</Script>", "\t<Properties Class=\"Monitor\">\n\t\t<Property Name=\"Id\">corpus</Property>\n"
                                  "\t\t<Property Name=\"Overwrite\">1</Property>\n\t</Properties>\n</Script>");
    };
    monitorOverwrite.LogFile = "Monitor/corpus.log";
    batches << monitorOverwrite;

    SBatch keep = replace;
    keep.Name = "existing output, nobody to ask";
    keep.DisableNotifications = false;
    keep.Inputs = {{"existing.jpg", Photo("JPEG"), EOutcome::Skipped, {}},
                   {"fresh.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    batches << keep;

    SBatch overSource;
    overSource.Name = "output folder is the source folder, notifications disabled";
    overSource.Destination = EDestination::SourceFolder;
    overSource.DisableNotifications = true;
    overSource.Inputs = {{"itself.jpg", Photo("JPEG"), EOutcome::Replaced, {}}};
    batches << overSource;

    // Deleting the sources never deletes a result that took the source's place.
    SBatch overSourceDeleting = overSource;
    overSourceDeleting.Name = "output folder is the source folder, notifications disabled, delete source";
    overSourceDeleting.DeleteSource = true;
    batches << overSourceDeleting;

    SBatch besideSource = overSource;
    besideSource.Name = "output folder is the source folder, silent script";
    besideSource.DisableNotifications = false;
    besideSource.Silent = true;
    besideSource.Inputs = {{"itself.jpg", Photo("JPEG"), EOutcome::Renamed, {}}};
    batches << besideSource;

    SBatch sourceKept = overSource;
    sourceKept.Name = "output folder is the source folder, nobody to ask";
    sourceKept.DisableNotifications = false;
    sourceKept.Inputs = {{"itself.jpg", Photo("JPEG"), EOutcome::Skipped, {}}};
    batches << sourceKept;

    // A PostScript program that never ends, named as a photo: Ghostscript is stopped at its time
    // limit (2 s here), the photo fails, the batch goes on, and no process is left.
    SBatch endless;
    endless.Name = "endless PostScript program named .jpg";
    endless.GhostscriptSeconds = 2;
    endless.Inputs = {{"loop.jpg", Bytes("%!PS\n{ } loop\n"), EOutcome::FailedToLoad, {}},
                      {"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    batches << endless;

    // Filters within their settings' ranges whose result no memory holds: refused at once, the
    // photo written without them.
    SBatch border;
    border.Name = "a 30000 px border";
    border.FailingFilter = "Simple Border";
    border.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::FilterFailed, {}}};
    border.EditScript = [](QByteArray& text) {
        text.replace("\t</Filters>", FilterXml(2030, {30000, 30000, 30000, 30000, 0, 0, 0}) + "\t</Filters>");
    };
    batches << border;

    // A text drawn as stored, whose spacing and outline of 30000 make a picture no memory holds
    // and minutes of drawing: refused at once, the photo written without it.
    SBatch text = border;
    text.Name = "a size 1000 text with spacing and outline 30000";
    text.FailingFilter = "Text";
    text.EditScript = [](QByteArray& script) {
        script.replace("\t</Filters>", FilterXml(1000, {1, 7, 0, 100, 0, 30000, 0, 0, 0, 1000, 0, 0, 0, 0,
                                                        4294967295.0, 0, 20, 0, 1, 4278190080.0, 10, 30000,
                                                        0, 0, 0, 10, 0, 0, 50, 15, 315, 5},
                                                 "Glimmerset, all rights reserved")
                                          + "\t</Filters>");
    };
    batches << text;

    // Values no setting can take, with delete source: the load refuses them.
    for (const QByteArray& destination : {QByteArray("4"), QByteArray("2147483647")}) {
        SBatch refused;
        refused.Name = "script with destination " + QString::fromLatin1(destination) + " and delete source";
        refused.DeleteSource = true;
        refused.Silent = true;
        refused.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
        refused.EditScript = [destination](QByteArray& script) {
            script.replace("<Property Name=\"Destination\">1<", "<Property Name=\"Destination\">" + destination + "<");
        };
        refused.Status = 1;
        batches << refused;
    }

    // A Search through the tree: links to folders lead out of it and are not followed. With
    // delete source, a link to another folder of photos (a network share) must not move them.
    const auto searchTree = [](QByteArray& text) {
        text.replace("\t</Images>", "\t\t<Search Path=\"src/*\" Subfolders=\"1\" />\n\t</Images>");
    };
    SBatch linkedTree;
    linkedTree.Name = "a search whose tree links to another photo folder (delete source)";
    linkedTree.DeleteSource = true;
    linkedTree.DisableNotifications = true;
    linkedTree.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    linkedTree.Prepare = [](const SContext& c) {
        return ::mkdir((c.Outside + "/nas").constData(), 0755) == 0
               && WriteRaw(c.Outside + "/nas/theirs.jpg", Picture("JPEG"))
               && ::symlink((c.Outside + "/nas").constData(), (c.Src + "/nas").constData()) == 0;
    };
    linkedTree.EditScript = searchTree;
    batches << linkedTree;

    // A tree deeper than a search goes (300 folders): the photo below the bound is left out, and
    // the run log says the search was cut short and below which folder.
    SBatch deepTree;
    deepTree.Name = "a search of a tree 300 folders deep";
    deepTree.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    deepTree.Prepare = [](const SContext& c) {
        QByteArray chain = c.Src + "/deep";
        for (int depth = 2; depth <= 300; ++depth)
            chain += "/d";
        return QDir().mkpath(QFile::decodeName(chain)) && WriteRaw(chain + "/left-out.jpg", Picture("JPEG"));
    };
    deepTree.EditScript = searchTree;
    deepTree.Check = [](const SContext& c, const QString& log) {
        QString bound = QFile::decodeName(c.Src) + "/deep";   // 256 folders below src
        for (int depth = 2; depth <= 256; ++depth)
            bound += "/d";
        const QString told = "The search of " + QFile::decodeName(c.Src) + " was cut short: the folders below " + bound
                             + ", more than 256 deep, were left out.\r\n";
        QVERIFY2(log.count(told) == 1, qPrintable(log));
    };
    batches << deepTree;

    // /proc links to every process's folders and to the root: a walk through it would process
    // the photos of the whole machine.
    SBatch procLink;
    procLink.Name = "a search of a folder holding a link to /proc";
    procLink.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    procLink.Prepare = [](const SContext& c) { return ::symlink("/proc", (c.Src + "/proc").constData()) == 0; };
    procLink.EditScript = searchTree;
    batches << procLink;

    // A search that finds no photo: a script without photos, which ends with its warning.
    SBatch procItself;
    procItself.Name = "a search of /proc itself";
    procItself.EditScript = [](QByteArray& text) {
        text.replace("\t</Images>", "\t\t<Search Path=\"/proc/*\" Subfolders=\"1\" />\n\t</Images>");
    };
    procItself.Told = "There are no photos to process.";
    batches << procItself;

    // Scripts that load but can process nothing: refused with status 1, their log says why.

    SBatch onlyRefused;
    onlyRefused.Name = "only photos the script cannot take (delete source)";
    onlyRefused.DeleteSource = true;
    onlyRefused.DisableNotifications = true;
    onlyRefused.Inputs = {{"notes.txt", Bytes("not a photo\n"), EOutcome::FailedToLoad, {}}};
    onlyRefused.Status = 1;
    onlyRefused.Reason = "There are no photos to process.";
    batches << onlyRefused;

    // A run killed while it wrote left its hidden part-written file and its journal; this run
    // removes them, and keeps those of a run that still writes (this test process).
    SBatch killed;
    killed.Name = "leftovers of a killed run";
    killed.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    const QByteArray running = QByteArray::number(qint64(::getpid()));
    // A process number no program holds now (pids recur, so it is looked for at run time).
    qint64 dead = 4194000;
    while (dead > 2 && (::kill(pid_t(dead), 0) == 0 || errno == EPERM))
        --dead;
    const QByteArray gone = QByteArray::number(dead);
    killed.Removed = {"/.photo.jpg." + gone + "-1a2b3c"};
    killed.Prepare = [running, gone](const SContext& c) {
        const QByteArray journals = c.Home + "/tmp/glimmerset-" + QByteArray::number(::geteuid());
        struct stat folder {};
        const QByteArray out = QFile::encodeName(QFileInfo(QFile::decodeName(c.Out)).canonicalFilePath());
        if (!QDir().mkpath(QFile::decodeName(journals)) || ::chmod(journals.constData(), 0700) != 0
            || ::stat(out.constData(), &folder) != 0)
            return false;
        // Each journal names its own leftover, written before the journal as a writer does.
        auto journal = [&](const QByteArray& pid, const QByteArray& name) {
            Platform::WriteJournalFormat::SEntry entry{quint64(folder.st_dev), quint64(folder.st_ino), out, name};
            return WriteRaw(c.Out + "/" + name, QByteArray(5000, 'x'))
                   && WriteRaw(journals + "/Writing-" + pid + "-1",
                               Platform::WriteJournalFormat::Header()
                                   + Platform::WriteJournalFormat::EntryLine(entry));
        };
        return journal(gone, ".photo.jpg." + gone + "-1a2b3c") && journal(running, ".other.jpg." + running + "-4d5e6f");
    };
    killed.Check = [running, gone](const SContext& c, const QString&) {
        const QByteArray journals = c.Home + "/tmp/glimmerset-" + QByteArray::number(::geteuid());
        QVERIFY(!QFileInfo::exists(QFile::decodeName(journals + "/Writing-" + gone + "-1")));
        QVERIFY(QFileInfo::exists(QFile::decodeName(journals + "/Writing-" + running + "-1")));
    };
    batches << killed;
    // A shadow blur of 3000 (its setting goes to 99) ran for over ten minutes on a small photo.
    SBatch blur;
    blur.Name = "script with a shadow blur of 3000 and delete source";
    blur.DeleteSource = true;
    blur.Silent = true;
    blur.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    blur.EditScript = [](QByteArray& script) {
        script.replace("\t</Filters>", FilterXml(2020, {50, 3000, 4278190080.0, 0}) + "\t</Filters>");
    };
    blur.Status = 1;
    batches << blur;

    // Scripts no real profile resembles: refused before they are parsed or read.
    SBatch nested;
    nested.Name = "script of 100,000 nested elements";
    nested.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    nested.EditScript = [](QByteArray& script) {
        script.replace("</Script>", QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</Script>");
    };
    nested.Status = 1;
    batches << nested;

    SBatch pipe = nested;
    pipe.Name = "script that is a pipe";
    pipe.EditScript = {};
    pipe.ScriptIsPipe = true;
    batches << pipe;

    SBatch cutScript;
    cutScript.Name = "script cut off midway";
    cutScript.Inputs = {{"photo.jpg", Photo("JPEG"), EOutcome::Processed, {}}};
    cutScript.EditScript = [](QByteArray& text) { text.truncate(text.indexOf("<Filters>")); };
    cutScript.Status = 1;
    batches << cutScript;

    return batches;
}

QString LineText(EOutcome outcome)
{
    switch (outcome) {
    case EOutcome::Processed:
    case EOutcome::EndedEarly:
    case EOutcome::Renamed: return "Processed";
    case EOutcome::Replaced: return "Processed and replaced";
    case EOutcome::Skipped: return "Skipped";
    case EOutcome::FailedToLoad: return "Failed to load";
    case EOutcome::FailedToCopy: return "Failed to Copy";
    case EOutcome::FailedToMove: return "Failed to Move";
    case EOutcome::FailedToWrite: return "Failed to write";
    case EOutcome::FilterFailed:
    case EOutcome::ProcessedOrFailed: break;
    }
    return QString();
}

// The note of a photo whose picture data ended early (its source kept where it would go).
QString EndedEarlyNote(bool deleteSource)
{
    return deleteSource ? "its picture data ended early, so the source was kept" : "its picture data ended early";
}

bool Writes(EOutcome outcome)
{
    return outcome == EOutcome::Processed || outcome == EOutcome::Replaced || outcome == EOutcome::Renamed
           || outcome == EOutcome::FilterFailed || outcome == EOutcome::EndedEarly;
}

// Everything below dir as absolute paths; folders in skip (absolute) are left out.
Snapshot TakeAbsolute(const QByteArray& dir, const QList<QByteArray>& skip = {})
{
    QList<QByteArray> relativeSkip;
    for (const QByteArray& s : skip) {
        if (s.startsWith(dir + "/"))
            relativeSkip << s.mid(dir.size());
    }
    Snapshot absolute;
    const Snapshot below = Take(dir, relativeSkip);
    for (auto it = below.cbegin(); it != below.cend(); ++it)
        absolute.insert(dir + it.key(), it.value());
    return absolute;
}

}

class TestHostileInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void corpus_data();
    void corpus();

private:
    SContext ContextOf(int batch) const;

    QString m_program;
    QTemporaryDir m_dir;
};

void TestHostileInputs::initTestCase()
{
    m_program = TestSupport::binDir() + "/glimmerset";
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    QVERIFY(m_dir.isValid());
    MagickSetup::Initialize();
    // Every batch's inputs are made here, before the first run. The program waits for a file
    // changed within the last 2 s to settle (a camera or a copy may still be writing it), and
    // a change time cannot be dated back: made together, the inputs settle together, and the
    // corpus does not wait once per batch.
    const QList<SBatch> batches = Batches();
    for (int i = 0; i < batches.size(); ++i) {
        const SContext c = ContextOf(i);
        for (const QByteArray& folder : {c.Src, c.Outside, c.Home, c.Home + "/tmp"})
            QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
        QVERIFY(QDir().mkpath(QFile::decodeName(c.Home + "/runtime")));
        QVERIFY(::chmod((c.Home + "/runtime").constData(), 0700) == 0);
        for (const SInput& input : batches[i].Inputs)
            QVERIFY2(input.Make(c.Src + "/" + input.Name, c.Root), input.Name.constData());
    }
}

// The folders of one batch; Out is set by its destination.
SContext TestHostileInputs::ContextOf(int batch) const
{
    SContext c;
    c.Root = QFile::encodeName(m_dir.filePath(QString("batch-%1").arg(batch)));
    c.Src = c.Root + "/src";
    c.Outside = c.Root + "/outside";
    c.Home = c.Root + "/home";
    return c;
}

void TestHostileInputs::cleanupTestCase()
{
    // Qt cannot list the names that are not UTF-8, so its own removal leaves them behind.
    QProcess::execute("rm", {"-rf", "--", m_dir.path()});
}

void TestHostileInputs::corpus_data()
{
    QTest::addColumn<int>("batch");
    const QList<SBatch> batches = Batches();
    for (int i = 0; i < batches.size(); ++i)
        QTest::newRow(qPrintable(batches[i].Name)) << i;
}

void TestHostileInputs::corpus()
{
    QFETCH(int, batch);
    const SBatch b = Batches().at(batch);

    SContext c = ContextOf(batch);
    SScript script;
    script.Resize = b.Resize;
    script.Silent = b.Silent;
    script.DisableNotifications = b.DisableNotifications;
    script.DeleteSource = b.DeleteSource;
    switch (b.Destination) {
    case EDestination::OutFolder:
        c.Out = c.Root + "/out";
        script.DestPath = c.Out;
        break;
    case EDestination::Pictures:
        c.Out = c.Home + "/Pictures";
        script.DestPath = "#mypictures";
        break;
    case EDestination::SourceFolder:
        c.Out = c.Src;
        script.DestPath = c.Src;
        break;
    case EDestination::FailedUpload: {
        // A port where nobody listens: the upload fails at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        script.FtpPort = QByteArray::number(closed.serverPort());
        closed.close();
        script.Destination = 3;
        script.DestPath = c.Root + "/out";   // checked before any run, though nothing goes there
        QVERIFY(QDir().mkpath(QFile::decodeName(script.DestPath)));
        // The run's own folder in here is known once it ran.
        c.Out = c.Home + "/tmp/glimmerset-" + QByteArray::number(::geteuid()) + "/GlimmersetTemp";
        break;
    }
    }

    CSmallDisk disk;
    if (b.FullDiskFree >= 0) {
        const QString skip = disk.Mount(QFile::decodeName(c.Out), 256);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
    } else if (b.Destination == EDestination::OutFolder) {
        QVERIFY(QDir().mkpath(QFile::decodeName(c.Out)));
    }

    for (const SInput& input : b.Inputs) {
        const QByteArray path = c.Src + "/" + input.Name;
        if (XmlCarries(input.Name))
            script.Images << path;
        else
            script.SearchFolder = c.Src;   // a Search finds what an Image entry cannot name
    }
    if (b.Prepare)
        QVERIFY(b.Prepare(c));
    if (b.FullDiskFree >= 0)
        QVERIFY(disk.Fill(b.FullDiskFree));
    // An ImageMagick folder an ended run left behind: the start-up sweep removes it.
    const QByteArray stale = c.Home + "/tmp/glimmerset-" + QByteArray::number(::geteuid()) + "/ImageMagick-2147483000";
    QVERIFY(QDir().mkpath(QFile::decodeName(stale)));
    const QByteArray scriptPath = c.Root + "/job.gls";
    QByteArray scriptText = script.Text();
    if (b.EditScript)
        b.EditScript(scriptText);
    if (b.ScriptIsPipe)
        QVERIFY(::mkfifo(scriptPath.constData(), 0644) == 0);
    else
        QVERIFY(WriteRaw(scriptPath, scriptText));
    QString data;
    if (b.GhostscriptSeconds > 0) {
        data = TestSupport::dataWithGhostscriptLimit(QFile::decodeName(c.Home), b.GhostscriptSeconds);
        QVERIFY2(!data.isEmpty(), "the shipped delegates.xml has no Ghostscript time limit");
    }

    QList<QByteArray> skip{c.Home};
    if (c.Out != c.Src)
        skip << c.Out;
    Snapshot before = TakeAbsolute(c.Root, skip);
    if (c.Out != c.Src)
        before.insert(TakeAbsolute(c.Out));

    const SRunResult run = RunProgram(m_program, QFile::decodeName(scriptPath), QFile::decodeName(c.Home),
                                      QFile::decodeName(c.Root), data, b.SafetyStopMs);
    QVERIFY2(run.Ended, "the run did not end; the safety stop ended it");
    // Nothing the run started (Ghostscript, its time limit) outlives it.
    QCOMPARE(ProcessesMentioning(c.Home + "/tmp/"), QStringList());
    QVERIFY2(run.Status == b.Status, qPrintable(QString("status %1\n%2").arg(run.Status).arg(run.Errors)));
    for (const auto& [name, reason] : b.Traced) {
        const QString line = "! " + reason + ": " + QFile::decodeName(c.Src + "/" + name);
        QVERIFY2(run.Errors.contains(line), qPrintable("the trace does not say \"" + line + "\""));
    }
    if (b.Destination == EDestination::FailedUpload) {
        const QStringList runs = QDir(QFile::decodeName(c.Out)).entryList({"Run-*"}, QDir::Dirs | QDir::Hidden);
        QVERIFY2(runs.size() == 1, qPrintable(runs.join(", ")));
        QVERIFY2(run.Errors.contains("Upload failed."), qPrintable(run.Errors));
        c.Out += "/" + QFile::encodeName(runs.first());
    }

    Snapshot after = TakeAbsolute(c.Root, skip);
    if (c.Out != c.Src)
        after.insert(TakeAbsolute(c.Out));
    disk.Unmount();

    const QByteArray logBytes = ReadRaw(c.Home + "/Documents/Glimmerset/" + b.LogFile);
    QVERIFY2(!QFileInfo::exists(QFile::decodeName(stale)), "the stale ImageMagick folder was not removed");
    if (!b.Told.isEmpty()) {
        QVERIFY2(run.Errors.contains(b.Told), qPrintable(run.Errors));
        QVERIFY2(logBytes.isEmpty(), "a script without photos wrote a run log");
        QVERIFY2(after == before, "a script without photos changed files");
        return;
    }
    if (b.Status == 1) {
        if (b.Reason.isEmpty())
            QVERIFY2(logBytes.isEmpty(), "a refused script ran");
        else
            QVERIFY2(QString::fromUtf8(logBytes).contains(b.Reason), qPrintable(QString::fromUtf8(logBytes) + run.Errors));
        // Each photo it could not take is named.
        for (const SInput& input : b.Inputs) {
            if (input.Outcome == EOutcome::FailedToLoad)
                QVERIFY(QString::fromUtf8(logBytes).contains(" - Failed to load " + QFile::decodeName(c.Src) + "/"
                                                             + QString::fromUtf8(input.Name) + "\r\n"));
        }
        QVERIFY2(after == before, "a refused script changed files");
        return;
    }
    QVERIFY2(logBytes.startsWith("\xEF\xBB\xBF"), qPrintable(run.Errors));
    const QString log = QString::fromUtf8(logBytes.mid(3));
    QStringList lines;
    for (const QString& line : log.split("\r\n")) {
        if (line.startsWith(" - "))
            lines << line;
    }
    const QString context = "\n--- log ---\n" + log + "\n--- errors ---\n" + run.Errors.right(3000);

    // Per input: its one line, what it left in the output folder, what became of its source.
    Snapshot expected = before;
    for (const QByteArray& gone : b.Removed) {
        QVERIFY2(expected.remove(c.Out + gone) == 1, gone.constData());
    }
    for (const SInput& input : b.Inputs) {
        const QByteArray source = c.Src + "/" + input.Name;
        const QString shown = QFile::decodeName(c.Src) + "/" + (input.Shown.isEmpty() ? QString::fromUtf8(input.Name) : QString::fromUtf8(input.Shown));
        const QByteArray output = c.Out + "/" + Stem(input.Name) + (input.Outcome == EOutcome::Renamed ? " (2).jpg" : ".jpg");

        EOutcome outcome = input.Outcome;
        if (outcome == EOutcome::ProcessedOrFailed)
            outcome = lines.contains(" - Processed " + shown) ? EOutcome::Processed
                      : lines.contains(" - Processed " + shown + ": " + EndedEarlyNote(false)) ? EOutcome::EndedEarly
                                                                                              : EOutcome::FailedToLoad;
        const QString what = outcome == EOutcome::FilterFailed ? "Failed to apply '" + b.FailingFilter + "' filter to"
                                                                : LineText(outcome);
        QString line = " - " + what + " " + (outcome == EOutcome::FailedToWrite ? QFile::decodeName(output) : shown);
        if (outcome == EOutcome::EndedEarly)
            line += ": " + EndedEarlyNote(b.DeleteSource);
        if (outcome == EOutcome::FailedToLoad) {
            // Why follows the photo: a traced refusal word for word, else whatever the decoder said.
            const auto traced = std::find_if(b.Traced.cbegin(), b.Traced.cend(),
                                             [&input](const auto& entry) { return entry.first == input.Name; });
            const QStringList said = lines.filter(QRegularExpression("^" + QRegularExpression::escape(line) + "(: .+)?$"));
            if (traced != b.Traced.cend())
                line += ": " + traced->second;
            else if (said.size() == 1)
                line = said.first();
        }
        QVERIFY2(lines.count(line) == 1, qPrintable("no single line \"" + line + "\"" + context));
        lines.removeOne(line);

        if (Writes(outcome)) {
            QSize size;
            QVERIFY2(after.contains(output) && after[output].Kind == 'f', output.constData());
            if (b.Resize) {
                QVERIFY2(DecodesWhole(output, &size), output.constData());
                QVERIFY2(qMax(size.width(), size.height()) <= 64, output.constData());
            } else {
                // An unchanged copy of the photo (of its target, for a link).
                const SEntry& was = before[source];
                QCOMPARE(after[output].Content, was.Kind == 'l' ? ReadRaw(was.Content) : was.Content);
            }
            expected[output] = after[output];
            if (b.DeleteSource && output != source && b.Destination != EDestination::FailedUpload
                && outcome != EOutcome::EndedEarly)
                expected.remove(source);
        }
    }
    QVERIFY2(lines.isEmpty(), qPrintable("lines for no input:\n" + lines.join('\n') + context));

    // Everything else is as it was: sources byte for byte, no partial or temporary file in the
    // output folder, nothing new or changed anywhere else.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable("unexpected file " + QString::fromUtf8(it.key())));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(after.contains(it.key()), qPrintable("missing " + QString::fromUtf8(it.key())));
        QVERIFY2(after[it.key()] == it.value(), qPrintable("changed " + QString::fromUtf8(it.key())));
    }

    if (b.Check)
        b.Check(c, log);
}

QTEST_GUILESS_MAIN(TestHostileInputs)
#include "tst_hostile_inputs.moc"
