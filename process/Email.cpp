#include "process/Email.h"

#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const Boundary = "HollowbrookMailerBoundary";
const char* const AttachmentsBoundary = "HollowbrookMailerBoundaryAttachments";

// Base64 lines stay within MIME's 76 characters: 57 bytes make one full line.
constexpr qint64 BytesPerLine = 57;
constexpr qint64 ChunkLines = 1024;

// A header value never carries a line break of its own (a file name could add headers).
QString headerText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() < 0x20 || c.unicode() == 0x7F ? QLatin1Char('?') : c);
    return out;
}

// The suffix becomes part of a MIME type: keep only what a type token may hold.
QString typeToken(const QString& text)
{
    static const QString special = QStringLiteral("()<>@,;:\\\"/[]?= ");
    QString out;
    for (const QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F && !special.contains(c))
            out.append(c);
    }
    return out;
}

QString quoted(const QString& text)
{
    QString escaped = headerText(text);
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

class CMessageWriter
{
public:
    explicit CMessageWriter(Platform::CAtomicFile& file) : m_file(file) {}

    bool Line(const QString& text)
    {
        // Characters outside Latin-1 become "?".
        return Raw(text.toLatin1() + "\r\n");
    }
    bool Raw(const QByteArray& bytes) { return m_file.Write(bytes); }

    // The file's bytes in Base64, 76 characters a line. False when it cannot be read or written.
    bool Base64Of(QFile& source)
    {
        QByteArray pending;
        bool wroteLine = false;
        while (true) {
            const QByteArray chunk = source.read(BytesPerLine * ChunkLines);
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
                return false;
            pending += chunk;
            const bool atEnd = chunk.isEmpty() || source.atEnd();
            const qint64 usable = atEnd ? pending.size() : pending.size() / BytesPerLine * BytesPerLine;
            QByteArray lines;
            for (qint64 i = 0; i < usable; i += BytesPerLine) {
                lines += pending.mid(i, BytesPerLine).toBase64();
                lines += "\r\n";
            }
            if (!lines.isEmpty()) {
                if (!Raw(lines))
                    return false;
                wroteLine = true;
            }
            pending.remove(0, usable);
            if (atEnd)
                break;
        }
        // An empty file still gets its (empty) content line.
        return wroteLine || Raw("\r\n");
    }

private:
    Platform::CAtomicFile& m_file;
};

}

CEmail::CEmail() : QObject(nullptr) {}

bool CEmail::Compose()
{
    const QString folder = Folder.isEmpty() ? Platform::GlimmersetTempFolder() : Folder;
    // With results kept on disk nothing else made GlimmersetTemp yet.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        LogDebug(QStringLiteral("CEmail::Send"), QStringLiteral("No temporary folder for the message"));
        return false;
    }
    const QString path = folder + QStringLiteral("/ComposedEmail-") + QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral(".eml");

    // Written through a temporary name: an unreadable photo or a full disk leaves no message.
    Platform::CAtomicFile file(path);
    if (!file.Open()) {
        LogDebug(QStringLiteral("CEmail::Send"), file.ErrorString());
        return false;
    }
    CMessageWriter out(file);
    const QString boundary = QString::fromLatin1(Boundary);
    const QString inner = QString::fromLatin1(AttachmentsBoundary);
    bool ok = out.Line(QStringLiteral("Content-Type: multipart/alternative; boundary=\"%1\"").arg(boundary))
              && out.Line(QStringLiteral("To: ") + headerText(To))
              && out.Line(QStringLiteral("Subject: ") + headerText(Subject))
              && out.Line(QStringLiteral("Mime-Version: 1.0 "))
              && out.Line(QString())
              && out.Line(QStringLiteral("--") + boundary)
              && out.Line(QStringLiteral("Content-Transfer-Encoding: quoted-printable"))
              && out.Line(QStringLiteral("Content-Type: text/plain;"))
              && out.Line(QStringLiteral("        charset=iso-8859-1"))
              && out.Line(QString())
              && out.Line(Body)
              && out.Line(QString())
              && out.Line(QString())
              && out.Line(QStringLiteral("--") + boundary)
              && out.Line(QStringLiteral("Content-Type: multipart/mixed;"))
              && out.Line(QStringLiteral("        boundary=\"%1\"").arg(inner))
              && out.Line(QString());

    for (const QString& attachment : std::as_const(Attachments)) {
        if (!ok)
            break;
        QFile source(attachment);
        if (!source.open(QIODevice::ReadOnly)) {
            LogDebug(QStringLiteral("CEmail::Send"), QStringLiteral("Cannot read ") + attachment);
            ok = false;
            break;
        }
        const QString name = QFileInfo(attachment).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
        ok = out.Line(QStringLiteral("--") + inner)
             && out.Line(QStringLiteral("Content-Disposition: attachment;"))
             && out.Line(QStringLiteral("Content-Type: image/") + typeToken(suffix) + QLatin1Char(';'))
             && out.Line(QStringLiteral("        name=") + quoted(name))
             && out.Line(QStringLiteral("Content-Transfer-Encoding: base64"))
             && out.Line(QString())
             && out.Base64Of(source);
        if (!ok)
            LogDebug(QStringLiteral("CEmail::Send"), QStringLiteral("Cannot attach ") + attachment);
    }
    ok = ok && out.Line(QStringLiteral("--") + inner + QStringLiteral("--"))
         && out.Line(QStringLiteral("--") + boundary + QStringLiteral("--"));

    if (!ok || !file.Commit()) {
        LogDebug(QStringLiteral("CEmail::Send"), file.ErrorString());
        file.Cancel();
        return false;
    }
    ComposedFile = path;
    return true;
}

EDeliveryOutcome CEmail::Send(const std::atomic<bool>* cancel, const MailOpenerEnded& ended)
{
    Opener = EMailOpener::None;
    if (!Compose())
        return EDeliveryOutcome::Refused;
    return HandOffMail(Subject, ComposedFile, Attachments, std::chrono::seconds(5), cancel, ended, &Opener);
}
