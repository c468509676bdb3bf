#include "engine/formats/ExifThumbnail.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/MagickSetup.h"
#include "gui/ImageCache.h"
#include "listview/ListDetailsThread.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbModel.h"
#include "listview/ListThumbThread.h"
#include "listview/ThumbnailImage.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "platform/FileSettle.h"

#include "ListFixture.h"
#include "TestPhotos.h"
#include "support/FileSettling.h"
#include "support/TestSupport.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

// Thumbnails: the picture made from the camera's embedded JPEG, the rows that get one (only the
// visible ones, in the background), and the model staying whole while the thread walks.
class TestListThumbThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void thumbnailPicture_data();
    void thumbnailPicture();
    void undecodableThumbnailGivesNothing();
    void turnedPhotosGetUprightThumbnails_data();
    void turnedPhotosGetUprightThumbnails();
    void photosWithoutThumbnailKeepTheirFormatIcon_data();
    void photosWithoutThumbnailKeepTheirFormatIcon();
    void smallEmbeddedPictureGivesWayToThePhoto_data();
    void smallEmbeddedPictureGivesWayToThePhoto();
    void photoSavedOverShowsOneVersion_data();
    void photoSavedOverShowsOneVersion();
    void jpegWithoutEmbeddedPictureIsNeverDecoded_data();
    void jpegWithoutEmbeddedPictureIsNeverDecoded();

    void onlyVisibleRowsGetThumbnails();
    void visibleRangeCoversWholeLines();
    void scrolledIntoTheGapBetweenLines();
    void tableAndListShareThumbnails();

    void walkEndsAtRowsNoLongerListed();
    void newFirstRowSupersedesTheWalk();
    void removalsWhileTheThreadWalks();
    void closingDuringAWalk();
    void stoppingWhileAPhotoIsStillWritten_data();
    void stoppingWhileAPhotoIsStillWritten();

private:
    // The photo's row after the thread made its thumbnail for an edge x edge icon.
    static SListThumbItem ItemOf(const QString& path, int edge);
    // The picture the thread makes for the photo (ARGB32), null when it keeps its format icon.
    static QImage ThumbnailOf(const QString& path, int edge);
    // Where the photo lies in a thumbnail: its pixels are opaque, the shadow half transparent
    // at most.
    static QRect OpaqueArea(const QImage& picture);
    QString Jpeg(const QString& name, const QColor& thumbnail);
    QStringList Jpegs(int count);

    QTemporaryDir dir;
};

void TestListThumbThread::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    CFormatsEnum::GetInstance()->GenerateList();
    CImageCache::GetInstance()->SetTheme(0);
    QVERIFY(dir.isValid());
}

void TestListThumbThread::cleanupTestCase()
{
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
    CImageCache::DeleteInstance();
}

SListThumbItem TestListThumbThread::ItemOf(const QString& path, int edge)
{
    QList<SListThumbItem> items(1);
    items[0].path = path;
    QList<QIcon> icons;
    CListThumbThread thread;
    thread.ptrListThumb = &items;
    thread.ptrListIcons = &icons;
    thread.thumbnailEdge = edge;
    thread.CreateThumbnail(0);
    return items[0];
}

QImage TestListThumbThread::ThumbnailOf(const QString& path, int edge)
{
    const SListThumbItem item = ItemOf(path, edge);
    if (!item.ownIcon)
        return QImage();
    return item.pendingImage.convertToFormat(QImage::Format_ARGB32);
}

QRect TestListThumbThread::OpaqueArea(const QImage& picture)
{
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                area |= QRect(x, y, 1, 1);
    return area;
}

QString TestListThumbThread::Jpeg(const QString& name, const QColor& thumbnail)
{
    const QString path = dir.filePath(name);
    if (!QFileInfo::exists(path) && !TestPhotos::WriteCameraJpeg(path, thumbnail))
        return QString();
    return path;
}

QStringList TestListThumbThread::Jpegs(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(Jpeg(QString("photo%1.jpg").arg(i, 2, 10, QChar('0')), QColor::fromHsv((i * 37) % 360, 200, 200)));
    return paths;
}

void TestListThumbThread::thumbnailPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("edge");
    QTest::newRow("landscape 160 x 120") << 160 << 120 << 128;
    QTest::newRow("portrait 90 x 160") << 90 << 160 << 128;
    QTest::newRow("high-density screen") << 160 << 120 << 256;
    QTest::newRow("smaller than the box") << 64 << 48 << 128;
}

