#include "engine/checks/HeifMeta.h"

#include "engine/checks/CheckBudget.h"

#include <QLatin1String>

using namespace HeifMeta;

quint64 HeifMeta::CBytes::Read(int count)
{
    quint64 value = 0;
    if (at + count > end) {
        ok = false;
        at = end;
        return 0;
    }
    for (int i = 0; i < count; ++i)
        value = (value << 8) | uchar(bytes.at(at++));
    return value;
}

void HeifMeta::CBytes::Skip(quint64 count)
{
    if (count > quint64(end - at)) {
        ok = false;
        at = end;
        return;
    }
    at += qint64(count);
}

QByteArray HeifMeta::CBytes::Type()
{
    const qint64 from = at;
    Read(4);
    return ok ? bytes.mid(from, 4) : QByteArray();
}

bool HeifMeta::BoxAt(const QByteArray& bytes, qint64 begin, qint64 room, SBox& box)
{
    CBytes head(bytes, begin, bytes.size());
    quint64 size = head.Read(4);
    box.Type = head.Type();
    if (size == 1)
        size = head.Read(8);
    else if (size == 0)
        size = quint64(room);
    box.Body = head.At();
    box.End = begin + qint64(std::min<quint64>(size, quint64(room)));
    return head.Ok() && size >= quint64(head.At() - begin) && size <= quint64(room);
}

int HeifMeta::Version(CBytes& in, quint64* flags)
{
    const int version = int(in.Read(1));
    const quint64 f = in.Read(3);
    if (flags)
        *flags = f;
    return version;
}


