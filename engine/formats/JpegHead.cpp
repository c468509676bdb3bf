#include "engine/formats/JpegHead.h"

namespace {

constexpr qint64 FirstHeadBytes = qint64(64) << 10;
constexpr qint64 MostHeadBytes = qint64(4) << 20;

}

JpegHead::SHead JpegHead::Read(const QByteArray& file)
{
    SHead head;
    for (qint64 most = FirstHeadBytes;; most *= 4) {
        head.Snapshot = PhotoSnapshot::Head(file, most);
        const QByteArray& bytes = head.Snapshot->Bytes;
        head.HeaderRead = head.Snapshot->Ok() && JpegHeader::ReadBytes(bytes, head.Header);
        if (!head.Snapshot->Ok() || head.HeaderRead || bytes.size() < most || most >= MostHeadBytes
            || !bytes.startsWith("\xFF\xD8"))
            return head;
    }
}
