#pragma once
#include "process/DeferredSources.h"
#include "process/DeliveryReport.h"
#include "process/EmailHandOff.h"
#include "process/HostKeyCheck.h"
#include "process/MailClientWatch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CUserProfile;

// How long an upload waits for the server, in seconds.
struct SUploadTimeouts
{
    long ConnectSeconds = 30;
    // A server that accepts the connection but stops moving data must not hold the run forever.
    long StallSeconds = 60;
    // Each look at the server and each clean-up on it after a failure: the server may be gone.
    long LookSeconds = 10;
};

// Delivers a run's results: sends them to an FTP or SFTP server (keeping their folder layout
// below their common folder), tests the connection settings, hands them to the mail client,
// and removes the temporary results afterwards unless they are kept on disk.
class CUpload : public QObject
{
    Q_OBJECT

public:
    explicit CUpload(CUserProfile* profile, QObject* parent = nullptr);

    // Sends every file; emits ImgUploaded per file sent (with the average rate so far) and
    // UploadFinished at the end. The first failed transfer stops the upload; Abort stops it
    // before the next file. Each file goes to a temporary name in its remote folder and is
    // renamed to its own name once whole, so that a name on the server never holds part of a
    // photo. The password is Base64, as the settings hold it.
    void UploadFTP(const QString& host, const QString& user, const QString& password, int32_t port,
                   const QStringList& files, const QString& folder, bool useSFTP);
    // "Success" or the transfer library's error text; within about 10 seconds. A remote folder
    // that does not exist yet on a server that accepts the login gives "Success" and a second
    // line saying that the upload creates it.
    QString TestConnection(const QString& host, const QString& user, const QString& password, int32_t port,
                           const QString& folder, bool useSFTP);
    // The folder below which the remote layout starts; empty when the files share none.
    QString CommonPath(const QStringList& files, const QString& temporaryFolder) const;
    // Deletes every file named in Files; failures are ignored.
    void DeleteTemporaryFiles();
    // The one place that records a file left on the server broken or under a hidden name: the
    // line goes to ServerLeftovers, Log and the trace; an empty one is left out.
    void NoteServerLeftover(const QString& line);
    // The mail hand-off: HandOffEmail, then AnswerHandOff on the thread that owns this object.
    void SendEmail(const QStringList& files);
    // Composes the message with the files attached and hands it to the mail client (see
    // HandOffMail: this waits a few seconds for the mail program's answer, so a window's
    // caller runs it on another thread; Abort ends the wait); deletes the sources of a message
    // whose hand-off was confirmed.
    void HandOffEmail(const QStringList& files);
    // After HandOffEmail, on the thread that owns this object: asks whether to delete the
    // temporary files (AskDeleteTemporaries; after the desktop's opener, or with an opener
    // still running after the wait, AskDeleteUnconfirmed with the opener's own question), or
    // tells that no mail client took the message (TellHandOffFailed); after a cancelled
    // hand-off it asks nothing.
    void AnswerHandOff();

