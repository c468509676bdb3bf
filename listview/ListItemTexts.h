#pragma once
#include "engine/formats/ImageProperties.h"

#include <QDateTime>
#include <QSet>
#include <QString>

struct SListThumbItem;

// The texts a photo row shows in the icon list's tooltips and in the detail table, made from
// the file and its properties. No widgets: each rule is one function.
namespace ListItemTexts {

// 0 bytes (or a missing file) gives "N/A"; from 1048576 bytes "x.xx MB", below "x.xx KB".
QString FileSize(qint64 bytes);

// "yyyy-MM-dd hh:mm" from the EXIF text "YYYY:MM:DD hh:mm:ss" (seconds dropped); an empty
// EXIF text gives the file's modification time in the same form.
QString DateTaken(const QString& exifDate, const QDateTime& modified);

// Make cut at its first blank, then the model without a leading word equal to that make:
// "NIKON CORPORATION" + "NIKON D750" gives "NIKON D750". Empty when both are empty.
QString Camera(const QString& make, const QString& model);

// Whole dots per inch, halves upward; a density per centimetre is converted (x 2.54).
QString Dpi(double xDensity, double yDensity, int unit);

// EXIF orientation 1 to 8 by name ("Top-Left" ...); any other value gives an empty text.
QString Orientation(int orientation);

// Colour space 1 "sRGB", 2 "Uncalibrated"; any other value gives an empty text.
QString ColorSpace(int colorSpace);

// Fills name, ext and folder from the item's path, as a photo row shows them.
void SplitPath(SListThumbItem& item);

// Fills the detail texts (date taken to colour) from the photo's properties; null properties
// (the photo could not be read) leave them empty.
void FillFromProperties(SListThumbItem& item, const SImageProperties* properties,
                        const QDateTime& modified);

// Keeps one copy of the texts that repeat from photo to photo (a folder, a camera, a size):
// a text equal to one seen before becomes a copy of that one and shares its storage, so ten
// thousand photos of one camera hold its name once. Used by one thread at a time.
class CTextPool
{
public:
    void Share(QString& text);
    // Shares the item's detail texts that repeat among photos (not the date, the place).
    void ShareDetails(SListThumbItem& item);

private:
    QSet<QString> texts;
};

}
