#include "engine/checks/HeifStructure.h"

#include "engine/checks/CheckBudget.h"
#include "engine/checks/DecoderBounds.h"
#include "engine/checks/HeifCodecHeaders.h"
#include "engine/checks/HeifMeta.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QSet>

#include <algorithm>

using namespace HeifMeta;
using HeifCodecHeaders::SCodedSize;

namespace {

// A photo's meta box holds a few kilobytes (a phone's picture of 48 tiles: 3.7 KB); one far
// larger is not read, and its file is refused.
constexpr qint64 MaxMetaBytes = qint64(16) << 20;
// The file type box names a few brands.
constexpr qint64 MaxBrandBytes = 4096;
// The boxes before the meta box are read in windows of this size.
constexpr qint64 WindowBytes = 1 << 16;
// How much of an AV1 item's data is looked through for its sequence header, which comes first.
constexpr qint64 Av1HeadBytes = 1024;
// Derived pictures made of derived pictures: a phone's grid is one level, a turned grid two.
constexpr int MostDerivations = 8;

// The fewest bytes a picture of each codec is coded in, far below what any encoder writes so
// that no real file is refused. A still picture is intra-coded, and each HEVC block of 64 x 64
// spends at least one plain bit on its prediction mode: a 32nd of a bit a block is asked for.
// The flattest HEVC pictures written here take 1.2 bytes a block (ImageMagick's grey 1024 x
// 1024 at quality 1 through x265), 300 times this floor; 2.5 at its default quality up to
// 4096 x 4096, noise 2,000, a phone's tiles 400. AV1's blocks are up to 128 x 128 and its coder
// codes a near-certain symbol in two ten-thousandths of a bit: a 2048th of a bit a block,
// 2,000 times below the 0.13 bytes a block of ImageMagick's grey 8000 x 8000 through libaom.
struct SCodec
{
    const char* Name;
    qint64 Block;
    qint64 BlocksPerBit;
};
constexpr SCodec Hevc {"HEVC", 64, 32};
constexpr SCodec Av1 {"AV1", 128, 2048};

qint64 RoundUp(qint64 value, qint64 unit)
{
    return (value + unit - 1) / unit;
}

qint64 LeastBytes(const SCodec& codec, qint64 width, qint64 height)
{
    const qint64 blocks = DecoderBounds::Product(RoundUp(width, codec.Block), RoundUp(height, codec.Block));
    return RoundUp(RoundUp(blocks, codec.BlocksPerBit), 8);
}

// The pixels of a picture an item makes; 0 x 0 when it cannot be told.
struct SVerdict
{
    QString Refusal;
    SCodedSize Size;
};

// A box or item type as its four letters, or in hex when they are not all printable.
QString Printable(const QByteArray& type)
{
    const bool letters = std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return letters && !type.isEmpty() ? QString::fromLatin1(type) : QStringLiteral("0x") + QString::fromLatin1(type.toHex());
}

class CHeif
{
public:
    CHeif(QIODevice& in, SMeta& meta) : in(in), meta(meta), fileSize(in.size()) {}

    QString Refusal()
    {
        if (!meta.Refusal.isEmpty())
            return meta.Refusal;
        if (!meta.Pictures)
            return QStringLiteral("the HEIF file's meta box describes no pictures");
        const SVerdict verdict = Check(meta.Primary, 0);
        return meta.Budget.Spent() ? meta.Budget.Refusal(QStringLiteral("HEIF")) : verdict.Refusal;
    }

private:
    // Each item is checked once, however many grids and overlays name it.
    SVerdict Check(quint64 id, int depth)
    {
        const auto known = verdicts.constFind(id);
        if (known != verdicts.constEnd())
            return *known;
        if (depth > MostDerivations)
            return {QStringLiteral("HEIF item %1 is derived through more than %2 pictures").arg(id).arg(MostDerivations), {}};
        if (checking.contains(id))
            return {QStringLiteral("HEIF item %1 is derived from itself").arg(id), {}};
        const auto item = meta.Items.constFind(id);
        if (item == meta.Items.constEnd())
            return {QStringLiteral("HEIF item %1 is named but not described").arg(id), {}};
        checking.insert(id);
        SVerdict verdict;
        if (item->Type == "hvc1" || item->Type == "av01")
            verdict = Coded(id, *item);
        else if (item->Type == "grid")
            verdict = Grid(id, *item, depth);
        else if (item->Type == "iovl")
            verdict = Overlay(id, *item, depth);
        else if (item->Type == "iden")
            verdict = Identity(id, *item, depth);
        else
            verdict.Refusal = QStringLiteral("HEIF item %1 is of type \"%2\", not a picture the decoder reads")
                                  .arg(id).arg(Printable(item->Type));
        checking.remove(id);
        verdicts.insert(id, verdict);
        return verdict;
    }