    CUserProfile* Profile;
    // Stops an upload before its next file, or ends the wait for the mail program's answer.
    std::atomic<bool> Abort{false};
    // With Abort: the file whose data is still being sent is broken off too (the upload then
    // fails as a lost connection makes it fail); one whose data has all gone is renamed into place.
    // A mail hand-off ended so is told as interrupted, not as cancelled by the user.
    std::atomic<bool> AbortTransfer{false};
    SUploadTimeouts Timeouts;
    QString Log;
    QStringList Files;
    int32_t UploadedCount = 0;
    bool KeepFiles = false;
    // Set by UploadFTP when temporary results stay behind because they did not all arrive.
    bool TemporaryFilesKept = false;
    // Set by UploadFTP and SendEmail: not every result reached the server or the mail client.
    // KeptFolder then names where the results wait (empty when they are kept on disk anyway).
    bool DeliveryFailed = false;
    QString KeptFolder;
    // Set by UploadFTP: a line for each file the upload left on the server broken or under a
    // hidden name ("The older p1.jpg on the server is now /up/.glimmerset-10009-1.old."), also
    // after an abort; Log holds them too (NoteServerLeftover writes both).
    QStringList ServerLeftovers;
    // Set by HandOffEmail: where the mailed photos wait, and the message file (empty when none
    // was written); set by AnswerHandOff: the user had them deleted.
    QString MailFolder;
    QString ComposedMessage;
    bool MailFilesDeleted = false;
    // Set by HandOffEmail: what was seen of the hand-off, and for a hand-off that was neither
    // confirmed nor failed (opened, still open, cancelled) the lines that say why the sources
    // were kept (empty otherwise).
    EDeliveryOutcome MailOutcome = EDeliveryOutcome::NotStarted;
    EMailOpener MailOpener = EMailOpener::None;
    QString HandOffNote;
    // Set by HandOffEmail when the opener still ran after the wait: what its later end does.
    std::shared_ptr<CMailClientWatch> ClientWatch;
    // Sources to delete once their results are delivered (the run's delete-source choice);
    // those whose results did not all arrive stay.
    QList<SDeferredSource> SourcesToDelete;

    // Where temporary results wait: the run's own folder in GlimmersetTemp (the batch run sets
    // it), else GlimmersetTemp itself. A complete upload removes it; nothing else does.
    QString TemporaryFolder;
    // False in silent or hidden runs (set from the run flags at construction): no question is
    // asked then; an unknown SFTP host key is refused and the mail hand-off keeps every file.
    bool Interactive = true;
    // SFTP host keys are checked against this file; unknown ones are offered through TrustPrompt
    // (called on the uploading thread; true trusts the key). Unset: unknown keys are refused.
    QString KnownHostsFile;
    std::function<bool(const SHostKeyInfo&)> TrustPrompt;

    // The mail hand-off's questions, asked only in interactive runs. AskDeleteTemporaries gets
    // the advice after the mail client took the message; true deletes the message and the
    // temporary photos. Unset: everything stays. TellHandOffFailed gets the failure and where
    // the photos are kept. Unset: a trace line only.
    std::function<bool(const QString& text)> AskDeleteTemporaries;
    std::function<void(const QString& text)> TellHandOffFailed;
    // Asked instead of AskDeleteTemporaries when the hand-off was not confirmed: the desktop's
    // opener ended at once (true deletes the message and the temporary photos now, on the
    // user's word), or an opener still ran after the wait (true deletes them once xdg-email's
    // 0 confirms the message, or once the desktop's opener has ended with 0). Unset:
    // everything stays. A later failure of the opener goes to TellHandOffFailed, a promised
    // deletion that will not be done (the program closed first) to TellFilesKept, and both
    // to the run log files.
    std::function<bool(const QString& text)> AskDeleteUnconfirmed;
    std::function<void(const QString& text)> TellFilesKept;

signals:
    void ImgUploaded(double speed);
    void UploadFinished(int noOfUplFiles, QString strLog);

private:
    // One listing of folder: "Success" or the library's error text.
    QString TestFolder(const QString& host, const QString& user, const QString& password, int32_t port,
                       const QString& folder, bool useSFTP);
    // Appends a line to Log; an empty one is left out.
    void AddToLog(const QString& line);
    void FinishTemporaryFiles(const QStringList& files, const QStringList& uploaded, bool complete, const QString& common);
    // Deletes the sources whose results were all delivered; notes in Log how many stay, unless
    // the caller says why itself, and names each source kept because it changed since it was
    // read. Returns how many stay because of their results.
    int DeleteDeliveredSources(const CDeliveryReport& report, bool noted = false);
    // AnswerHandOff for an opener still running after the wait.
    void AnswerStillRunning(bool unattended);
    // The question's lines that say where the photos and the message wait.
    QString WhereFilesWait() const;
    // The desktop's opener ended at once with 0, or still ran after the wait.
    static QString OpenerOpenedLine();
    static QString OpenerStillRunsLine();
};
