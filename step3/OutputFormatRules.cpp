#include "step3/OutputFormatRules.h"

#include "model/FormatOptions.h"
#include "model/FormatsEnum.h"

#include <iterator>

namespace OutputFormatRules {

namespace {

const QList<SFormatRecord>& Catalogue()
{
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    if (formats->Rows.isEmpty())
        formats->GenerateList();
    return formats->Rows;
}

}

QStringList WritableNames()
{
    QStringList names;
    for (const SFormatRecord& row : Catalogue()) {
        if (row.Writable)
            names << row.Name;
    }
    return names;
}

QStringList WritableRowTexts()
{
    QStringList texts;
    for (const SFormatRecord& row : Catalogue()) {
        if (row.Writable)
            texts << row.Name + QStringLiteral(" - ") + row.Description;
    }
    return texts;
}

bool HasKeepOriginalRow(int destination)
{
    return destination == 1;
}

int DefaultRow(int destination)
{
    // The JPG row: eighth of the writable formats, which lead the catalogue.
    return destination == 2 || destination == 3 ? int(WritableNames().indexOf(QStringLiteral("JPG"))) : 0;
}

QString NameAtRow(int row, int destination, const QString& keepText)
{
    const bool keepRow = HasKeepOriginalRow(destination);
    if (row < 0 || (keepRow && row == 0))
        return keepText;
    const QStringList names = WritableNames();
    const int index = keepRow ? row - 1 : row;
    return index < names.size() ? names.at(index) : QString();
}

int FindRow(const QStringList& rowTexts, const QString& stored)
{
    if (stored.isEmpty())
        return 0;
    for (int i = 0; i < rowTexts.size(); ++i) {
        if (rowTexts.at(i).startsWith(stored, Qt::CaseInsensitive))
            return i;
    }
    return 0;
}

int FormatType(const QString& rowText, const QString& keepText)
{
    if (rowText == keepText)
        return 1;
    // Only the name at the front counts: "JPT - JPEG-2000 ..." must not open the JPEG page.
    const QString head = rowText.left(4);
    static const char* const Names[] = {"GIF", "JP2", "JPG", "PDF", "PNG", "TIF", "MIFF", "HEIF", "WEBP", "AVIF"};
    for (int i = 0; i < int(std::size(Names)); ++i) {
        if (head.contains(QLatin1String(Names[i])))
            return i + 2;
    }
    return 0;
}

QString FormatTitle(const QString& rowText, const QString& keepText)
{
    if (rowText.isEmpty() || rowText == keepText)
        return keepText;
    const int separator = rowText.indexOf(QStringLiteral(" - "));
    return separator < 0 ? rowText : rowText.left(separator);
}

QString HelpTopic(int formatType)
{
    static const char* const Topics[] = {"",
                                         "formats_original.htm",
                                         "formats_gif.htm",
                                         "formats_jp2.htm",
                                         "formats_jpg.htm",
                                         "formats_pdf.htm",
                                         "formats_png.htm",
                                         "formats_tiff.htm",
                                         "formats_miff.htm",
                                         "formats_heif.html",
                                         "formats_webp.html",
                                         "formats_avif.html"};
    if (formatType < 0 || formatType >= int(std::size(Topics)))
        return QString();
    return QString::fromLatin1(Topics[formatType]);
}

QString RemoteFolder(const QString& folder)
{
    QString remote = folder;
    if (!remote.startsWith(QLatin1Char('/')))
        remote.prepend(QLatin1Char('/'));
    if (!remote.endsWith(QLatin1Char('/')))
        remote.append(QLatin1Char('/'));
    return remote;
}

bool SameOptions(const SFormatOptions& a, const SFormatOptions& b)
{
    return a.Quality == b.Quality && a.FileSize == b.FileSize && a.FixedSize == b.FixedSize
           && a.PNGComp == b.PNGComp && a.Interlaced == b.Interlaced && a.JpegType == b.JpegType
           && a.TiffType == b.TiffType && a.TiffAlg == b.TiffAlg && a.PdfAlg == b.PdfAlg
           && a.CustomProfile == b.CustomProfile && a.DefaultFormat == b.DefaultFormat;
}

}
