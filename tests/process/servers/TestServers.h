#pragma once
// Real servers for the upload tests, started on 127.0.0.1 on a free port and stopped by the
// test itself: pyftpdlib for FTP, the system's sshd with a configuration made for the run for
// SFTP. Nothing outside the test's own temporary folders is touched.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestServers {

// Debian's interpreter, where python3-pyftpdlib lives (a python3 earlier in PATH may lack it).
inline QString systemPython()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

inline QString serverScript(const QString& name)
{
    return QStringLiteral(GLIMMERSET_SOURCE_DIR "/tests/process/servers/") + name;
}

inline bool runTool(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Waits until the process prints a line holding `marker`; returns everything read so far.
inline bool waitForOutput(QProcess& process, const QByteArray& marker, QByteArray* seen, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (process.state() == QProcess::NotRunning)
            break;
        process.waitForReadyRead(200);
        *seen += process.readAll();
        if (seen->contains(marker))
            return true;
    }
    *seen += process.readAll();
    return seen->contains(marker);
}

class CFtpServer
{
public:
    ~CFtpServer() { Stop(); }

    // Serves `root` for one user; `readOnly` names subfolders the user may list but not write.
    bool Start(const QString& root, const QString& user, const QString& password, const QStringList& readOnly = {})
    {
        const QString python = systemPython();
        if (python.isEmpty())
            return setError(QStringLiteral("no python3"));
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (ReadLimit > 0)
            env.insert(QStringLiteral("FTP_READ_LIMIT"), QString::number(ReadLimit));
        if (!Permissions.isEmpty())
            env.insert(QStringLiteral("FTP_PERM"), Permissions);
        if (RefuseRenameOntoExisting)
            env.insert(QStringLiteral("FTP_NO_RENAME_ONTO_EXISTING"), QStringLiteral("1"));
        if (!RenameRule.isEmpty())
            env.insert(QStringLiteral("FTP_RENAME_RULE"), RenameRule);
        if (!CutStore.isEmpty())
            env.insert(QStringLiteral("FTP_CUT_STORE"), CutStore);
        m_process.setProcessEnvironment(env);
        m_process.start(python, QStringList{serverScript(QStringLiteral("ftp_server.py")), root, user, password} + readOnly);
        QByteArray seen;
        if (!waitForOutput(m_process, "PORT ", &seen))
            return setError(QStringLiteral("FTP server did not start: ") + QString::fromLocal8Bit(seen));
        const int at = seen.indexOf("PORT ");
        Port = seen.mid(at + 5).trimmed().split('\n').first().toInt();
        return Port > 0;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // The server dies at once, as a crashed or unplugged one would.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    static bool Available()
    {
        const QString python = systemPython();
        return !python.isEmpty() && runTool(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    }

    // Before Start: bytes per second that an upload may arrive at; 0 for no limit.
    qint64 ReadLimit = 0;
    // Before Start: the user's permissions in pyftpdlib's letters (empty: all of them), and
    // whether RNTO onto an existing name is refused.
    QString Permissions;
    bool RefuseRenameOntoExisting = false;
    // Before Start: "keep-aside" or "close-after-aside" (see ftp_server.py), or empty.
    QString RenameRule;
    // Before Start: "PATTERN:BYTES" ends the session once an upload to a matching name holds
    // BYTES, "PATTERN:BYTES:exit" ends the server then (see ftp_server.py); BYTES 0 ends it as
    // the store is asked for, the file made empty; empty: never.
    QString CutStore;
    int Port = 0;
    QString Error;

private:
    bool setError(const QString& e)
    {
        Error = e;
        return false;
    }
    QProcess m_process;
};

// sshd on 127.0.0.1 with public-key login. As root, sshd would need the system's privilege
// separation folder; it runs instead as "nobody" (through setpriv), which needs no system
// file, and the test logs in as that user. Otherwise it runs as, and logs in as, the current
// user. The client key is $HOME/.ssh/id_rsa, which libcurl uses by default.
class CSftpServer
{
public:
    ~CSftpServer() { Stop(); }

    static QString Sshd() { return QStringLiteral("/usr/sbin/sshd"); }

    static QString Missing()
    {
        if (!QFileInfo(Sshd()).isExecutable())
            return QStringLiteral("/usr/sbin/sshd is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")).isEmpty())
            return QStringLiteral("ssh-keygen is not installed");
        if (::geteuid() == 0 && (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() || !::getpwnam("nobody")))
            return QStringLiteral("running as root needs setpriv and the user nobody");
        return QString();
    }

