#pragma once
// Helpers shared by the profile and script file tests.
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/ScriptContents.h"
#include "model/Scripts.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace ScriptsTest {

// Translates only the keep-format text, as a French interface would.
class KeepFormatTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, SharedTexts::KeepOriginalFormat) == 0)
            return QStringLiteral("Conserver le format d'origine");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

inline void setUpCatalogues()
{
    CFormatsEnum::GetInstance()->GenerateList();
    CFiltersEnum::GetInstance()->GenerateList();
}

inline void tearDownAll()
{
    CStatesList::DeleteInstance();
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFiltersEnum::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

// An empty project with a fresh settings object.
inline void resetProject()
{
    CStatesList::DeleteInstance();
    CListImages::GetInstance()->Images.clear();
    CListFilters::GetInstance()->Filters.clear();
    CUserProfile::DeleteInstance();
}

inline SFilterRecord makeFilter(int32_t id, bool active, const QList<double>& values, const QStringList& texts)
{
    SFilterRecord record;
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(id));
    record.Id = id;
    record.Name = info.Name;
    record.Description = info.Description;
    record.Active = active;
    for (double v : values)
        record.Values[record.ValueCount++] = v;
    for (const QString& t : texts)
        record.Texts[record.TextCount++] = t;
    return record;
}

// A project in which every block holds something other than its defaults.
inline void fillFullProject()
{
    QStringList refused;
    CListImages* images = CListImages::GetInstance();
    images->AddImage(QStringLiteral("/photos/trip/IMG_0001.jpg"), refused);
    images->AddImage(QStringLiteral("/photos/trip/Scan & Co.tif"), refused);
    images->AddImage(QStringLiteral("/photos/\"quoted\" <x>.png"), refused);

    CListFilters* filters = CListFilters::GetInstance();
    filters->AddFilter(makeFilter(FilterId::Text, false, {1, 2.5, 4294901760.0},
                                  {QStringLiteral("<a&b> \"c\" 'd'")}));
    QList<double> many;
    for (int i = 0; i < SFilterRecord::MaxValues; ++i)
        many.append(i * 1.25 - 7);
    QStringList texts;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i)
        texts.append(QStringLiteral("text %1 \u00e9\u20ac").arg(i));
    filters->AddFilter(makeFilter(FilterId::Logo, true, many, texts));
    filters->AddFilter(makeFilter(FilterId::Resize, true, {800, 600, 0}, {}));
    filters->AddFilter(makeFilter(FilterId::AutoRotate, true, {}, {}));

    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step1.Step1Preview = true;
    p.Step2.Step2Preview = true;
    p.Step2.FilenameFormat = QStringLiteral("[Filename]_<[Counter]>");
    p.Step2.PresetRename = 3;
    p.Step2.CounterStart = -5;
    p.Step2.CountStep = 2;
    p.Step2.CounterDigits = 4;
    p.Step2.CounterReset = true;
    p.Step2.ChangeCase = 2;
    p.Step2.LowerCaseExt = true;
    p.Step2.DateType = 1;
    p.Step2.DateFormat = 5;
    p.Step2.ShowTime = 2;
    p.Step2.TimeFormat = 3;
    p.Step2.SearchFor = QStringLiteral(" ");
    p.Step2.ReplaceWith = QStringLiteral("_&_");

    SOutputSettings& o = p.Output;
    o.OutputFolderStruct = 3;
    o.OutputFolder = QStringLiteral("Processed 'web'");
    o.DestPath = QStringLiteral("/home/me/Pictures/out");
    o.Multipage = true;
    o.OutputFormat = QStringLiteral("PDF");
    o.OpenOutputFolder = true;
    o.OriginalDate = true;
    o.DeleteSource = true;
    o.DisableNotifications = true;
    o.Destination = 3;
    o.UseSFTP = true;
    o.SaveOnDiskMail = true;
    o.SaveOnDiskFTP = true;
    o.SaveOnDiskFacebook = true;
    o.SaveOnDiskFlickr = true;
    o.FTPUser = QStringLiteral("me&you");
    o.FTPPassword = QStringLiteral("cMOkc3Pigqw=");
    o.FTPHost = QStringLiteral("ftp.example.org");
    o.FTPPort = QStringLiteral("2121");
    o.FTPFolder = QStringLiteral("/www/photos");

    p.Quality = 77;
    p.FileSize = 250;
    p.FixedSize = true;
    p.PNGComp = 0;
    p.Interlaced = 2;
    p.JpegType = 3;
    p.TiffType = 5;
    p.TiffAlg = 6;
    p.PdfAlg = 3;
    p.CustomProfile = QStringLiteral("/usr/share/color/icc/my profile.icc");
    p.DefaultFormat = QStringLiteral("PNG");
}

// The project as it is now: photo paths, filters and every setting the files carry.
inline SScriptContents snapshot()
{
    SScriptContents s;
    s.TakeSettings(*CUserProfile::GetInstance());
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        s.PhotoPaths.append(record.Path);
    s.Filters = CListFilters::GetInstance()->Filters;
    return s;
}

