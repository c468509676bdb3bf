#pragma once
#include <QString>
#include <QtGlobal>

// The work a structure check may do on one file, in proportion to the file's size: each byte
// read and each table entry, box, chunk or reference visited is charged to one budget for the
// whole file. A hostile file of a few megabytes can name one table, one box or one tile
// thousands of times; charged this way its check still reads each byte a bounded number of
// times, and a check that runs out refuses the file instead of passing it unchecked.
class CCheckBudget
{
public:
    // Bytes read and items visited may each reach `timesSize` times the file's size, plus a
    // small floor for the smallest files.
    explicit CCheckBudget(qint64 fileSize, qint64 timesSize = 4);

    // Charge bytes read or items visited; false once the budget is spent (and from then on).
    bool ReadBytes(qint64 bytes);
    bool Visit(qint64 items = 1);

    bool Spent() const { return spent; }
    qint64 BytesRead() const { return bytesRead; }
    qint64 ItemsVisited() const { return itemsVisited; }
    qint64 Limit() const { return limit; }

    // The refusal of a file whose check ran out ("the TIFF's structure takes more work to
    // check than its 2 MB allow"), with the format's name.
    QString Refusal(const QString& format) const;

private:
    qint64 fileSize = 0;
    qint64 limit = 0;
    qint64 bytesRead = 0;
    qint64 itemsVisited = 0;
    bool spent = false;
};

// What a structure check read, for tests and benches: the bytes and items it charged. A check
// fills it when it is given one.
struct SCheckWork
{
    qint64 FileSize = 0;
    qint64 BytesRead = 0;
    qint64 ItemsVisited = 0;
};
