#include "model/ScriptSearch.h"

#include "model/PhotoFolders.h"
#include "model/ScriptContents.h"
#include "model/ScriptValues.h"
#include "model/Utils.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QRegularExpression>

// A relative folder is found next to the script. It is resolved against the script's folder
// instead of changing the process's current folder, which other threads share.
CScriptSearch::CScriptSearch(const QString& scriptPath)
    : m_scriptFolder(QFileInfo(scriptPath).absolutePath())
{
}

void CScriptSearch::AddFiles(const QDomNode& images, SScriptContents& contents) const
{
    for (QDomNode node = images.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Search"))
            continue;
        const QString path = XmlUnescape(element.attribute(QStringLiteral("Path"))).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool recurse = ScriptValues::ToInt(element.attribute(QStringLiteral("Subfolders"))) != 0;

        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString mask = path.mid(slash + 1);
        QString folder;
        if (slash < 0)
            folder = QStringLiteral(".");
        else if (slash == 0)
            folder = QStringLiteral("/");
        else
            folder = path.left(slash);

        QSet<QString> visited;
        AddFolderFiles(QDir::cleanPath(m_scriptFolder.absoluteFilePath(folder)), mask, recurse,
                       contents, visited);
    }
}

void CScriptSearch::AddFolderFiles(const QString& folder, const QString& mask, bool recurse,
                                   SScriptContents& contents, QSet<QString>& visited) const
{
    // The walk of Step 1's Search & Add: once per folder, never out of the tree through a
    // link, never into the kernel's file systems.
    if (!PhotoFolders::FirstEntry(folder, visited))
        return;

    const QDir dir(folder);
    const QString absolute = dir.absolutePath();
    // By name ignoring case, as the Windows file system lists a folder.
    const QStringList files = dir.entryList(QStringList(mask), QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files)
        contents.PhotoPaths.append(absolute + QLatin1Char('/') + name);

    // Names that are not valid UTF-8 are left out of the listing above; they are named here
    // so that the run can say which files it could not take (links stay out, as above).
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    const QString shownFolder = Platform::ReadableName(absolute) + QLatin1Char('/');
    for (const Platform::SUnreadableEntry& entry : Platform::UnreadableEntries(absolute)) {
        if (entry.IsFolder ? recurse : entry.IsFile && pattern.match(entry.Approximate).hasMatch())
            contents.UnreadableNames.append(shownFolder + entry.Shown + (entry.IsFolder ? QStringLiteral("/") : QString()));
    }

    if (!recurse)
        return;
    for (const QString& name : PhotoFolders::Subfolders(absolute, true))
        AddFolderFiles(absolute + QLatin1Char('/') + name, mask, recurse, contents, visited);
}
