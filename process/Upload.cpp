#include "process/Upload.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/TempFolder.h"
#include "process/CurlGlobal.h"
#include "process/CurlUrl.h"
#include "process/Email.h"
#include "process/RemoteRename.h"
#include "process/RunLog.h"
#include "process/ServerLeftovers.h"
#include "process/SourceRemoval.h"

#include <curl/curl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString UploadName = QStringLiteral("CUpload::UploadFTP");

constexpr long TestTimeoutSeconds = 10;

// The photo being sent, and what its transfer was seen to do: the server makes the hidden name
// before the first byte arrives, so a transfer lost before any byte may leave it empty.
struct STransferWatch
{
    QFile* File = nullptr;
    QByteArray StoreCommand;   // FTP: "STOR " and the hidden name
    QByteArray AsideCommand;   // FTP: the rename that moves an older file aside
    bool DataRead = false;
    bool StoreAsked = false;
    bool AsideAsked = false;

    // For the next file: nothing seen yet.
    void Start(QFile* file, const SRemoteRename& rename)
    {
        File = file;
        StoreCommand = "STOR " + rename.TemporaryRelative.mid(rename.TemporaryRelative.lastIndexOf(QLatin1Char('/')) + 1).toUtf8();
        AsideCommand = rename.Retry.value(1);
        DataRead = StoreAsked = AsideAsked = false;
    }
};

size_t readFromFile(char* buffer, size_t size, size_t count, void* userData)
{
    auto* watch = static_cast<STransferWatch*>(userData);
    watch->DataRead = true;
    const qint64 read = watch->File->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

// Notes the FTP commands that may leave a file under a hidden name, as they go to the server.
int watchCommands(CURL*, curl_infotype type, char* data, size_t size, void* userData)
{
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    auto* watch = static_cast<STransferWatch*>(userData);
    const QByteArray line = QByteArray::fromRawData(data, qsizetype(size)).trimmed();
    if (line == watch->StoreCommand)
        watch->StoreAsked = true;
    else if (!watch->AsideCommand.isEmpty() && line == watch->AsideCommand)
        watch->AsideAsked = true;
    return 0;
}

// Breaks off a transfer on AbortTransfer while its data is still being sent; the commands
// around it (no data) run to their end.
int breakOffTransfer(void* upload, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent)
{
    return static_cast<const CUpload*>(upload)->AbortTransfer && sent < total ? 1 : 0;
}

// Options both the upload and the test need: credentials, allowed schemes, TLS on FTP when the
// server offers it, time limits and the SFTP host-key check.
void setCommonOptions(CURL* curl, const QByteArray& user, const QByteArray& password, int32_t port, bool useSFTP,
                      const SUploadTimeouts& timeouts, CHostKeyCheck& hostKeys, char* errorBuffer)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP | CURLPROTO_FTPS | CURLPROTO_SFTP));
#endif
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PORT, long(port > 0 && port < 65536 ? port : 0));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts.ConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeouts.StallSeconds);
    if (useSFTP)
        hostKeys.Install(curl);
    else
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
}