namespace {

// Whether reading goes on: nothing has been refused and the budget lasts.
bool Going(const SMeta& meta)
{
    return meta.Refusal.isEmpty() && !meta.Budget.Spent();
}

// The boxes one after the other in [begin, end) of the `parent` box, up to the first that does
// not fit or the end of the budget; none past libheif's limit on the boxes in a box.
QList<SBox> Boxes(SMeta& meta, const char* parent, qint64 begin, qint64 end)
{
    QList<SBox> boxes;
    SBox box;
    while (end - begin >= 8 && Going(meta) && meta.Budget.Visit() && BoxAt(meta.Bytes, begin, end - begin, box)) {
        if (boxes.size() == MostBoxes) {
            meta.Refusal = QStringLiteral("the HEIF file's %1 box holds more than %2 boxes, libheif's limit")
                               .arg(QLatin1String(parent)).arg(MostBoxes);
            return {};
        }
        boxes.append(box);
        begin = box.End;
    }
    return boxes;
}

// The record of the item; none once more items than libheif reads are named.
SItem* Item(SMeta& meta, quint64 id)
{
    const auto known = meta.Items.find(id);
    if (known != meta.Items.end())
        return &*known;
    if (meta.Items.size() == MostItems) {
        meta.Refusal = QStringLiteral("the HEIF file's meta box names more than %1 items, libheif's limit").arg(MostItems);
        return nullptr;
    }
    return &meta.Items[id];
}

void ReadItemInfo(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int version = Version(in);
    in.Read(version == 0 ? 2 : 4);
    if (!in.Ok())
        return;
    for (const SBox& entry : Boxes(meta, "iinf", in.At(), box.End)) {
        CBytes infe(meta.Bytes, entry.Body, entry.End);
        const int entryVersion = Version(infe);
        // Earlier versions name no item type.
        if (entry.Type != "infe" || entryVersion < 2)
            continue;
        const quint64 id = infe.Read(entryVersion == 2 ? 2 : 4);
        infe.Read(2);
        const QByteArray type = infe.Type();
        SItem* item = infe.Ok() ? Item(meta, id) : nullptr;
        if (item)
            item->Type = type;
    }
}

bool ValidFieldSize(quint64 bytes)
{
    return bytes == 0 || bytes == 4 || bytes == 8;
}

void ReadLocations(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int version = Version(in);
    const quint64 sizes = in.Read(2);
    const int offsetSize = int(sizes >> 12), lengthSize = int((sizes >> 8) & 15);
    const int baseSize = int((sizes >> 4) & 15), indexSize = version >= 1 ? int(sizes & 15) : 0;
    if (version > 2 || !ValidFieldSize(offsetSize) || !ValidFieldSize(lengthSize)
        || !ValidFieldSize(baseSize) || !ValidFieldSize(indexSize))
        return;
    const quint64 count = in.Read(version < 2 ? 2 : 4);
    if (count > quint64(MostItems)) {
        meta.Refusal = QStringLiteral("the HEIF file's location box lists %1 items, more than libheif's limit of %2")
                           .arg(count).arg(MostItems);
        return;
    }
    for (quint64 i = 0; i < count && in.Ok() && Going(meta) && meta.Budget.Visit(); ++i) {
        const quint64 id = in.Read(version < 2 ? 2 : 4);
        const quint64 method = version >= 1 ? in.Read(2) & 15 : 0;
        const quint64 dataReference = in.Read(2);
        const quint64 base = in.Read(baseSize);
        const quint64 extentCount = in.Read(2);
        if (extentCount > quint64(MostExtents)) {
            meta.Refusal = QStringLiteral("the HEIF file's item %1 lies in %2 pieces, more than libheif's limit of %3")
                               .arg(id).arg(extentCount).arg(MostExtents);
            return;
        }
        SItem* located = Item(meta, id);
        if (!located)
            return;
        SItem& item = *located;
        item.Method = method;
        item.DataReference = dataReference;
        item.Extents.clear();
        // Extents whose fields are all of size 0 take no byte: each is charged.
        for (quint64 e = 0; e < extentCount && in.Ok() && meta.Budget.Visit(); ++e) {
            in.Read(indexSize);
            const quint64 offset = in.Read(offsetSize);
            const quint64 length = in.Read(lengthSize);
            // An offset that wraps around lies past any file.
            item.Extents.append({offset + base < offset ? ~quint64(0) : offset + base, length});
        }
        item.Located = in.Ok();
    }
}

void ReadProperties(SMeta& meta, const SBox& box)
{
    for (const SBox& child : Boxes(meta, "iprp", box.Body, box.End)) {
        if (child.Type == "ipco") {
            meta.Properties = Boxes(meta, "ipco", child.Body, child.End);
            continue;
        }
        if (child.Type != "ipma")
            continue;
        CBytes in(meta.Bytes, child.Body, child.End);
        quint64 flags = 0;
        const int version = Version(in, &flags);
        const quint64 entries = in.Read(4);
        for (quint64 i = 0; i < entries && in.Ok() && Going(meta) && meta.Budget.Visit(); ++i) {
            const quint64 id = in.Read(version < 1 ? 2 : 4);
            const quint64 count = in.Read(1);
            QList<int> indexes;
            for (quint64 k = 0; k < count && in.Ok(); ++k)
                indexes.append(int((flags & 1) ? in.Read(2) & 0x7FFF : in.Read(1) & 0x7F));
            SItem* item = in.Ok() && meta.Budget.Visit(count) ? Item(meta, id) : nullptr;
            if (item)
                item->Properties += indexes;
        }
    }
}

void ReadReferences(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int idSize = Version(in) == 0 ? 2 : 4;
    if (!in.Ok())
        return;
    for (const SBox& reference : Boxes(meta, "iref", in.At(), box.End)) {
        if (reference.Type != "dimg")
            continue;
        CBytes refs(meta.Bytes, reference.Body, reference.End);
        const quint64 from = refs.Read(idSize);
        const quint64 count = refs.Read(2);
        QList<quint32> to;
        for (quint64 i = 0; i < count && refs.Ok(); ++i)
            to.append(quint32(refs.Read(idSize)));
        if (refs.Ok() && meta.Budget.Visit(count))
            meta.Tiles.insert(from, to);
    }
}

}

void HeifMeta::Read(SMeta& meta)
{
    CBytes in(meta.Bytes, 0, meta.Bytes.size());
    Version(in);
    for (const SBox& box : Boxes(meta, "meta", in.At(), meta.Bytes.size())) {
        if (!Going(meta))
            return;
        if (box.Type == "hdlr") {
            CBytes handler(meta.Bytes, box.Body, box.End);
            handler.Skip(8);
            meta.Pictures = handler.Type() == "pict";
        } else if (box.Type == "pitm") {
            CBytes primary(meta.Bytes, box.Body, box.End);
            meta.Primary = primary.Read(Version(primary) == 0 ? 2 : 4);
        } else if (box.Type == "iinf") {
            ReadItemInfo(meta, box);
        } else if (box.Type == "iloc") {
            ReadLocations(meta, box);
        } else if (box.Type == "iprp") {
            ReadProperties(meta, box);
        } else if (box.Type == "iref") {
            ReadReferences(meta, box);
        } else if (box.Type == "idat") {
            meta.Idat = box;
        }
    }
}