void TestListThumbThread::thumbnailPicture()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, edge);
    const QColor colour(220, 30, 30);
    const QByteArray jpeg = TestPhotos::PlainJpeg(width, height, colour);
    const QImage image = ThumbnailImage::Make(reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                              size_t(jpeg.size()), edge);
    QCOMPARE(image.size(), QSize(edge, edge));
    QVERIFY(image.hasAlphaChannel());
    // Transparent corners (in Magick++ 6 a canvas of Color(0,0,0,0) would be opaque black).
    for (const QPoint& corner : {QPoint(0, 0), QPoint(edge - 1, 0), QPoint(0, edge - 1)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    // The photo sits in the middle, in its colour.
    const QColor middle = image.pixelColor(edge / 2 - 2, edge / 2 - 8);
    QCOMPARE(middle.alpha(), 255);
    QVERIFY2(qAbs(middle.red() - colour.red()) < 30 && middle.green() < 80,
             qPrintable(middle.name()));
    // The band beside the photo's long side stays transparent, the shadow is dark and soft.
    if (width > height)
        QCOMPARE(image.pixelColor(edge / 2, 2).alpha(), 0);
    else
        QCOMPARE(image.pixelColor(2, edge / 2).alpha(), 0);
    int shadow = 0;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && c.alpha() < 200 && c.value() < 60)
                ++shadow;
        }
    }
    QVERIFY2(shadow > edge / 4, qPrintable(QString::number(shadow)));
}

void TestListThumbThread::undecodableThumbnailGivesNothing()
{
    const QByteArray garbage("\xFF\xD8\xFF\xDB not a picture at all", 26);
    QVERIFY(ThumbnailImage::Make(reinterpret_cast<const uint8_t*>(garbage.constData()), size_t(garbage.size()), 128)
                .isNull());
    QVERIFY(ThumbnailImage::Make(nullptr, 0, 128).isNull());
}

void TestListThumbThread::turnedPhotosGetUprightThumbnails_data()
{
    // The camera stores the thumbnail as it stores the photo; the thumbnail's dark lower third
    // (stored at the bottom of its 160 x 120 pixels) shows on this side once upright.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("darkSide");
    const QStringList sides{"bottom", "bottom", "bottom", "top", "top", "right", "left", "left", "right"};
    for (int o = 0; o <= 8; ++o)
        QTest::addRow("orientation %d", o) << o << sides.at(o);
}

void TestListThumbThread::turnedPhotosGetUprightThumbnails()
{
    QFETCH(int, orientation);
    QFETCH(QString, darkSide);
    TestPhotos::SExif tags;
    tags.make = "Canon";
    tags.orientation = orientation;
    tags.thumbnailColor = QColor(230, 210, 90);
    const QString path = dir.filePath(QStringLiteral("turned%1.jpg").arg(orientation));
    QVERIFY(TestPhotos::WriteJpeg(path, 320, 240, tags, tags.thumbnailColor));

    const QImage picture = ThumbnailOf(path, 128);
    QVERIFY(!picture.isNull());
    const QRect photo = OpaqueArea(picture);
    const bool sideways = orientation >= 5 && orientation <= 8;
    QVERIFY2(sideways ? photo.height() > photo.width() : photo.width() > photo.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(photo.width()).arg(photo.height())));
    // The mean grey of a strip 6 px deep, 4 px in from each side of the photo.
    auto strip = [&](const QRect& area) {
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(picture.pixel(x, y));
        return double(sum) / double(area.width() * area.height());
    };
    const QRect inner = photo.adjusted(4, 4, -4, -4);
    const QList<QPair<QString, double>> means{
        {"top", strip(QRect(inner.left(), inner.top(), inner.width(), 6))},
        {"bottom", strip(QRect(inner.left(), inner.bottom() - 5, inner.width(), 6))},
        {"left", strip(QRect(inner.left(), inner.top(), 6, inner.height()))},
        {"right", strip(QRect(inner.right() - 5, inner.top(), 6, inner.height()))}};
    QString darkest = means.first().first;
    double least = means.first().second;
    for (const auto& [side, mean] : means) {
        if (mean < least) {
            least = mean;
            darkest = side;
        }
    }
    QCOMPARE(darkest, darkSide);
}

