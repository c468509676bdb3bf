#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QFile shipped(magick + QStringLiteral("/delegates.xml"));
    if (!shipped.open(QIODevice::ReadOnly))
        return QString();
    QByteArray delegates = shipped.readAll();
    // Every Ghostscript command carries the same limit, half of a file's 60 seconds; all of
    // them must change.
    const QByteArray limit("&quot;timeout&quot; &quot;--signal=KILL&quot; &quot;30s&quot;");
    const int commands = int(delegates.count("&quot;gs&quot;"));
    if (commands == 0 || delegates.count(limit) != commands)
        return QString();
    delegates.replace(limit, "&quot;timeout&quot; &quot;--signal=KILL&quot; &quot;"
                                 + QByteArray::number(seconds / 2.0) + "s&quot;");
    QFile copy(made.filePath(QStringLiteral("magick/delegates.xml")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(delegates) != delegates.size())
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