    // Makes the folders and keys. Call once; Start may then run with either host key.
    bool Prepare()
    {
        // As root, the server (running as nobody) must reach its files: a folder of its own in
        // the world-traversable temporary folder, not the test's private one.
        m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/glimmerset-sftp-XXXXXX"));
        if (!m_dir->isValid())
            return setError(QStringLiteral("no temporary folder"));
        Dir = m_dir->path();
        ::chmod(QFile::encodeName(Dir).constData(), 0755);

        uid_t uid = ::geteuid();
        gid_t gid = ::getegid();
        if (::geteuid() == 0) {
            const passwd* pw = ::getpwnam("nobody");
            uid = pw->pw_uid;
            gid = pw->pw_gid;
            User = QStringLiteral("nobody");
        } else {
            const passwd* pw = ::getpwuid(uid);
            User = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
        }
        m_uid = uid;
        m_gid = gid;

        const QString keygen = QStandardPaths::findExecutable(QStringLiteral("ssh-keygen"));
        for (const QString& name : {QStringLiteral("host_a"), QStringLiteral("host_b")}) {
            if (!runTool(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), QString(),
                                  QStringLiteral("-f"), Dir + QLatin1Char('/') + name}))
                return setError(QStringLiteral("ssh-keygen failed"));
            own(Dir + QLatin1Char('/') + name);
        }

        // The client's key where libcurl looks by default. libssh2 1.10 signs with ssh-rsa.
        const QString ssh = QDir::homePath() + QStringLiteral("/.ssh");
        QDir().mkpath(ssh);
        QFile::remove(ssh + QStringLiteral("/id_rsa"));
        QFile::remove(ssh + QStringLiteral("/id_rsa.pub"));
        if (!runTool(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("2048"),
                              QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString(), QStringLiteral("-f"), ssh + QStringLiteral("/id_rsa")}))
            return setError(QStringLiteral("ssh-keygen failed for the client key"));
        QFile::remove(Dir + QStringLiteral("/authorized_keys"));
        QFile::copy(ssh + QStringLiteral("/id_rsa.pub"), Dir + QStringLiteral("/authorized_keys"));
        own(Dir + QStringLiteral("/authorized_keys"));

        Remote = Dir + QStringLiteral("/remote");
        QDir().mkpath(Remote);
        ::chmod(QFile::encodeName(Remote).constData(), 0755);
        own(Remote);
        return true;
    }

    // "host_a" or "host_b".
    bool Start(const QString& hostKey = QStringLiteral("host_a"))
    {
        Stop();
        for (int attempt = 0; attempt < 3; ++attempt) {
            Port = freePort();
            const QString config = Dir + QStringLiteral("/sshd_config");
            QFile file(config);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return setError(QStringLiteral("cannot write the sshd configuration"));
            file.write(QStringLiteral(
                           "ListenAddress 127.0.0.1\n"
                           "Port %1\n"
                           "HostKey %2/%3\n"
                           "AuthorizedKeysFile %2/authorized_keys\n"
                           "StrictModes no\n"
                           "UsePAM yes\n"
                           "PasswordAuthentication no\n"
                           "KbdInteractiveAuthentication no\n"
                           "PubkeyAuthentication yes\n"
                           "PubkeyAcceptedAlgorithms +ssh-rsa\n"
                           "PidFile none\n"
                           "PrintMotd no\n"
                           "UseDNS no\n"
                           "Subsystem sftp internal-sftp%4\n")
                           .arg(Port)
                           .arg(Dir, hostKey, DeniedRequests.isEmpty() ? QString() : QStringLiteral(" -P ") + DeniedRequests)
                           .toUtf8());
            file.close();
            ::chmod(QFile::encodeName(config).constData(), 0644);

            QStringList args{QStringLiteral("-f"), config, QStringLiteral("-D"), QStringLiteral("-e")};
            QString program = Sshd();
            if (::geteuid() == 0) {
                args = QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid), QStringLiteral("--clear-groups"), Sshd()} + args;
                program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            }
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            m_process.start(program, args);
            QByteArray seen;
            if (waitForOutput(m_process, "Server listening", &seen))
                return true;
            Error = QString::fromLocal8Bit(seen);
            Stop();
        }
        return false;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    // The public half of a host key as a known_hosts line for this server, or for a relay in
    // front of it that listens on port.
    QByteArray KnownHostsLine(const QString& hostKey, int port = 0) const
    {
        QFile pub(Dir + QLatin1Char('/') + hostKey + QStringLiteral(".pub"));
        if (!pub.open(QIODevice::ReadOnly))
            return QByteArray();
        const QList<QByteArray> parts = pub.readAll().trimmed().split(' ');
        return "[127.0.0.1]:" + QByteArray::number(port > 0 ? port : Port) + ' ' + parts.value(0) + ' ' + parts.value(1) + '\n';
    }

    // "SHA256:..." of a host key as ssh-keygen prints it.
    QString Fingerprint(const QString& hostKey) const
    {
        QByteArray out;
        runTool(QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")), {QStringLiteral("-l"), QStringLiteral("-f"), Dir + QLatin1Char('/') + hostKey + QStringLiteral(".pub")}, &out);
        const QList<QByteArray> parts = out.trimmed().split(' ');
        return QString::fromLatin1(parts.value(1));
    }

    // Makes a file or folder the server's own (it runs as another user when we are root).
    void own(const QString& path) const
    {
        if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0)
            qWarning("cannot hand %s to the server's user", qPrintable(path));
    }

    // Before Start: SFTP requests the server refuses (e.g. "rename,posix-rename"), or empty.
    QString DeniedRequests;
    QString Dir;
    QString Remote;
    QString User;
    int Port = 0;
    QString Error;