inline bool sameFilter(const SFilterRecord& a, const SFilterRecord& b)
{
    if (a.Id != b.Id || a.Name != b.Name || a.Description != b.Description || a.Active != b.Active
        || a.ValueCount != b.ValueCount || a.TextCount != b.TextCount)
        return false;
    for (int i = 0; i < a.ValueCount; ++i) {
        if (a.Values[i] != b.Values[i])
            return false;
    }
    for (int i = 0; i < a.TextCount; ++i) {
        if (a.Texts[i] != b.Texts[i])
            return false;
    }
    return true;
}

// Compares two projects block by block, so a failure names the field.
inline void compareProjects(const SScriptContents& a, const SScriptContents& b)
{
    QCOMPARE(a.PhotoPaths, b.PhotoPaths);
    QCOMPARE(a.Filters.size(), b.Filters.size());
    for (int i = 0; i < a.Filters.size(); ++i)
        QVERIFY2(sameFilter(a.Filters.at(i), b.Filters.at(i)), qPrintable(QStringLiteral("filter %1").arg(i)));

    QCOMPARE(a.Step1.Step1Preview, b.Step1.Step1Preview);
    const SStep2Settings& r = a.Step2;
    const SStep2Settings& s = b.Step2;
    QCOMPARE(r.Step2Preview, s.Step2Preview);
    QCOMPARE(r.FilenameFormat, s.FilenameFormat);
    QCOMPARE(r.PresetRename, s.PresetRename);
    QCOMPARE(r.CounterStart, s.CounterStart);
    QCOMPARE(r.CountStep, s.CountStep);
    QCOMPARE(r.CounterDigits, s.CounterDigits);
    QCOMPARE(r.CounterReset, s.CounterReset);
    QCOMPARE(r.ChangeCase, s.ChangeCase);
    QCOMPARE(r.LowerCaseExt, s.LowerCaseExt);
    QCOMPARE(r.DateType, s.DateType);
    QCOMPARE(r.DateFormat, s.DateFormat);
    QCOMPARE(r.ShowTime, s.ShowTime);
    QCOMPARE(r.TimeFormat, s.TimeFormat);
    QCOMPARE(r.SearchFor, s.SearchFor);
    QCOMPARE(r.ReplaceWith, s.ReplaceWith);

    const SOutputSettings& o = a.Output;
    const SOutputSettings& q = b.Output;
    QCOMPARE(o.OutputFolderStruct, q.OutputFolderStruct);
    QCOMPARE(o.OutputFolder, q.OutputFolder);
    QCOMPARE(o.DestPath, q.DestPath);
    QCOMPARE(o.Multipage, q.Multipage);
    QCOMPARE(o.OutputFormat, q.OutputFormat);
    QCOMPARE(o.OpenOutputFolder, q.OpenOutputFolder);
    QCOMPARE(o.OriginalDate, q.OriginalDate);
    QCOMPARE(o.DeleteSource, q.DeleteSource);
    QCOMPARE(o.Destination, q.Destination);
    QCOMPARE(o.UseSFTP, q.UseSFTP);
    QCOMPARE(o.SaveOnDiskMail, q.SaveOnDiskMail);
    QCOMPARE(o.SaveOnDiskFTP, q.SaveOnDiskFTP);
    QCOMPARE(o.SaveOnDiskFacebook, q.SaveOnDiskFacebook);
    QCOMPARE(o.SaveOnDiskFlickr, q.SaveOnDiskFlickr);
    QCOMPARE(o.FTPUser, q.FTPUser);
    QCOMPARE(o.FTPPassword, q.FTPPassword);
    QCOMPARE(o.FTPHost, q.FTPHost);
    QCOMPARE(o.FTPPort, q.FTPPort);
    QCOMPARE(o.FTPFolder, q.FTPFolder);

    const SFormatOptions& f = a.Format;
    const SFormatOptions& g = b.Format;
    QCOMPARE(f.Quality, g.Quality);
    QCOMPARE(f.FileSize, g.FileSize);
    QCOMPARE(f.FixedSize, g.FixedSize);
    QCOMPARE(f.PNGComp, g.PNGComp);
    QCOMPARE(f.Interlaced, g.Interlaced);
    QCOMPARE(f.JpegType, g.JpegType);
    QCOMPARE(f.TiffType, g.TiffType);
    QCOMPARE(f.TiffAlg, g.TiffAlg);
    QCOMPARE(f.PdfAlg, g.PdfAlg);
    QCOMPARE(f.CustomProfile, g.CustomProfile);
    QCOMPARE(f.DefaultFormat, g.DefaultFormat);
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString dataFile(const QString& name)
{
    return TestSupport::sourceDir() + QStringLiteral("/tests/model/data/") + name;
}

// Loads a file and answers whether it loaded and how often the version warning came.
inline bool load(const QString& path, int* warnings = nullptr, CScripts* reader = nullptr)
{
    CScripts own(path);
    CScripts& scripts = reader ? *reader : own;
    int count = 0;
    scripts.VersionWarningHandler = [&count](const QString&) { ++count; };
    const bool ok = scripts.Load();
    scripts.VersionWarningHandler = nullptr;
    if (warnings)
        *warnings = count;
    return ok;
}

}
