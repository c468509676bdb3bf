#pragma once
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

// One decoded interface image, kept under the resource path it was asked for.
struct SCachedImage
{
    QString Path;
    QImage Image;
};

// The interface images compiled into the program (icon strips, banners, placeholders),
// each decoded once. A plain name such as "Icons-Minimal.png" resolves to the variant for the
// theme ("-Light"/"-Dark", for themed images) and the screen ("@2x" on high-density screens).
// GUI thread only.
class CImageCache
{
public:
    static CImageCache* GetInstance();
    static void DeleteInstance();
    virtual ~CImageCache();

    // Set once at start-up, before any window asks for an image.
    void SetHighDpi(bool highDpi) { HighDpi = highDpi; }
    bool IsHighDpi() const { return HighDpi; }
    void SetTheme(int theme) { Theme = theme; }
    int GetTheme() const { return Theme; }

    // ":/" + base + "-Light"/"-Dark" (themed only) + "@2x" (high-DPI and wanted) + "." + extension.
    QString GetPath(const QString& name, bool themed, bool wantHiDpi) const;

    // The image of GetPath; an image without a double-size variant gives its plain one. A
    // missing resource gives a null image, remembered like any other.
    QImage GetImage(const QString& name, bool themed, bool wantHiDpi);

    // The strip cut into square icons of `size` pixels (twice that from a double-size strip),
    // row by row with the strip's rows taken in the order 0, 1, 5, 4, 3, 2 (row 0 again from
    // the seventh on). A new list the caller owns and deletes; empty for a missing strip.
    QList<QIcon>* GetIcons(const QString& name, bool themed, int size);

    // How many images have been decoded and kept.
    int CachedCount() const { return int(Cache.size()); }

private:
    CImageCache() = default;
    Q_DISABLE_COPY(CImageCache)

    // The double-size variant when wanted and shipped, else the plain one; `doubled` tells which.
    QImage LoadResource(const QString& name, bool themed, bool wantHiDpi, bool* doubled) const;

    static CImageCache* Instance;

    QList<SCachedImage> Cache;
    bool HighDpi = false;
    int Theme = 1;
};

// Strip rows in the order GetIcons hands them out: output row i shows strip row StripRowOrder(i).
int StripRowOrder(int outputRow);

// The square tile (column, row) of a strip that holds `rows` rows of tiles: the tile's side
// follows the strip as loaded, so a double-size strip gives double-size tiles. A tile outside
// the strip is null.
QPixmap StripTile(const QImage& strip, int rows, int column, int row);

// A pixmap for a label: an image made for `nominalWidth` pixels and loaded at double size
// keeps its nominal size on screen and shows all its pixels on a high-density screen.
QPixmap InterfacePixmap(const QImage& image, int nominalWidth);