    const SBox* Property(const SItem& item, const char* type) const
    {
        for (const int index : item.Properties) {
            if (!meta.Budget.Visit())
                return nullptr;
            if (index >= 1 && index <= meta.Properties.size() && meta.Properties[index - 1].Type == type)
                return &meta.Properties[index - 1];
        }
        return nullptr;
    }

    // The width and height of the item's "ispe" property; false without one.
    bool Declared(const SItem& item, SCodedSize& size) const
    {
        const SBox* ispe = Property(item, "ispe");
        if (!ispe)
            return false;
        CBytes in(meta.Bytes, ispe->Body, ispe->End);
        Version(in);
        size.Width = qint64(in.Read(4));
        size.Height = qint64(in.Read(4));
        return in.Ok();
    }

    // How many bytes of data the item has in this file or its idat box; -1 when they lie
    // elsewhere or are not listed. past: an extent reaches past the end.
    qint64 DataBytes(const SItem& item, bool& past) const
    {
        past = false;
        if (!item.Located || item.DataReference != 0 || item.Method > 1)
            return -1;
        const quint64 end = item.Method == 0 ? quint64(fileSize) : quint64(meta.Idat.End - meta.Idat.Body);
        quint64 bytes = 0;
        for (const SExtent& extent : item.Extents) {
            // A length of 0 runs to the end.
            if (extent.Offset > end || extent.Length > end - extent.Offset) {
                past = true;
                return -1;
            }
            bytes += extent.Length == 0 ? end - extent.Offset : extent.Length;
        }
        return qint64(std::min<quint64>(bytes, quint64(1) << 62));
    }

    // The first bytes (at most `most`) of the item's data, each place read once.
    QByteArray DataHead(const SItem& item, qint64 most)
    {
        bool past = false;
        if (item.Extents.isEmpty() || DataBytes(item, past) < 0)
            return {};
        const SExtent& first = item.Extents.first();
        const qint64 length = std::min<qint64>(most, first.Length == 0 ? most : qint64(first.Length));
        const QPair<qint64, qint64> place(qint64(item.Method == 1 ? ~first.Offset : first.Offset), length);
        const auto known = heads.constFind(place);
        if (known != heads.constEnd())
            return *known;
        QByteArray head;
        if (item.Method == 1)
            head = meta.Bytes.mid(meta.Idat.Body + qint64(first.Offset), length);
        else if (in.seek(qint64(first.Offset)))
            head = in.read(length);
        meta.Budget.ReadBytes(head.size());
        heads.insert(place, head);
        return head;
    }

    // The picture size the first sequence parameter set of an "hvcC" configuration codes,
    // read once for all the items that share the configuration.
    bool HevcConfigSize(const SBox& config, SCodedSize& size)
    {
        const auto known = hevcConfigs.constFind(config.Body);
        if (known != hevcConfigs.constEnd()) {
            size = *known;
            return size.Width > 0;
        }
        size = {};
        CBytes in(meta.Bytes, config.Body, config.End);
        in.Skip(22);
        const quint64 arrays = in.Read(1);
        bool found = false;
        for (quint64 a = 0; a < arrays && in.Ok() && !found && meta.Budget.Visit(); ++a) {
            const quint64 type = in.Read(1) & 63;
            const quint64 units = in.Read(2);
            for (quint64 u = 0; u < units && in.Ok() && !found && meta.Budget.Visit(); ++u) {
                const quint64 length = in.Read(2);
                const qint64 at = in.At();
                in.Skip(length);
                found = type == 33 && in.Ok() && meta.Budget.ReadBytes(qint64(length));
                if (found && !HeifCodecHeaders::HevcSequenceSize(meta.Bytes.mid(at, qint64(length)), size))
                    size = {};
            }
        }
        hevcConfigs.insert(config.Body, size);
        return size.Width > 0;
    }

    // The largest frame of the item's AV1 sequence header, in its "av1C" configuration or at
    // the start of its data.
    bool Av1Size(const SItem& item, SCodedSize& size)
    {
        const SBox* config = Property(item, "av1C");
        QByteArray header;
        bool found = false;
        if (config && config->End - config->Body > 4) {
            const qint64 length = config->End - config->Body - 4;
            meta.Budget.ReadBytes(length);
            found = HeifCodecHeaders::Av1SequenceHeader(meta.Bytes.mid(config->Body + 4, length), header);
        }
        found = found || HeifCodecHeaders::Av1SequenceHeader(DataHead(item, Av1HeadBytes), header);
        return found && meta.Budget.ReadBytes(header.size()) && HeifCodecHeaders::Av1LargestFrame(header, size);
    }

