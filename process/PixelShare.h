#pragma once
#include "engine/ImageManager.h"
#include "engine/memory/PixelBudget.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QString>

#include <functional>

// A worker's share of the run's pixel memory for the photo in hand: what the photo needs at its
// peak (its decoded size, a turn upright on reading, the active filters with a reduced decode's
// Resize in place; for a source whose pages are filtered and written one at a time, all its
// pages and the one page whose work takes the most), taken from the run's budget while other
// workers give theirs back.
class CPixelShare
{
public:
    // Changed: the photo was saved over (or is being saved) while the worker waited for its share.
    enum class EResult { Granted, TooLarge, Changed, Stopped };

    // The run's pixel memory; without one every photo is granted at once.
    CPixelBudget* Budget = nullptr;

    // Waits for the photo's need; one whose size is unknown (no ping reads it) needs the whole
    // budget. Granted at once, holding nothing, when the file is refused before any decode
    // (ImageInput::SafeInputPath): its read then fails with the reason.
    // writtenAs: the coder of the output, whose encoder's memory counts in the share.
    EResult Reserve(CImageManager& engine, const QString& path, const SReducedDecode& reduced,
                    bool allPages, const QList<SFilterRecord>& filters, const QString& writtenAs,
                    const std::function<bool()>& stop);
    // Counts `bytes` of the photo's file in the share before they are read (the worker's
    // PhotoSnapshot::CAdmission), waiting while they do not fit: empty once they are counted,
    // else why the read may not take them. After Reserve, the bytes its need counted are read
    // at once; more (another version of the file) only when they fit at once.
    QString CountFileBytes(qint64 bytes, const std::function<bool()>& stop);
    // After TooLarge or Changed: why, for the photo's log line (how much the photo needs and the
    // batch may use).
    QString Reason() const { return Refusal; }
    // Before the result is encoded: the released pixel blocks kept for reuse give way to the
    // encoder's memory, keeping no more than the budget has room for beside the shares.
    void BeforeWrite();
    bool Holds() const { return Held > 0; }
    // Gives the share back (after the photo's pixels were freed).
    void Release();

private:
    QString TooLargeReason(qint64 need) const;

    qint64 Held = 0;
    qint64 FileBytes = 0;    // of Held: what the photo's read takes
    bool Reserved = false;   // Held counts the photo's pixels too
    QString Refusal;
};
