#pragma once
#include "model/ImageRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The arithmetic of a batch run, apart from threads and widgets: how many workers, which photo
// goes to which, the time texts, the estimate and the upload percentage.
namespace BatchRules {

// Workers for a run: the ideal thread count (1 when outside 1 to 32), at most one per photo,
// and 1 without multi-core or when a single document is written.
int32_t ChooseThreadCount(int ideal, int photos, bool useMulticore, bool singleDocument);

// The photo with ListIndex k goes to worker k mod n, in list order.
QList<QList<SImageRecord>> AssignJobs(const QList<SImageRecord>& photos, int n);

// Each photo's index within its source folder (0 for the first photo of a folder, 1 for the
// next, ...); folders are told apart by exact, case-sensitive comparison.
void AssignFolderIndexes(QList<SImageRecord>& photos);

// The deepest folder that holds every folder of the list (compared without regard to case,
// whole folders only); empty when they share none or the list is empty.
QString CommonSourceFolder(const QStringList& folders);

// "mm:ss" below an hour, "hh:mm:ss" from an hour on.
QString FormatTime(qint64 ms);
// The run's elapsed time in tenths: "9.3s", "5:09.3s", "1:05:09.3s".
QString ElapsedText(qint64 ms);
// "elapsed / estimate", or "elapsed / NA" before the first estimate.
QString TimeText(qint64 elapsedMs, qint64 estimateMs);

// Estimated total run time from the time spent on the operations done so far (multiplied
// before dividing, in 64 bits); 0 before the first operation.
qint64 Estimate(qint64 elapsedMs, int64_t opsDone, int64_t totalOps);

// Files uploaded out of files, in whole percent with halves going up; 100 for no files.
int UploadPercent(int done, int files);

}
