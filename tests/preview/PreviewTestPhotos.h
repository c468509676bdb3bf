#pragma once
// Photos the preview tests make for themselves, and the engine set up the program's way.
#include "engine/MagickSetup.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterRecord.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"

#include <Magick++.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

namespace PreviewTest {

inline void SetUpEngine()
{
    MagickSetup::Initialize();
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    if (formats->Rows.isEmpty())
        formats->GenerateList();
}

// A JPEG "photo": the left half warm red, the right half blue, with a gentle gradient and
// fine noise so that it compresses like a photo. Pixels near the middle of each half keep
// their colour within a few levels.
inline bool MakePhoto(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(noise.bounded(6));
            const int shade = 20 * y / height;
            line[x] = x < width / 2 ? qRgb(200 + n, 40 + shade, 30) : qRgb(30, 60 + shade, 200 + n);
        }
    }
    return image.save(path, "JPG", 92);
}

// A PNG whose left half is fully transparent and right half opaque green.
inline bool MakeTransparentPng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(width / 2, 0, width - width / 2, height, QColor(20, 180, 40));
    painter.end();
    return image.save(path, "PNG");
}

// A two-page TIFF: a red 200 x 100 page, then a blue 100 x 50 page.
inline bool MakeTwoPageTiff(const QString& path)
{
    try {
        std::vector<Magick::Image> pages;
        pages.push_back(PixelAccess::Filled(200, 100, qRgb(220, 20, 20)));
        pages.push_back(PixelAccess::Filled(100, 50, qRgb(20, 20, 220)));
        for (Magick::Image& page : pages)
            page.magick("TIFF");
        Magick::writeImages(pages.begin(), pages.end(), QFile::encodeName(path).toStdString(), true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A photo cut short: its first bytes only. A JPEG cut inside its tables fails at once; a PNG cut
// half-way fails only after decoding the rows it has.
inline bool MakeTruncatedCopy(const QString& source, const QString& path, qint64 bytes)
{
    QFile in(source);
    return in.open(QIODevice::ReadOnly) && WriteBytes(path, in.read(bytes));
}

// A large PNG of a few flat bands (cheap to write), whose decode takes a while.
inline bool MakeLargePng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), width, qRgb(y * 7 % 256, 90, 160));
    return image.save(path, "PNG", 0);
}

// Counts how often a file is opened, by anyone (the kernel's inotify): how often it was read.
class COpenCounter
{
public:
    explicit COpenCounter(const QString& path)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            watch = inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~COpenCounter()
    {
        if (fd >= 0)
            ::close(fd);
    }
    COpenCounter(const COpenCounter&) = delete;
    COpenCounter& operator=(const COpenCounter&) = delete;

    bool IsValid() const { return fd >= 0 && watch >= 0; }
    // Opens so far.
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return opens;
    }

private:
    int fd = -1;
    int watch = -1;
    int opens = 0;
};

// Channel distance of two colours: the largest difference of red, green and blue.
inline int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

inline SFilterRecord Filter(int id, std::initializer_list<double> values, bool active = true)
{
    SFilterRecord r;
    r.Id = id;
    r.Name = QString::number(id);
    int i = 0;
    for (double v : values)
        r.Values[i++] = v;
    r.ValueCount = uint8_t(SFilterRecord::MaxValues);
    r.Active = active;
    return r;
}

}