// One transfer on the upload's connection. libcurl 7.88's own loop (curl_easy_perform) waits up
// to a second whenever the FTP state machine has to open the data connection on its next call
// but left no socket or timer to wake it, which cost a whole second on many files. Here the
// wait between calls is capped at a few milliseconds; ready sockets still end it at once. The
// multi handle keeps the connection between the files.
CURLcode performTransfer(CURLM* multi, CURL* curl)
{
    constexpr int LongestWaitMs = 10;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (state == CURLM_OK) {
        state = curl_multi_perform(multi, &running);
        if (state != CURLM_OK || running == 0)
            break;
        state = curl_multi_poll(multi, nullptr, 0, LongestWaitMs, nullptr);
    }
    CURLcode result = state == CURLM_OK ? CURLE_OK : CURLE_SEND_ERROR;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

// Sends the open file (READDATA and INFILESIZE set) to url; commands run after the transfer.
CURLcode sendFile(CURLM* multi, CURL* curl, const QByteArray& url, const QList<QByteArray>& commands)
{
    curl_slist* list = nullptr;
    for (const QByteArray& command : commands)
        list = curl_slist_append(list, command.constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, list);
    const CURLcode code = performTransfer(multi, curl);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return code;
}

// Runs commands on the upload's connection in folderUrl (the FTP session stands there), with
// no transfer; the handle is set back for the next upload. timeoutSeconds 0: no limit.
CURLcode runCommands(CURLM* multi, CURL* curl, const QByteArray& folderUrl, const QList<QByteArray>& commands,
                     long timeoutSeconds = 0)
{
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    const CURLcode code = sendFile(multi, curl, folderUrl, commands);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    return code;
}

// Looks for one file on the server (a connection that was lost is opened anew), within
// timeoutSeconds: the server may be gone.
ERemoteFile remoteFile(CURLM* multi, CURL* curl, const QByteArray& url, long timeoutSeconds)
{
    const CURLcode code = runCommands(multi, curl, url, {}, timeoutSeconds);
    const ERemoteFile found = code == CURLE_OK                       ? ERemoteFile::Present
                              : code == CURLE_REMOTE_FILE_NOT_FOUND ? ERemoteFile::Absent
                                                                    : ERemoteFile::Unknown;
    LogDebug(UploadName, QStringLiteral("look for %1: %2")
                             .arg(QString::fromUtf8(url).section(QLatin1Char('/'), 3),
                                  found == ERemoteFile::Present  ? QStringLiteral("yes")
                                  : found == ERemoteFile::Absent ? QStringLiteral("no")
                                                                 : QStringLiteral("unknown")));
    return found;
}

// Lists folderUrl (names only, which are not kept) within timeoutSeconds; the handle is set
// back for the next upload.
CURLcode listFolder(CURLM* multi, CURL* curl, const QByteArray& folderUrl, long timeoutSeconds)
{
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    const CURLcode code = sendFile(multi, curl, folderUrl, {});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 0L);
    curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    return code;
}

// The bytes of the photo that the last transfer sent.
curl_off_t bytesSentBy(CURL* curl)
{
    curl_off_t sent = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
    return sent;
}

// Keeps the library's text of a failure while the steps after it reuse the buffer: the trace
// names the failure itself.
class CKeptError
{
public:
    explicit CKeptError(char* buffer)
        : Buffer(buffer)
    {
        std::memcpy(Saved, Buffer, sizeof Saved);
    }
    ~CKeptError() { std::memcpy(Buffer, Saved, sizeof Saved); }
    CKeptError(const CKeptError&) = delete;
    CKeptError& operator=(const CKeptError&) = delete;

private:
    char* Buffer;
    char Saved[CURL_ERROR_SIZE];
};

// One file's places on the server, and the connection that reaches them.
struct SFileOnServer
{
    CURLM* Multi = nullptr;
    CURL* Curl = nullptr;
    char* ErrorBuffer = nullptr;
    long LookSeconds = 0;
    QString Name;   // the path below the remote folder
    SRemoteRename Rename;
    QByteArray FolderUrl;
    QByteArray TemporaryUrl;
    QByteArray AsideUrl;
    QByteArray TargetUrl;
    bool Sftp = false;
    // FTP folders (their URLs) that the server let this upload list: a look that found no file
    // there tells the file is absent.
    QSet<QByteArray>* ListedFolders = nullptr;
    // Each step on a new connection: the last one broke off in a way that may have left it
    // open but silent, and the library would use it again.
    bool FreshConnections = false;

