#include "process/DeferredSources.h"

#include "platform/SameFile.h"
#include "process/SourceRemoval.h"

#include <algorithm>

int DeferredSources::DeleteDelivered(const QList<SDeferredSource>& sources, const CDeliveryReport& report,
                                     QStringList* changed)
{
    int kept = 0;
    for (const SDeferredSource& s : sources) {
        const bool arrived = !s.Results.isEmpty()
                             && std::all_of(s.Results.cbegin(), s.Results.cend(),
                                            [&report](const QString& r) { return report.Delivered(r); });
        if (!arrived) {
            ++kept;
            continue;
        }
        // Never the result itself, however its path is spelt.
        if (std::any_of(s.Results.cbegin(), s.Results.cend(),
                        [&s](const QString& r) { return Platform::IsSameFile(r, s.Source); }))
            continue;
        switch (SourceRemoval::Remove(s.Source, s.Read)) {
        case SourceRemoval::EResult::Changed:
            if (changed)
                changed->append(s.Source);
            break;
        case SourceRemoval::EResult::Failed:
            ++kept;
            break;
        case SourceRemoval::EResult::Removed:
        case SourceRemoval::EResult::Gone:
            break;
        }
    }
    return kept;
}
