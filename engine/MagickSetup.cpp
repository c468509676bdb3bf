#include "engine/MagickSetup.h"

#include "engine/memory/PixelLimits.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"
#include "platform/TempFolder.h"

#include <Magick++.h>
#include <magick/policy.h>
#include <magick/resource_.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

namespace {

QMutex setupLock;
bool initialized = false;
bool started = false;
bool ghostscriptAllowed = false;
QString configFolder;
MagickCore::MagickSizeType defaultThreads = 0;
// Under setupLock: the CThreadedWork guards held, and a raised thread count waiting for them.
int threadedWorkHeld = 0;
MagickCore::MagickSizeType pendingThreads = 0;

// The system policy denies these; they are what the catalogue's PDF, EPS and PS rows need.
const char* const ghostscriptPolicy =
    "<policymap>"
    "<policy domain=\"coder\" rights=\"read|write\" "
    "pattern=\"{PDF,EPS,EPSF,EPSI,EPI,EPT,PS,PS2,PS3}\"/>"
    "</policymap>";

bool CodersAuthorized()
{
    for (const char* coder : {"PDF", "EPS", "PS"}) {
        if (!MagickCore::IsRightsAuthorized(MagickCore::CoderPolicyDomain,
                                            MagickCore::ReadPolicyRights, coder)
            || !MagickCore::IsRightsAuthorized(MagickCore::CoderPolicyDomain,
                                               MagickCore::WritePolicyRights, coder))
            return false;
    }
    return true;
}

}

bool MagickSetup::Initialize(const char* argv0)
{
    QMutexLocker lock(&setupLock);
    if (initialized)
        return started;
    initialized = true;

    // Both variables are read by ImageMagick when it starts, so they go in first.
    const QString folder = Platform::DataFile("magick");
    if (QFileInfo(folder + "/policy.xml").isFile()) {
        configFolder = QFileInfo(folder).absoluteFilePath();
        qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(configFolder));
    } else {
        LogDebug("MagickSetup::Initialize", "! no policy found in " + folder);
    }
    QString why;
    if (!Platform::PrepareMagickTempFolder(&why))
        LogDebug("MagickSetup::Initialize", "! no private temporary folder: " + why);

    QByteArray program = argv0 ? QByteArray(argv0) : QByteArray();
    if (program.isEmpty() && QCoreApplication::instance())
        program = QFile::encodeName(QCoreApplication::applicationFilePath());
    Magick::InitializeMagick(program.isEmpty() ? nullptr : program.constData());

    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    if (!MagickCore::SetMagickSecurityPolicy(ghostscriptPolicy, exception))
        LogDebug("MagickSetup::Initialize", "! PDF/EPS could not be allowed");
    MagickCore::DestroyExceptionInfo(exception);
    ghostscriptAllowed = CodersAuthorized();
    if (!ghostscriptAllowed)
        LogDebug("MagickSetup::Initialize", "! PDF/EPS are switched off by the security policy");

    // One picture may have as many pixels as leave room for a filter result in the budget.
    const qint64 area = PixelLimits::AreaForBudget(PixelLimits::MemoryBudget(), PixelLimits::MaxArea());
    MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, MagickCore::MagickSizeType(area));
    LogDebug("MagickSetup::Initialize",
             QStringLiteral("pixel memory %1 MiB, at most %2 megapixels a picture")
                 .arg(PixelLimits::MemoryBudget() >> 20)
                 .arg(PixelLimits::MaxArea() / 1000000));

    defaultThreads = MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource);
    started = true;
    return started;
}

bool MagickSetup::IsInitialized()
{
    QMutexLocker lock(&setupLock);
    return initialized && started;
}

QString MagickSetup::ConfigFolder()
{
    QMutexLocker lock(&setupLock);
    return configFolder;
}

bool MagickSetup::GhostscriptCodersAuthorized()
{
    QMutexLocker lock(&setupLock);
    return ghostscriptAllowed;
}

QString MagickSetup::GhostscriptBlockedMessage()
{
    return QCoreApplication::translate(
        "MagickSetup",
        "PDF and EPS files are switched off by ImageMagick's security policy on this system.");
}

void MagickSetup::SetThreadLimit(int threads)
{
    QMutexLocker lock(&setupLock);
    const MagickCore::MagickSizeType limit =
        threads > 0 ? MagickCore::MagickSizeType(threads) : defaultThreads;
    if (limit == 0)
        return;
    pendingThreads = 0;
    if (threadedWorkHeld > 0 && limit > MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource))
        pendingThreads = limit;
    else
        MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, limit);
}

MagickSetup::CThreadedWork::CThreadedWork()
{
    QMutexLocker lock(&setupLock);
    ++threadedWorkHeld;
}

MagickSetup::CThreadedWork::~CThreadedWork()
{
    QMutexLocker lock(&setupLock);
    if (--threadedWorkHeld == 0 && pendingThreads > 0) {
        MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, pendingThreads);
        pendingThreads = 0;
    }
}

int MagickSetup::ThreadLimit()
{
    return int(MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource));
}
