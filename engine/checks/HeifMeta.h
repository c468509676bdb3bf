#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>

#include <algorithm>

class CCheckBudget;

// The boxes of a HEIF file and what its meta box says of its items: their types, where their
// data lies, their properties and which items each derived picture is made of. Every box,
// entry and reference read is charged to the check's budget; reading stops once it is spent.
// A meta box past libheif's own limits (Debian 12's libheif 1.15 reads no more than 20000
// boxes in a box, 20000 items in the location box and 32 extents an item) is refused as libheif
// refuses it, before the check keeps a record for each of millions of items.
namespace HeifMeta {

constexpr int MostBoxes = 20000;
constexpr int MostItems = 20000;
constexpr int MostExtents = 32;

// Big-endian numbers of 0 to 8 bytes read from a range of bytes, never past its end.
class CBytes
{
public:
    CBytes(const QByteArray& source, qint64 begin, qint64 stop)
        : bytes(source), at(begin), end(std::min<qint64>(stop, source.size()))
    {
    }
    quint64 Read(int count);
    void Skip(quint64 count);
    QByteArray Type();
    qint64 At() const { return at; }
    bool Ok() const { return ok; }

private:
    const QByteArray& bytes;
    qint64 at;
    const qint64 end;
    bool ok = true;
};

// A full box's version (its flags in flags).
int Version(CBytes& in, quint64* flags = nullptr);

struct SBox
{
    QByteArray Type;
    qint64 Body = 0;
    qint64 End = 0;
};

// The box at `begin` of bytes, with room bytes from there to the end of what holds it (its
// type, and where its body starts and ends); false when its head is cut or it does not fit.
bool BoxAt(const QByteArray& bytes, qint64 begin, qint64 room, SBox& box);

struct SExtent
{
    quint64 Offset = 0;
    quint64 Length = 0;
};

struct SItem
{
    QByteArray Type;
    bool Located = false;
    quint64 Method = 0;          // 0 in the file, 1 in the idat box, 2 in another item
    quint64 DataReference = 0;   // 0 this file
    QList<SExtent> Extents;
    QList<int> Properties;       // indexes into the property container, from 1
};

struct SMeta
{
    explicit SMeta(CCheckBudget& budget) : Budget(budget) {}
    CCheckBudget& Budget;
    QByteArray Bytes;   // the meta box's body
    bool Pictures = false;
    quint64 Primary = 0;
    QHash<quint64, SItem> Items;
    QList<SBox> Properties;
    QHash<quint64, QList<quint32>> Tiles;   // "dimg" references of derived pictures, in order
    SBox Idat;
    QString Refusal;   // why the meta box is past libheif's limits; reading stops there
};

// Reads meta.Bytes, the meta box's body, into the rest of meta.
void Read(SMeta& meta);

}
