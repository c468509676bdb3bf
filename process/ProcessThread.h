#pragma once
#include "engine/ImageManager.h"
#include "model/ImageRecord.h"
#include "model/RenameSettings.h"
#include "platform/FileIdentity.h"
#include "platform/FileTimes.h"
#include "process/DeferredSources.h"
#include "process/ExistingOutput.h"
#include "process/OutputPaths.h"
#include "process/PixelShare.h"
#include "process/PhotoQueue.h"
#include "process/RunFlags.h"
#include "process/SaveHandOff.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>

class CFormatsEnum;
class CListFilters;
class CListImages;
class CUserProfile;

// One batch worker. It turns each photo it takes (from the run's queue, or from its own job
// list) into an output file; before it decodes one it waits for the photo's share of the run's
// pixel memory. For each photo it plans the path, settles a clash with an existing file
// (silently in script runs, else by asking through the run object, CBatchRun), copies the file
// unchanged when nothing touches its pixels, or reads it, applies the active filters in order
// and writes the result; then it carries the source's file times over and deletes the source
// when asked (with an upload or e-mail destination it only lists the source, for after the
// delivery), and only while it is the file it read, unchanged (see SourceRemoval). The encoded result goes to disk on a thread of the worker's own while the worker
// reads the next photo; the rest of the photo's work (file times, the source, the result line)
// waits until it is safely there, which is before anything of the next photo is logged and
// before the worker ends. It reads the project model without locks (the modal run dialog keeps
// it still), talks to the run object only through queued signals and the polled flags of
// SRunFlags, and never waits on the GUI except while its overwrite question is open.
//
// A clash with an existing output is settled by CExistingOutput, a result saved in the
// background is finished by CSaveHandOff, an unchanged photo is copied by UnchangedCopy.
class CProcessThread : public QThread, public SRunFlags
{
    Q_OBJECT

public:
    CProcessThread(CUserProfile* profile, CListFilters* filters, CListImages* images,
                   CFormatsEnum* formats, QObject* parent = nullptr);
    ~CProcessThread() override;

    // Set by the run object (CBatchRun) before start().
    QMutex* PromptMutex = nullptr;
    QMutex* FolderMutex = nullptr;
    QMutex* ReservedMutex = nullptr;
    QMutex* OutputsMutex = nullptr;
    QStringList* ReservedNames = nullptr;
    QStringList* OutputFiles = nullptr;
    int32_t ThreadIndex = 0;
    // The photos of this worker; with a Queue set, it takes them from the queue instead.
    QList<SImageRecord> Jobs;
    CPhotoQueue* Queue = nullptr;
    // The run's pixel memory; without one, photos are read without waiting for memory.
    CPixelBudget* Budget = nullptr;
    QString CommonFolder;
    // The run's own temporary folder for results that are only uploaded or mailed.
    QString TemporaryFolder;
    // With a delivery destination a source is not deleted here: it is listed (under
    // OutputsMutex) and deleted once its results were delivered.
    bool DeferSourceDeletion = false;
    QList<SDeferredSource>* DeferredSources = nullptr;

    // Read by the run object (CBatchRun) once the worker has ended.
    int32_t ErrorCount = 0;
    int32_t PhotosWritten = 0;   // outputs written or copied, skipped photos not counted
    bool KeepOnDisk = true;
    // The answer to every overwrite question when the run has nobody to ask (EOverwriteAnswer:
    // OverwriteYesAll or OverwriteNo): taken at once, without asking; -1 asks the run.
    int32_t DecidedAnswer = -1;

    // Clears the counters and flags for another run of this object.
    void ResetForRun();

signals:
    void IncProgressOperation();
    void IncProgressImage();
    void AppendLog(QString msg, int nFlag = 0);
    void ThreadFinished();
    void ShowOverwriteDlg(QString outPathName, int thIndex);
    void OpenOutputFolder(QString folderPath);
    void SignalDisplayGSMessage(QString ext);

protected:
    void run() override;

private:
    enum class EStep { Next, Stop, EndNow };
    bool NextJob(qsizetype& taken, SImageRecord& job);