void TestListThumbThread::photosWithoutThumbnailKeepTheirFormatIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tipStart");

    Magick::Image picture(Magick::Geometry(30, 20), Magick::Color("teal"));
    TestPhotos::SExif noThumbnail;
    noThumbnail.make = "Canon";
    QTest::newRow("PNG") << "chart.png" << TestPhotos::ToBytes(picture, "PNG") << "Name: chart";
    QTest::newRow("TIFF") << "scan.tif" << TestPhotos::ToBytes(picture, "TIFF") << "Name: scan";
    QTest::newRow("JPEG without thumbnail")
        << "plain.jpg" << TestPhotos::JpegWithExif(64, 48, noThumbnail, QColor(Qt::blue)) << "Name: plain";
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("holiday notes\n") << "Name: notes";
    QTest::newRow("truncated JPEG") << "cut.jpg" << TestPhotos::PlainJpeg(64, 48, Qt::red).left(200)
                                    << "Name: cut";
    QTest::newRow("missing file") << "gone.jpg" << QByteArray() << "Photo not found";
}

void TestListThumbThread::photosWithoutThumbnailKeepTheirFormatIcon()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tipStart);
    const QString path = dir.filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(TestSupport::writeFile(path, bytes));

    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true));
    list->resize(300, 200);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const int sheet = ListFixture::IconCount(list.get());
    ListFixture::AddPhotos(list.get(), {path});
    ListFixture::RebuildRows(list.get());
    const int formatIcon = ListFixture::Item(list.get(), 0).iconIndex;
    // The once-a-second look at the visible rows, without waiting for its timer.
    list->ThreadLoadIcons();

    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), 0), 10000);
    const SListThumbItem item = ListFixture::Item(list.get(), 0);
    QVERIFY(!item.ownIcon);
    QVERIFY(!item.pending);
    QCOMPARE(item.iconIndex, formatIcon);
    QCOMPARE(ListFixture::IconCount(list.get()), sheet);
    QVERIFY2(item.toolTip.startsWith(tipStart), qPrintable(item.toolTip));
    // The row shows the tooltip once the thread is done.
    QTRY_VERIFY(list->item(0)->toolTip().contains(tipStart.toHtmlEscaped()));
}

void TestListThumbThread::smallEmbeddedPictureGivesWayToThePhoto_data()
{
    // The embedded picture is 160 x 120 and green; the photo is red.
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("photoWidth");
    QTest::addColumn<int>("photoHeight");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("fromPhoto");
    QTest::newRow("normal screen: the embedded picture fills the box") << 128 << 640 << 480 << 1 << false;
    QTest::newRow("high-density screen: a reduced decode of the photo") << 256 << 640 << 480 << 1 << true;
    QTest::newRow("high-density screen, photo turned") << 256 << 640 << 480 << 6 << true;
    QTest::newRow("high-density screen, large photo") << 256 << 4000 << 3000 << 1 << true;
}

void TestListThumbThread::smallEmbeddedPictureGivesWayToThePhoto()
{
    QFETCH(int, edge);
    QFETCH(int, photoWidth);
    QFETCH(int, photoHeight);
    QFETCH(int, orientation);
    QFETCH(bool, fromPhoto);
    TestPhotos::SExif tags;
    tags.make = "Canon";
    tags.orientation = orientation;
    tags.thumbnailColor = QColor(30, 200, 30);
    const QColor photoColour(220, 30, 30);
    const QString path = dir.filePath(QStringLiteral("two-pictures-%1x%2-%3.jpg").arg(photoWidth).arg(photoHeight).arg(orientation));
    QVERIFY(TestPhotos::WriteJpeg(path, photoWidth, photoHeight, tags, photoColour));

    const QImage picture = ThumbnailOf(path, edge);
    QCOMPARE(picture.size(), QSize(edge, edge));
    const QRect photo = OpaqueArea(picture);
    // Filling the box (less the shadow's margin), upright, in the colour of its source.
    const bool sideways = orientation >= 5;
    QVERIFY2(qMax(photo.width(), photo.height()) > edge * 8 / 10, qPrintable(QString::number(photo.width())));
    QCOMPARE(photo.height() > photo.width(), sideways);
    const QColor middle = picture.pixelColor(photo.center());
    const QColor expected = fromPhoto ? photoColour : tags.thumbnailColor;
    QVERIFY2(qAbs(middle.red() - expected.red()) < 30 && qAbs(middle.green() - expected.green()) < 30,
             qPrintable(middle.name()));
}

