#include "engine/FileStructure.h"

#include "engine/GifStructure.h"
#include "engine/HeifStructure.h"
#include "engine/PngStructure.h"
#include "engine/TiffStructure.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Check(const QByteArray& file)
{
    QFile in(QFile::decodeName(file));
    // Unbuffered: a seek then costs no refill of a read buffer, however long the chunks.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    const QByteArray head = in.read(8);
    if (head == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return PngStructure::Refusal(in);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        // Read through, block after block: buffered.
        in.close();
        return in.open(QIODevice::ReadOnly) && in.seek(6) ? GifStructure::Refusal(in) : QString();
    }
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
    qint64 Size = -1;
    qint64 Modified = 0;
    QString Refusal;
};
thread_local SLastVerdict lastVerdict;

}

QString FileStructure::Refusal(const QByteArray& file)
{
    const QFileInfo info(QFile::decodeName(file));
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    if (lastVerdict.File != file || lastVerdict.Size != size || lastVerdict.Modified != modified)
        lastVerdict = {file, size, modified, Check(file)};
    return lastVerdict.Refusal;
}