    ERemoteFile Look(const QByteArray& url) const
    {
        curl_easy_setopt(Curl, CURLOPT_FRESH_CONNECT, long(FreshConnections));
        const ERemoteFile found = remoteFile(Multi, Curl, url, LookSeconds);
        curl_easy_setopt(Curl, CURLOPT_FRESH_CONNECT, 0L);
        // An FTP server answers 550 both for a file that is not there and for a look it does
        // not allow (a drop box): only a folder it lets us list tells which.
        if (found != ERemoteFile::Absent || Sftp)
            return found;
        return ServerLeftovers::Told(found, FolderListed());
    }
    // Whether the server lets the file's folder be listed; a listing granted once is not asked
    // for again in the run.
    bool FolderListed() const
    {
        if (ListedFolders && ListedFolders->contains(FolderUrl))
            return true;
        const bool listed = listFolder(Multi, Curl, FolderUrl, LookSeconds) == CURLE_OK;
        LogDebug(UploadName, QStringLiteral("list %1: %2").arg(QString::fromUtf8(FolderUrl).section(QLatin1Char('/'), 3),
                                                               listed ? QStringLiteral("yes") : QStringLiteral("refused")));
        if (listed && ListedFolders)
            ListedFolders->insert(FolderUrl);
        return listed;
    }
    bool Run(const QList<QByteArray>& commands) const
    {
        curl_easy_setopt(Curl, CURLOPT_FRESH_CONNECT, long(FreshConnections));
        const CURLcode code = runCommands(Multi, Curl, FolderUrl, commands, LookSeconds);
        curl_easy_setopt(Curl, CURLOPT_FRESH_CONNECT, 0L);
        return code == CURLE_OK;
    }
    // The same places, reached on new connections after a failure that was not the server's
    // plain answer.
    SFileOnServer AfterFailure(CURLcode code) const
    {
        SFileOnServer next = *this;
        next.FreshConnections = code != CURLE_QUOTE_ERROR && code != CURLE_UPLOAD_FAILED;
        return next;
    }
};

// After the transfer to the temporary name or its renames failed (the connection lost, the
// server silent or refusing). Where the server still answers it is put back as it was: the
// older file under its name, the temporary one removed. Then each file that may stay under a
// hidden name is looked for and named. asideMaybe: the older file may have been moved aside;
// partMaybe: the server may have made the temporary name, empty or not (ServerLeftovers::Chances).
QStringList leftoversAfterFailure(const SFileOnServer& failed, CURLcode code, bool asideMaybe, bool partMaybe)
{
    if (!asideMaybe && !partMaybe)
        return {};
    const SFileOnServer file = failed.AfterFailure(code);
    const CKeptError kept(file.ErrorBuffer);
    file.Run(file.Rename.Restore);
    // A server that did not answer one look in time is not asked again: the user learns where
    // to look all the same.
    ERemoteFile aside = asideMaybe ? file.Look(file.AsideUrl) : ERemoteFile::Absent;
    const ERemoteFile part = !partMaybe                       ? ERemoteFile::Absent
                             : aside == ERemoteFile::Unknown ? ERemoteFile::Unknown
                                                             : file.Look(file.TemporaryUrl);
    QStringList lines;
    for (const QString& line : {ServerLeftovers::OlderFileAside(file.Name, file.Rename.AsidePath, aside),
                                ServerLeftovers::HiddenUpload(file.Name, file.Rename.TemporaryPath, part)}) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// After the new file went into place by renames that may have moved an older one aside: an
// older file that its removal left (the connection lost there, or the removal refused) is
// removed on the next connection; the line naming it when it stays or the server is gone.
QString olderFileLeftAside(const SFileOnServer& file)
{
    ERemoteFile aside = file.Look(file.AsideUrl);
    if (aside == ERemoteFile::Present) {
        file.Run(file.Rename.RemoveAside);
        aside = file.Look(file.AsideUrl);
    }
    return ServerLeftovers::OlderFileAside(file.Name, file.Rename.AsidePath, aside);
}

// Stores the open file under its own name. A store that breaks off may leave part of the photo
// under that name: *note then says so, and whether the server held a file of that name before.
CURLcode storeUnderOwnName(const SFileOnServer& file, QString* note)
{
    const ERemoteFile before = file.Look(file.TargetUrl);
    file.ErrorBuffer[0] = 0;
    const CURLcode code = sendFile(file.Multi, file.Curl, file.TargetUrl, {});
    if (code != CURLE_OK) {
        const CKeptError kept(file.ErrorBuffer);
        *note = ServerLeftovers::CutUnderOwnName(file.Rename.TargetPath, before, file.AfterFailure(code).Look(file.TargetUrl));
    }
    return code;
}

// The library's text, with the reason when our host-key check refused the server.
QString curlError(CURLcode code, const CHostKeyCheck& hostKeys)
{
    QString text = QString::fromUtf8(curl_easy_strerror(code));
    const QString refusal = hostKeys.RefusalText();
    if (!refusal.isEmpty())
        text += QStringLiteral(": ") + refusal;
    return text;
}

// Points the host-key check at one server with the upload's known_hosts file and prompt.
void aimHostKeys(CHostKeyCheck& hostKeys, const CUpload& upload, const QString& host, int32_t port)
{
    hostKeys.KnownHostsFile = upload.KnownHostsFile;
    hostKeys.Interactive = upload.Interactive;
    hostKeys.AskTrust = upload.TrustPrompt;
    hostKeys.Host = host.trimmed();
    hostKeys.Port = port;
}

bool startsWithFolder(const QString& path, const QString& folder)
{
    return path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive);
}

}

