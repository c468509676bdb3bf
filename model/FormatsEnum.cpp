#include "model/FormatsEnum.h"

#include "model/Utils.h"

CFormatsEnum* CFormatsEnum::m_instance = nullptr;

CFormatsEnum* CFormatsEnum::GetInstance()
{
    if (!m_instance)
        m_instance = new CFormatsEnum();
    return m_instance;
}

void CFormatsEnum::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CFormatsEnum::~CFormatsEnum()
{
    Rows.clear();
    RawExtensions.clear();
    OpenDialogFilter.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

namespace {

struct SStandardRow
{
    const char* Name;
    const char* Extensions;
    int Icon;
    bool NeedsGhostscript;
    const char* Description;
};

// Read and written by ImageMagick.
const SStandardRow StandardRows[] = {
    {"AVIF", "AVIF", 1, false, "Format derived from the keyframes of AV1 video"},
    {"BMP", "BMP", 6, false, "Microsoft Windows bitmap"},
    {"EPS", "EPS", 1, true, "Adobe Encapsulated PostScript"},
    {"PICT", "PCT/PICT", 1, false, "Apple Macintosh QuickDraw/PICT file"},
    {"GIF", "GIF", 5, false, "CompuServe Graphics Interchange Format"},
    {"HEIF", "HEIF/HEIC", 1, false, "Apple's High Efficiency Image Format"},
    {"JP2", "JP2", 1, false, "JPEG-2000 JP2 File Format Syntax"},
    {"JPT", "JPT/JPC/J2C/J2K", 1, false, "JPEG-2000 Code Stream Syntax"},
    {"JPG", "JPG/JPEG/JPE", 2, false, "Joint Photographic Experts Group JFIF format"},
    {"PCX", "PCX", 1, false, "ZSoft IBM PC Paintbrush file"},
    {"PDF", "PDF/PDP", 9, true, "Portable Document Format"},
    {"PNG", "PNG", 4, false, "Portable Network Graphics"},
    {"PSD", "PSD/PDD", 7, false, "Adobe Photoshop multispectral bitmap file"},
    {"SGI", "SGI", 1, false, "Irix RGB image"},
    {"TGA", "TGA/ICB/VDA/VST", 1, false, "Truevision Targa image"},
    {"TIF", "TIF/TIFF", 3, false, "Tagged Image File Format"},
    {"WBMP", "WBMP", 1, false, "Wireless bitmap"},
    {"WEBP", "WEBP", 1, false, "Google's image format"},
};

struct SRawRow
{
    const char* Name;
    const char* Description;
};

// Camera RAW files go to the RAW decoder; read only, one extension equal to the name.
const SRawRow RawRows[] = {
    {"3FR", "Hasselblad Digital Camera Raw Image"},
    {"ARI", "Arriflex Digital Camera Raw Image"},
    {"ARW", "Sony Digital Camera Raw Image"},
    {"BAY", "Casio Digital Camera Raw Image"},
    {"CAP", "Phase One Digital Camera Raw Image"},
    {"CIFF", "Canon Camera Image File Format"},
    {"CR2", "Canon Digital Camera Raw Image"},
    {"CRW", "Canon Digital Camera Raw Image"},
    {"DC2", "Kodak DC25 Digital Camera Raw Image"},
    {"DCR", "Kodak Digital Camera Raw Image"},
    {"DCS", "Kodak Digital Camera Raw Image"},
    {"DNG", "Generic Digital Camera Raw Image"},
    {"DRF", "Kodak Digital Camera Raw Image"},
    {"EIP", "Phase One Digital Camera Raw Image"},
    {"ERF", "Epson Digital Camera Raw Image"},
    {"FFF", "Imacon Digital Camera Raw Image"},
    {"IIQ", "Phase One Digital Camera Raw Image"},
    {"K25", "Kodak Digital Camera Raw Image"},
    {"KC2", "Kodak Digital Camera Raw Image"},
    {"KDC", "Kodak Digital Camera Raw Image"},
    {"MDC", "Minolta Digital Camera Raw Image"},
    {"MEF", "Mamiya Digital Camera Raw Image"},
    {"MOS", "Leaf Digital Camera Raw Image"},
    {"MRW", "Minolta Digital Camera Raw Image"},
    {"NEF", "Nikon Digital Camera Raw Image"},
    {"NRW", "Nikon Digital Camera Raw Image"},
    {"OBM", "Digital Camera Raw Image"},
    {"ORF", "Olympus Digital Camera Raw Image"},
    {"PEF", "Pentax\\Samsung Digital Camera Raw Image"},
    {"PTX", "Pentax Digital Camera Raw Image"},
    {"PXN", "Logitech Digital Camera Raw Image"},
    {"QTK", "Apple QuickTake Raw Image"},
    {"RAF", "Fuji Digital Camera Raw Image"},
    {"RAW", "Generic Digital Camera Raw Image"},
    {"RDC", "Rollei Digital Camera Raw Image"},
    {"RW2", "Panasonic Digital Camera Raw Image"},
    {"RWL", "Leica Camera Raw Image"},
    {"SR2", "Sony Digital Camera Raw Image"},
    {"SRF", "Sony Digital Camera Raw Image"},
    {"SRW", "Samsung Digital Camera Raw Image"},
    {"STI", "Sinar Digital Camera Raw Image"},
};

constexpr int RawIcon = 8;

}

void CFormatsEnum::GenerateList()
{
    LogDebug(QStringLiteral("CFormatsEnum::GenerateList"));

    for (const SStandardRow& row : StandardRows) {
        AddFormat(QString::fromLatin1(row.Name), QString::fromLatin1(row.Extensions), true, true,
                  row.Icon, QString::fromLatin1(row.Description), false, row.NeedsGhostscript);
    }
    for (const SRawRow& row : RawRows) {
        const QString name = QString::fromLatin1(row.Name);
        AddFormat(name, name, true, false, RawIcon, QString::fromLatin1(row.Description), true,
                  false);
    }
    BuildFilterString();
}

void CFormatsEnum::AddFormat(const QString& name, const QString& extensions, bool readable,
                             bool writable, int icon, const QString& description, bool raw,
                             bool needsGhostscript)
{
    SFormatRecord row;
    row.Name = name;
    row.Extensions = extensions;
    row.Readable = readable;
    row.Writable = writable;
    row.Icon = icon;
    row.Description = description;
    row.Raw = raw;
    row.NeedsGhostscript = needsGhostscript;
    Rows.append(row);
}

// Appends to OpenDialogFilter and RawExtensions, so it runs once (from GenerateList).
void CFormatsEnum::BuildFilterString()
{
    QStringList common;
    QStringList perFormat;
    for (const SFormatRecord& row : Rows) {
        if (!row.Readable)
            continue;
        QStringList patterns;
        const QStringList extensions = row.Extensions.split(QLatin1Char('/'));
        for (const QString& extension : extensions) {
            patterns.append(QStringLiteral("*.") + extension);
            if (row.Raw)
                RawExtensions.append(extension);
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        common.append(joined);
        perFormat.append(row.Name + QStringLiteral(" - ") + row.Description + QStringLiteral(" (")
                         + joined + QLatin1Char(')'));
    }
    OpenDialogFilter += QStringLiteral("Common Formats ( ") + common.join(QLatin1Char(' '))
        + QStringLiteral(" )") + QStringLiteral(";;All Files (*.*);;")
        + perFormat.join(QStringLiteral(";;"));
}

SFormatRecord CFormatsEnum::GetFormat(const QString& extension) const
{
    const QString key = extension.toUpper();
    for (const SFormatRecord& row : Rows) {
        const QStringList parts = row.Extensions.toUpper().split(QLatin1Char('/'));
        for (const QString& part : parts) {
            if (part == key)
                return row;
        }
    }
    return SFormatRecord();
}

QString CFormatsEnum::WritableName(const QString& text) const
{
    const QString name = text.trimmed();
    for (const SFormatRecord& row : Rows) {
        if (row.Writable && row.Name.compare(name, Qt::CaseInsensitive) == 0)
            return row.Name;
    }
    return QString();
}
