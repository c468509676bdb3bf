#include "process/BatchRules.h"

#include "model/Rounding.h"

#include <QHash>

namespace {

constexpr int MAX_THREADS = 32;

}

int32_t BatchRules::ChooseThreadCount(int ideal, int photos, bool useMulticore, bool singleDocument)
{
    int n = ideal;
    if (n < 1 || n > MAX_THREADS)
        n = 1;
    n = qMin(n, photos);
    if (!useMulticore || singleDocument || n < 1)
        n = 1;
    return n;
}

QList<QList<SImageRecord>> BatchRules::AssignJobs(const QList<SImageRecord>& photos, int n)
{
    QList<QList<SImageRecord>> jobs(qMax(1, n));
    for (const SImageRecord& photo : photos) {
        const int k = photo.ListIndex < 0 ? 0 : photo.ListIndex;
        jobs[k % jobs.size()].append(photo);
    }
    return jobs;
}

void BatchRules::AssignFolderIndexes(QList<SImageRecord>& photos)
{
    QHash<QString, int32_t> next;
    for (SImageRecord& photo : photos)
        photo.FolderIndex = next[photo.Folder]++;
}

QString BatchRules::CommonSourceFolder(const QStringList& folders)
{
    if (folders.isEmpty())
        return QString();
    QString common = folders.first();
    for (const QString& folder : folders) {
        auto inside = [&]() {
            return folder.compare(common, Qt::CaseInsensitive) == 0
                   || (folder.startsWith(common + QLatin1Char('/'), Qt::CaseInsensitive));
        };
        while (!common.isEmpty() && !inside()) {
            const int slash = common.lastIndexOf(QLatin1Char('/'));
            common = slash < 0 ? QString() : common.left(slash);
        }
        if (common.isEmpty())
            return QString();
    }
    return common;
}

QString BatchRules::FormatTime(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds < 3600)
        return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

QString BatchRules::ElapsedText(qint64 ms)
{
    const qint64 tenths = ms / 100;
    const qint64 seconds = tenths / 10;
    const int tenth = int(tenths % 10);
    if (seconds < 60)
        return QString::asprintf("%lld.%ds", seconds, tenth);
    if (seconds < 3600)
        return QString::asprintf("%lld:%02lld.%ds", seconds / 60, seconds % 60, tenth);
    return QString::asprintf("%lld:%02lld:%02lld.%ds", seconds / 3600, (seconds / 60) % 60,
                             seconds % 60, tenth);
}

QString BatchRules::TimeText(qint64 elapsedMs, qint64 estimateMs)
{
    return FormatTime(elapsedMs) + QStringLiteral(" / ")
           + (estimateMs > 0 ? FormatTime(estimateMs) : QStringLiteral("NA"));
}

qint64 BatchRules::Estimate(qint64 elapsedMs, int64_t opsDone, int64_t totalOps)
{
    if (opsDone <= 0)
        return 0;
    // Multiply first: operations shorter than a millisecond must not make it 0.
    return qint64((__int128(elapsedMs) * totalOps) / opsDone);
}

int BatchRules::UploadPercent(int done, int files)
{
    return files > 0 ? RoundHalfUp(done * 100.0 / files) : 100;
}