private:
    bool setError(const QString& e)
    {
        Error = e;
        return false;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

// A TCP relay on 127.0.0.1 in front of a test server, run by the test's event loop (the
// client runs on another thread). It cuts the first connection at a moment the test chooses,
// as a lost network does, or with Stall holds it open and passes nothing on either way from
// then, as a server that stops answering; of the later connections it drops the first
// DropAfterCut on arrival (-1: it stops listening, the server is gone) and relays the rest.
class CCutProxy : public QObject
{
public:
    bool Start(int targetPort)
    {
        m_target = targetPort;
        QObject::connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_listener.nextPendingConnection())
                relay(client);
        });
        if (!m_listener.listen(QHostAddress::LocalHost, 0))
            return false;
        Port = m_listener.serverPort();
        return true;
    }

    // Asked before each piece the client sends is passed on; true cuts the connection there.
    std::function<bool()> CutBefore;
    bool Stall = false;
    int DropAfterCut = 0;
    bool Cut = false;
    int Port = 0;

private:
    void relay(QTcpSocket* client)
    {
        client->setParent(this);
        if (Cut && DropAfterCut > 0) {
            --DropAfterCut;
            client->abort();
            return;
        }
        auto* server = new QTcpSocket(this);
        server->connectToHost(QHostAddress::LocalHost, quint16(m_target));
        if (!server->waitForConnected(5000)) {
            client->abort();
            return;
        }
        const auto end = [client, server] {
            client->abort();
            server->abort();
        };
        auto stalled = std::make_shared<bool>(false);
        QObject::connect(client, &QTcpSocket::readyRead, this, [this, client, server, end, stalled] {
            if (*stalled)
                return;
            if (!Cut && CutBefore && CutBefore()) {
                Cut = true;
                if (Stall)
                    *stalled = true;
                else
                    end();
                if (DropAfterCut < 0)
                    m_listener.close();
                return;
            }
            server->write(client->readAll());
        });
        QObject::connect(server, &QTcpSocket::readyRead, this, [client, server, stalled] {
            if (!*stalled)
                client->write(server->readAll());
        });
        QObject::connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        QObject::connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }

    QTcpServer m_listener;
    int m_target = 0;
};

}
