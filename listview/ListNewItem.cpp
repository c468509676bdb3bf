#include "listview/ListNewItem.h"

#include "listview/ListDetailsThread.h"

#include <QFileInfo>

namespace ListNewItem {

SListThumbItem Make(const QString& path, const QString& toolTip, bool thumbDone, int iconIndex,
                    bool enabled, bool onStrip, bool detailsLater, ListItemTexts::CTextPool& texts)
{
    SListThumbItem item;
    item.path = path;
    item.toolTip = toolTip;
    item.enabled = enabled;
    item.thumbDone = thumbDone;
    item.ownIcon = thumbDone;
    item.iconIndex = iconIndex;
    if (!path.isEmpty() && onStrip) {
        // The Step 1 list reads the details once for the project; the strip neither reads nor
        // keeps a copy of them.
        ListItemTexts::SplitPath(item);
    } else if (!path.isEmpty()) {
        const QFileInfo file(path);
        item.fileSize = ListItemTexts::FileSize(file.exists() ? file.size() : 0);
        ListItemTexts::SplitPath(item);
        texts.Share(item.folder);
        texts.Share(item.ext);
        // A read without decoding, outside the list's lock: the thumbnail thread may be busy.
        // With a background read the row is listed now and its texts follow.
        if (detailsLater)
            item.detailsPending = true;
        else
            CListDetailsThread::ReadDetails(item);
    } else {
        item.fileSize = ListItemTexts::FileSize(0);
    }
    return item;
}

}