void TestListThumbThread::photoSavedOverShowsOneVersion_data()
{
    // The saved version is blue and stored sideways (orientation 6); the first is red, upright.
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("savedDuringRead");
    QTest::newRow("embedded picture, saved over during the first read") << 128 << 1;
    QTest::newRow("reduced decode, saved over during the first read") << 256 << 1;
    QTest::newRow("reduced decode, saved over during the second read") << 256 << 2;
}

// A photo saved over while its thumbnail is made shows one version: the pixels of one turned by
// that one's orientation, never the new pixels by the old orientation.
void TestListThumbThread::photoSavedOverShowsOneVersion()
{
    QFETCH(int, edge);
    QFETCH(int, savedDuringRead);
    TestPhotos::SExif tags;
    tags.make = "Canon";
    tags.orientation = 1;
    tags.thumbnailColor = QColor(220, 30, 30);
    const QString path = dir.filePath(QStringLiteral("saved-over-%1-%2.jpg").arg(edge).arg(savedDuringRead));
    QVERIFY(TestPhotos::WriteJpeg(path, 640, 480, tags, tags.thumbnailColor));
    tags.orientation = 6;
    tags.thumbnailColor = QColor(30, 30, 220);
    const QString other = dir.filePath(QStringLiteral("saved-version-%1-%2.jpg").arg(edge).arg(savedDuringRead));
    QVERIFY(TestPhotos::WriteJpeg(other, 640, 480, tags, tags.thumbnailColor));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    const QByteArray saved = otherFile.readAll();
    const QByteArray name = QFile::encodeName(path);
    int reads = 0;
    PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
        if (file != name || piece != 0 || ++reads != savedDuringRead)
            return;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(saved) == saved.size());
    });
    const auto unhook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
    const CListThumbThread::SThumbnail made = CListThumbThread::MakeThumbnail(path, edge, true);
    QVERIFY(!made.picture.isNull());
    const QImage picture = made.picture.convertToFormat(QImage::Format_ARGB32);
    const QRect photo = OpaqueArea(picture);
    const QColor middle = picture.pixelColor(photo.center());
    const bool blue = middle.blue() > middle.red();
    // The saved version shows standing (turned upright), the first one lying.
    QVERIFY2(blue == (photo.height() > photo.width()),
             qPrintable(QStringLiteral("%1, %2 x %3").arg(middle.name()).arg(photo.width()).arg(photo.height())));
}

void TestListThumbThread::jpegWithoutEmbeddedPictureIsNeverDecoded_data()
{
    // Camera-less JPEGs (EXIF orientation only, no embedded picture), 1800 x 1200 and turned.
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("edge");
    QTest::newRow("normal screen") << "orientation/orient1-landscape.jpg" << 128;
    QTest::newRow("high-density screen") << "orientation/orient1-landscape.jpg" << 256;
    QTest::newRow("high-density screen, turned") << "orientation/orient6-portrait.jpg" << 256;
}

// The photo itself is decoded only in place of an embedded picture too small for the icon:
// a JPEG without one keeps the icon of its format at every screen density, as any other file
// without one does.
void TestListThumbThread::jpegWithoutEmbeddedPictureIsNeverDecoded()
{
    QFETCH(QString, photo);
    QFETCH(int, edge);
    const QString path = dir.filePath(QFileInfo(photo).fileName());
    if (!QFileInfo::exists(path))
        QVERIFY(QFile::copy(TestSupport::dataFile(photo), path));
    CExifThumbReader reader;
    reader.Load(path);
    QCOMPARE(int(reader.GetThumbnailSize()), 0);

    const SListThumbItem item = ItemOf(path, edge);
    QVERIFY(item.thumbDone);
    QVERIFY(!item.ownIcon);
    QVERIFY(item.pendingImage.isNull());
    QVERIFY2(item.toolTip.startsWith("Name: orient"), qPrintable(item.toolTip));
}

