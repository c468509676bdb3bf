#pragma once
#include "process/HostKeyCheck.h"
#include "model/UserProfile.h"
#include "process/Upload.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// Runs an upload of a run's results, or a connection test, with the upload settings of
// CUserProfile. The batch run owns one per run and sets Files before start(); the Step 3
// panel owns one for its test and sets TestMode before each start(). Signals reach their
// receivers queued; ConnectionTestFinished carries "Success" or the error text.
//
// An SFTP server whose key is not yet known is refused, unless SetAskHostKeys(true) was called
// before start(): the key is then put to the GUI thread as a queued question (HostKeyQuestion,
// answered with AnswerHostKey) while the upload thread polls for the answer. SetAbort(true) and
// the destructor end that wait at once (the key is then not trusted).
class CUploadThread : public QThread
{
    Q_OBJECT

public:
    explicit CUploadThread(CUserProfile* profile, QObject* parent = nullptr);
    ~CUploadThread() override;

    // Requests (or withdraws) an abort before the next file; only for the FTP destination.
    // A request also ends a pending host-key question, whatever the destination.
    void SetAbort(bool abort);

    // Before start(): put unknown host keys to the user through HostKeyQuestion (connect it
    // first) instead of refusing them.
    void SetAskHostKeys(bool ask);
    // GUI thread: the answer to HostKeyQuestion; ignored when nobody waits for it any more.
    void AnswerHostKey(bool trust);

    // Looks the password up in the keyring when the settings hold none. Call it on the thread
    // that starts this one, before start(): the keyring's jobs need that thread's event loop.
    void LookUpPassword(const SOutputSettings& values);

    // GUI thread: tests the connection with a copy of the upload settings taken now, so that
    // typing on while the test runs changes nothing under it. False (nothing started) while
    // an earlier test or upload still runs.
    bool StartConnectionTest(SOutputSettings values, bool interactive);

    CUserProfile* Profile;
    CUpload Uploader;
    QStringList Files;
    std::atomic<bool> TestMode{false};

signals:
    void IncProgressImageUpload(double speed);
    void AppendLog(QString msg, int nFlag);
    void UploadThreadFinished(int noOfUploadedFiles);
    void ConnectionTestFinished(QString result);
    void HostKeyQuestion(SHostKeyInfo info);

public slots:
    void ProgressImage(double speed);
    void UploadFinished(int noOfUploadedImages, QString log);

protected:
    void run() override;

private:
    // On the upload thread: asks and waits; true when the user trusts the key.
    bool AskHostKey(const SHostKeyInfo& info);

    // The settings a connection test runs with, copied before start().
    SOutputSettings TestValues;
    // Base64, from the keyring (LookUpPassword); used when the settings hold no password.
    QString KeyringPassword;
    bool TestInteractive = true;

    std::atomic<bool> HostKeyWaiting{false};
    std::atomic<bool> HostKeyTrusted{false};
    std::atomic<bool> StopAsking{false};
};
