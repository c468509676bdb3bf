#include "listview/ListDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace ListDrops {

bool BringsFiles(const QDropEvent* event, const QObject* view)
{
    return event->source() != view && event->mimeData()->hasFormat(QStringLiteral("text/uri-list"));
}

QStringList LocalFiles(const QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty())
            files.append(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}
