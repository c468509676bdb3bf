#pragma once
#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <functional>

typedef void CURL;

// What the user is shown when an SFTP server's key is not yet known.
struct SHostKeyInfo
{
    QString Host;
    int Port = 0;           // 0: the scheme's default port
    QString KeyType;        // "ssh-ed25519", "ssh-rsa", ...
    QString Fingerprint;    // "SHA256:" + unpadded Base64, as ssh-keygen -l prints it
};
Q_DECLARE_METATYPE(SHostKeyInfo)

// Checks an SFTP server's host key against the user's known_hosts file:
// a matching key goes on; an unknown key is offered to the user once in interactive runs and,
// when trusted, added to the file; in silent or hidden runs it is refused; a key that differs
// from the one on record is always refused.
class CHostKeyCheck
{
public:
    enum class Verdict { None, Match, Trusted, RefusedUnknown, RefusedDeclined, RefusedChanged };

    // The user's own file, ~/.ssh/known_hosts.
    static QString DefaultKnownHostsFile();

    QString KnownHostsFile = DefaultKnownHostsFile();
    bool Interactive = false;
    QString Host;
    int Port = 0;
    // Asked only for an unknown key in interactive runs; true trusts it.
    std::function<bool(const SHostKeyInfo&)> AskTrust;

    // Points the handle at the known_hosts file and at this object's key check.
    // The object must outlive every transfer on the handle.
    void Install(CURL* curl);

    // The outcome of the last check, and a sentence for the log when the key was refused.
    Verdict LastVerdict = Verdict::None;
    QString RefusalText() const;

    // "SHA256:..." of a raw public key blob, and the key type named inside the blob.
    static QString Fingerprint(const QByteArray& keyBlob);
    static QString KeyTypeOf(const QByteArray& keyBlob);
    // The known_hosts line for a host: "[host]:port type base64" (plain host for port 22 or 0).
    static QByteArray KnownHostsLine(const QString& host, int port, const QByteArray& keyBlob);

    // Judges the key the server showed (raw blob) given how it compared with the file;
    // true lets the connection go on. Called from the transfer's key callback.
    bool Judge(bool matched, bool missing, const QByteArray& keyBlob);

private:
    bool AppendToKnownHosts(const QByteArray& keyBlob) const;
};