void TestListThumbThread::onlyVisibleRowsGetThumbnails()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true));
    list->resize(300, 160);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QStringList photos = Jpegs(40);
    ListFixture::AddPhotos(list.get(), photos);
    ListFixture::RebuildRows(list.get());

    int first = -1;
    int last = -1;
    list->GetVisibleRange(first, last);
    QCOMPARE(first, 0);
    QVERIFY2(last > 0 && last < 10, qPrintable(QString::number(last)));
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), last), 10000);
    for (int row = 0; row <= last; ++row) {
        QVERIFY(ListFixture::Item(list.get(), row).ownIcon);
    }
    QVERIFY(!ListFixture::ThumbDone(list.get(), last + 1));
    QVERIFY(!ListFixture::ThumbDone(list.get(), 39));
    // The icon reaches the row, and the row's tooltip tells about the photo.
    QTRY_VERIFY(!ListFixture::Item(list.get(), 0).pending);
    QVERIFY(list->item(0)->toolTip().contains("Canon EOS 5D"));
    const QImage icon = list->item(0)->icon().pixmap(128, 128).toImage();
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);

    // Scrolled to the end: the last rows get theirs, the middle still has none.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), 39), 10000);
    QVERIFY(!ListFixture::ThumbDone(list.get(), 20));

    // Taller: the owner forgets the range on resize and the new rows follow.
    list->verticalScrollBar()->setValue(0);
    list->resize(300, 700);
    list->ResetVisibleRange();
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), 14), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!ListFixture::Item(list.get(), 14).pending, 5000);
    int done = 0;
    for (int row = 0; row < 40; ++row)
        done += ListFixture::ThumbDone(list.get(), row) ? 1 : 0;
    QVERIFY2(done < 40, "a whole list is never thumbnailed at once");
}

void TestListThumbThread::visibleRangeCoversWholeLines()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    list->resize(330, 250);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    ListFixture::AddPhotos(list.get(), Jpegs(30));
    ListFixture::RebuildRows(list.get());

    // Rows of 100 x 100 items: three a line, two lines and a half in view.
    const int perLine = list->visualItemRect(list->item(1)).top() == list->visualItemRect(list->item(0)).top()
                            ? (list->visualItemRect(list->item(3)).top() == list->visualItemRect(list->item(0)).top() ? 4 : 3)
                            : 1;
    QCOMPARE(perLine, 3);
    int first = -1;
    int last = -1;
    list->GetVisibleRange(first, last);
    QCOMPARE(first, 0);
    int expectedLast = 0;
    for (int row = 0; row < list->count(); ++row) {
        if (list->visualItemRect(list->item(row)).top() < list->viewport()->height())
            expectedLast = row;
    }
    QCOMPARE(last, expectedLast);
    QCOMPARE((last + 1) % perLine, 0);

    // An empty list: first 0, last -1.
    std::unique_ptr<CListThumb> empty(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    empty->GetVisibleRange(first, last);
    QCOMPARE(first, 0);
    QCOMPARE(last, -1);
}

void TestListThumbThread::scrolledIntoTheGapBetweenLines()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    list->setSpacing(12);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->resize(360, 260);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    ListFixture::AddPhotos(list.get(), Jpegs(40));
    ListFixture::RebuildRows(list.get());

    // Scroll until the top-left probe point falls between two lines.
    QScrollBar* bar = list->verticalScrollBar();
    const int s = list->spacing();
    bool inGap = false;
    for (int value = 0; value <= bar->maximum() && !inGap; ++value) {
        bar->setValue(value);
        inGap = list->itemAt(QPoint(s, s)) == nullptr;
    }
    QVERIFY(inGap);
    int first = -1;
    int last = -1;
    list->GetVisibleRange(first, last);
    QVERIFY2(first > 0 && last < 39 && last - first < 15,
             qPrintable(QString("%1 to %2").arg(first).arg(last)));
    QVERIFY(list->visualItemRect(list->item(first)).intersects(list->viewport()->rect()));
}

