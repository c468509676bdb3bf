#include "FilterTestImages.h"

#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameDrawingCache.h"
#include "engine/frames/FrameStyles.h"
#include "engine/MagickSetup.h"
#include "platform/DataFolder.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilterTest;
using FrameStyles::EKind;

namespace {

constexpr QRgb Green = 0xFF00C000;
constexpr QRgb PhotoRed = 0xFFD02020;

// Points GLIMMERSET_DATA elsewhere for one scope.
class CDataFolderOverride
{
public:
    explicit CDataFolderOverride(const QString& folder) : m_old(qgetenv("GLIMMERSET_DATA"))
    {
        qputenv("GLIMMERSET_DATA", QFile::encodeName(folder));
    }
    ~CDataFolderOverride() { qputenv("GLIMMERSET_DATA", m_old); }

private:
    QByteArray m_old;
};

int FilterId(EKind kind)
{
    switch (kind) {
    case EKind::Shape: return FilterId::ShapeFrame;
    case EKind::Grunge: return FilterId::GrungeFrame;
    case EKind::Picture: return FilterId::PictureFrame;
    case EKind::Vintage: return FilterId::VintageFrame;
    }
    return 0;
}

// A frame record: style, background colour, transparent background, random style, with the
// shape's blurred switch in its own slot.
SFilterRecord FrameRecord(EKind kind, double style, bool transparent, bool random = false, bool blurred = false)
{
    if (kind == EKind::Shape)
        return Record(FilterId(kind), {style, double(Green), blurred ? 1.0 : 0.0, transparent ? 1.0 : 0.0, random ? 1.0 : 0.0});
    return Record(FilterId(kind), {style, double(Green), transparent ? 1.0 : 0.0, random ? 1.0 : 0.0});
}

QRgb At(const Magick::Image& image, int x, int y)
{
    return PixelAccess::PixelAt(image, x, y);
}

// Length of the run of photo-coloured pixels through the centre, along a row or a column.
int PhotoRun(const Magick::Image& image, bool alongRow)
{
    const int w = int(image.columns()), h = int(image.rows());
    const QByteArray px = PixelAccess::Read(image, "RGBA");
    auto isPhoto = [&](int x, int y) {
        const uchar* p = reinterpret_cast<const uchar*>(px.constData()) + (qsizetype(y) * w + x) * 4;
        return Near(qRgba(p[0], p[1], p[2], p[3]), PhotoRed, 12);
    };
    int run = 0;
    if (alongRow) {
        for (int x = 0; x < w; ++x)
            run += isPhoto(x, h / 2) ? 1 : 0;
    } else {
        for (int y = 0; y < h; ++y)
            run += isPhoto(w / 2, y) ? 1 : 0;
    }
    return run;
}

double MeanAlpha(const Magick::Image& image, const QRect& area)
{
    const QByteArray a = PixelAccess::Read(image, area, "A");
    double sum = 0;
    for (char c : a)
        sum += uchar(c);
    return a.isEmpty() ? 0 : sum / a.size();
}

bool SamePixels(const Magick::Image& a, const Magick::Image& b)
{
    return a.columns() == b.columns() && a.rows() == b.rows()
        && PixelAccess::Read(a, "RGBA") == PixelAccess::Read(b, "RGBA");
}

// Transparent window of a generated frame picture, found from its centre outwards.
QRect WindowOf(const QImage& frame)
{
    const int cx = frame.width() / 2, cy = frame.height() / 2;
    auto clear = [&](int x, int y) { return qAlpha(frame.pixel(x, y)) == 0; };
    int left = cx, right = cx, top = cy, bottom = cy;
    while (left > 0 && clear(left - 1, cy))
        --left;
    while (right < frame.width() - 1 && clear(right + 1, cy))
        ++right;
    while (top > 0 && clear(cx, top - 1))
        --top;
    while (bottom < frame.height() - 1 && clear(cx, bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

    QTemporaryDir synthetic;   // a data folder with tiny frames whose pixels are known

    // Left half white (cut away), right half black (kept), 40 × 30.
    static QImage HalfMask()
    {
        QImage mask(40, 30, QImage::Format_Grayscale8);
        mask.fill(0);
        QPainter(&mask).fillRect(0, 0, 20, 30, Qt::white);
        return mask;
    }

    // Opaque blue 200 × 160 with a transparent 144 × 100 window at (28, 30): style 0's ratios.
    static QImage WindowFrame()
    {
        QImage frame(200, 160, QImage::Format_ARGB32);
        frame.fill(qRgb(0, 0, 255));
        for (int y = 30; y < 130; ++y)
            for (int x = 28; x < 172; ++x)
                frame.setPixel(x, y, 0);
        return frame;
    }

    // A photo whose rows and columns can be told apart after trimming: red = x, green = y.
    static Magick::Image Gradient(int width, int height)
    {
        QByteArray rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rgba.append(char(x)).append(char(y)).append(char(9)).append(char(255));
        Magick::Image image = PixelAccess::FromRgba(width, height, rgba);
        image.matte(false);
        return image;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(synthetic.isValid());
        QVERIFY(QDir().mkpath(synthetic.filePath(QStringLiteral("Frames"))));
        const QString frames = synthetic.filePath(QStringLiteral("Frames/"));
        QVERIFY(HalfMask().save(frames + QStringLiteral("ShapeFrame1.jpg"), "JPEG", 100));
        QVERIFY(HalfMask().save(frames + QStringLiteral("GrungeFrame1.jpg"), "JPEG", 100));
        // Qt writes no GIF; ImageMagick does, keeping the window's transparency.
        Magick::Image gif = PixelAccess::FromRgba(200, 160, [] {
            const QImage f = WindowFrame();
            QByteArray rgba;
            for (int y = 0; y < f.height(); ++y)
                for (int x = 0; x < f.width(); ++x) {
                    const QRgb c = f.pixel(x, y);
                    rgba.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c))).append(char(qAlpha(c)));
                }
            return rgba;
        }());
        gif.magick("GIF");
        gif.write((frames + QStringLiteral("PictureFrame1.gif")).toStdString());
    }

