#pragma once
#include <QString>

class QWidget;

// What a browse remembers under its setting: the chosen file's folder (the next browse opens
// there) or the whole path (it also becomes the next new filter's file).
enum class ERemember { Folder, File };

// Asks for a picture with the open-file dialog (every readable format), starting at what the
// setting holds, else the Pictures folder. Returns the chosen path with "/" separators and
// remembers it; empty, remembering nothing, when the user cancels.
QString BrowseForPicture(QWidget* parent, const QString& caption, const QString& settingKey,
                         ERemember remember);
