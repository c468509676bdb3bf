#include "process/PixelShare.h"

#include "engine/filters/FilterResultSize.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/memory/PixelMemory.h"
#include "model/Utils.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The records as they run on a picture of the photo.
QList<SFilterRecord> Records(const QList<SFilterRecord>& filters, const SReducedDecode& reduced, bool turned)
{
    QList<SFilterRecord> records = filters;
    if (reduced.Hint.isValid() && reduced.ResizeIndex >= 0 && reduced.ResizeIndex < records.size())
        records[reduced.ResizeIndex] = reduced.Resize;
    if (turned) {
        // The read turns the photo upright, holding it and the turned picture at once.
        SFilterRecord turn;
        turn.Id = FilterId::AutoRotate;
        turn.Active = true;
        records.prepend(turn);
    }
    return records;
}

// What a photo of known decoded bytes and size needs at its peak.
qint64 Need(const QList<SFilterRecord>& filters, const SReducedDecode& reduced, const QString& writtenAs,
            QSize size, qint64 decoded, bool turned)
{
    return FilterResultSize::PeakBytes(Records(filters, reduced, turned), size.width(), size.height(), decoded,
                                       writtenAs);
}

// What a photo whose pages are filtered and written one at a time needs at its peak: every page
// as read, and beside them the page whose turn, records and write take the most more than it.
qint64 NeedOfPages(const QList<SFilterRecord>& filters, const QString& writtenAs,
                   const QList<DecodedMemory::SPage>& pages)
{
    qint64 read = 0, most = 0;
    for (const DecodedMemory::SPage& page : pages) {
        read = FilterResultSize::SaturatingSum(read, page.Bytes);
        const qint64 peak = FilterResultSize::PeakBytes(Records(filters, SReducedDecode(), page.Turned),
                                                        page.Size.width(), page.Size.height(), page.Bytes,
                                                        writtenAs, page.Indexed);
        most = std::max(most, peak - page.Bytes);
    }
    return FilterResultSize::SaturatingSum(read, most);
}

}

CPixelShare::EResult CPixelShare::Reserve(CImageManager& engine, const QString& path,
                                          const SReducedDecode& reduced, bool allPages,
                                          const QList<SFilterRecord>& filters, const QString& writtenAs,
                                          const std::function<bool()>& stop)
{
    Refusal.clear();
    if (!Budget)
        return EResult::Granted;
    QSize size;
    bool turned = false;
    QList<DecodedMemory::SPage> pages;
    const qint64 decoded = engine.DecodedBytes(path, reduced, allPages, &size, &turned, &pages);
    // The photo's bytes, read whole for its decode, are held beside its pixels: those read so
    // far, which the share counts already.
    const qint64 file = std::max(PhotoSnapshot::HeldBytes(), FileBytes);
    qint64 need = 0;
    if (decoded >= 0 && !pages.isEmpty())
        need = FilterResultSize::SaturatingSum(NeedOfPages(filters, writtenAs, pages), file);
    else if (decoded >= 0)
        need = FilterResultSize::SaturatingSum(Need(filters, reduced, writtenAs, size, decoded, turned), file);
    else if (!ImageInput::SafeInputPath(path).isEmpty())
        // Not even a ping works, yet the read may make pictures (a damaged file, a format whose
        // size shows only once it is read), of no size known here. The photo takes the whole
        // budget, in which ImageMagick's area limit leaves room for a picture and a result, and
        // runs alone; it fails with its own line when it cannot be read.
        need = Budget->Total();
    else
        return EResult::Granted;   // refused before any decode: the read fails with the reason
    // A worker that waits holds no bytes the budget does not count: they are read again once
    // the share that counts them is granted.
    PhotoSnapshot::SLetGo letGo;
    const CPixelBudget::EGrant grant = Budget->Acquire(need, stop, [&letGo] { letGo = PhotoSnapshot::LetGo(); }, Held);
    Held = 0;
    FileBytes = 0;
    switch (grant) {
    case CPixelBudget::EGrant::Granted: {
        Held = need;
        FileBytes = file;
        Reserved = true;
        const QString unlike = PhotoSnapshot::TakeBack(letGo);
        if (!unlike.isEmpty()) {
            // Saved over (or still being saved) while the worker waited: what was measured
            // (and planned) is not what would be decoded.
            Release();
            LogDebug(QStringLiteral("CProcessThread::ReservePixels"), "! " + unlike + " after its wait: " + path);
            Refusal = unlike;
            return EResult::Changed;
        }
        // Blocks kept from earlier photos take no more than the budget's room beside the
        // shares: this photo reuses some, the rest would be memory no share counts.
        PixelMemory::TrimKept(std::max<qint64>(0, Budget->Total() - Budget->InUse()));
        return EResult::Granted;
    }
    case CPixelBudget::EGrant::TooLarge:
        Refusal = TooLargeReason(need);
        LogDebug(QStringLiteral("CProcessThread::ReservePixels"), "! " + Refusal + ": " + path);
        return EResult::TooLarge;
    case CPixelBudget::EGrant::Stopped:
        break;
    }
    return EResult::Stopped;
}

QString CPixelShare::TooLargeReason(qint64 need) const
{
    // The need rounded up, the budget down: the one always reads larger than the other.
    return QCoreApplication::translate("CPixelShare", "needs %1 MiB of pixel memory, the batch may use %2 MiB")
        .arg((need + (qint64(1) << 20) - 1) >> 20)
        .arg(Budget->Total() >> 20);
}

QString CPixelShare::CountFileBytes(qint64 bytes, const std::function<bool()>& stop)
{
    if (!Budget || bytes <= FileBytes)
        return QString();
    if (Reserved) {
        // The need was measured with the bytes read then: a larger version now must fit at
        // once, as a worker that holds its pixels' share may not wait for more. Else it is
        // another version than the one measured, which fails the photo as such.
        if (!Budget->TryAcquire(bytes - FileBytes))
            return PhotoSnapshot::ChangedReason();
        Held += bytes - FileBytes;
        FileBytes = bytes;
        return QString();
    }
    // Nothing but the file's bytes is held yet: a larger read takes the place of a smaller one.
    const CPixelBudget::EGrant grant = Budget->Acquire(bytes, stop, {}, Held);
    Held = FileBytes = grant == CPixelBudget::EGrant::Granted ? bytes : 0;
    switch (grant) {
    case CPixelBudget::EGrant::Granted:
        return QString();
    case CPixelBudget::EGrant::TooLarge:
        return TooLargeReason(bytes);
    case CPixelBudget::EGrant::Stopped:
        break;
    }
    return QCoreApplication::translate("CPixelShare", "the run was stopped");
}

void CPixelShare::BeforeWrite()
{
    // Blocks this photo released while its filters ran are kept beyond what the last trim let
    // stay; the encoder's memory, counted in the share, takes their place.
    if (Budget && Held > 0)
        PixelMemory::TrimKept(std::max<qint64>(0, Budget->Total() - Budget->InUse()));
}

void CPixelShare::Release()
{
    if (Budget)
        Budget->Release(Held);
    Held = 0;
    FileBytes = 0;
    Reserved = false;
}
