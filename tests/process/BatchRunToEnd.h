#pragma once
// Runs a whole batch (CBatchRun) over the project as the tests set it up, and keeps what the
// run said of itself.
#include "process/BatchRun.h"

#include <QObject>
#include <QSignalSpy>
#include <QString>

#include <functional>

namespace ProcessRun {

struct SRunOutcome
{
    SRunSummary Summary;
    QString Log;
};

// True once the run finished; processed runs when every worker has ended, before the
// delivery starts.
inline bool RunToEnd(SRunOutcome& out, const std::function<void()>& processed = {})
{
    CBatchRun run;
    QSignalSpy finished(&run, &CBatchRun::Finished);
    if (processed)
        QObject::connect(&run, &CBatchRun::ProcessingFinished, &run, processed, Qt::DirectConnection);
    run.Start();
    if (!run.IsFinished() && !finished.wait(60000))
        return false;
    out.Summary = run.Summary();
    out.Log = run.RunLogText();
    return out.Summary.Finished;
}

}
