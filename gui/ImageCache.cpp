#include "gui/ImageCache.h"

#include <QFile>
#include <QPixmap>

CImageCache* CImageCache::Instance = nullptr;

CImageCache* CImageCache::GetInstance()
{
    if (!Instance)
        Instance = new CImageCache();
    return Instance;
}

void CImageCache::DeleteInstance()
{
    delete Instance;
    Instance = nullptr;
}

CImageCache::~CImageCache()
{
    if (Instance == this)
        Instance = nullptr;
}

QString CImageCache::GetPath(const QString& name, bool themed, bool wantHiDpi) const
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString path = QStringLiteral(":/") + (dot >= 0 ? name.left(dot) : QString());
    if (themed)
        path += Theme != 0 ? QStringLiteral("-Dark") : QStringLiteral("-Light");
    if (HighDpi && wantHiDpi)
        path += QStringLiteral("@2x");
    return path + QLatin1Char('.') + name.mid(dot + 1);
}

QImage CImageCache::LoadResource(const QString& name, bool themed, bool wantHiDpi, bool* doubled) const
{
    const QString path = GetPath(name, themed, wantHiDpi);
    const QString plain = GetPath(name, themed, false);
    // Some images (banners) ship at one size only: a high-density screen then shows that one
    // rather than nothing.
    const bool useDouble = path == plain || QFile::exists(path);
    if (doubled)
        *doubled = useDouble && path != plain;
    return QImage(useDouble ? path : plain);
}

QImage CImageCache::GetImage(const QString& name, bool themed, bool wantHiDpi)
{
    const QString path = GetPath(name, themed, wantHiDpi);
    for (const SCachedImage& entry : std::as_const(Cache)) {
        if (entry.Path == path)
            return entry.Image;
    }
    const QImage image = LoadResource(name, themed, wantHiDpi, nullptr);
    Cache.append({path, image});
    return image;
}

int StripRowOrder(int outputRow)
{
    static const int order[6] = {0, 1, 5, 4, 3, 2};
    return outputRow >= 0 && outputRow < 6 ? order[outputRow] : 0;
}

QList<QIcon>* CImageCache::GetIcons(const QString& name, bool themed, int size)
{
    auto* icons = new QList<QIcon>();
    bool doubled = false;
    const QImage strip = LoadResource(name, themed, true, &doubled);
    // Cut by the strip actually loaded: a plain strip on a high-density screen keeps its size.
    const int side = doubled ? size * 2 : size;
    if (strip.isNull() || side <= 0)
        return icons;
    const int columns = strip.width() / side;
    const int rows = strip.height() / side;
    for (int i = 0; i < rows; ++i) {
        const int y = StripRowOrder(i) * side;
        for (int j = 0; j < columns; ++j)
            icons->append(QIcon(QPixmap::fromImage(strip.copy(j * side, y, side, side))));
    }
    return icons;
}

QPixmap StripTile(const QImage& strip, int rows, int column, int row)
{
    if (strip.isNull() || rows <= 0)
        return QPixmap();
    const int side = strip.height() / rows;
    if (side <= 0 || column < 0 || row < 0 || row >= rows || (column + 1) * side > strip.width())
        return QPixmap();
    return QPixmap::fromImage(strip.copy(column * side, row * side, side, side));
}

QPixmap InterfacePixmap(const QImage& image, int nominalWidth)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!pixmap.isNull() && nominalWidth > 0 && image.width() > nominalWidth)
        pixmap.setDevicePixelRatio(qreal(image.width()) / nominalWidth);
    return pixmap;
}
