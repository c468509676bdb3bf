#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegHeader.h"
#include "engine/MagickSetup.h"

#include <Magick++.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A JPEG's size, colour model and orientation from its markers must be what an ImageMagick
// ping says, with and without the "jpeg:size" hint of a reduced decode: the pixel budget, the
// limits and the reduced-decode plan take them instead of a ping.
class TestJpegHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesImageMagick_data();
    void matchesImageMagick();
    void leftToImageMagick_data();
    void leftToImageMagick();

private:
    QTemporaryDir m_dir;
};

namespace {

QString Data(const QString& name)
{
    return QStringLiteral(GLIMMERSET_TEST_DATA "/") + name;
}

struct SMagickPing
{
    QSize Size;
    bool Cmyk = false;
    int Orientation = 0;
};

SMagickPing MagickPing(const QString& path, const QSize& hint)
{
    Magick::Image pinged;
    if (hint.isValid())
        pinged.defineValue("jpeg", "size", QString("%1x%2").arg(hint.width()).arg(hint.height()).toStdString());
    try {
        pinged.ping(QFile::encodeName(path).constData());
    } catch (const Magick::Warning&) {
        // A warning about metadata; the ping stands.
    }
    int orientation = int(pinged.orientation());
    if (orientation == 0) {
        const std::string tag = pinged.attribute("exif:Orientation");
        orientation = tag.empty() ? 0 : std::atoi(tag.c_str());
    }
    return {QSize(int(pinged.columns()), int(pinged.rows())),
            pinged.colorSpace() == Magick::CMYKColorspace, orientation};
}

}

void TestJpegHeader::initTestCase()
{
    MagickSetup::Initialize();
    QVERIFY(m_dir.isValid());
    // Kinds of JPEG the camera photos do not cover.
    Magick::Image plasma(Magick::Geometry(1003, 751), Magick::Color("white"));
    plasma.addNoise(Magick::GaussianNoise);
    plasma.quality(80);
    Magick::Image progressive = plasma;
    progressive.interlaceType(Magick::PlaneInterlace);
    progressive.write(QFile::encodeName(m_dir.filePath("progressive.jpg")).constData());
    Magick::Image gray = plasma;
    gray.type(Magick::GrayscaleType);
    gray.write(QFile::encodeName(m_dir.filePath("gray.jpg")).constData());
    Magick::Image cmyk = plasma;
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.write(QFile::encodeName(m_dir.filePath("cmyk.jpg")).constData());
}

void TestJpegHeader::matchesImageMagick_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("hint");
    QStringList files;
    for (const QString& folder : {QStringLiteral("camera"), QStringLiteral("orientation")}) {
        const QStringList names = QDir(Data(folder)).entryList({"*.jpg"}, QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable("no photos in " + Data(folder)));
        for (const QString& name : names)
            files << Data(folder + "/" + name);
    }
    files << Data("other/cmyk-icc-in-segments.jpg");
    for (const QString& name : {"progressive.jpg", "gray.jpg", "cmyk.jpg"})
        files << m_dir.filePath(name);
    for (const QString& file : files) {
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const QString name = QFileInfo(file).fileName();
        QTest::newRow(qPrintable(name)) << file << QSize();
        // Hints from just under the size down to far below an eighth.
        for (const int divisor : {1, 2, 3, 4, 5, 7, 8, 9, 40}) {
            const QSize full = MagickPing(file, QSize()).Size;
            const QSize hint(qMax(1, full.width() / divisor - 1), qMax(1, full.height() / divisor - 1));
            QTest::newRow(qPrintable(QString("%1, hint %2x%3").arg(name).arg(hint.width()).arg(hint.height())))
                << file << hint;
        }
    }
}

void TestJpegHeader::matchesImageMagick()
{
    QFETCH(QString, path);
    QFETCH(QSize, hint);
    const SMagickPing expected = MagickPing(path, hint);
    QVERIFY(expected.Size.isValid());

    JpegHeader::SInfo info;
    QVERIFY(JpegHeader::Read(QFile::encodeName(path), info));
    QCOMPARE(JpegHeader::ScaledSize(QSize(info.Width, info.Height), hint), expected.Size);
    QCOMPARE(info.Components == 4, expected.Cmyk);
    QCOMPARE(info.Orientation, expected.Orientation);

    // The ping the batch uses is the header's.
    const ImageInput::SPing ping = ImageInput::Ping(QFile::encodeName(path), false, hint);
    QCOMPARE(ping.Coder, QByteArray("JPEG"));
    QCOMPARE(ping.Frames.size(), 1);
    QCOMPARE(QSize(int(ping.Frames[0].Width), int(ping.Frames[0].Height)), expected.Size);
    QCOMPARE(ping.Frames[0].Cmyk, expected.Cmyk);
    QCOMPARE(ping.Frames[0].Orientation, expected.Orientation);
}

void TestJpegHeader::leftToImageMagick_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("start of image only") << QByteArray("\xFF\xD8\xFF", 3);
    QTest::newRow("picture data before any frame header")
        << QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 12);
    QTest::newRow("length shorter than its own field") << QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6);
    QTest::newRow("lossless frame") << QByteArray("\xFF\xD8\xFF\xC3\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 15);
    QTest::newRow("frame of no width") << QByteArray("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x10\x00\x00\x01\x01\x11\x00", 15);
    QTest::newRow("cut inside the frame header") << QByteArray("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00", 8);
}

void TestJpegHeader::leftToImageMagick()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("left.jpg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    JpegHeader::SInfo info;
    QVERIFY(!JpegHeader::Read(QFile::encodeName(path), info));
    ImageInput::SPing ping;
    QVERIFY(!ImageInput::PingJpegHeader(QFile::encodeName(path), ping));
}

QTEST_GUILESS_MAIN(TestJpegHeader)
#include "tst_jpegheader.moc"
