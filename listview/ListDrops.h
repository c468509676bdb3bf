#pragma once
#include <QStringList>

class QDropEvent;
class QObject;

// What the photo views take from a drag: files from outside (a file manager, the desktop).
namespace ListDrops {

// A drag that brings files from outside the view (its own rows carry no file list).
bool BringsFiles(const QDropEvent* event, const QObject* view);

// The dropped files that are on this computer, sorted by plain text comparison; web addresses
// and empty entries are no photos and are left out.
QStringList LocalFiles(const QDropEvent* event);

}
