#include "engine/formats/ProgressMonitor.h"

#include "model/Rounding.h"

#include <magick/monitor.h>

bool ReportProgress(SProgressStatus* status, int64_t offset, int64_t extent)
{
    if (!status)
        return true;
    if (status->Abort.load())
        return false;
    status->Percent = extent > 0 ? RoundHalfUp(double(offset) * 100.0 / double(extent)) : 0;
    if (status->Receiver)
        status->Receiver->ShowStatus(status);
    return true;
}

bool RawProgressCallback(int done, int total, void* clientData)
{
    return ReportProgress(static_cast<SProgressStatus*>(clientData), done, total);
}

namespace {

MagickCore::MagickBooleanType MagickProgressMonitor(const char*, const MagickCore::MagickOffsetType offset,
                                                    const MagickCore::MagickSizeType extent,
                                                    void* clientData)
{
    return ReportProgress(static_cast<SProgressStatus*>(clientData), int64_t(offset),
                          int64_t(extent))
               ? MagickCore::MagickTrue
               : MagickCore::MagickFalse;
}

}

void ProgressMonitor::Attach(Magick::Image& target, SProgressStatus* status)
{
    // The options carry the monitor into reads; the image carries it into operations.
    MagickCore::SetImageInfoProgressMonitor(target.imageInfo(), MagickProgressMonitor, status);
    if (target.isValid()) {
        target.modifyImage();
        MagickCore::SetImageProgressMonitor(target.image(), MagickProgressMonitor, status);
    }
}
