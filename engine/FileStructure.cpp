#include "engine/FileStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// A chunk type as the file holds it: four letters, anything else shown as "?".
QString ChunkType(const char* type)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = type[i];
        text += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? QChar::fromLatin1(c) : QChar('?');
    }
    return text;
}

// Chunk after chunk (length, type, data, checksum) up to IEND: each must end within the file.
// Only the eight bytes in front of each chunk are read.
QString PngRefusal(QFile& in, qint64 size)
{
    qint64 at = 8;
    while (size - at >= 8) {
        char head[8];
        if (!in.seek(at) || in.read(head, 8) != 8)
            return QString();
        const quint32 length = qFromBigEndian<quint32>(head);
        const qint64 end = at + 12 + qint64(length);
        if (end > size)
            return QStringLiteral("PNG chunk %1 declares %2 bytes, past the end of the file")
                .arg(ChunkType(head + 4)).arg(length);
        if (ChunkType(head + 4) == QLatin1String("IEND"))
            return QString();
        at = end;
    }
    // Cut inside a chunk's head: the decoder stops there, without allocating.
    return QString();
}

QString Check(const QByteArray& file)
{
    QFile in(QFile::decodeName(file));
    // Unbuffered: a seek then costs no refill of a read buffer, however long the chunks.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    const qint64 size = in.size();
    if (in.read(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return PngRefusal(in, size);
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
