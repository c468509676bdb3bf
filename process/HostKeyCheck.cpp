#include "process/HostKeyCheck.h"

#include "model/Utils.h"

#include <curl/curl.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <sys/stat.h>

namespace {

int keyCallback(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* self)
{
    auto* check = static_cast<CHostKeyCheck*>(self);
    QByteArray blob;
    if (found && found->key) {
        // libcurl hands the server's key over raw; a zero length would mean Base64 text.
        blob = found->len > 0 ? QByteArray(found->key, static_cast<qsizetype>(found->len))
                              : QByteArray::fromBase64(QByteArray(found->key));
    }
    const bool ok = check->Judge(match == CURLKHMATCH_OK, match == CURLKHMATCH_MISSING, blob);
    // Trusted keys are appended to the file by us: libcurl's own "add to file" rewrites the whole
    // file with only the lines it understood.
    return ok ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

}

QString CHostKeyCheck::DefaultKnownHostsFile()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

void CHostKeyCheck::Install(CURL* curl)
{
    LastVerdict = Verdict::None;
    // libcurl only checks when the file option is set; a missing file makes every key unknown.
    const QByteArray file = QFile::encodeName(KnownHostsFile);
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, file.constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, keyCallback);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
}

QString CHostKeyCheck::RefusalText() const
{
    const QString file = QDir::toNativeSeparators(KnownHostsFile);
    switch (LastVerdict) {
    case Verdict::RefusedUnknown:
        return QObject::tr("The server's host key is not in %1; an unattended run does not accept new keys.").arg(file);
    case Verdict::RefusedDeclined:
        return QObject::tr("The server's host key was not trusted.");
    case Verdict::RefusedChanged:
        return QObject::tr("WARNING: the server's host key differs from the one recorded in %1. "
                           "The connection was refused; someone may be impersonating the server.").arg(file);
    default:
        return QString();
    }
}

QString CHostKeyCheck::Fingerprint(const QByteArray& keyBlob)
{
    QByteArray digest = QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256).toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("SHA256:") + QString::fromLatin1(digest);
}

QString CHostKeyCheck::KeyTypeOf(const QByteArray& keyBlob)
{
    // An SSH public key blob starts with its type as a length-prefixed string.
    if (keyBlob.size() < 4)
        return QString();
    const auto* b = reinterpret_cast<const unsigned char*>(keyBlob.constData());
    const quint32 length = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    if (length == 0 || length > 64 || qsizetype(length) > keyBlob.size() - 4)
        return QString();
    const QByteArray type = keyBlob.mid(4, length);
    for (const char c : type) {
        if (!(QChar::fromLatin1(c).isLetterOrNumber() || c == '-' || c == '@' || c == '.'))
            return QString();
    }
    return QString::fromLatin1(type);
}

QByteArray CHostKeyCheck::KnownHostsLine(const QString& host, int port, const QByteArray& keyBlob)
{
    QByteArray name = host.toUtf8();
    if (port > 0 && port != 22)
        name = '[' + name + "]:" + QByteArray::number(port);
    return name + ' ' + KeyTypeOf(keyBlob).toLatin1() + ' ' + keyBlob.toBase64() + '\n';
}

bool CHostKeyCheck::Judge(bool matched, bool missing, const QByteArray& keyBlob)
{
    if (matched) {
        LastVerdict = Verdict::Match;
        return true;
    }
    if (!missing || keyBlob.isEmpty() || KeyTypeOf(keyBlob).isEmpty()) {
        LastVerdict = Verdict::RefusedChanged;
        LogDebug(QStringLiteral("CHostKeyCheck"), QStringLiteral("Host key changed for ") + Host + QStringLiteral(": ") + Fingerprint(keyBlob));
        return false;
    }
    SHostKeyInfo info;
    info.Host = Host;
    info.Port = Port;
    info.KeyType = KeyTypeOf(keyBlob);
    info.Fingerprint = Fingerprint(keyBlob);
    LogDebug(QStringLiteral("CHostKeyCheck"), QStringLiteral("Unknown host key for ") + Host + QStringLiteral(": ") + info.KeyType + QLatin1Char(' ') + info.Fingerprint);
    if (!Interactive || !AskTrust) {
        LastVerdict = Verdict::RefusedUnknown;
        return false;
    }
    if (!AskTrust(info)) {
        LastVerdict = Verdict::RefusedDeclined;
        return false;
    }
    LastVerdict = Verdict::Trusted;
    if (!AppendToKnownHosts(keyBlob))
        LogDebug(QStringLiteral("CHostKeyCheck"), QStringLiteral("Could not record the key in ") + KnownHostsFile);
    return true;
}

bool CHostKeyCheck::AppendToKnownHosts(const QByteArray& keyBlob) const
{
    const QFileInfo info(KnownHostsFile);
    const QString dir = info.absolutePath();
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir))
            return false;
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    QFile file(KnownHostsFile);
    const bool existed = file.exists();
    if (!file.open(QIODevice::Append))
        return false;
    if (!existed)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Make sure the new entry starts on a line of its own.
    if (file.size() > 0) {
        QFile reader(KnownHostsFile);
        if (reader.open(QIODevice::ReadOnly) && reader.seek(reader.size() - 1) && reader.read(1) != "\n")
            file.write("\n");
    }
    const QByteArray line = KnownHostsLine(Host, Port, keyBlob);
    return file.write(line) == line.size() && file.flush();
}