CUpload::CUpload(CUserProfile* profile, QObject* parent)
    : QObject(parent)
    , Profile(profile)
    , TemporaryFolder(Platform::GlimmersetTempFolder())
    , KnownHostsFile(CHostKeyCheck::DefaultKnownHostsFile())
{
    if (Profile) {
        const SOutputSettings& out = Profile->Output;
        KeepFiles = out.KeepsResultsOnDisk();
        Interactive = !(Profile->Silent || out.HideProcessing);
    }
}

QString CUpload::CommonPath(const QStringList& files, const QString& temporaryFolder) const
{
    if (Profile && Profile->MonitorMode) {
        QString folder = temporaryFolder;
        while (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    }
    if (files.isEmpty())
        return QString();
    // Whole folders only: "x/1.jpg" and "xy/2.jpg" share their parent, not the text "x".
    QStringList common = QFileInfo(files.first()).absolutePath().split(QLatin1Char('/'));
    for (const QString& file : files) {
        const QStringList parts = QFileInfo(file).absolutePath().split(QLatin1Char('/'));
        qsizetype n = 0;
        while (n < common.size() && n < parts.size() && common.at(n).compare(parts.at(n), Qt::CaseInsensitive) == 0)
            ++n;
        common = common.mid(0, n);
    }
    QString path = common.join(QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void CUpload::DeleteTemporaryFiles()
{
    LogDebug(QStringLiteral("CUpload::DeleteTemporaryFiles"));
    for (const QString& file : std::as_const(Files))
        QFile::remove(file);
}

void CUpload::UploadFTP(const QString& host, const QString& user, const QString& password, int32_t port,
                        const QStringList& files, const QString& folder, bool useSFTP)
{
    TemporaryFilesKept = false;
    ServerLeftovers.clear();
    LogDebug(UploadName, QStringLiteral("FilePaths:"));
    for (const QString& file : files)
        LogDebug(UploadName, file);

    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = Base64Decode(password).toUtf8();

    EnsureCurlGlobal();
    CURL* curl = curl_easy_init();
    CURLM* multi = curl ? curl_multi_init() : nullptr;
    if (!multi && curl) {
        curl_easy_cleanup(curl);
        curl = nullptr;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CHostKeyCheck hostKeys;
    aimHostKeys(hostKeys, *this, host, port);
    STransferWatch watch;
    QSet<QByteArray> listedFolders;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFromFile);
        curl_easy_setopt(curl, CURLOPT_READDATA, &watch);
        // The library hands each command it sends to this callback only when verbose; nothing
        // is printed.
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, watchCommands);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &watch);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, breakOffTransfer);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        setCommonOptions(curl, userBytes, passwordBytes, port, useSFTP, Timeouts, hostKeys, errorBuffer);
    }

    LogDebug(UploadName, QStringLiteral("ftpPath: ") + CurlUrl::Build(useSFTP, host, folder));
    const QString common = CommonPath(files, TemporaryFolder);
    LogDebug(UploadName, QStringLiteral("commonPath: ") + common);

    QStringList uploaded;
    bool complete = curl != nullptr;
    // The rate shown is the whole upload's: bytes sent so far over the time since it began.
    QElapsedTimer timer;
    timer.start();
    qint64 bytesSent = 0;
    int index = 0;
    bool directStore = false;   // the server refused to rename a file into place
    for (const QString& file : files) {
        if (Abort) {
            LogDebug(UploadName, QStringLiteral("User aborted!"));
            complete = false;
            break;
        }
        // The common folder is cut from the front only; with none, the whole path is kept.
        QString relative = !common.isEmpty() && startsWithFolder(file, common) ? file.mid(common.size() + 1) : file;
        const QString url = CurlUrl::Build(useSFTP, host, folder, relative);
        LogDebug(UploadName, QStringLiteral("uploadUrl: ") + url);

        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
            LogDebug(UploadName, QStringLiteral("Couldn't open '") + file + QStringLiteral("': ") + QString::fromLocal8Bit(strerror(errno)));
            continue;
        }
        QFile data(file);
        if (!curl || !data.open(QIODevice::ReadOnly)) {
            LogDebug(UploadName, QStringLiteral("CURL not initialized or file data counld not be read."));
            complete = false;   // not delivered: keep it
            continue;
        }
        // A line break in a name would end the rename command early: such a name is refused,
        // as the transfer library refuses it in a path.
        if (relative.contains(QLatin1Char('\r')) || relative.contains(QLatin1Char('\n'))) {
            const QString text = QString::fromUtf8(curl_easy_strerror(CURLE_URL_MALFORMAT));
            LogDebug(UploadName, text + QStringLiteral(": ") + file);
            Log += text;
            complete = false;
            break;
        }
        const QString fileFolder = relative.left(relative.lastIndexOf(QLatin1Char('/')) + 1);
        SFileOnServer onServer;
        onServer.Multi = multi;
        onServer.Curl = curl;
        onServer.ErrorBuffer = errorBuffer;
        onServer.LookSeconds = Timeouts.LookSeconds;
        onServer.Name = relative;
        onServer.Rename = RemoteRename::Plan(useSFTP, folder, relative, ++index);
        onServer.FolderUrl = CurlUrl::Build(useSFTP, host, folder, fileFolder).toUtf8();
        onServer.TemporaryUrl = CurlUrl::Build(useSFTP, host, folder, onServer.Rename.TemporaryRelative).toUtf8();
        onServer.AsideUrl = CurlUrl::Build(useSFTP, host, folder, onServer.Rename.AsideRelative).toUtf8();
        onServer.TargetUrl = url.toUtf8();
        onServer.Sftp = useSFTP;
        onServer.ListedFolders = &listedFolders;
        const SRemoteRename& rename = onServer.Rename;
        watch.Start(&data, rename);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(st.st_size));
        errorBuffer[0] = 0;
        CURLcode code = CURLE_OK;
        // What this file left on the server broken or under a hidden name.
        QStringList leftovers;
        QString cut;
        if (directStore) {
            code = storeUnderOwnName(onServer, &cut);
        } else {
            code = sendFile(multi, curl, onServer.TemporaryUrl, rename.Commands);
            STransferSeen seen;
            seen.Sftp = useSFTP;
            seen.Size = st.st_size;
            seen.Sent = bytesSentBy(curl);
            seen.DataRead = watch.DataRead;
            seen.StoreAsked = watch.StoreAsked;
            seen.StoreRefused = code == CURLE_UPLOAD_FAILED && seen.Sent == 0;
            if (code == CURLE_QUOTE_ERROR && !rename.Retry.isEmpty())
                code = runCommands(multi, curl, onServer.FolderUrl, rename.Retry);
            seen.AsideAsked = watch.AsideAsked;
            const SLeftoverChances chances = ServerLeftovers::Chances(seen);
            if (code == CURLE_QUOTE_ERROR)
                LogDebug(UploadName, QStringLiteral("rename refused: ") + QString::fromUtf8(errorBuffer));
            if (code != CURLE_OK)
                leftovers = leftoversAfterFailure(onServer, code, chances.Aside, chances.Part);
            else if (chances.Aside)
                leftovers << olderFileLeftAside(onServer);
            if (code == CURLE_QUOTE_ERROR) {
                // An FTP account that may store but not rename (a drop box) gets the files under
                // their own names, as a plain store does; the rest of the run's go that way at once.
                if (!useSFTP && data.seek(0)) {
                    directStore = true;
                    code = storeUnderOwnName(onServer, &cut);
                }
            }
        }
        leftovers << cut;
        if (code != CURLE_OK) {
            const QString text = curlError(code, hostKeys);
            LogDebug(UploadName, text + (errorBuffer[0] ? QStringLiteral(" (") + QString::fromUtf8(errorBuffer) + QLatin1Char(')') : QString()));
            AddToLog(text);
            for (const QString& line : std::as_const(leftovers))
                NoteServerLeftover(line);
            data.close();
            complete = false;
            break;
        }
        for (const QString& line : std::as_const(leftovers))
            NoteServerLeftover(line);
        ++UploadedCount;
        uploaded.append(file);
        bytesSent += st.st_size;
        // A transfer quicker than the timer's resolution counts as one millisecond.
        const double seconds = double(std::max<qint64>(timer.elapsed(), 1)) / 1000.0;
        emit ImgUploaded(double(bytesSent) / 1024.0 / seconds);
        data.close();
    }
    if (curl)
        curl_easy_cleanup(curl);
    if (multi)
        curl_multi_cleanup(multi);

    Files = files;
    DeliveryFailed = !complete;
    KeptFolder.clear();
    // A file counts once the server answered its transfer and its rename into place.
    CDeliveryReport report;
    report.Set(uploaded, EDeliveryOutcome::Confirmed);
    DeleteDeliveredSources(report);
    if (!KeepFiles)
        FinishTemporaryFiles(files, uploaded, complete, common);
    emit UploadFinished(UploadedCount, Log);
}

