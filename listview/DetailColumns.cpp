#include "listview/DetailColumns.h"

#include "listview/ListThumbItem.h"

#include <QtGlobal>

#include <algorithm>
#include <numeric>

namespace DetailColumns {

namespace {

struct SColumn
{
    const char* header;
    QString SListThumbItem::*field;
    int width;
    bool hidden;
};

const SColumn columns[Count] = {
    {QT_TRANSLATE_NOOP("CMainPanel1", "Name"), &SListThumbItem::name, 150, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Type"), &SListThumbItem::ext, 60, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Date Taken"), &SListThumbItem::dateTaken, 100, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Dimensions"), &SListThumbItem::dimensions, 80, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Size"), &SListThumbItem::fileSize, 70, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Location"), &SListThumbItem::folder, 230, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Camera"), &SListThumbItem::camera, 120, false},
    {QT_TRANSLATE_NOOP("CMainPanel1", "F-stop"), &SListThumbItem::fStop, 60, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Exposure"), &SListThumbItem::exposure, 70, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "ISO"), &SListThumbItem::iso, 60, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "DPI"), &SListThumbItem::dpi, 60, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Color"), &SListThumbItem::color, 80, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Coordinates"), &SListThumbItem::coordinates, 130, true},
    {QT_TRANSLATE_NOOP("CMainPanel1", "Altitude"), &SListThumbItem::altitude, 60, true},
};

bool InRange(int column)
{
    return column >= 0 && column < Count;
}

SSortKey TextKey(const QString& text)
{
    SSortKey key;
    key.kind = SSortKey::Text;
    key.text = text;
    return key;
}

SSortKey IntegerKey(qint64 value)
{
    SSortKey key;
    key.kind = SSortKey::Integer;
    key.integer = value;
    return key;
}

SSortKey RealKey(double value)
{
    SSortKey key;
    key.kind = SSortKey::Real;
    key.real = value;
    return key;
}

// Text that is not a number reads as 0.
double ToReal(const QString& text)
{
    return text.trimmed().toDouble();
}

// "4000 x 3000" -> 12000000: the integers either side of the last "x" multiplied.
qint64 Product(const QString& text)
{
    const qsizetype x = text.lastIndexOf(QLatin1Char('x'));
    if (x < 0)
        return 0;
    const qint64 a = text.left(x).trimmed().toLongLong();
    const qint64 b = text.mid(x + 1).trimmed().toLongLong();
    return a * b;
}

// "900.00 KB" -> 900, "1.50 MB" -> 1536 (kilobytes).
double Kilobytes(const QString& text)
{
    const QString lower = text.toLower();
    double value = ToReal(lower.left(qMax<qsizetype>(0, lower.size() - 3)));
    if (lower.endsWith(QLatin1String("mb")))
        value *= 1024;
    return value;
}

}

bool SSortKey::operator<(const SSortKey& other) const
{
    switch (kind) {
    case Text:
        return text < other.text;
    case Integer:
        return integer < other.integer;
    case Real:
        break;
    }
    return real < other.real;
}

const char* HeaderText(int column)
{
    return InRange(column) ? columns[column].header : "";
}

QString CellText(const SListThumbItem& item, int column)
{
    return InRange(column) ? item.*(columns[column].field) : QString();
}

int DefaultWidth(int column)
{
    return InRange(column) ? columns[column].width : 0;
}

bool HiddenByDefault(int column)
{
    return InRange(column) && columns[column].hidden;
}

QString SampleText(int column)
{
    switch (column) {
    case 2:
        return QStringLiteral("2019-07-04 18:22");
    case 3:
        return QStringLiteral("12000 x 8000");
    case 4:
        return QStringLiteral("999.99 KB");
    case 8:
        return QStringLiteral("1/4000 sec");
    case 9:
        return QStringLiteral("ISO-12800");
    case 10:
        return QStringLiteral("300 x 300");
    case 12:
        return QStringLiteral("47\u00B037'37.80\"N 122\u00B020'14.40\"W");
    case 13:
        return QStringLiteral("-1234.5 m");
    default:
        return QString();
    }
}

bool NeedsDetails(int column)
{
    return InRange(column) && column != 0 && column != 1 && column != 4 && column != 5;
}

SSortKey SortKey(const SListThumbItem& item, int column)
{
    switch (column) {
    case 0:
        return TextKey(item.name.toLower());
    case 1:
        return TextKey(item.ext.toLower());
    case 2:   // "yyyy-MM-dd hh:mm" sorts in time order
        return TextKey(item.dateTaken.toLower());
    case 3:
        return IntegerKey(Product(item.dimensions));
    case 4:
        return RealKey(Kilobytes(item.fileSize));
    case 5:
        return TextKey(item.folder.toLower());
    case 6:
        return TextKey(item.camera.toLower());
    case 7:   // "f/2.8"
        return RealKey(ToReal(item.fStop.mid(2)));
    case 8:   // "1/250 sec" sorts by its denominator, so longer exposures come first
        return RealKey(ToReal(item.exposure.mid(2).remove(QStringLiteral(" sec"))));
    case 9:   // "ISO-100"
        return IntegerKey(item.iso.mid(4).trimmed().toInt());
    case 10:
        return IntegerKey(Product(item.dpi));
    case 11:
        return TextKey(item.color);
    case 12:
        return TextKey(item.coordinates.toLower());
    case 13:  // "12.0 m"
        return RealKey(ToReal(item.altitude.left(qMax<qsizetype>(0, item.altitude.size() - 2))));
    default:
        return RealKey(0);
    }
}

QList<int32_t> SortedRows(const QList<SSortKey>& keys, bool descending)
{
    QList<int32_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) {
        return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });
    return rows;
}

}
