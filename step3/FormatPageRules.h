#pragma once
#include "model/FormatOptions.h"

#include <QStringList>
#include <cstdint>

// The rules of the format settings dialog without its widgets: which options each format's page
// shows, what it shows of stored options, what OK and Reset store and when the quality and
// fixed-size controls are usable. One table row per page; the defaults are SFormatOptions'.
namespace FormatPageRules {

// The options a page can show. FixedSize goes with its size in kilobytes.
enum EField : uint16_t
{
    Quality = 1 << 0,
    Interlace = 1 << 1,
    FixedSize = 1 << 2,
    JpegColours = 1 << 3,
    PdfCompression = 1 << 4,
    PngCompression = 1 << 5,
    TiffCompression = 1 << 6,
    TiffColours = 1 << 7,
    DefaultFormat = 1 << 8,
};

struct SPage
{
    uint16_t Fields = 0;        // what the page shows and OK stores
    uint16_t ResetStores = 0;   // what Reset stores at once; it only shows the others' defaults
    bool ResetsColourProfile = false;   // Reset also makes the colour profile the default one
};

// The pages in the dialog's order: no settings, keep-original (the default format), GIF, JP2,
// JPG, PDF, PNG, TIFF, MIFF, HEIF, WEBP, AVIF.
constexpr int PageCount = 12;
// The page's row; a type outside the table has no settings.
SPage Page(int type);
bool Shows(int type, EField field);

// The choices of each list, in the order of its texts.
constexpr int InterlaceChoices = 2;
constexpr int JpegColourChoices = 4;
constexpr int PdfCompressionChoices = 4;
constexpr int TiffCompressionChoices = 7;
constexpr int TiffColourChoices = 6;
constexpr int JpegCustomColours = 3;
constexpr int TiffCustomColours = 5;
constexpr int PdfJpegCompression = 0;
constexpr int TiffJpegCompression = 3;
constexpr int MaxFileSize = 100000;   // kilobytes

// The row a list of `choices` items shows for a stored index: the index itself while the list
// holds it, otherwise -1 (no current item), which OK then stores.
int ListRow(int stored, int choices);

// What the pages show of stored options: quality within 1 to 100, a fixed size within its
// range, a list index the list does not hold (an old or hand-edited file) as no current item
// (-1); the default format's name trimmed.
SFormatOptions Shown(const SFormatOptions& stored);
// OK: stored with the page's fields as shown.
SFormatOptions Accepted(int type, const SFormatOptions& stored, const SFormatOptions& shown);
// Reset: what the page shows afterwards (its fields at their defaults), and what is stored at
// once (the fields it stores at their defaults, the rest as stored).
SFormatOptions ShownAfterReset(int type, const SFormatOptions& shown);
SFormatOptions StoredAfterReset(int type, const SFormatOptions& stored);

// Quality applies unless a fixed size is asked for or a compression other than JPEG is chosen.
bool QualityEnabled(int type, const SFormatOptions& shown);
bool FileSizeEnabled(int type, const SFormatOptions& shown);

// The row of the default-format list that a format name selects: the first name holding it,
// ignoring case; -1 for an empty name or one no writable format holds.
int DefaultFormatRow(const QStringList& names, const QString& format);

}
