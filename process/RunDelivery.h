#pragma once
#include "process/DeferredSources.h"
#include "process/HostKeyCheck.h"
#include "process/Upload.h"
#include "process/UploadThread.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>

class CUserProfile;

// The delivery of a run's results once every worker has ended: a hand-off to the mail client
// or an upload, each on a thread of its own (the mail's questions are asked on the owner's
// thread). Sources whose deletion waited for the delivery go once their results arrived; a
// failed delivery keeps the temporary results and says where. Its lines go to the run's log through Line and Log.
class CRunDelivery : public QObject
{
    Q_OBJECT

public:
    explicit CRunDelivery(CUserProfile* profile, QObject* parent = nullptr);

    // Set by the run before the delivery starts.
    bool KeepOnDisk = true;
    bool Interactive = true;
    QString TemporaryFolder;   // the run's own, empty for none
    std::function<bool(const QString& text)> AskDeleteMailFiles;
    std::function<void(const QString& text)> TellMailFailed;
    std::function<bool(const QString& text)> AskDeleteUnconfirmed;
    std::function<void(const QString& text)> TellMailFilesKept;

    // Hands the results to the mail client on a thread of its own; over at Delivered.
    void SendMail(const QStringList& outputFiles, const QList<SDeferredSource>& sources);
    // Starts the upload of the results that exist; askHostKeys puts unknown host keys to a
    // person through HostKeyQuestion, otherwise they are refused.
    void StartUpload(const QStringList& outputFiles, const QList<SDeferredSource>& sources, bool askHostKeys);
    void AnswerHostKey(bool trust);
    // Aborts the upload before its next file, or ends the wait for the mail program's answer
    // (the sources stay); Wait waits for its thread (and the mail's).
    void Abort();
    // As Abort, and a file in transfer is broken off too (the program has to end).
    void BreakOff();
    void Wait();

    // SendMail was called: the delivery is the mail hand-off.
    bool IsMailHandOff() const { return MailThread != nullptr; }
    // The mail hand-off waits for the mail program's answer (its questions come after).
    bool IsWaitingForMail() const { return MailWaiting; }
    bool Failed() const { return DeliveryFailed; }
    // The user stopped waiting for the mail program's answer.
    bool Cancelled() const { return MailCancelled; }
    // After a mail hand-off that was neither confirmed nor failed: why the sources stayed,
    // where the results and the message are (the lines the log got); empty otherwise.
    QString KeptNote() const { return Note; }
    QString KeptFolder() const { return Kept; }
    // Once the upload ended (also after an abort): the files it left on the server broken or
    // under hidden names (CUpload::ServerLeftovers); the run's log has these lines too.
    QStringList ServerLeftovers() const { return UploadThread->Uploader.ServerLeftovers; }
    int32_t FileCount() const { return UploadFiles; }
    int32_t UploadedCount() const { return Uploaded; }

signals:
    // A line for the screen and one for the log file.
    void Line(const QString& screen, const QString& file);
    // A delivery log line (see CBatchRun's worker lines: 0 both, 1 screen, 2 file).
    void Log(QString msg, int flag);
    // The mail hand-off waits for the mail program's answer; MailWaitEnded: it no longer
    // does (its questions, if any, come next).
    void MailWaitStarted();
    void MailWaitEnded();
    void UploadStarted(int files);
    void UploadProgress(int done, int files, int percent, double speedKBs);
    // The upload has ended (before its closing lines); the run's delivery is over.
    void UploadEnded(int uploaded);
    void UploadFinished(int uploaded);
    void HostKeyQuestion(const SHostKeyInfo& info);
    // The closing lines are written; the delivery is over.
    void Delivered();

private slots:
    void OnUploadProgress(double speed);
    void OnUploadFinished(int uploaded);
    void OnMailHandedOff();
    void OnHostKeyAsked(SHostKeyInfo info);

private:
    CUserProfile* Profile;
    std::unique_ptr<CUploadThread> UploadThread;
    CUpload Mailer;
    std::unique_ptr<QThread> MailThread;
    int32_t UploadsDone = 0;
    int32_t UploadFiles = 0;   // results the upload sends
    int32_t Uploaded = 0;
    bool DeliveryFailed = false;
    bool MailCancelled = false;
    bool MailWaiting = false;
    QString Kept;
    QString Note;
};
