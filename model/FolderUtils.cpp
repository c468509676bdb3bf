#include "model/Utils.h"
#include "platform/DesktopOpen.h"
#include "platform/StandardFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString GetDocumentsFolder()
{
    return Platform::DocumentsFolder();
}

QString GetPicturesFolder()
{
    return Platform::PicturesFolder();
}

void ShowHelpTopic(const QString& topic)
{
    switch (Platform::OpenHelp(topic)) {
    case Platform::HelpResult::Opened:
        break;
    case Platform::HelpResult::Missing:
        LogDebug(QStringLiteral("ShowHelpTopic"), QStringLiteral("Help page not found: ") + Platform::HelpPage(topic));
        break;
    case Platform::HelpResult::NotOpened:
        LogDebug(QStringLiteral("ShowHelpTopic"), QStringLiteral("No viewer opened ") + Platform::HelpPage(topic));
        break;
    }
}

namespace {

struct SEntry
{
    QByteArray Name;
    bool IsFolder;
};

// Removes the folder `name` below the open folder parentFd. Every step works relative to an
// open folder and never follows a symbolic link: a link inside the tree is removed as a link,
// and a folder swapped for a link while we work makes the removal fail instead of escaping.
bool removeTree(int parentFd, const QByteArray& name)
{
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    const int dirFd = ::dirfd(dir);

    QList<SEntry> entries;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entryName(e->d_name);
        if (entryName == "." || entryName == "..")
            continue;
        struct stat st {};
        const bool isFolder = ::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        entries.append({entryName, isFolder});
    }
    // Folders first, then by name.
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) {
        if (a.IsFolder != b.IsFolder)
            return a.IsFolder;
        return QFile::decodeName(a.Name) < QFile::decodeName(b.Name);
    });

    bool ok = true;
    for (const SEntry& entry : entries) {
        ok = entry.IsFolder ? removeTree(dirFd, entry.Name) : ::unlinkat(dirFd, entry.Name.constData(), 0) == 0;
        if (!ok)
            break;
    }
    ::closedir(dir);
    return ok && ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
}

}

bool RemoveFolder(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QByteArray full = QFile::encodeName(info.absoluteFilePath());

    struct stat st {};
    if (::lstat(full.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (S_ISLNK(st.st_mode)) {
        // A link that leads to a folder is removed as a link; its target is left alone.
        struct stat target {};
        if (::stat(full.constData(), &target) != 0 || !S_ISDIR(target.st_mode))
            return true;
        return ::unlink(full.constData()) == 0;
    }
    if (!S_ISDIR(st.st_mode))
        return true;

    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    const int parentFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    const bool removed = removeTree(parentFd, name);
    ::close(parentFd);
    return removed;
}
