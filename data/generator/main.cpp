// Draws the frame pictures and the sample logo into a data folder:
//   glimmerset-datagen <data folder> [--contact <sheet.png> [--cell <pixels>]]
// The contact sheet (DATAGEN_ONLY=<part of a name> narrows it) is for looking at the pictures.
// Everything is drawn from fixed seeds, so two runs give the same files.
#include "Frames.h"
#include "Masks.h"
#include "SampleLogo.h"
#include "engine/frames/FrameStyles.h"

#include <Magick++.h>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

using FrameStyles::EKind;

bool SaveJpeg(const QImage& grey, const QString& path)
{
    return grey.save(path, "JPEG", 92);
}

// Qt has no GIF writer; ImageMagick maps the colours to one palette with a transparent entry.
bool SaveGif(const QImage& argb, const QString& path)
{
    try {
        const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
        QByteArray rgba(qsizetype(src.width()) * src.height() * 4, '\0');
        for (int y = 0; y < src.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            char* out = rgba.data() + qsizetype(y) * src.width() * 4;
            for (int x = 0; x < src.width(); ++x) {
                out[4 * x] = char(qRed(row[x]));
                out[4 * x + 1] = char(qGreen(row[x]));
                out[4 * x + 2] = char(qBlue(row[x]));
                out[4 * x + 3] = char(qAlpha(row[x]));
            }
        }
        Magick::Image image;
        image.read(size_t(src.width()), size_t(src.height()), "RGBA", MagickCore::CharPixel, rgba.constData());
        image.matte(true);
        image.quantizeColors(255);
        image.quantizeDither(true);
        image.quantize();
        image.strip();
        image.magick("GIF");
        image.write(QFile::encodeName(path).toStdString());
        return true;
    } catch (const Magick::Exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), e.what());
        return false;
    }
}

QImage Thumb(const QImage& img, int size)
{
    return img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// All pictures on one sheet, over a checkerboard so transparency shows.
void ContactSheet(const QList<QPair<QString, QImage>>& items, const QString& path, int cell)
{
    const int cols = cell > 400 ? 3 : 6;
    const int rows = int((items.size() + cols - 1) / cols);
    QImage sheet(cols * cell, rows * (cell + 20), QImage::Format_RGB32);
    sheet.fill(QColor(90, 120, 90));
    QPainter p(&sheet);
    for (int i = 0; i < items.size(); ++i) {
        const QImage t = Thumb(items[i].second, cell - 10);
        const QPoint at((i % cols) * cell + 5, (i / cols) * (cell + 20) + 5);
        for (int y = 0; y < t.height(); y += 10)
            for (int x = 0; x < t.width(); x += 10)
                p.fillRect(at.x() + x, at.y() + y, 10, 10, ((x + y) / 10) % 2 ? QColor(200, 200, 200) : QColor(150, 150, 150));
        p.drawImage(at, t);
        p.setPen(Qt::white);
        p.drawText(at + QPoint(0, cell + 8), items[i].first);
    }
    p.end();
    sheet.save(path);
}

}

int main(int argc, char** argv)
{
    // Headless: no display is needed, only fonts for the logo's lettering.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Magick::InitializeMagick(argv[0]);

    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [--contact <sheet.png>]\n", argv[0]);
        return 2;
    }
    const QString dataDir = args[1];
    const int contactAt = int(args.indexOf(QStringLiteral("--contact")));
    const QString contact = contactAt > 0 && contactAt + 1 < args.size() ? args[contactAt + 1] : QString();
    const int cellAt = int(args.indexOf(QStringLiteral("--cell")));
    const int cell = cellAt > 0 && cellAt + 1 < args.size() ? std::clamp(args[cellAt + 1].toInt(), 100, 1600) : 300;
    const QString only = qEnvironmentVariable("DATAGEN_ONLY");
    const QDir frames(dataDir + QStringLiteral("/Frames"));
    if (!QDir().mkpath(frames.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(frames.path()));
        return 1;
    }

    bool ok = true;
    QList<QPair<QString, QImage>> sheet;
    auto keep = [&](const QString& name, const QImage& img) {
        if (!contact.isEmpty() && (only.isEmpty() || name.contains(only)))
            sheet.append({name, img});
    };
    for (int s = 0; s < FrameStyles::ShapeCount; ++s) {
        for (bool blurred : {false, true}) {
            const QImage img = Masks::Shape(s, blurred);
            const QString name = FrameStyles::FileName(EKind::Shape, s, blurred);
            ok = SaveJpeg(img, frames.filePath(name)) && ok;
            keep(name, img);
        }
    }
    for (int s = 0; s < FrameStyles::GrungeCount; ++s) {
        const QImage img = Masks::Grunge(s);
        const QString name = FrameStyles::FileName(EKind::Grunge, s);
        ok = SaveJpeg(img, frames.filePath(name)) && ok;
        keep(name, img);
    }
    for (int s = 0; s < FrameStyles::PictureCount; ++s) {
        const QImage img = Frames::Picture(s);
        const QString name = FrameStyles::FileName(EKind::Picture, s);
        ok = SaveGif(img, frames.filePath(name)) && ok;
        keep(name, img);
    }
    for (int s = 0; s < FrameStyles::VintageCount; ++s) {
        const QImage img = Frames::Vintage(s);
        const QString name = FrameStyles::FileName(EKind::Vintage, s);
        ok = SaveGif(img, frames.filePath(name)) && ok;
        keep(name, img);
    }
    const QImage logo = SampleLogo::Draw();
    ok = logo.save(dataDir + QStringLiteral("/Sample.png"), "PNG") && ok;
    keep(QStringLiteral("Sample.png"), logo);

    if (!contact.isEmpty())
        ContactSheet(sheet, contact, cell);
    if (!ok)
        std::fprintf(stderr, "some data files could not be written\n");
    return ok ? 0 : 1;
}