void CUpload::NoteServerLeftover(const QString& line)
{
    if (line.isEmpty())
        return;
    LogDebug(UploadName, line);
    ServerLeftovers.append(line);
    AddToLog(line);
}

void CUpload::AddToLog(const QString& line)
{
    if (line.isEmpty())
        return;
    if (!Log.isEmpty())
        Log += QStringLiteral("\r\n");
    Log += line;
}

int CUpload::DeleteDeliveredSources(const CDeliveryReport& report, bool noted)
{
    if (SourcesToDelete.isEmpty())
        return 0;
    QStringList changed;
    const int kept = DeferredSources::DeleteDelivered(SourcesToDelete, report, &changed);
    SourcesToDelete.clear();
    for (const QString& source : changed)
        AddToLog(SourceRemoval::ChangedLine(Platform::ReadableName(source)));
    if (kept == 0 || noted)
        return kept;
    const QString note = tr("Source photos kept because their results were not delivered: %1").arg(kept);
    LogDebug(QStringLiteral("CUpload::DeleteDeliveredSources"), note);
    if (!Log.isEmpty())
        Log += QStringLiteral("\r\n");
    Log += note;
    return kept;
}

// After a complete upload the temporary results go, as they are on the server now. After a
// failure or an abort only the files that arrived go; the rest stay, and the log says where.
void CUpload::FinishTemporaryFiles(const QStringList& files, const QStringList& uploaded, bool complete, const QString& common)
{
    if (complete) {
        DeleteTemporaryFiles();
        RemoveFolder(TemporaryFolder);
        return;
    }
    LogDebug(QStringLiteral("CUpload::DeleteTemporaryFiles"), QStringLiteral("uploaded files only"));
    for (const QString& file : uploaded)
        QFile::remove(file);
    const bool anyLeft = std::any_of(files.cbegin(), files.cend(), [](const QString& f) { return QFileInfo::exists(f); });
    if (!anyLeft)
        return;
    TemporaryFilesKept = true;
    KeptFolder = common.isEmpty() ? TemporaryFolder : common;
    const QString where = Platform::ReadableName(KeptFolder);
    const QString note = tr("The photos that were not uploaded are kept in %1").arg(where);
    LogDebug(UploadName, note);
    if (!Log.isEmpty())
        Log += QStringLiteral("\r\n");
    Log += note;
}

