#pragma once
// Shared set-up of the engine object tests: ImageMagick started the program's way, the
// format catalogue filled, the options at their defaults.
#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "support/TestSupport.h"

#include <Magick++.h>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QThread>

namespace ImageManagerTest {

inline void SetUpEngine()
{
    MagickSetup::Initialize();
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    if (formats->Rows.isEmpty())
        formats->GenerateList();
}

inline CUserProfile* Options() { return CUserProfile::GetInstance(); }

inline void ResetOptions()
{
    CUserProfile* o = Options();
    o->Quality = 88;
    o->FileSize = 100;
    o->FixedSize = false;
    o->PNGComp = 1;
    o->Interlaced = 0;
    o->JpegType = 1;
    o->TiffType = 2;
    o->TiffAlg = 0;
    o->PdfAlg = 0;
    o->CustomProfile = QString(GLIMMERSET_BIN_DIR) + "/Data/sRGB.icm";
    o->MultipageWrite = 0;
}

inline QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

inline Magick::Image ReadBack(const QString& path)
{
    Magick::Image image;
    try {
        image.read(Encoded(path).constData());
    } catch (const Magick::Warning&) {
    }
    return image;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Starts every thread, then waits for all of them and frees them.
inline void RunAll(const QList<QThread*>& threads)
{
    for (QThread* t : threads)
        t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
}

// A multi-page TIFF whose pages are solid red, green and blue of different sizes.
inline void WriteThreePageTiff(const QString& path)
{
    std::vector<Magick::Image> pages;
    pages.emplace_back(Magick::Geometry(40, 30), Magick::Color("red"));
    pages.emplace_back(Magick::Geometry(30, 20), Magick::Color("lime"));
    pages.emplace_back(Magick::Geometry(20, 10), Magick::Color("blue"));
    Magick::writeImages(pages.begin(), pages.end(), Encoded(path).constData(), true);
}

// Every profile of an image by name, with its bytes.
inline QMap<QString, QByteArray> Profiles(MagickCore::Image* image)
{
    QMap<QString, QByteArray> all;
    MagickCore::ResetImageProfileIterator(image);
    while (const char* name = MagickCore::GetNextImageProfile(image)) {
        const MagickCore::StringInfo* p = MagickCore::GetImageProfile(image, name);
        all.insert(name, QByteArray(reinterpret_cast<const char*>(MagickCore::GetStringInfoDatum(p)),
                                    qsizetype(MagickCore::GetStringInfoLength(p))));
    }
    return all;
}

}