void TestListThumbThread::tableAndListShareThumbnails()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, true));
    std::unique_ptr<CListThumbDetails> table(new CListThumbDetails);
    table->ShareModelOf(list.get());
    table->ConnectThread();
    table->PrepareView();
    // Only the table is shown, as on the Step 1 page in its details view.
    table->resize(500, 200);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    ListFixture::AddPhotos(list.get(), Jpegs(30));
    ListFixture::RebuildRows(list.get(), table.get());

    int first = -1;
    int last = -1;
    table->GetVisibleRange(first, last);
    QCOMPARE(first, 0);
    QVERIFY(last > 2 && last < 10);
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), last), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!ListFixture::Item(list.get(), last).pending, 5000);
    QVERIFY(!ListFixture::ThumbDone(list.get(), 29));
    QVERIFY(!table->item(0, 0)->icon().isNull());
    QCOMPARE(table->item(0, 0)->icon().pixmap(128, 128).toImage(),
             list->ptrListIcons->at(ListFixture::Item(list.get(), 0).iconIndex).pixmap(128, 128).toImage());
    QVERIFY(table->item(0, 4)->toolTip().contains("Canon EOS 5D"));
    // The icon list shows the same slot when it refreshes.
    list->AssignThumbnails();
    QCOMPARE(list->item(0)->icon().pixmap(128, 128).toImage(), table->item(0, 0)->icon().pixmap(128, 128).toImage());
}

void TestListThumbThread::walkEndsAtRowsNoLongerListed()
{
    QMutex mutex;
    QList<SListThumbItem> items;
    QList<int32_t> order;
    QList<QIcon> icons(5);
    for (int i = 0; i < 3; ++i) {
        SListThumbItem item;
        item.path = Jpeg(QString("walk%1.jpg").arg(i), Qt::green);
        items.append(item);
        order.append(i);
    }
    CListThumbThread thread;
    thread.ptrMutex = &mutex;
    thread.ptrListThumb = &items;
    thread.ptrListOrder = &order;
    thread.ptrListIcons = &icons;
    QSignalSpy done(&thread, &CListThumbThread::OnThreadLoadComplete);
    thread.start();
    // The view asked for rows 0 to 10; rows were removed since.
    thread.requestFirst = 0;
    thread.requestLast = 10;
    thread.LoadThumbnails();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 0);
    QCOMPARE(done.at(0).at(1).toInt(), 2);
    thread.stopFlag = true;
    thread.wait();
    QCOMPARE(int(icons.size()), 5 + 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i].iconIndex, 5 + i);
        QVERIFY(items[i].pending);
        QCOMPARE(items[i].pendingImage.size(), QSize(128, 128));
    }
}

void TestListThumbThread::newFirstRowSupersedesTheWalk()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true));
    ListFixture::AddPhotos(list.get(), Jpegs(30));
    CListThumbThread* thread = list->ptrThread;
    QSignalSpy done(thread, &CListThumbThread::OnThreadLoadComplete);
    {
        // The walk from row 0 starts and waits for the list's mutex...
        QMutexLocker lock(list->ptrMutex);
        thread->requestFirst = 0;
        thread->requestLast = 29;
        thread->LoadThumbnails();
        QTRY_COMPARE(thread->currentFirst.load(), 0);
        // ...while the view scrolls and asks for rows 20 to 29.
        thread->requestFirst = 20;
        thread->LoadThumbnails();
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    // The first walk ended after the thumbnail under way (or before its first, when the new
    // request came first).
    const int firstWalkLast = done.at(0).at(1).toInt();
    QCOMPARE(done.at(0).at(0).toInt(), 20);
    QVERIFY(firstWalkLast == 0 || firstWalkLast == -1);
    QCOMPARE(ListFixture::ThumbDone(list.get(), 0), firstWalkLast == 0);
    QCOMPARE(done.at(1).at(0).toInt(), 20);
    QCOMPARE(done.at(1).at(1).toInt(), 29);
    for (int row = 1; row < 20; ++row)
        QVERIFY(!ListFixture::ThumbDone(list.get(), row));
    for (int row = 20; row < 30; ++row)
        QVERIFY(ListFixture::ThumbDone(list.get(), row));
}