QString CUpload::TestConnection(const QString& host, const QString& user, const QString& password, int32_t port,
                                const QString& folder, bool useSFTP)
{
    const QString result = TestFolder(host, user, password, port, folder, useSFTP);
    // A remote folder that does not exist yet is refused like one that may not be read. When
    // the server's top folder opens, the settings work: the upload creates the folder.
    const bool missing = result == QString::fromUtf8(curl_easy_strerror(CURLE_REMOTE_ACCESS_DENIED))
                         || result == QString::fromUtf8(curl_easy_strerror(CURLE_REMOTE_FILE_NOT_FOUND));
    if (!missing || folder.isEmpty() || folder == QLatin1String("/"))
        return result;
    if (TestFolder(host, user, password, port, QStringLiteral("/"), useSFTP) != QLatin1String("Success"))
        return result;
    return QStringLiteral("Success\n") + tr("The folder will be created by the upload.");
}

QString CUpload::TestFolder(const QString& host, const QString& user, const QString& password, int32_t port,
                            const QString& folder, bool useSFTP)
{
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = Base64Decode(password).toUtf8();
    const QByteArray url = CurlUrl::Build(useSFTP, host, folder).toUtf8();

    EnsureCurlGlobal();
    CURL* curl = curl_easy_init();
    if (!curl)
        return QString();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CHostKeyCheck hostKeys;
    aimHostKeys(hostKeys, *this, host, port);
    setCommonOptions(curl, userBytes, passwordBytes, port, useSFTP, Timeouts, hostKeys, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TestTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, TestTimeoutSeconds);
    // The folder listing is not needed, only whether it could be read.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    const CURLcode code = curl_easy_perform(curl);
    const QString result = code == CURLE_OK ? QStringLiteral("Success") : curlError(code, hostKeys);
    if (code != CURLE_OK && errorBuffer[0])
        LogDebug(QStringLiteral("CUpload::TestConnection"), QString::fromUtf8(errorBuffer));
    curl_easy_cleanup(curl);
    return result;
}

