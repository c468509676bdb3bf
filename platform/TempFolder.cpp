#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

static const char* const MagickPrefix = "ImageMagick-";

static void setWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

// Makes (or accepts) a folder that only this user can enter. Never follows a link at the path.
static bool ensurePrivateFolder(const QString& path, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        setWhy(why, QStringLiteral("cannot create ") + path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        setWhy(why, QStringLiteral("cannot examine ") + path);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        setWhy(why, path + QStringLiteral(" is a symbolic link"));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        setWhy(why, path + QStringLiteral(" is not a folder"));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        setWhy(why, path + QStringLiteral(" belongs to another user"));
        return false;
    }
    if ((st.st_mode & 0077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        setWhy(why, QStringLiteral("cannot make ") + path + QStringLiteral(" private"));
        return false;
    }
    return true;
}

QString PrivateTempFolder(QString* why)
{
    const QString path = QDir::tempPath() + QStringLiteral("/glimmerset-") + QString::number(::geteuid());
    return ensurePrivateFolder(path, why) ? path : QString();
}

QString GlimmersetTempFolder(QString* why)
{
    const QString base = PrivateTempFolder(why);
    return base.isEmpty() ? QString() : base + QStringLiteral("/GlimmersetTemp");
}

QString NewRunTempFolder(QString* why)
{
    const QString base = GlimmersetTempFolder(why);
    if (base.isEmpty() || !ensurePrivateFolder(base, why))
        return QString();
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/Run-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        setWhy(why, QStringLiteral("cannot create a folder in ") + base + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return QString();
    }
    return QFile::decodeName(pattern);
}

QString MagickTempFolder(QString* why)
{
    const QString base = PrivateTempFolder(why);
    if (base.isEmpty())
        return QString();
    const QString path = base + QLatin1Char('/') + QLatin1String(MagickPrefix) + QString::number(::getpid());
    return ensurePrivateFolder(path, why) ? path : QString();
}

bool PrepareMagickTempFolder(QString* why)
{
    const QString path = MagickTempFolder(why);
    if (path.isEmpty())
        return false;
    return qputenv("MAGICK_TEMPORARY_PATH", QFile::encodeName(path));
}

bool ProcessRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QStringList StaleMagickTempFolders()
{
    QStringList stale;
    const QString base = PrivateTempFolder();
    if (base.isEmpty())
        return stale;
    static const QRegularExpression pattern(QStringLiteral("^ImageMagick-(\\d+)$"));
    const QDir dir(base);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid != ::getpid() && !ProcessRuns(pid))
            stale.append(dir.absoluteFilePath(name));
    }
    return stale;
}

QStringList RemoveStaleMagickTempFolders()
{
    QStringList removed;
    for (const QString& folder : StaleMagickTempFolders()) {
        if (QDir(folder).removeRecursively())
            removed.append(folder);
    }
    return removed;
}

}
