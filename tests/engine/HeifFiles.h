#pragma once
// HEIF files put together box by box around a real coded picture: grids, overlays and
// identity-derived pictures of any size, boxes before the meta box, a meta box of any size.
#include "support/DeclaredSizes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtEndian>

namespace HeifFiles {

inline QByteArray BigEndian16(quint16 value)
{
    QByteArray out(2, 0);
    qToBigEndian(value, out.data());
    return out;
}

inline QByteArray Box(const char* type, const QByteArray& data)
{
    return DeclaredSizes::BigEndian32(quint32(8 + data.size())) + QByteArray(type, 4) + data;
}

inline QByteArray FullBox(const char* type, quint8 version, quint32 flags, const QByteArray& data)
{
    return Box(type, DeclaredSizes::BigEndian32((quint32(version) << 24) | flags) + data);
}

inline QByteArray Ispe(quint32 width, quint32 height)
{
    return FullBox("ispe", 0, 0, DeclaredSizes::BigEndian32(width) + DeclaredSizes::BigEndian32(height));
}

// The first box of the type in bytes, whole; empty when there is none.
inline QByteArray FirstBox(const QByteArray& bytes, const char* type)
{
    const qsizetype at = bytes.indexOf(QByteArray(type, 4));
    if (at < 4)
        return {};
    return bytes.mid(at - 4, qFromBigEndian<quint32>(bytes.constData() + at - 4));
}

// The body of the first box of the type.
inline QByteArray FirstBody(const QByteArray& bytes, const char* type)
{
    return FirstBox(bytes, type).mid(8);
}

struct SItem
{
    quint16 Id = 0;
    QByteArray Type;
    QByteArray Data;                 // in the file after the meta box; equal data is stored once
    bool InIdat = false;             // in the meta box's data box instead
    QList<quint16> Properties;       // indexes into SFile::Properties, from 1
    QList<quint16> References;       // the pictures it is derived from ("dimg")
};

struct SFile
{
    quint16 Primary = 1;
    QList<QByteArray> Properties;    // whole property boxes
    QList<SItem> Items;
    QByteArray BeforeMeta;           // boxes between the file type box and the meta box
    QByteArray InMeta;               // boxes at the end of the meta box
};

// A grid's data: rows x columns tiles making width x height pixels.
inline QByteArray GridData(int rows, int columns, quint16 width, quint16 height)
{
    return QByteArray(1, 0) + QByteArray(1, 0) + char(rows - 1) + char(columns - 1) + BigEndian16(width)
           + BigEndian16(height);
}

// An overlay's data: a canvas of width x height, its inputs at the offsets (x, y) given.
inline QByteArray OverlayData(quint16 width, quint16 height, const QList<QPair<qint16, qint16>>& offsets)
{
    QByteArray data = QByteArray(2, 0) + QByteArray(8, '\xff') + BigEndian16(width) + BigEndian16(height);
    for (const auto& offset : offsets)
        data += BigEndian16(quint16(offset.first)) + BigEndian16(quint16(offset.second));
    return data;
}

inline QByteArray Make(const SFile& file)
{
    const QByteArray ftyp = Box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    const QByteArray hdlr = FullBox("hdlr", 0, 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0));
    const QByteArray pitm = FullBox("pitm", 0, 0, BigEndian16(file.Primary));
    QByteArray infos, properties, references, idat, mdat;
    QHash<QByteArray, quint32> stored;
    QList<QPair<quint32, quint32>> places;   // offset (in mdat or idat) and length of each item
    quint32 propertyEntries = 0;
    for (const SItem& item : file.Items) {
        infos += FullBox("infe", 2, 0, BigEndian16(item.Id) + QByteArray(2, 0) + item.Type + QByteArray(1, 0));
        for (qsizetype from = 0; from < item.Properties.size(); from += 255) {
            const QList<quint16> some = item.Properties.mid(from, 255);
            properties += BigEndian16(item.Id) + char(some.size());
            for (const quint16 index : some)
                properties += BigEndian16(index);
            ++propertyEntries;
        }
        if (!item.References.isEmpty()) {
            QByteArray to = BigEndian16(item.Id) + BigEndian16(quint16(item.References.size()));
            for (const quint16 reference : item.References)
                to += BigEndian16(reference);
            references += Box("dimg", to);
        }
        QByteArray& data = item.InIdat ? idat : mdat;
        const QByteArray key = (item.InIdat ? "i" : "m") + item.Data;
        if (!stored.contains(key)) {
            stored.insert(key, quint32(data.size()));
            data += item.Data;
        }
        places.append({stored.value(key), quint32(item.Data.size())});
    }
    QByteArray container;
    for (const QByteArray& property : file.Properties)
        container += property;
    const QByteArray iinf = FullBox("iinf", 0, 0, BigEndian16(quint16(file.Items.size())) + infos);
    const QByteArray iprp = Box("iprp", Box("ipco", container)
                                            + FullBox("ipma", 0, 1, DeclaredSizes::BigEndian32(propertyEntries) + properties));
    const QByteArray iref = references.isEmpty() ? QByteArray() : FullBox("iref", 0, 0, references);
    const auto meta = [&](quint32 mdatAt) {
        QByteArray locations = QByteArray("\x44\0", 2) + BigEndian16(quint16(file.Items.size()));
        for (qsizetype i = 0; i < file.Items.size(); ++i) {
            const SItem& item = file.Items[i];
            locations += BigEndian16(item.Id) + BigEndian16(item.InIdat ? 1 : 0) + QByteArray(2, 0) + BigEndian16(1)
                         + DeclaredSizes::BigEndian32(places[i].first + (item.InIdat ? 0 : mdatAt))
                         + DeclaredSizes::BigEndian32(places[i].second);
        }
        const QByteArray iloc = FullBox("iloc", 1, 0, locations);
        return FullBox("meta", 0, 0, hdlr + pitm + iloc + iinf + iprp + iref
                                         + (idat.isEmpty() ? QByteArray() : Box("idat", idat)) + file.InMeta);
    };
    const quint32 mdatAt = quint32(ftyp.size() + file.BeforeMeta.size() + meta(0).size() + 8);
    return ftyp + file.BeforeMeta + meta(mdatAt) + Box("mdat", mdat);
}

}