void CUpload::SendEmail(const QStringList& files)
{
    HandOffEmail(files);
    AnswerHandOff();
}

void CUpload::HandOffEmail(const QStringList& files)
{
    CEmail mail;
    mail.Subject = QStringLiteral("Glimmerset");
    // Results that are gone by now are left out without a word.
    QStringList present;
    for (const QString& file : files) {
        if (QFileInfo::exists(file))
            present.append(file);
    }
    Files = present;
    mail.Attachments = present;
    mail.Folder = TemporaryFolder;

    // The opener may end while the hand-off is still filling in the watch: it only notes the
    // status until the hand-off's answer.
    auto watch = std::make_shared<CMailClientWatch>();
    const EDeliveryOutcome outcome = mail.Send(&Abort, [watch](EDeliveryOutcome status) { watch->Ended(status); });
    const bool ok = !DeliveryReport::Failed(outcome);
    MailOutcome = outcome;
    MailOpener = mail.Opener;
    DeliveryFailed = !ok;
    ComposedMessage = mail.ComposedFile;
    // Where the photos wait for the mail client, or after a failure for the user.
    const QString common = CommonPath(present, TemporaryFolder);
    MailFolder = common.isEmpty() && !present.isEmpty() ? QFileInfo(present.first()).absolutePath() : common;
    if (MailFolder.isEmpty())
        MailFolder = TemporaryFolder;
    KeptFolder = ok || KeepFiles ? QString() : MailFolder;
    ClientWatch.reset();
    if (outcome == EDeliveryOutcome::StillRunning) {
        watch->Message = ComposedMessage;
        watch->Photos = KeepFiles ? QStringList() : present;
        watch->PhotoFolder = present.isEmpty() ? QString() : MailFolder;
        watch->RunFolder = TemporaryFolder == Platform::GlimmersetTempFolder() ? QString() : TemporaryFolder;
        watch->DesktopOpener = MailOpener == EMailOpener::DesktopOpener;
        ClientWatch = watch;
    }
    // Only a hand-off the mail program confirmed lets the sources of its photos go.
    CDeliveryReport report;
    report.Set(present, outcome);
    HandOffNote.clear();
    switch (outcome) {
    case EDeliveryOutcome::Unconfirmed:
        HandOffNote = OpenerOpenedLine();
        break;
    case EDeliveryOutcome::StillRunning:
        HandOffNote = MailOpener == EMailOpener::DesktopOpener ? OpenerStillRunsLine() : tr("The message is with the mail client.");
        break;
    case EDeliveryOutcome::Cancelled:
        HandOffNote = AbortTransfer ? tr("Mail hand-off interrupted before the mail client confirmed it.")
                                    : tr("Mail hand-off cancelled by the user.");
        break;
    case EDeliveryOutcome::Confirmed:
    case EDeliveryOutcome::Refused:
    case EDeliveryOutcome::NotStarted:
        break;
    }
    const bool sourcesWaited = !SourcesToDelete.isEmpty();
    const int kept = DeleteDeliveredSources(report, !HandOffNote.isEmpty());
    if (sourcesWaited && kept > 0 && !HandOffNote.isEmpty())
        HandOffNote += QStringLiteral("\r\n") + tr("The source photos were kept because the hand-off could not be confirmed.");
    if (outcome == EDeliveryOutcome::Confirmed)
        LogDebug(QStringLiteral("CUpload::SendEmail"), QStringLiteral("Message handed over"));
    else if (ok)
        LogDebug(QStringLiteral("CUpload::SendEmail"), QStringLiteral("Hand-off not confirmed; sources kept, message ") + ComposedMessage);
    else
        LogDebug(QStringLiteral("CUpload::SendEmail"), QStringLiteral("Could not open default mail client; files kept in ") + MailFolder);
}

