#include "process/OutputPaths.h"

#include "engine/ImageManager.h"
#include "engine/formats/ImageWriter.h"
#include "model/FormatsEnum.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QSet>

namespace {

const QString FALLBACK_SUBFOLDER = QStringLiteral("Processed");

// Texts found by the translation tools in the "CProcessThread" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CProcessThread)
};

QString WithSlash(const QString& dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// "a/b/c.d.jpg" -> "a/b/", "c.d", "jpg" (no dot: the whole file name and an empty extension).
void SplitPath(const QString& path, QString* folder, QString* name, QString* extension)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    *folder = path.left(slash + 1);
    const QString file = path.mid(slash + 1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    *name = dot < 0 ? file : file.left(dot);
    *extension = dot < 0 ? QString() : file.mid(dot + 1);
}

QString JoinName(const QString& folder, const QString& name, const QString& extension)
{
    return extension.isEmpty() ? folder + name : folder + name + QLatin1Char('.') + extension;
}

}

bool COutputPaths::IsPlainFolderName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool COutputPaths::GeneratePathName(const SImageRecord& photo, SRenameSettings& naming)
{
    LogDebug(QStringLiteral("CProcessThread::GeneratePathName"));
    const SOutputSettings& output = Profile->Output;
    if (output.WritesSingleDocument() && DocumentStarted)
        return true;

    OutputPath.clear();
    SourceAttributes = Platform::SFileStamp();

    int mode = output.OutputFolderStruct;
    if (mode < 0 || mode > 3)
        mode = 0; // no other value is offered; treat it as the plain destination folder

    // Results that are not kept wait in the private temporary folder, whatever the mode: a
    // photo's own folder could hold files that this run would overwrite without asking.
    QString base;
    if (!KeepOnDisk) {
        QString why;
        base = TemporaryFolder.isEmpty() ? Platform::GlimmersetTempFolder(&why) : TemporaryFolder;
        if (base.isEmpty()) {
            if (AppendLog)
                AppendLog(STexts::tr("The temporary folder for the results cannot be used: %1").arg(why), 0);
            return false;
        }
    } else if (mode == 0 || mode == 1) {
        base = output.DestinationFolder();
        if (base.isEmpty()) {
            if (AppendLog)
                AppendLog(STexts::tr("No output folder is set."), 0);
            return false;
        }
    }

    naming.SourcePath = photo.Path;
    naming.SourceFolder = photo.Folder;
    naming.SourceBaseName = photo.BaseName;
    const bool counterReset = Profile->Step2.CounterReset;
    naming.ResetPerFolder = counterReset;
    naming.Index = counterReset ? photo.FolderIndex : photo.ListIndex;

    const QString keepText = SharedTexts::KeepOriginalFormatText();
    LogDebug(QStringLiteral("CProcessThread::GeneratePathName"),
             output.OutputFormat + QStringLiteral(" <> ") + keepText);
    if (output.OutputFormat.compare(keepText, Qt::CaseInsensitive) == 0)
        SetOriginalFileExtension(photo, naming);

    naming.PhotoDate = Probe.PhotoDate && naming.NeedsPhotoDate() ? Probe.PhotoDate(photo.Path)
                                                                   : QString();
    naming.GenerateName(PhotoCount);

    QString dir;
    bool create = false;
    if (!KeepOnDisk && mode != 1) {
        dir = base;
    } else if (mode == 2) {
        dir = photo.Folder;
    } else if (mode == 3) {
        QString sub = output.OutputFolder;
        if (!IsPlainFolderName(sub)) {
            if (AppendLog)
                AppendLog(STexts::tr("The subfolder name \"%1\" is not a plain folder name; the results go to \"%2\".")
                              .arg(Platform::ReadableName(sub), FALLBACK_SUBFOLDER), 0);
            sub = FALLBACK_SUBFOLDER;
        }
        dir = WithSlash(photo.Folder) + sub;
        create = true;
    } else if (mode == 1) {
        // Only a leading common folder is replaced; a photo outside it keeps its whole path.
        const QString folder = WithSlash(QDir::cleanPath(photo.Folder));
        const QString prefix = WithSlash(CommonFolder);
        if (!CommonFolder.isEmpty() && folder.startsWith(prefix, Qt::CaseInsensitive))
            dir = WithSlash(base) + folder.mid(prefix.size());
        else
            dir = base + QLatin1Char('/') + QString(folder).remove(QLatin1Char(':'));
        dir = QDir::cleanPath(dir);
        create = true;
    } else {
        dir = base;
    }
    dir = WithSlash(dir);

    if (create) {
        QMutexLocker lock(FolderMutex);
        if (!QDir().mkpath(dir))
            LogDebug(QStringLiteral("CProcessThread::GeneratePathName"),
                     QStringLiteral("cannot create ") + dir);
    }

    OutputPath = dir + naming.Result;

    QString folder, name, extension;
    SplitPath(OutputPath, &folder, &name, &extension);
    ResolveDuplicateFilenames(folder, name, extension);

    int pages = 0;
    if (!output.WritesSingleDocument() && Profile->MultipageWriteMode() == 0 && Probe.PageCount)
        pages = Probe.PageCount(photo.Path);
    if (pages > 1) {
        // The names the engine gives the pages it writes one by one.
        for (int p = 0; p < pages; ++p)
            AddOutputFile(ImageWriter::PageFileName(OutputPath, p));
    } else {
        AddOutputFile(OutputPath);
    }

    Platform::ReadFileStamp(photo.Path, &SourceAttributes);
    return true;
}

