#include "engine/formats/FileStructure.h"

#include "engine/checks/GifStructure.h"
#include "engine/checks/HeifStructure.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/checks/PngStructure.h"
#include "engine/checks/TiffStructure.h"

#include <QBuffer>

namespace {

QString Check(const QByteArray& bytes)
{
    // The bytes the decoders are given, not the file: what is checked is what is decoded.
    QByteArray view = QByteArray::fromRawData(bytes.constData(), bytes.size());
    QBuffer in(&view);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = in.read(8);
    if (head == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return PngStructure::Refusal(in);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return in.seek(6) ? GifStructure::Refusal(in) : QString();
    const QByteArray order = head.left(4);
    if (order == QByteArrayLiteral("II*\0") || order == QByteArrayLiteral("MM\0*")
        || order == QByteArrayLiteral("II+\0") || order == QByteArrayLiteral("MM\0+"))
        return TiffStructure::Refusal(in);
    if (head.mid(4, 4) == "ftyp")
        return HeifStructure::Refusal(in);
    return QString();
}

// The last verdict of this thread: a photo's path passes the check several times (its ping,
// page count, memory and read).
struct SLastVerdict
{
    QByteArray File;
    Platform::SFileIdentity Identity;
    QString Refusal;
};
thread_local SLastVerdict lastVerdict;

}

QString FileStructure::Refusal(const QByteArray& file)
{
    const PhotoSnapshotPtr bytes = PhotoSnapshot::Of(file);
    if (!bytes->Ok())
        return bytes->Failure;
    if (lastVerdict.File != file || lastVerdict.Identity != bytes->Identity)
        lastVerdict = {file, bytes->Identity, Check(bytes->Bytes)};
    return lastVerdict.Refusal;
}
