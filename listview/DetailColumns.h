#pragma once
#include <QList>
#include <QString>
#include <cstdint>

struct SListThumbItem;

// The 14 columns of the Step 1 detail table: which item text each shows, its default width
// and visibility, and the key it sorts by. No widgets.
namespace DetailColumns {

constexpr int Count = 14;

// Name, Type, Date Taken, Dimensions, Size, Location, Camera, F-stop, Exposure, ISO, DPI,
// Color, Coordinates, Altitude.
const char* HeaderText(int column);   // untranslated
QString CellText(const SListThumbItem& item, int column);
int DefaultWidth(int column);
bool HiddenByDefault(int column);
// A typical long cell of the column ("2019-07-04 18:22", "6000 x 4000"); empty where the
// default width holds any text well enough. A first layout widens a column to fit it.
QString SampleText(int column);

// True for the columns whose texts come from reading the photo (date taken, dimensions,
// camera and the rest); name, type, size and location are known as soon as a photo is listed.
bool NeedsDetails(int column);

// A sort key: a text (compared code unit by code unit) or a number. Keys of one column are
// all of one kind.
struct SSortKey
{
    enum EKind { Text, Integer, Real };
    EKind kind = Real;
    QString text;
    qint64 integer = 0;
    double real = 0;
    bool operator<(const SSortKey& other) const;
};

// The key of the item for the column (a column out of range gives the number 0). Texts that
// are not numbers read as 0.
SSortKey SortKey(const SListThumbItem& item, int column);

// Row positions 0..n-1 ordered by their keys, ascending or descending; equal keys keep their
// order. New row i shows what row result[i] showed.
QList<int32_t> SortedRows(const QList<SSortKey>& keys, bool descending);

}