void CUpload::AnswerHandOff()
{
    MailFilesDeleted = false;
    // An unattended (silent or hidden) run never waits for an answer; its results simply stay.
    const bool unattended = !Interactive;
    // A cancelled hand-off ends without a question: the user has just answered one.
    if (MailOutcome == EDeliveryOutcome::Cancelled)
        return;
    if (MailOutcome == EDeliveryOutcome::StillRunning && ClientWatch) {
        AnswerStillRunning(unattended);
        return;
    }
    if (!DeliveryFailed) {
        // The desktop's opener confirms nothing: its own question, not the mail client's success.
        const bool opened = MailOutcome == EDeliveryOutcome::Unconfirmed;
        const auto& ask = opened ? AskDeleteUnconfirmed : AskDeleteTemporaries;
        if (unattended || !ask)
            return;
        const QString text =
            opened ? OpenerOpenedLine()
                         + WhereFilesWait() + QStringLiteral("\n\n")
                         + tr("Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.")
                   : tr("Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?");
        if (!ask(text))
            return;
        QFile::remove(ComposedMessage);
        if (!KeepFiles)
            DeleteTemporaryFiles();
        MailFilesDeleted = true;
        return;
    }

    // The hand-off failed: nothing is deleted, and the user learns where the photos wait.
    if (unattended || !TellHandOffFailed)
        return;
    TellHandOffFailed(tr("Could not open default mail client.") + WhereFilesWait());
}

// The mail client may still read the files: the user decides now whether they go, and they go
// only once the opener confirms the message (xdg-email) or has ended (the desktop's opener).
void CUpload::AnswerStillRunning(bool unattended)
{
    bool deleteWanted = false;
    if (!unattended && AskDeleteUnconfirmed) {
        // Each opener's own promise: xdg-email's 0 confirms the message, the desktop's opener's
        // only says that it has ended.
        const bool desktop = MailOpener == EMailOpener::DesktopOpener;
        const QString text =
            (desktop ? OpenerStillRunsLine() : tr("The message was handed to the mail client, which has not confirmed it yet."))
            + WhereFilesWait() + QStringLiteral("\n\n")
            + (desktop ? tr("Delete the temporary files that Glimmerset created once the desktop's opener has ended?")
                       : tr("Delete the temporary files that Glimmerset created once the mail client has confirmed the message?"));
        deleteWanted = AskDeleteUnconfirmed(text);
    }
    const QStringList logFiles = Profile ? RunLog::TargetFiles(*Profile) : QStringList();
    CMailClientWatch::STells tells;
    if (!unattended) {
        tells.Failure = TellHandOffFailed;
        tells.FilesKept = TellFilesKept;
    }
    const QString lines = ClientWatch->Answer(deleteWanted, logFiles, std::move(tells));
    if (!lines.isEmpty())
        HandOffNote += QStringLiteral("\r\n") + lines;
    MailFilesDeleted = ClientWatch->FilesDeleted();
}

QString CUpload::WhereFilesWait() const
{
    QString text;
    if (!Files.isEmpty())
        text += QStringLiteral("\n\n") + tr("Your photos are kept in %1").arg(QDir::toNativeSeparators(MailFolder));
    if (!ComposedMessage.isEmpty())
        text += (Files.isEmpty() ? QStringLiteral("\n\n") : QStringLiteral("\n"))
                + tr("The composed message is %1").arg(QDir::toNativeSeparators(ComposedMessage));
    return text;
}

QString CUpload::OpenerOpenedLine()
{
    return tr("The message was opened with the desktop's opener, which does not confirm that a mail client took it.");
}

QString CUpload::OpenerStillRunsLine()
{
    return tr("The message was opened with the desktop's opener, which still runs and does not confirm that a mail client took it.");
}
