#include "engine/checks/HeifCodecHeaders.h"

#include <QList>

namespace {

// Bits read first to last, as codec headers store them, never past the end.
class CBits
{
public:
    explicit CBits(QByteArray bytes) : bytes(std::move(bytes)) {}
    quint64 Read(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= bytes.size() * 8) {
                ok = false;
                return 0;
            }
            value = (value << 1) | ((uchar(bytes.at(at / 8)) >> (7 - at % 8)) & 1);
            ++at;
        }
        return value;
    }
    // An exp-Golomb code (HEVC's ue(v), AV1's uvlc()).
    quint64 Golomb()
    {
        int zeros = 0;
        while (ok && Read(1) == 0)
            ok = ++zeros < 32;
        return ok ? ((quint64(1) << zeros) - 1) + Read(zeros) : 0;
    }
    bool Ok() const { return ok; }

private:
    const QByteArray bytes;
    qint64 at = 0;
    bool ok = true;
};

}

QByteArray HeifCodecHeaders::Unescaped(const QByteArray& nal)
{
    QByteArray out;
    out.reserve(nal.size());
    int zeros = 0;
    for (const char c : nal) {
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        out.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

bool HeifCodecHeaders::HevcSequenceSize(const QByteArray& nal, SCodedSize& size)
{
    CBits bits(Unescaped(nal));
    if (((bits.Read(16) >> 9) & 63) != 33)
        return false;
    bits.Read(4);
    const int subLayers = int(bits.Read(3));
    bits.Read(1);
    // profile_tier_level: the general profile and level, then what each sub-layer has.
    bits.Read(96);
    QList<bool> profiles, levels;
    for (int i = 0; i < subLayers; ++i) {
        profiles.append(bits.Read(1));
        levels.append(bits.Read(1));
    }
    if (subLayers > 0)
        bits.Read(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i)
        bits.Read((profiles[i] ? 88 : 0) + (levels[i] ? 8 : 0));
    bits.Golomb();
    const quint64 chroma = bits.Golomb();
    if (chroma == 3)
        bits.Read(1);   // separate colour planes
    size.Width = qint64(bits.Golomb());
    size.Height = qint64(bits.Golomb());
    return bits.Ok() && chroma <= 3 && size.Width > 0 && size.Height > 0;
}

bool HeifCodecHeaders::Av1LargestFrame(const QByteArray& header, SCodedSize& size)
{
    CBits bits(header);
    bits.Read(4);   // profile, still picture
    if (bits.Read(1)) {
        bits.Read(5);   // a reduced still-picture header: the level alone
    } else {
        bool decoderModel = false;
        int delayBits = 0;
        if (bits.Read(1)) {
            bits.Read(64);   // the timing information
            if (bits.Read(1))
                bits.Golomb();
            decoderModel = bits.Read(1);
            if (decoderModel) {
                delayBits = int(bits.Read(5)) + 1;
                bits.Read(42);
            }
        }
        const bool initialDelay = bits.Read(1);
        const int points = int(bits.Read(5)) + 1;
        for (int i = 0; i < points && bits.Ok(); ++i) {
            bits.Read(12);
            if (bits.Read(5) > 7)
                bits.Read(1);
            if (decoderModel && bits.Read(1))
                bits.Read(2 * delayBits + 1);
            if (initialDelay && bits.Read(1))
                bits.Read(4);
        }
    }
    const int widthBits = int(bits.Read(4)) + 1;
    const int heightBits = int(bits.Read(4)) + 1;
    size.Width = qint64(bits.Read(widthBits)) + 1;
    size.Height = qint64(bits.Read(heightBits)) + 1;
    return bits.Ok();
}

bool HeifCodecHeaders::Av1SequenceHeader(const QByteArray& units, QByteArray& header)
{
    qint64 at = 0;
    bool ok = true;
    const auto byte = [&]() {
        ok = ok && at < units.size();
        return ok ? quint64(uchar(units.at(at++))) : 0;
    };
    while (at < units.size()) {
        const quint64 head = byte();
        if (head & 4)
            byte();   // the extension
        if (!(head & 2))
            return false;
        quint64 size = 0;
        for (int i = 0; i < 8; ++i) {
            const quint64 next = byte();
            size |= (next & 0x7F) << (7 * i);
            if (!(next & 0x80))
                break;
        }
        if (!ok || size > quint64(units.size()))
            return false;
        if (((head >> 3) & 15) == 1) {
            // What was read of it: a cut one fails to parse.
            header = units.mid(at, qint64(size));
            return true;
        }
        at += qint64(size);
    }
    return false;
}
