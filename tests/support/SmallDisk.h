#pragma once
// A small tmpfs that a test mounts (root only) to see what the program does when a disk fills
// up. Fill leaves a chosen number of bytes free, so that a write can start and then come up
// short, as on a real disk that runs full in the middle of a file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/statvfs.h>
#include <unistd.h>

class CSmallDisk
{
public:
    CSmallDisk() = default;
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;
    ~CSmallDisk() { Unmount(); }

    // Empty when mounted; otherwise why not (the caller skips the test).
    QString Mount(const QString& folder, int kilobytes)
    {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a tmpfs needs root");
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot create ") + folder;
        const int rc = QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), folder});
        if (rc != 0)
            return QStringLiteral("cannot mount a tmpfs here");
        m_folder = folder;
        return QString();
    }

    void Unmount()
    {
        if (m_folder.isEmpty())
            return;
        QProcess::execute(QStringLiteral("umount"), {m_folder});
        m_folder.clear();
    }

    const QString& Folder() const { return m_folder; }

    // Empties the disk (the filler included) and makes the folders again.
    void Clear(const QStringList& folders = {})
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        for (const QString& folder : folders)
            QDir().mkpath(m_folder + QLatin1Char('/') + folder);
    }

    // Fills the disk so that about `leave` bytes stay free (0: full to the last block).
    bool Fill(qint64 leave = 0)
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (Free() > leave + block.size()) {
            if (filler.write(block) != block.size())
                break;
        }
        if (leave == 0) {
            while (filler.write(block.left(512)) > 0) {
            }
        }
        return true;
    }

    qint64 Free() const
    {
        struct statvfs vfs {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &vfs) != 0)
            return 0;
        return qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
    }

private:
    QString m_folder;
};
