#include "process/DeferredSources.h"

#include "model/Utils.h"
#include "platform/FileTimes.h"
#include "platform/SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

int DeferredSources::DeleteDelivered(const QList<SDeferredSource>& sources, const CDeliveryReport& report)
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
        const QFileInfo info(s.Source);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!info.isSymLink())
            Platform::MakeWritable(s.Source);
        if (!QFile::remove(s.Source)) {
            LogDebug(QStringLiteral("DeferredSources::DeleteDelivered"), QStringLiteral("! cannot remove ") + s.Source);
            ++kept;
        }
    }
    return kept;
}
