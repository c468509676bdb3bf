#include "model/ScriptSearch.h"

#include "model/PhotoFolders.h"
#include "model/ScriptContents.h"
#include "model/ScriptValues.h"
#include "model/Utils.h"
#include "platform/TerminationSignals.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>

// A relative folder is found next to the script. It is resolved against the script's folder
// instead of changing the process's current folder, which other threads share.
CScriptSearch::CScriptSearch(const QString& scriptPath, const std::atomic<bool>* cancel)
    : m_scriptFolder(QFileInfo(scriptPath).absolutePath())
    , m_cancel(cancel)
{
}

void CScriptSearch::AddFiles(const QDomNode& images, SScriptContents& contents) const
{
    for (QDomNode node = images.firstChild(); !node.isNull() && !Cancelled(); node = node.nextSibling()) {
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

        const QString root = QDir::cleanPath(m_scriptFolder.absoluteFilePath(folder));
        PhotoFolders::SWalkControl control;
        control.Cancel = m_cancel;
        // Where the tests of the whole program send a signal during a walk.
        control.Progress = [](int, int) { Platform::WaitForSignalAt("search"); };
        control.CutShort = [&contents](const PhotoFolders::SWalkCut& cut) {
            contents.SearchNotes.append(PhotoFolders::CutShortText(cut));
        };
        for (const PhotoFolders::SFolderVisit& visit : PhotoFolders::WalkSearch(root, mask, recurse, control)) {
            contents.PhotoPaths += visit.Files;
            // Names that are not valid UTF-8 are named so that the run can say which files it
            // could not take.
            contents.UnreadableNames += visit.Unreadable;
        }
    }
}