    // A coded picture: the declared size must not exceed the coded one, and the data must hold it.
    SVerdict Coded(quint64 id, const SItem& item)
    {
        const bool hevc = item.Type == "hvc1";
        bool past = false;
        const qint64 bytes = DataBytes(item, past);
        if (past)
            return {item.Method == 0 ? QStringLiteral("HEIF item %1 declares data past the end of the file").arg(id)
                                     : QStringLiteral("HEIF item %1 declares data past the end of its data box").arg(id),
                    {}};
        SCodedSize declared;
        const bool hasDeclared = Declared(item, declared);
        // The decoder makes the picture its parameters code, whatever the item declares; libheif
        // gives it cut to a smaller declared size, ImageMagick makes the declared one first.
        SCodedSize coded;
        const SBox* hvcC = hevc ? Property(item, "hvcC") : nullptr;
        const bool hasCoded = hevc ? hvcC && HevcConfigSize(*hvcC, coded) : Av1Size(item, coded);
        if (hasDeclared && hasCoded && (declared.Width > coded.Width || declared.Height > coded.Height))
            return {hevc ? QStringLiteral("HEIF item %1 declares %2 x %3 pixels, its HEVC picture is %4 x %5")
                               .arg(id).arg(declared.Width).arg(declared.Height).arg(coded.Width).arg(coded.Height)
                         : QStringLiteral("HEIF item %1 declares %2 x %3 pixels, its AV1 pictures are at most %4 x %5")
                               .arg(id).arg(declared.Width).arg(declared.Height).arg(coded.Width).arg(coded.Height),
                    {}};
        const SCodedSize largest {std::max(declared.Width, coded.Width), std::max(declared.Height, coded.Height)};
        const SCodec& codec = hevc ? Hevc : Av1;
        const qint64 least = LeastBytes(codec, largest.Width, largest.Height);
        if (bytes >= 0 && bytes < least)
            return {QStringLiteral("HEIF item %1 of %2 x %3 pixels holds %4 bytes of %5 data, fewer than the %6 it needs at least")
                        .arg(id).arg(largest.Width).arg(largest.Height).arg(bytes).arg(QLatin1String(codec.Name)).arg(least),
                    {}};
        return {QString(), hasDeclared ? declared : coded};
    }

    // The distinct items among a derived picture's inputs, each checked once; the first refusal.
    QString InputsRefusal(const QList<quint32>& inputs, int depth, QHash<quint64, SCodedSize>& sizes)
    {
        for (const quint32 input : inputs) {
            if (!meta.Budget.Visit())
                return QString();
            if (sizes.contains(input))
                continue;
            const SVerdict verdict = Check(input, depth + 1);
            if (!verdict.Refusal.isEmpty())
                return verdict.Refusal;
            sizes.insert(input, verdict.Size);
        }
        return QString();
    }

    // The item's declared size must not exceed the picture it is derived into.
    QString DeclaredBeyond(quint64 id, const SItem& item, const char* kind, const SCodedSize& made) const
    {
        SCodedSize declared;
        if (Declared(item, declared) && (declared.Width > made.Width || declared.Height > made.Height))
            return QStringLiteral("HEIF %1 item %2 declares %3 x %4 pixels, its %1 %5 x %6")
                .arg(QLatin1String(kind)).arg(id).arg(declared.Width).arg(declared.Height).arg(made.Width).arg(made.Height);
        return QString();
    }