void TestListThumbThread::removalsWhileTheThreadWalks()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true));
    const QStringList photos = Jpegs(12);
    const int sheet = ListFixture::IconCount(list.get());
    CListThumbThread* thread = list->ptrThread;
    for (int round = 0; round < 200; ++round) {
        if (round % 40 == 0)
            ListFixture::AddPhotos(list.get(), photos + photos);
        thread->requestFirst = round % 3;
        thread->requestLast = 40;
        thread->LoadThumbnails();
        if (round % 2 == 0)
            list->RemoveItem(round % 5);
        else
            list->MoveItem(round % 7, 0);
        QCoreApplication::processEvents();
        QThread::usleep(500);
    }
    list->RemoveItem(0);
    QTRY_VERIFY_WITH_TIMEOUT(!thread->restartFlag, 5000);
    // The thread reads photos without the lock, so the removals never waited for it: the last
    // walk, with the list at rest, is what leaves thumbnails in it.
    auto anyOwnIcon = [&list] {
        QMutexLocker lock(list->ptrMutex);
        return std::any_of(list->ptrListThumb->cbegin(), list->ptrListThumb->cend(),
                           [](const SListThumbItem& item) { return item.ownIcon; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(anyOwnIcon(), 10000);

    // Every own slot is still named by exactly one item, and no slot is left over.
    QMutexLocker lock(list->ptrMutex);
    QSet<int> ownSlots;
    int own = 0;
    for (const SListThumbItem& item : *list->ptrListThumb) {
        QVERIFY(item.iconIndex >= 0 && item.iconIndex < list->ptrListIcons->size());
        if (item.ownIcon) {
            ++own;
            QVERIFY(item.iconIndex >= sheet);
            QVERIFY(!ownSlots.contains(item.iconIndex));
            ownSlots.insert(item.iconIndex);
        }
    }
    QVERIFY(own > 0);
    QCOMPARE(int(list->ptrListIcons->size()), sheet + own);
    QList<int32_t> sorted = *list->ptrListOrder;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < sorted.size(); ++i)
        QCOMPARE(sorted[i], i);
}

void TestListThumbThread::closingDuringAWalk()
{
    auto* list = ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true);
    ListFixture::AddPhotos(list, Jpegs(30) + Jpegs(30));
    list->ptrThread->requestFirst = 0;
    list->ptrThread->requestLast = 59;
    list->ptrThread->LoadThumbnails();
    QTRY_COMPARE(list->ptrThread->currentFirst.load(), 0);
    // Waits for the thumbnail under way, then frees the lists the thread walked.
    delete list;
}

void TestListThumbThread::stoppingWhileAPhotoIsStillWritten_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("thumbnail thread") << "thumbnails";
    QTest::newRow("details thread") << "details";
}

// The window's thread waits for a list's threads when the list goes away: a read waiting for a
// photo still being written ends then, and leaves the photo unread.
void TestListThumbThread::stoppingWhileAPhotoIsStillWritten()
{
    QFETCH(QString, reader);
    const QString path = Jpeg("written-" + reader + ".jpg", Qt::blue);
    QVERIFY(!path.isEmpty());
    // Written just now, the photo settles only long after the test's own time-out.
    Platform::FileSettle::SetTimesForTests(3600 * 1000, 3600 * 1000);
    std::atomic<int> looks{0};
    Platform::FileSettle::SetTimeStepHookForTests([&looks](const Platform::SFileIdentity&) {
        ++looks;
        return qint64(40000000);
    });
    const auto restore = qScopeGuard([] {
        Platform::FileSettle::SetTimeStepHookForTests({});
        FileSettling::QuickSettle();
    });

    if (reader == "thumbnails") {
        QMutex mutex;
        QList<SListThumbItem> items(1);
        items[0].path = path;
        QList<int32_t> order{0};
        QList<QIcon> icons;
        CListThumbThread thread;
        thread.ptrMutex = &mutex;
        thread.ptrListThumb = &items;
        thread.ptrListOrder = &order;
        thread.ptrListIcons = &icons;
        thread.start();
        thread.Request(0, 0);
        thread.LoadThumbnails();
        QTRY_VERIFY_WITH_TIMEOUT(looks > 1, 10000);   // the read watches the file
        thread.stopFlag = true;
        thread.wait();
        QVERIFY(!items[0].thumbDone);
        QVERIFY(icons.isEmpty());
    } else {
        CListDetailsThread thread;
        thread.start();
        thread.Enqueue(path);
        QTRY_VERIFY_WITH_TIMEOUT(looks > 1, 10000);
        thread.Stop();
        QVERIFY(thread.TakeResults().isEmpty());
    }
}

QTEST_MAIN(TestListThumbThread)
#include "tst_listthumbthread.moc"