    // ---- the generated pictures

    void generatedFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("blurred");
        for (int s = 0; s < FrameStyles::ShapeCount; ++s) {
            QTest::addRow("shape %d", s + 1) << int(EKind::Shape) << s << false;
            QTest::addRow("shape %db", s + 1) << int(EKind::Shape) << s << true;
        }
        for (int s = 0; s < FrameStyles::GrungeCount; ++s)
            QTest::addRow("grunge %d", s + 1) << int(EKind::Grunge) << s << false;
        for (int s = 0; s < FrameStyles::PictureCount; ++s)
            QTest::addRow("picture %d", s + 1) << int(EKind::Picture) << s << false;
        for (int s = 0; s < FrameStyles::VintageCount; ++s)
            QTest::addRow("vintage %d", s + 1) << int(EKind::Vintage) << s << false;
    }

    void generatedFiles()
    {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(bool, blurred);
        const EKind k = EKind(kind);
        const QString path = Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(k, style, blurred));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));

        if (k == EKind::Shape || k == EKind::Grunge) {
            // Landscape masks, cut away at the corners and kept in the middle.
            QCOMPARE(img.size(), QSize(1600, 1200));
            QCOMPARE(qGray(img.pixel(0, 0)), 255);
            QCOMPARE(qGray(img.pixel(img.width() - 1, img.height() - 1)), 255);
            QVERIFY(qGray(img.pixel(img.width() / 2, img.height() / 2)) < 128);
            return;
        }

        // Frame pictures: a centred transparent window of the ratio table's size, opaque round it.
        QCOMPARE(img.width(), 1600);
        img = img.convertToFormat(QImage::Format_ARGB32);
        const FrameStyles::SWindowRatio r = k == EKind::Picture ? FrameStyles::PictureRatios[style]
                                                                : FrameStyles::VintageRatios[style];
        const QRect window = WindowOf(img);
        QVERIFY2(qAbs(window.width() - r.Width * img.width()) <= 2,
                 qPrintable(QStringLiteral("window %1 wide").arg(window.width())));
        QVERIFY2(qAbs(window.height() - r.Height * img.height()) <= 2,
                 qPrintable(QStringLiteral("window %1 high").arg(window.height())));
        QVERIFY(qAbs(window.center().x() - img.width() / 2) <= 2);
        QVERIFY(qAbs(window.center().y() - img.height() / 2) <= 2);
        QCOMPARE(qAlpha(img.pixel(window.left() - 3, img.height() / 2)), 255);
        QCOMPARE(qAlpha(img.pixel(img.width() / 2, window.bottom() + 3)), 255);
    }

    void sampleLogo()
    {
        const QImage logo(Platform::DataFile(QStringLiteral("Sample.png")));
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.size(), QSize(640, 240));
        QCOMPARE(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 255);
    }

    // ---- the mask cut

    void cutOutByMask()
    {
        // white, grey 100, black, and black over a pixel that is already transparent
        QByteArray photo;
        for (int x = 0; x < 4; ++x)
            photo.append(char(200)).append(char(100)).append(char(50)).append(char(x == 3 ? 0 : 255));
        Magick::Image target = PixelAccess::FromRgba(4, 1, photo);
        QByteArray shade;
        for (int v : {255, 100, 0, 0})
            shade.append(char(v)).append(char(v)).append(char(v)).append(char(255));
        const Magick::Image mask = PixelAccess::FromRgba(4, 1, shade);

        CImageFilters filters;
        filters.Target = &target;
        filters.CutOutByMask(mask, PixelAccess::ToColor(Green), true, false);
        QCOMPARE(qAlpha(At(target, 0, 0)), 0);
        QCOMPARE(qAlpha(At(target, 1, 0)), 155);
        QCOMPARE(At(target, 2, 0), qRgba(200, 100, 50, 255));
        QCOMPARE(qAlpha(At(target, 3, 0)), 0);

        // With a background the cut-away part shows its colour, the kept part the photo.
        Magick::Image second = PixelAccess::FromRgba(4, 1, photo);
        filters.Target = &second;
        filters.CutOutByMask(mask, PixelAccess::ToColor(Green), false, false);
        QCOMPARE(At(second, 0, 0), Green);
        QCOMPARE(At(second, 2, 0), qRgba(200, 100, 50, 255));
        QCOMPARE(At(second, 3, 0), Green);
    }

    // A shape mask is stretched over a portrait photo; a grunge mask is turned first.
    void portraitTurning_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("cut");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("shape landscape") << int(EKind::Shape) << 40 << 30 << QPoint(5, 15) << QPoint(35, 15);
        QTest::newRow("shape portrait") << int(EKind::Shape) << 30 << 40 << QPoint(5, 20) << QPoint(25, 20);
        QTest::newRow("grunge landscape") << int(EKind::Grunge) << 40 << 30 << QPoint(5, 15) << QPoint(35, 15);
        // turned clockwise: the mask's white left half comes to the top
        QTest::newRow("grunge portrait") << int(EKind::Grunge) << 30 << 40 << QPoint(15, 5) << QPoint(15, 35);
        QTest::newRow("grunge square") << int(EKind::Grunge) << 40 << 40 << QPoint(5, 20) << QPoint(35, 20);
    }

    void portraitTurning()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, cut);
        QFETCH(QPoint, kept);
        const CDataFolderOverride data(synthetic.path());
        Magick::Image photo = Solid(width, height, PhotoRed);
        QVERIFY(Run(photo, FrameRecord(EKind(kind), 0, true)));
        QCOMPARE(int(photo.columns()), width);
        QCOMPARE(int(photo.rows()), height);
        QCOMPARE(qAlpha(At(photo, cut.x(), cut.y())), 0);
        QCOMPARE(At(photo, kept.x(), kept.y()), PhotoRed);
    }

    // ---- shape and grunge frames with the generated masks

    void maskFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("blurred");
        QTest::addColumn<bool>("portrait");
        for (bool portrait : {false, true}) {
            const char* o = portrait ? "portrait" : "landscape";
            for (int s = 0; s < FrameStyles::ShapeCount; ++s) {
                QTest::addRow("shape %d %s", s + 1, o) << int(EKind::Shape) << s << false << portrait;
                QTest::addRow("shape %db %s", s + 1, o) << int(EKind::Shape) << s << true << portrait;
            }
            for (int s = 0; s < FrameStyles::GrungeCount; ++s)
                QTest::addRow("grunge %d %s", s + 1, o) << int(EKind::Grunge) << s << false << portrait;
        }
    }

    void maskFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(bool, blurred);
        QFETCH(bool, portrait);
        const int w = portrait ? 120 : 160, h = portrait ? 160 : 120;
        const QRect middle(w * 3 / 8, h * 3 / 8, w / 4, h / 4);

        CImageFilters filters;   // the second run is served from its cache
        Magick::Image clear = Solid(w, h, PhotoRed);
        QVERIFY(Run(filters, clear, FrameRecord(EKind(kind), style, true, false, blurred)));
        QCOMPARE(int(clear.columns()), w);
        QCOMPARE(int(clear.rows()), h);
        for (const QPoint& corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QCOMPARE(qAlpha(At(clear, corner.x(), corner.y())), 0);
        QVERIFY(MeanAlpha(clear, middle) > 200);

        Magick::Image filled = Solid(w, h, PhotoRed);
        QVERIFY(Run(filters, filled, FrameRecord(EKind(kind), style, false, false, blurred)));
        QCOMPARE(At(filled, 0, 0), Green);
        QCOMPARE(At(filled, w - 1, h - 1), Green);
        QCOMPARE(MeanAlpha(filled, QRect(0, 0, w, h)), 255.0);
    }

    // ---- picture and vintage frames with the generated pictures

    void pictureFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("portrait");
        for (bool portrait : {false, true}) {
            const char* o = portrait ? "portrait" : "landscape";
            for (int s = 0; s < FrameStyles::PictureCount; ++s)
                QTest::addRow("picture %d %s", s + 1, o) << int(EKind::Picture) << s << portrait;
            for (int s = 0; s < FrameStyles::VintageCount; ++s)
                QTest::addRow("vintage %d %s", s + 1, o) << int(EKind::Vintage) << s << portrait;
        }
    }

    void pictureFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(bool, portrait);
        const EKind k = EKind(kind);
        FrameStyles::SWindowRatio r = k == EKind::Picture ? FrameStyles::PictureRatios[style]
                                                          : FrameStyles::VintageRatios[style];
        const int w = portrait ? 200 : 300, h = portrait ? 300 : 200;
        if (portrait)
            std::swap(r.Width, r.Height);
        const int wantedWidth = int(w / r.Width), wantedHeight = int(h / r.Height);

        CImageFilters filters;
        Magick::Image filled = Solid(w, h, PhotoRed);
        QVERIFY(Run(filters, filled, FrameRecord(k, style, false)));
        const int fw = int(filled.columns()), fh = int(filled.rows());
        // The size is known before the frame is drawn (a random style's is not).
        const FrameStyles::SWindowRatio* ratios =
            k == EKind::Picture ? FrameStyles::PictureRatios : FrameStyles::VintageRatios;
        QCOMPARE(FrameDrawing::LaidAroundSize(FrameRecord(k, style, false), k, ratios, QSize(w, h)), QSize(fw, fh));
        QVERIFY(FrameDrawing::LaidAroundSize(FrameRecord(k, style, false, true), k, ratios, QSize(w, h)).isEmpty());
        // The frame fits the wanted size and fills it in at least one direction.
        QVERIFY(fw <= wantedWidth && fh <= wantedHeight);
        QVERIFY(fw >= wantedWidth - 1 || fh >= wantedHeight - 1);
        // A portrait photo gets a portrait frame.
        QCOMPARE(fh > fw, portrait && double(wantedHeight) / wantedWidth > 1.0);
        // The photo shows through the window, which takes the table's share of the frame.
        QCOMPARE(At(filled, fw / 2, fh / 2), PhotoRed);
        QVERIFY2(qAbs(PhotoRun(filled, true) - r.Width * fw) <= 3,
                 qPrintable(QStringLiteral("%1 of %2 wide").arg(PhotoRun(filled, true)).arg(fw)));
        QVERIFY2(qAbs(PhotoRun(filled, false) - r.Height * fh) <= 3,
                 qPrintable(QStringLiteral("%1 of %2 high").arg(PhotoRun(filled, false)).arg(fh)));
        QCOMPARE(MeanAlpha(filled, QRect(0, 0, fw, fh)), 255.0);

        // With a transparent background the same result, except that the background colour
        // becomes transparency.
        Magick::Image clear = Solid(w, h, PhotoRed);
        QVERIFY(Run(filters, clear, FrameRecord(k, style, true)));
        QCOMPARE(int(clear.columns()), fw);
        QCOMPARE(int(clear.rows()), fh);
        const QByteArray a = PixelAccess::Read(clear, "RGBA"), b = PixelAccess::Read(filled, "RGBA");
        for (qsizetype i = 0; i < a.size(); i += 4) {
            const uchar alpha = uchar(a[i + 3]);
            // (a frame pixel that is all but opaque differs a little over green)
            if (alpha == 255)
                QVERIFY(Near(qRgba(uchar(a[i]), uchar(a[i + 1]), uchar(a[i + 2]), 255),
                             qRgba(uchar(b[i]), uchar(b[i + 1]), uchar(b[i + 2]), uchar(b[i + 3])), 3));
            else if (alpha == 0)
                QVERIFY(Near(qRgba(uchar(b[i]), uchar(b[i + 1]), uchar(b[i + 2]), uchar(b[i + 3])), Green, 2));
        }
    }

    // The scaled-down case of a frame whose shape leaves no room for the photo's full height.
    void composeTrimsThePhoto_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::newRow("landscape") << false;
        QTest::newRow("portrait") << true;
    }

    void composeTrimsThePhoto()
    {
        QFETCH(bool, portrait);
        QImage qframe = WindowFrame();
        Magick::Image frame = PixelAccess::FromRgba(200, 160, [&] {
            QByteArray rgba;
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 200; ++x) {
                    const QRgb c = qframe.pixel(x, y);
                    rgba.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c))).append(char(qAlpha(c)));
                }
            return rgba;
        }());
        Magick::Image photo = portrait ? Gradient(124, 144) : Gradient(144, 124);
        CImageFilters filters;
        filters.Target = &photo;
        filters.ComposeFrame(frame, 0.72, 0.62, PixelAccess::ToColor(Green), false);

        if (!portrait) {
            // wanted 200 × 200, frame 200 × 160: 12 rows off the top and the bottom, at (28, 30)
            QCOMPARE(int(photo.columns()), 200);
            QCOMPARE(int(photo.rows()), 160);
            QCOMPARE(At(photo, 28, 30), qRgba(0, 12, 9, 255));
            QCOMPARE(At(photo, 171, 129), qRgba(143, 111, 9, 255));
            QCOMPARE(At(photo, 27, 30), qRgba(0, 0, 255, 255));
        } else {
            // turned frame 160 × 200: 12 columns off each side, the photo at (30, 28)
            QCOMPARE(int(photo.columns()), 160);
            QCOMPARE(int(photo.rows()), 200);
            QCOMPARE(At(photo, 30, 28), qRgba(12, 0, 9, 255));
            QCOMPARE(At(photo, 129, 171), qRgba(111, 143, 9, 255));
            QCOMPARE(At(photo, 30, 27), qRgba(0, 0, 255, 255));
        }
    }

    // ---- failures leave the photo as it was

    void outOfRangeStyle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("style");
        QTest::newRow("shape 6") << int(EKind::Shape) << 6.0;
        QTest::newRow("shape -1") << int(EKind::Shape) << -1.0;
        QTest::newRow("grunge 6") << int(EKind::Grunge) << 6.0;
        QTest::newRow("picture 4") << int(EKind::Picture) << 4.0;
        QTest::newRow("picture huge") << int(EKind::Picture) << 1e300;
        QTest::newRow("vintage 9") << int(EKind::Vintage) << 9.0;
        QTest::newRow("vintage nan") << int(EKind::Vintage) << std::nan("");
    }

    void outOfRangeStyle()
    {
        QFETCH(int, kind);
        QFETCH(double, style);
        Magick::Image photo = MarkerImage(30, 20);
        const Magick::Image before(MarkerImage(30, 20));
        CImageFilters filters;
        QVERIFY(!Run(filters, photo, FrameRecord(EKind(kind), style, false)));
        QVERIFY(SamePixels(photo, before));
        // the cache is not filled with the failure
        QCOMPARE(filters.PictureStyle, -1);
        QCOMPARE(filters.VintageStyle, -1);
    }

    void missingFrameFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("shape") << int(EKind::Shape);
        QTest::newRow("grunge") << int(EKind::Grunge);
        QTest::newRow("picture") << int(EKind::Picture);
        QTest::newRow("vintage") << int(EKind::Vintage);
    }

    void missingFrameFile()
    {
        QFETCH(int, kind);
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        Magick::Image photo = MarkerImage(30, 20);
        CImageFilters filters;
        {
            const CDataFolderOverride data(empty.path());
            QVERIFY(!Run(filters, photo, FrameRecord(EKind(kind), 0, false)));
            QVERIFY(SamePixels(photo, MarkerImage(30, 20)));
        }
        // The same engine object works again once the file is there.
        QVERIFY(Run(filters, photo, FrameRecord(EKind(kind), 0, false)));
    }

    // ---- the frame caches

    void cacheKeepsTheFrame()
    {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QVERIFY(QDir().mkpath(copy.filePath(QStringLiteral("Frames"))));
        const QString file = copy.filePath(QStringLiteral("Frames/ShapeFrame1.jpg"));
        QVERIFY(QFile::copy(synthetic.filePath(QStringLiteral("Frames/ShapeFrame1.jpg")), file));
        const CDataFolderOverride data(copy.path());

        CImageFilters filters;
        Magick::Image first = Solid(40, 30, PhotoRed);
        QVERIFY(Run(filters, first, FrameRecord(EKind::Shape, 0, true)));
        QCOMPARE(filters.ShapeStyle, 0);
        QCOMPARE(int(filters.ShapeBlurred), 0);

        // Same style and variant: served from the cache, the file is not read again.
        QVERIFY(QFile::remove(file));
        Magick::Image second = Solid(40, 30, PhotoRed);
        QVERIFY(Run(filters, second, FrameRecord(EKind::Shape, 0, true)));
        QVERIFY(SamePixels(first, second));

        // The blurred variant is another file, which is missing: the filter fails.
        Magick::Image third = Solid(40, 30, PhotoRed);
        QVERIFY(!Run(filters, third, FrameRecord(EKind::Shape, 0, true, false, true)));
        QCOMPARE(At(third, 5, 15), PhotoRed);
    }

    // ---- frames made ready for a photo size

    void readyFrameIsKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("shape") << int(EKind::Shape);
        QTest::newRow("grunge") << int(EKind::Grunge);
        QTest::newRow("picture") << int(EKind::Picture);
        QTest::newRow("vintage") << int(EKind::Vintage);
    }

    // A second photo of the same size, on another engine object, reads and resizes nothing and
    // gets the very pixels of the first; another size or a changed frame file is made anew.
    void readyFrameIsKept()
    {
        QFETCH(int, kind);
        const EKind k = EKind(kind);
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QVERIFY(QDir().mkpath(copy.filePath(QStringLiteral("Frames"))));
        const QString file = copy.filePath(QStringLiteral("Frames/") + FrameStyles::FileName(k, 0));
        QVERIFY(QFile::copy(Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(k, 0)), file));
        const QString other = Platform::DataFile(QStringLiteral("Frames/") + FrameStyles::FileName(k, 1));
        const CDataFolderOverride data(copy.path());
        const SFilterRecord record = FrameRecord(k, 0, false);
        auto render = [&](const Magick::Image& photo) {
            CImageFilters filters;
            Magick::Image made = photo;
            return Run(filters, made, record) ? made : Magick::Image();
        };

        const int read = FrameDrawing::FilesRead(), resized = FrameDrawing::PicturesResized();
        const Magick::Image first = render(Gradient(90, 60));
        QVERIFY(first.isValid());
        QCOMPARE(FrameDrawing::FilesRead(), read + 1);
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 1);
        const Magick::Image second = render(Gradient(90, 60));
        QCOMPARE(FrameDrawing::FilesRead(), read + 1);
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 1);
        QVERIFY(SamePixels(first, second));

        // Made again without the kept picture: the same pixels.
        FrameDrawingCache::Clear();
        QVERIFY(SamePixels(render(Gradient(90, 60)), first));
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 2);

        // A portrait photo and another size are pictures of their own.
        QVERIFY(render(Gradient(60, 90)).isValid());
        QVERIFY(render(Gradient(120, 80)).isValid());
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 4);

        // Another picture under the file's name is read and made anew.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(other, file));
        const Magick::Image changed = render(Gradient(90, 60));
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 5);
        QVERIFY(changed.isValid() && !SamePixels(changed, first));
    }

    // The preview's working copy scales the frame quickly; the written photos' frame is a
    // picture of its own and stays exactly as made.
    void quickFramesAreKeptApart_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("shape") << int(EKind::Shape);
        QTest::newRow("picture") << int(EKind::Picture);
    }

    void quickFramesAreKeptApart()
    {
        QFETCH(int, kind);
        const SFilterRecord record = FrameRecord(EKind(kind), 2, false);
        const int resized = FrameDrawing::PicturesResized();
        CImageFilters filters;
        Magick::Image exact = Gradient(90, 60);
        QVERIFY(Run(filters, exact, record));
        filters.QuickFrames = true;
        Magick::Image quick = Gradient(90, 60);
        QVERIFY(Run(filters, quick, record));
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 2);
        QCOMPARE(quick.columns(), exact.columns());
        QCOMPARE(quick.rows(), exact.rows());
        QVERIFY(!SamePixels(quick, exact));
        filters.QuickFrames = false;
        Magick::Image again = Gradient(90, 60);
        QVERIFY(Run(filters, again, record));
        QCOMPARE(FrameDrawing::PicturesResized(), resized + 2);
        QVERIFY(SamePixels(again, exact));
    }

    void randomStyle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("shape") << int(EKind::Shape);
        QTest::newRow("grunge") << int(EKind::Grunge);
        QTest::newRow("picture") << int(EKind::Picture);
        QTest::newRow("vintage") << int(EKind::Vintage);
    }

    void randomStyle()
    {
        QFETCH(int, kind);
        const EKind k = EKind(kind);
        CImageFilters filters;
        QSet<int> seen;
        for (int i = 0; i < 12; ++i) {
            // Nothing made ready before: the engine's own cache then tells the style drawn.
            FrameDrawingCache::Clear();
            Magick::Image photo = Solid(30, 20, PhotoRed);
            // the style slot is ignored, even when it is out of range
            QVERIFY(Run(filters, photo, FrameRecord(k, 99, false, true)));
            const int style = k == EKind::Shape ? filters.ShapeStyle
                            : k == EKind::Grunge ? filters.GrungeStyle
                            : k == EKind::Picture ? filters.PictureStyle : filters.VintageStyle;
            QVERIFY(style >= 0 && style < FrameStyles::StyleCount(k));
            seen.insert(style);
        }
        // 12 independent draws all landing on one style would be a broken generator.
        QVERIFY(seen.size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