    // A grid (ImageGrid): rows and columns of tiles, cut to the grid's size, which they must cover.
    SVerdict Grid(quint64 id, const SItem& item, int depth)
    {
        const QByteArray grid = DataHead(item, 12);
        CBytes in(grid, 0, grid.size());
        // A version and flags of a byte each.
        const bool known = in.Read(1) == 0;
        const int fieldSize = in.Read(1) & 1 ? 4 : 2;
        const qint64 rows = qint64(in.Read(1)) + 1;
        const qint64 columns = qint64(in.Read(1)) + 1;
        const SCodedSize size {qint64(in.Read(fieldSize)), qint64(in.Read(fieldSize))};
        if (!in.Ok() || !known)
            return {QStringLiteral("HEIF grid item %1 has no grid this program reads").arg(id), {}};
        QString refusal = DeclaredBeyond(id, item, "grid", size);
        if (!refusal.isEmpty())
            return {refusal, {}};
        const QList<quint32> tiles = meta.Tiles.value(id);
        if (tiles.size() != rows * columns)
            return {QStringLiteral("HEIF grid item %1 of %2 x %3 tiles names %4").arg(id).arg(columns).arg(rows).arg(tiles.size()), {}};
        QHash<quint64, SCodedSize> sizes;
        refusal = InputsRefusal(tiles, depth, sizes);
        if (!refusal.isEmpty() || meta.Budget.Spent())
            return {refusal, {}};
        // Every picture item carries its size (ispe); a tile of no size known here cannot show
        // that the tiles cover the grid, whose canvas is made first.
        qint64 tileWidth = 0, tileHeight = 0;
        for (const quint32 tile : tiles) {
            const SCodedSize tileSize = sizes.value(tile);
            if (tileSize.Width <= 0 || tileSize.Height <= 0)
                return {QStringLiteral("HEIF grid item %1 has tile item %2, which declares no size (ispe) and codes none")
                            .arg(id).arg(tile),
                        {}};
            tileWidth = std::max(tileWidth, tileSize.Width);
            tileHeight = std::max(tileHeight, tileSize.Height);
        }
        if (size.Width > columns * tileWidth || size.Height > rows * tileHeight)
            return {QStringLiteral("HEIF grid item %1 of %2 x %3 pixels has %4 x %5 tiles of at most %6 x %7 pixels")
                        .arg(id).arg(size.Width).arg(size.Height).arg(columns).arg(rows).arg(tileWidth).arg(tileHeight),
                    {}};
        return {QString(), size};
    }

    // An overlay (ImageOverlay): its inputs placed on a canvas of its own size, filled with one
    // colour where they leave it bare. The canvas is made whatever its inputs hold: the inputs
    // must cover as many pixels as it has.
    SVerdict Overlay(quint64 id, const SItem& item, int depth)
    {
        const QList<quint32> inputs = meta.Tiles.value(id);
        const QByteArray overlay = DataHead(item, 12 + 16 * qint64(inputs.size()));
        CBytes in(overlay, 0, overlay.size());
        const bool known = in.Read(1) == 0;
        const int fieldSize = in.Read(1) & 1 ? 4 : 2;
        in.Skip(8);   // the fill colour
        const SCodedSize canvas {qint64(in.Read(fieldSize)), qint64(in.Read(fieldSize))};
        if (!in.Ok() || !known || inputs.isEmpty())
            return {QStringLiteral("HEIF overlay item %1 has no overlay this program reads").arg(id), {}};
        QString refusal = DeclaredBeyond(id, item, "overlay", canvas);
        if (!refusal.isEmpty())
            return {refusal, {}};
        QHash<quint64, SCodedSize> sizes;
        refusal = InputsRefusal(inputs, depth, sizes);
        if (!refusal.isEmpty() || meta.Budget.Spent())
            return {refusal, {}};
        const auto signedField = [&in, fieldSize]() {
            const quint64 value = in.Read(fieldSize);
            return fieldSize == 4 ? qint64(qint32(quint32(value))) : qint64(qint16(quint16(value)));
        };
        qint64 covered = 0;
        for (const quint64 input : inputs) {
            const qint64 x = signedField(), y = signedField();
            const SCodedSize& size = sizes.value(input);
            const qint64 width = std::min(x + size.Width, canvas.Width) - std::max<qint64>(x, 0);
            const qint64 height = std::min(y + size.Height, canvas.Height) - std::max<qint64>(y, 0);
            if (width > 0 && height > 0)
                covered = DecoderBounds::Sum(covered, width * height);
        }
        if (!in.Ok() || covered < DecoderBounds::Product(canvas.Width, canvas.Height))
            return {QStringLiteral("HEIF overlay item %1 of %2 x %3 pixels has inputs covering %4 of them")
                        .arg(id).arg(canvas.Width).arg(canvas.Height).arg(covered),
                    {}};
        return {QString(), canvas};
    }

    // An identity-derived picture: its one source turned, mirrored or cut. It holds no more
    // pixels than its source, nor a longer side.
    SVerdict Identity(quint64 id, const SItem& item, int depth)
    {
        const QList<quint32> sources = meta.Tiles.value(id);
        if (sources.size() != 1)
            return {QStringLiteral("HEIF derived item %1 names %2 sources, not one").arg(id).arg(sources.size()), {}};
        const SVerdict source = Check(sources.first(), depth + 1);
        if (!source.Refusal.isEmpty())
            return source;
        SCodedSize declared;
        if (!Declared(item, declared))
            return {QString(), source.Size};
        const qint64 side = std::max(source.Size.Width, source.Size.Height);
        if (declared.Width > side || declared.Height > side
            || DecoderBounds::Product(declared.Width, declared.Height)
                   > DecoderBounds::Product(source.Size.Width, source.Size.Height))
            return {QStringLiteral("HEIF derived item %1 declares %2 x %3 pixels, its source item %4 is %5 x %6")
                        .arg(id).arg(declared.Width).arg(declared.Height).arg(sources.first())
                        .arg(source.Size.Width).arg(source.Size.Height),
                    {}};
        return {QString(), declared};
    }

