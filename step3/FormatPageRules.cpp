#include "step3/FormatPageRules.h"

#include <QtGlobal>

namespace FormatPageRules {

namespace {

constexpr uint16_t Colours = JpegColours | TiffColours;

// Reset stores every field it resets but two: the default format and PNG's compression wait
// for OK.
constexpr SPage Row(uint16_t fields)
{
    return SPage{fields, uint16_t(fields & ~(DefaultFormat | PngCompression)), (fields & Colours) != 0};
}

constexpr SPage Pages[PageCount] = {
    Row(0),                                                     // no settings
    Row(DefaultFormat),                                         // keep original
    Row(Interlace),                                             // GIF
    Row(Quality | Interlace),                                   // JP2
    Row(Quality | FixedSize | JpegColours | Interlace),         // JPG
    Row(PdfCompression | Quality),                              // PDF
    Row(PngCompression | Interlace),                            // PNG
    Row(TiffCompression | Quality | TiffColours),               // TIFF
    Row(Quality),                                               // MIFF
    Row(Quality),                                               // HEIF
    Row(Quality),                                               // WEBP
    Row(Quality),                                               // AVIF
};

// Copies the fields of mask from one set of options to another.
void Take(SFormatOptions& to, const SFormatOptions& from, uint16_t mask)
{
    if (mask & Quality)
        to.Quality = from.Quality;
    if (mask & Interlace)
        to.Interlaced = from.Interlaced;
    if (mask & FixedSize) {
        to.FixedSize = from.FixedSize;
        to.FileSize = from.FileSize;
    }
    if (mask & JpegColours)
        to.JpegType = from.JpegType;
    if (mask & PdfCompression)
        to.PdfAlg = from.PdfAlg;
    if (mask & PngCompression)
        to.PNGComp = from.PNGComp;
    if (mask & TiffCompression)
        to.TiffAlg = from.TiffAlg;
    if (mask & TiffColours)
        to.TiffType = from.TiffType;
    if (mask & DefaultFormat)
        to.DefaultFormat = from.DefaultFormat;
}

}

SPage Page(int type)
{
    return type >= 0 && type < PageCount ? Pages[type] : Pages[0];
}

bool Shows(int type, EField field)
{
    return (Page(type).Fields & field) != 0;
}

int ListRow(int stored, int choices)
{
    return stored >= 0 && stored < choices ? stored : -1;
}

SFormatOptions Shown(const SFormatOptions& stored)
{
    SFormatOptions shown = stored;
    shown.Quality = qBound(1, stored.Quality, 100);
    shown.FileSize = qBound(0, stored.FileSize, MaxFileSize);
    shown.PNGComp = stored.PNGComp != 0 ? 1 : 0;
    shown.Interlaced = ListRow(stored.Interlaced, InterlaceChoices);
    shown.JpegType = ListRow(stored.JpegType, JpegColourChoices);
    shown.PdfAlg = ListRow(stored.PdfAlg, PdfCompressionChoices);
    shown.TiffAlg = ListRow(stored.TiffAlg, TiffCompressionChoices);
    shown.TiffType = ListRow(stored.TiffType, TiffColourChoices);
    shown.DefaultFormat = stored.DefaultFormat.trimmed();
    return shown;
}

SFormatOptions Accepted(int type, const SFormatOptions& stored, const SFormatOptions& shown)
{
    SFormatOptions accepted = stored;
    Take(accepted, shown, Page(type).Fields);
    return accepted;
}

SFormatOptions ShownAfterReset(int type, const SFormatOptions& shown)
{
    SFormatOptions reset = shown;
    Take(reset, SFormatOptions(), Page(type).Fields);
    return reset;
}

SFormatOptions StoredAfterReset(int type, const SFormatOptions& stored)
{
    SFormatOptions reset = stored;
    Take(reset, SFormatOptions(), Page(type).ResetStores);
    return reset;
}

bool QualityEnabled(int type, const SFormatOptions& shown)
{
    if (Shows(type, FixedSize) && shown.FixedSize)
        return false;
    if (Shows(type, PdfCompression) && shown.PdfAlg != PdfJpegCompression)
        return false;
    if (Shows(type, TiffCompression) && shown.TiffAlg != TiffJpegCompression)
        return false;
    return true;
}

bool FileSizeEnabled(int type, const SFormatOptions& shown)
{
    return Shows(type, FixedSize) && shown.FixedSize;
}

int DefaultFormatRow(const QStringList& names, const QString& format)
{
    if (format.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).contains(format, Qt::CaseInsensitive))
            return i;
    return -1;
}

}
