#include "process/ProcessController.h"

#include "ui_ProcessController.h"

#include "engine/MagickSetup.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QThread>

namespace {

constexpr int MAX_THREADS = 32;

}

int32_t CProcessController::ChooseThreadCount(int ideal, int photos, bool useMulticore,
                                              bool singleDocument)
{
    int n = ideal;
    if (n < 1 || n > MAX_THREADS)
        n = 1;
    n = qMin(n, photos);
    if (!useMulticore || singleDocument || n < 1)
        n = 1;
    return n;
}

QString CProcessController::CommonSourceFolder(const QStringList& folders)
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

QString CProcessController::CommonSourceFolder() const
{
    if (Profile->MonitorMode) {
        QString folder = Profile->Monitor.Folder;
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    }
    QStringList folders;
    for (const SImageRecord& photo : Images->Images)
        folders.append(photo.Folder);
    return CommonSourceFolder(folders);
}

QList<QList<SImageRecord>> CProcessController::AssignJobs(const QList<SImageRecord>& photos, int n)
{
    QList<QList<SImageRecord>> jobs(qMax(1, n));
    for (const SImageRecord& photo : photos) {
        const int k = photo.ListIndex < 0 ? 0 : photo.ListIndex;
        jobs[k % jobs.size()].append(photo);
    }
    return jobs;
}

void CProcessController::AssignFolderIndexes()
{
    QHash<QString, int32_t> next;
    for (SImageRecord& photo : Images->Images)
        photo.FolderIndex = next[photo.Folder]++;
}

void CProcessController::StartThreads()
{
    LogDebug(QStringLiteral("CProcessController::StartThreads"));
    const SOutputSettings& out = Profile->Output;
    const int ideal = QThread::idealThreadCount();
    ThreadCount = ChooseThreadCount(ideal, PhotoCount, Profile->UseMulticore, out.Multipage);

    const QDateTime now = QDateTime::currentDateTime();
    LogText += tr("Process started at %1")
                   .arg(QString::asprintf("%02d-%02d-%02d, %02d:%02d:%02d", now.date().year(),
                                          now.date().month(), now.date().day(), now.time().hour(),
                                          now.time().minute(), now.time().second()))
               + QStringLiteral(".\r\n\r\n");
    const QString processing = tr("Processing %1 images with %2 graphical filter(s) per image.")
                                   .arg(PhotoCount)
                                   .arg(Filters->GetActiveCount());
    AddLine(processing + QStringLiteral("\r\n"), processing + QStringLiteral("\r\n\r\n"));
    if (out.Multipage) {
        const QString single = tr("Creating a single multi-page document.");
        AddLine(single, single + QStringLiteral("\r\n"));
    } else {
        const QString cores = tr("System: %1 CPU core(s) detected.").arg(ideal);
        AddLine(cores, cores + QStringLiteral("\r\n"));
        const QString launch = tr("Launching %1 thread(s) of execution.").arg(ThreadCount);
        AddLine(launch + QStringLiteral("\r\n"), launch + QStringLiteral("\r\n\r\n"));
    }

    const QString format = out.OutputFormat.toUpper();
    if (((format == QLatin1String("JPG") && Profile->JpegType == 3)
         || (format == QLatin1String("TIF") && Profile->TiffType == 5))
        && !QFileInfo(Profile->CustomProfile).isFile()) {
        const QString line = QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ')
                             + Platform::ReadableName(Profile->CustomProfile);
        AddLine(line, line + QStringLiteral("\r\n"));
        ++ErrorCount;
    }

    const QString common = out.OutputFolderStruct == 1 ? CommonSourceFolder() : QString();
    AssignFolderIndexes();

    // Several workers each running ImageMagick's own threads would oversubscribe the cores.
    if (ThreadCount > 1) {
        MagickSetup::SetThreadLimit(1);
        ThreadLimitSet = true;
    }

    const QList<QList<SImageRecord>> jobs = AssignJobs(Images->Images, ThreadCount);
    Workers.clear();
    for (int z = 0; z < ThreadCount; ++z) {
        auto worker = std::make_unique<CProcessThread>(Profile, Filters, Images, Formats);
        CProcessThread* w = worker.get();
        w->Jobs = jobs.at(z);
        connect(w, &CProcessThread::IncProgressOperation, this, &CProcessController::ProgressOperation, Qt::QueuedConnection);
        connect(w, &CProcessThread::IncProgressImage, this, &CProcessController::ProgressImage, Qt::QueuedConnection);
        connect(w, &CProcessThread::ThreadFinished, this, &CProcessController::FinishedThread, Qt::QueuedConnection);
        connect(w, &CProcessThread::AppendLog, this, &CProcessController::UpdateLog, Qt::QueuedConnection);
        connect(w, &CProcessThread::ShowOverwriteDlg, this, &CProcessController::OverwriteDlg, Qt::QueuedConnection);
        connect(w, &CProcessThread::OpenOutputFolder, this, &CProcessController::OpenFolder, Qt::QueuedConnection);
        connect(w, &CProcessThread::SignalDisplayGSMessage, this, &CProcessController::DisplayGSMessage, Qt::QueuedConnection);
        w->PromptMutex = &PromptMutex;
        w->FolderMutex = &FolderMutex;
        w->ReservedMutex = &ReservedMutex;
        w->OutputsMutex = &OutputsMutex;
        w->ReservedNames = &ReservedNames;
        w->OutputFiles = &OutputFiles;
        w->ThreadIndex = z;
        w->CommonFolder = common;
        Workers.push_back(std::move(worker));
    }
    FinishedThreads = 0;
    for (auto& worker : Workers)
        worker->start(QThread::InheritPriority);
}