    QIODevice& in;
    SMeta& meta;
    const qint64 fileSize;
    QHash<quint64, SVerdict> verdicts;
    QSet<quint64> checking;
    QHash<qint64, SCodedSize> hevcConfigs;
    QHash<QPair<qint64, qint64>, QByteArray> heads;
};

bool HeifBrand(const QByteArray& brand)
{
    static const QList<QByteArray> brands = {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm",
                                             "hevs", "mif1", "mif2", "msf1", "avif", "avis"};
    return brands.contains(brand);
}

// The file's boxes read one after the other, through windows of the file, each byte once.
class CTopBoxes
{
public:
    CTopBoxes(QIODevice& in, CCheckBudget& budget) : in(in), budget(budget), size(in.size()) {}

    // The box at `at`; false when its head is cut or it does not fit in the file.
    bool At(qint64 at, SBox& box)
    {
        if (at < windowAt || at + 16 > windowAt + window.size()) {
            if (!in.seek(at))
                return false;
            window = in.read(std::min(WindowBytes, size - at));
            windowAt = at;
            budget.ReadBytes(window.size());
        }
        const qint64 begin = at - windowAt;
        if (!BoxAt(window, begin, size - at, box))
            return false;
        box.Body -= begin;
        box.End -= begin;
        return true;
    }

private:
    QIODevice& in;
    CCheckBudget& budget;
    const qint64 size;
    QByteArray window;
    qint64 windowAt = 0;
};

QString MetaRefusal(QIODevice& in, qint64 at, const SBox& box, CCheckBudget& budget)
{
    const qint64 length = box.End - box.Body;
    if (length > MaxMetaBytes)
        return QStringLiteral("the HEIF file's meta box holds %1, more than the %2 a photo's meta box needs")
            .arg(QLocale::c().formattedDataSize(length, 1, QLocale::DataSizeIecFormat),
                 QLocale::c().formattedDataSize(MaxMetaBytes, 0, QLocale::DataSizeIecFormat));
    SMeta meta(budget);
    if (in.seek(at + box.Body))
        meta.Bytes = in.read(length);
    if (meta.Bytes.size() != length)
        return QStringLiteral("the HEIF file's meta box cannot be read");
    budget.ReadBytes(length);
    HeifMeta::Read(meta);
    return CHeif(in, meta).Refusal();
}

QString FileRefusal(QIODevice& in, CCheckBudget& budget)
{
    const qint64 size = in.size();
    // The file type box comes first and names the brands.
    if (!in.seek(0))
        return QString();
    SBox ftyp;
    if (!BoxAt(in.read(8), 0, size, ftyp) || ftyp.Type != "ftyp")
        return QString();
    // The major brand, a version, then the compatible brands.
    const QByteArray brands = in.read(std::min(ftyp.End, MaxBrandBytes) - ftyp.Body);
    budget.ReadBytes(8 + brands.size());
    bool heif = false;
    for (qint64 at = 0; at + 4 <= brands.size(); at += at == 0 ? 8 : 4)
        heif = heif || HeifBrand(brands.mid(at, 4));
    if (!heif)
        return QString();
    // Box after box up to the meta box, each charged: a file whose meta box is never reached
    // cannot be checked.
    CTopBoxes boxes(in, budget);
    qint64 at = ftyp.End;
    while (size - at >= 8 && budget.Visit()) {
        SBox box;
        if (!boxes.At(at, box))
            return QStringLiteral("the HEIF file's box at byte %1 runs past its end").arg(at);
        if (box.Type == "meta")
            return MetaRefusal(in, at, box, budget);
        at += box.End;
    }
    return budget.Spent() ? budget.Refusal(QStringLiteral("HEIF")) : QStringLiteral("the HEIF file has no meta box");
}

}

QString HeifStructure::Refusal(QIODevice& in, SCheckWork* work)
{
    CCheckBudget budget(in.size());
    const QString refusal = FileRefusal(in, budget);
    if (work)
        *work = {in.size(), budget.BytesRead(), budget.ItemsVisited()};
    return refusal;
}
