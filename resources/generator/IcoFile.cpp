#include "IcoFile.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtEndian>

namespace {

void Put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}

bool WriteIcoFile(const QString& path, const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }
    // Header, then one 16-byte directory entry per image, then the images.
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        out.append(char(side >= 256 ? 0 : side));   // 0 stands for 256
        out.append(char(side >= 256 ? 0 : images[i].height()));
        out.append(char(0));                        // no palette
        out.append(char(0));
        Put16(out, 1);                              // colour planes
        Put16(out, 32);                             // bits per pixel
        Put32(out, quint32(pngs[i].size()));
        Put32(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return false;
    return file.commit();
}
