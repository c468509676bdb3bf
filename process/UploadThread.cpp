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

void CUploadThread::LookUpPassword(const SOutputSettings& values)
{
    KeyringPassword.clear();
    if (!Base64Decode(values.FTPPassword).isEmpty() || values.FTPHost.isEmpty() || values.FTPUser.isEmpty())
        return;
    const QString stored = CPasswordStore::Load(values.FTPHost, values.FTPUser);
    if (!stored.isEmpty())
        KeyringPassword = Base64Encode(stored);
}

bool CUploadThread::StartConnectionTest(SOutputSettings values, bool interactive)
{
    if (isRunning())
        return false;
    // The copy is taken first: the keyring look-up runs the event loop, where typing goes on.
    TestValues = std::move(values);
    LookUpPassword(TestValues);
    TestInteractive = interactive;
    TestMode = true;
    start(QThread::InheritPriority);
    return true;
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
    const bool testing = TestMode;
    if (testing ? TestValues.Destination != 3 : (!Profile || Profile->Output.Destination != 3))
        return;
    // A test reads only its own copy; an upload reads the settings the run holds still.
    const SOutputSettings out = testing ? TestValues : Profile->Output;
    bool isNumber = false;
    int port = out.FTPPort.trimmed().toInt(&isNumber);
    if (!isNumber)
        port = 0;

    // The settings store never holds the password; the keyring may (looked up before start).
    QString password = out.FTPPassword;
    if (Base64Decode(password).isEmpty() && !KeyringPassword.isEmpty())
        password = KeyringPassword;

    if (testing) {
        CUpload tester(nullptr);
        tester.KnownHostsFile = Uploader.KnownHostsFile;
        tester.TrustPrompt = Uploader.TrustPrompt;
        // The test is started by the user's click, so an unknown key may be offered.
        tester.Interactive = TestInteractive;
        const QString result = tester.TestConnection(out.FTPHost, out.FTPUser, password, port, out.FTPFolder, out.UseSFTP);
        TestMode = false;
        emit ConnectionTestFinished(result);
        return;
    }
    Uploader.UploadFTP(out.FTPHost, out.FTPUser, password, port, Files, out.FTPFolder, out.UseSFTP);
}
