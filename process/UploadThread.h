#pragma once
#include "process/Upload.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class CUserProfile;

// Runs an upload of a run's results, or a connection test, with the upload settings of
// CUserProfile. The run dialog owns one per run and sets Files before start(); the Step 3
// panel owns one for its test and sets TestMode before each start(). Signals reach their
// receivers queued; ConnectionTestFinished carries "Success" or the error text.
class CUploadThread : public QThread
{
    Q_OBJECT

public:
    explicit CUploadThread(CUserProfile* profile, QObject* parent = nullptr);
    ~CUploadThread() override;

    // Requests (or withdraws) an abort before the next file; only for the FTP destination.
    void SetAbort(bool abort);

    CUserProfile* Profile;
    CUpload Uploader;
    QStringList Files;
    std::atomic<bool> TestMode{false};

signals:
    void IncProgressImageUpload(double speed);
    void AppendLog(QString msg, int nFlag);
    void UploadThreadFinished(int noOfUploadedFiles);
    void ConnectionTestFinished(QString result);

public slots:
    void ProgressImage(double speed);
    void UploadFinished(int noOfUploadedImages, QString log);

protected:
    void run() override;
};