    // One photo read into a single output document, waiting for the document's write.
    struct SDocumentPage
    {
        SImageRecord Photo;
        QString Result;   // its result line's text, empty for none
        bool EndedEarly = false;   // its picture data ended early
    };

    void StartRun();
    bool Poll();
    // ProcessPhoto, where memory that runs out anywhere in the photo's work fails that photo
    // alone, with its line.
    EStep ProcessPhotoAlone(const SImageRecord& job);
    EStep ProcessPhoto(const SImageRecord& job);
    bool GeneratePathName();
    QStringList TargetsFor(const QString& outputPath) const;

    // Copies or moves a photo that nothing changes (see UnchangedCopy); true when that settled it.
    bool LightProcessing();
    // Copies the source under a hidden name beside the target and hands it to the background
    // save, which syncs and names it; false when the copy could not be written (with *reason
    // when the source gave no one version).
    bool CopyInBackground(const QString& source, const QString& target, const QString& failure, QString* reason);

    // Plans the read and takes the pixel memory the photo needs from Budget, waiting while the
    // other workers hold too much; false (after a failure line) when the photo can never fit,
    // or when the run stops while waiting (StopRequested is then set).
    bool ReservePixels();
    void ReleasePixels();
    bool ReadImage();
    bool ApplyFilters();
    bool WriteImage();
    // A source whose pages go to files of their own: each page is filtered and written before
    // the next, and then let go, so that one page's results are held at a time, not every
    // page's (its share counts them so, see CPixelShare).
    bool PagesOneAtATime() const;
    EStep FilterAndWritePages();
    // Makes the existing targets writable; the page files this write creates, removed again
    // when it fails.
    QStringList WritableTargets();
    // Hands what was encoded to the background save, or logs the failed write.
    bool HandOver(bool encodedAll, const QStringList& fresh, std::vector<ImageWriter::SEncodedFile>&& encoded);
    // Waits for the result saved in the background and ends that photo's work.
    void FinishPendingSave() { HandOff.Finish(); }
    void WriteDocument();
    void RestoreFileAttributes(const QString& path) { HandOff.RestoreFileAttributes(path, Paths.SourceAttributes); }

    QString ResultText() const { return Existing.ResultText(MultiPageSource); }
    void LogResult();
    // reason: why it failed (a refusal, the decoder's message), joined to the photo's lines.
    void LogFailure(const QString& message, const QString& path, int screenChars, const QString& reason = QString());
    // LogFailure for a photo's read, unless the run was stopped: a stop ends the wait for a
    // photo still being written, and that is no failure of the photo.
    void LogReadFailure(const QString& message, const QString& reason);
    // The failure lines and count of LogFailure, for any photo.
    void EmitFailure(const QString& message, const QString& path, int screenChars, const QString& reason = QString());
    void PostProcessing();

    CUserProfile* Profile;
    CListFilters* Filters;
    CListImages* Images;
    CFormatsEnum* Formats;
    CImageManager Engine;
    COutputPaths Paths;           // OutputPath, SourceAttributes and DocumentStarted live here
    SRenameSettings Naming;

    SImageRecord Photo;
    bool HavePhoto = false;
    bool MultiPageSource = false;
    int32_t PageCount = 0;
    bool Light = false;
    bool ResultLogged = false;
    bool Written = false;
    int32_t PhotoCounter = 0;
    QStringList Targets;          // the files this photo writes: OutputPath or its page files
    SReducedDecode Reduced;
    Platform::SFileIdentity SourceRead;   // the photo's file as its read found it
    bool ReadEndedEarly = false;          // the photo's picture data ended early (a file cut short)
    CPixelShare Pixels;   // taken from Budget for the photo in hand
    QList<SDocumentPage> DocumentPages;
    CSaveHandOff HandOff;
    CExistingOutput Existing;   // after Paths and Targets, which it changes on a rename
};
