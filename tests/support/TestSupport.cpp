#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

namespace TestSupport {

QString dataFolder()
{
    return QStringLiteral(GLIMMERSET_TEST_DATA);
}

QString dataFile(const QString& relative)
{
    const QString path = QDir::cleanPath(dataFolder() + QLatin1Char('/') + relative);
    if (!QFileInfo(path).isFile())
        QTest::qFail(qPrintable(QStringLiteral("test file missing: ") + path), __FILE__, __LINE__);
    return path;
}

QString sourceDir() { return QStringLiteral(GLIMMERSET_SOURCE_DIR); }
QString binDir() { return QStringLiteral(GLIMMERSET_BIN_DIR); }

namespace {

// The shipped delegates file, and the limit its Ghostscript commands carry.
QByteArray ShippedDelegates()
{
    QFile shipped(binDir() + QStringLiteral("/Data/magick/delegates.xml"));
    return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
}

const QRegularExpression& TryLimit()
{
    static const QRegularExpression limit(
        QStringLiteral("&quot;timeout&quot; &quot;--signal=KILL&quot; &quot;([0-9.]+)s&quot;"));
    return limit;
}

}

double shippedGhostscriptTrySeconds()
{
    const QString delegates = QString::fromUtf8(ShippedDelegates());
    const int commands = int(delegates.count(QStringLiteral("&quot;gs&quot;")));
    double seconds = -1;
    int limited = 0;
    for (const QRegularExpressionMatch& match : TryLimit().globalMatch(delegates)) {
        const double each = match.captured(1).toDouble();
        if (limited > 0 && each != seconds)
            return -1;
        seconds = each;
        ++limited;
    }
    return commands > 0 && limited == commands ? seconds : -1;
}

QString dataWithGhostscriptLimit(const QString& folder, int seconds)
{
    const QDir real(binDir() + QStringLiteral("/Data"));
    QDir made(folder);
    if (!made.mkpath(QStringLiteral("Data/magick")))
        return QString();
    made.cd(QStringLiteral("Data"));
    for (const QFileInfo& entry : real.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != QLatin1String("magick")
            && !QFile::link(entry.absoluteFilePath(), made.filePath(entry.fileName())))
            return QString();
    }
    const QString magick = real.filePath(QStringLiteral("magick"));
    if (!QFile::copy(magick + QStringLiteral("/policy.xml"), made.filePath(QStringLiteral("magick/policy.xml"))))
        return QString();
    // Every Ghostscript command carries the same limit for one try; all of them must change.
    if (shippedGhostscriptTrySeconds() <= 0)
        return QString();
    QString delegates = QString::fromUtf8(ShippedDelegates());
    delegates.replace(TryLimit(), QStringLiteral("&quot;timeout&quot; &quot;--signal=KILL&quot; &quot;")
                                      + QString::number(seconds / double(GhostscriptTries))
                                      + QStringLiteral("s&quot;"));
    QFile copy(made.filePath(QStringLiteral("magick/delegates.xml")));
    const QByteArray bytes = delegates.toUtf8();
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return QString();
    return made.absolutePath();
}

QStringList childProcesses()
{
    QStringList children;
    const QString parent = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (command) state ppid ...": the command may hold blanks and parentheses.
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const int close = line.lastIndexOf(QLatin1Char(')'));
        const QStringList rest = line.mid(close + 2).split(QLatin1Char(' '));
        if (close > 0 && rest.size() > 1 && rest.at(1) == parent)
            children.append(pid + QLatin1Char(' ') + line.mid(line.indexOf(QLatin1Char('(')), close - line.indexOf(QLatin1Char('(')) + 1));
    }
    return children;
}

}
