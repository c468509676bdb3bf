#include "process/UploadThread.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/PasswordStore.h"
#include "process/QueuedQuestion.h"

CUploadThread::CUploadThread(CUserProfile* profile, QObject* parent)
    : QThread(parent)
    , Profile(profile)
    , Uploader(profile)
{
    qRegisterMetaType<SHostKeyInfo>();
    connect(&Uploader, &CUpload::ImgUploaded, this, &CUploadThread::ProgressImage);
    connect(&Uploader, &CUpload::UploadFinished, this, &CUploadThread::UploadFinished);
}

CUploadThread::~CUploadThread()
{
    // A question nobody will answer any more must not hold the thread.
    StopAsking = true;
    wait();
}

void CUploadThread::SetAbort(bool abort)
{
    StopAsking = abort;
    if (Profile && Profile->Output.Destination == 3)
        Uploader.Abort = abort;
}

void CUploadThread::SetAskHostKeys(bool ask)
{
    if (ask)
        Uploader.TrustPrompt = [this](const SHostKeyInfo& info) { return AskHostKey(info); };
    else
        Uploader.TrustPrompt = nullptr;
}

bool CUploadThread::AskHostKey(const SHostKeyInfo& info)
{
    HostKeyTrusted = false;
    HostKeyWaiting.store(true, std::memory_order_release);
    emit HostKeyQuestion(info);
    if (!QueuedQuestion::WaitForAnswer(HostKeyWaiting, [this] { return StopAsking.load(); })) {
        LogDebug(QStringLiteral("CUploadThread::AskHostKey"), QStringLiteral("stopped while asking"));
        return false;
    }
    return HostKeyTrusted.load();
}

void CUploadThread::AnswerHostKey(bool trust)
{
    if (!QueuedQuestion::IsOpen(HostKeyWaiting))
        return;
    HostKeyTrusted = trust;
    QueuedQuestion::Answered(HostKeyWaiting);
}

void CUploadThread::ProgressImage(double speed)
{
    emit IncProgressImageUpload(speed);
}

void CUploadThread::UploadFinished(int noOfUploadedImages, QString log)
{
    emit AppendLog(log, 0);
    emit UploadThreadFinished(noOfUploadedImages);
}

void CUploadThread::run()
{
    LogDebug(QStringLiteral("CUploadThread::run"));
    if (!Profile || Profile->Output.Destination != 3)
        return;
    const SOutputSettings out = Profile->Output;
    bool isNumber = false;
    int port = out.FTPPort.trimmed().toInt(&isNumber);
    if (!isNumber)
        port = 0;

    // The settings store never holds the password; the keyring may.
    QString password = out.FTPPassword;
    if (Base64Decode(password).isEmpty()) {
        const QString stored = CPasswordStore::Load(out.FTPHost, out.FTPUser);
        if (!stored.isEmpty())
            password = Base64Encode(stored);
    }

    if (TestMode) {
        CUpload tester(Profile);
        tester.KnownHostsFile = Uploader.KnownHostsFile;
        tester.TrustPrompt = Uploader.TrustPrompt;
        // The test is started by the user's click, so an unknown key may be offered.
        tester.Interactive = !Profile->Silent;
        const QString result = tester.TestConnection(out.FTPHost, out.FTPUser, password, port, out.FTPFolder, out.UseSFTP);
        TestMode = false;
        emit ConnectionTestFinished(result);
        return;
    }
    Uploader.UploadFTP(out.FTPHost, out.FTPUser, password, port, Files, out.FTPFolder, out.UseSFTP);
}
