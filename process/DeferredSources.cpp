#include "process/DeferredSources.h"

#include "model/Utils.h"
#include "platform/FileTimes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

int DeferredSources::DeleteDelivered(const QList<SDeferredSource>& sources, const QSet<QString>& delivered)
{
    int kept = 0;
    for (const SDeferredSource& s : sources) {
        const bool arrived = !s.Results.isEmpty()
                             && std::all_of(s.Results.cbegin(), s.Results.cend(),
                                            [&delivered](const QString& r) { return delivered.contains(r); });
        if (!arrived) {
            ++kept;
            continue;
        }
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
