#include "MadePhotos.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>

namespace TestSupport {

QByteArray madeJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(20240611);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 n = noise.generate();
            line[x] = qRgb(x * 200 / width + int(n & 31), y * 200 / height + int((n >> 8) & 31),
                           120 + int((n >> 16) & 31));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QByteArray damagedScan(const QByteArray& jpeg)
{
    // Walk the segments to the start of scan; the EXIF thumbnail holds markers of its own.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        at += 2 + length;
        if (marker == 0xDA)
            break;
        if (marker == 0xD9)
            return QByteArray();
    }
    if (at >= jpeg.size() - 4)
        return QByteArray();
    // Restart markers come only with a restart interval, and this one is out of turn anyway.
    QByteArray damaged = jpeg;
    const qsizetype middle = at + (jpeg.size() - at) / 2;
    damaged[middle] = char(0xFF);
    damaged[middle + 1] = char(0xD5);
    return damaged;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray withoutWriteTime(const QByteArray& png)
{
    QByteArray kept = png.left(8);
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const qsizetype chunk = 12 + qsizetype(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) != "tIME")
            kept += png.mid(at, chunk);
        at += chunk;
    }
    return kept;
}
}