void COutputPaths::SetOriginalFileExtension(const SImageRecord& photo, SRenameSettings& naming) const
{
    LogDebug(QStringLiteral("CProcessThread::SetOriginalFileExtension"));
    if (Probe.LightProcessing && Probe.LightProcessing(photo)) {
        naming.Extension = photo.Extension;
        return;
    }
    if (Formats) {
        const QString upper = photo.Extension.toUpper();
        for (const SFormatRecord& row : Formats->Rows) {
            // Only the row's name counts, not its other extensions (".jpeg" is not "JPG").
            if (row.Writable && row.Name.toUpper() == upper) {
                naming.Extension = photo.Extension;
                return;
            }
        }
    }
    // A default format that names no writable format (a profile may carry one, or the format
    // settings may have stored none) gives way to the program's default.
    const QString fallback = Profile && Formats ? Formats->WritableName(Profile->DefaultFormat) : QString();
    naming.Extension = fallback.isEmpty() ? SFormatOptions().DefaultFormat : fallback;
}

void COutputPaths::ResolveDuplicateFilenames(const QString& folder, const QString& name,
                                             const QString& extension)
{
    LogDebug(QStringLiteral("CProcessThread::ResolveDuplicateFilenames"));
    QMutexLocker lock(ReservedMutex);
    if (!ReservedNames)
        return;
    auto key = [](const QString& path) { return path.toCaseFolded(); };
    const QString wanted = key(OutputPath);
    bool clash = false;
    for (const QString& entry : *ReservedNames) {
        if (key(entry) == wanted) {
            clash = true;
            break;
        }
    }
    if (clash) {
        QSet<QString> taken;
        for (const QString& entry : *ReservedNames)
            taken.insert(key(entry));
        for (int t = 2;; ++t) {
            const QString candidate =
                JoinName(folder, name + QStringLiteral(" (") + QString::number(t) + QLatin1Char(')'),
                         extension);
            if (!taken.contains(key(candidate))) {
                OutputPath = candidate;
                break;
            }
        }
    }
    ReservedNames->append(OutputPath);
}

SOutputProbe COutputPaths::EngineProbe(CImageManager* own)
{
    SOutputProbe probe;
    probe.PhotoDate = [](const QString& path) {
        CImageManager engine;
        return engine.ReadProperties(path) ? engine.GetImageInfo().DateTime : QString();
    };
    if (own)
        probe.PageCount = [own](const QString& path) { return own->GetPageCount(path); };
    return probe;
}

void COutputPaths::AddOutputFile(const QString& path)
{
    QMutexLocker lock(OutputsMutex);
    if (OutputFiles)
        OutputFiles->append(path);
}

SRenameSettings COutputPaths::RunNaming(const CUserProfile& profile)
{
    SRenameSettings naming = profile.Rename;
    if (profile.Silent && profile.MonitorMode && !profile.Monitor.Overwrite && !profile.Step2.CounterReset) {
        const qint64 first =
            qint64(naming.FirstNumber) + qint64(profile.Monitor.PicCount) * qint64(naming.Step);
        naming.ContinueNumbering = true;
        naming.LastCounter = profile.Monitor.PicCount;
        naming.FirstNumber = int32_t(qBound(qint64(INT32_MIN), first, qint64(INT32_MAX)));
    }
    return naming;
}

QString COutputPaths::ResultFolder(const CUserProfile& profile, const SImageRecord& lastPhoto)
{
    const SOutputSettings& out = profile.Output;
    switch (out.OutputFolderStruct) {
    case 0:
    case 1:
        return out.DestinationFolder();
    case 2:
        return lastPhoto.Folder;
    case 3:
        return lastPhoto.Folder + QLatin1Char('/')
               + (IsPlainFolderName(out.OutputFolder) ? out.OutputFolder : QStringLiteral("Processed"));
    default:
        return QString();
    }
}
