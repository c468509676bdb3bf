#pragma once
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

// One profile the profile chooser lists.
struct SProfileRecord
{
    QString Category;      // as read from the file; matched with the category keys
    QString Name;
    QString Description;   // may be empty
    QString FilePath;      // full path, "/" separators
    int32_t Icon = 0;      // 0: the category's icon; 1000-1999 a format icon; 2000-2999 a filter icon
};

// One category of the profile chooser, with the profiles read into it.
struct SProfileCategory
{
    QList<SProfileRecord> profiles;
    QString key;     // compared with a profile's Category, ignoring case
    QString title;   // translated; the text of the category's button
    QSize cell;      // cell of the category's icon in the filter strip: width = column, height = row
};
