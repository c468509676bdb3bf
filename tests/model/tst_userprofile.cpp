#include "model/ApplicationOptions.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"
#include "platform/SettingsLocation.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestUserProfile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void newInstanceDefaults_data();
    void newInstanceDefaults();
    void ghostscriptNoticesAllDueInOrder();
    void emptyStoreLoadsOptionDefaults_data();
    void emptyStoreLoadsOptionDefaults();
    void storedValuesLoad_data();
    void storedValuesLoad();
    void deleteInstanceWritesAllOptions();
    void outsideBooleansWrittenBackAsZeroOrOne();
    void scriptRunWritesNothingBack();
    void handEditedMultipageWrite_data();
    void handEditedMultipageWrite();
    void getInstanceAfterDeleteStartsFresh();
    void statusTextEmitsEvenWhenEmpty_data();
    void statusTextEmitsEvenWhenEmpty();
    void statusTextFromAnotherThreadIsQueuedAndWhole();
    void defaultColorProfileIsTheShippedSRGB();

private:
    static QString storeFile() { return Platform::SettingsFile(ORGANIZATION_NAME, APPLICATION_NAME); }
    static void writeRaw(const QByteArray& ini);
    static QVariant stored(const char* key) { return QSettings(ORGANIZATION_NAME, APPLICATION_NAME).value(QLatin1String(key)); }
};

void TestUserProfile::init()
{
    // Deleting saves the options; throw that store away so each case starts empty.
    CUserProfile::DeleteInstance();
    QFile::remove(storeFile());
}

void TestUserProfile::cleanupTestCase()
{
    CUserProfile::DeleteInstance();
}

void TestUserProfile::writeRaw(const QByteArray& ini)
{
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).path()));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(ini), ini.size());
}

void TestUserProfile::newInstanceDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");

    CUserProfile::DeleteInstance();
    const CUserProfile& p = *CUserProfile::GetInstance();
    QTest::newRow("LanguageId") << QVariant(p.LanguageId) << QVariant(1033);
    QTest::newRow("ThemeId") << QVariant(p.ThemeId) << QVariant(0);
    QTest::newRow("WriteRunLog") << QVariant(p.WriteRunLog) << QVariant(true);
    QTest::newRow("Quality") << QVariant(p.Quality) << QVariant(88);
    QTest::newRow("FileSize") << QVariant(p.FileSize) << QVariant(100);
    QTest::newRow("FixedSize") << QVariant(p.FixedSize) << QVariant(false);
    QTest::newRow("PNGComp") << QVariant(p.PNGComp) << QVariant(1);
    QTest::newRow("Interlaced") << QVariant(p.Interlaced) << QVariant(0);
    QTest::newRow("JpegType") << QVariant(p.JpegType) << QVariant(1);
    QTest::newRow("TiffType") << QVariant(p.TiffType) << QVariant(2);
    QTest::newRow("TiffAlg") << QVariant(p.TiffAlg) << QVariant(0);
    QTest::newRow("PdfAlg") << QVariant(p.PdfAlg) << QVariant(0);
    QTest::newRow("CustomProfile ends in Data/sRGB.icm")
        << QVariant(p.CustomProfile.endsWith(QLatin1String("/Data/sRGB.icm"))) << QVariant(true);
    QTest::newRow("DefaultFormat") << QVariant(p.DefaultFormat) << QVariant(QStringLiteral("JPG"));
    QTest::newRow("Monitor.CreateLog") << QVariant(p.Monitor.CreateLog) << QVariant(true);
    QTest::newRow("Monitor.PicCount") << QVariant(p.Monitor.PicCount) << QVariant(0);
    QTest::newRow("RunCount") << QVariant(p.RunCount) << QVariant(0);
    QTest::newRow("ScriptRunning") << QVariant(p.ScriptRunning) << QVariant(false);
    QTest::newRow("Silent") << QVariant(p.Silent) << QVariant(false);
    QTest::newRow("MonitorMode") << QVariant(p.MonitorMode) << QVariant(false);
    QTest::newRow("ReadOnlyProfile") << QVariant(p.ReadOnlyProfile) << QVariant(false);
    QTest::newRow("CurrentPhotoPath") << QVariant(p.CurrentPhotoPath) << QVariant(QString());
    QTest::newRow("CurrentPhotoRow") << QVariant(p.CurrentPhotoRow) << QVariant(0);
    QTest::newRow("StatusText") << QVariant(p.StatusText) << QVariant(QString());
    QTest::newRow("OutputFormat empty") << QVariant(p.Output.OutputFormat) << QVariant(QString());
    QTest::newRow("Rename defaults come from the record")
        << QVariant(p.Rename.FirstNumber) << QVariant(SRenameSettings().FirstNumber);
}

void TestUserProfile::newInstanceDefaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void TestUserProfile::ghostscriptNoticesAllDueInOrder()
{
    const CUserProfile& p = *CUserProfile::GetInstance();
    const QStringList expected = {"PDF", "EPS", "EPS2", "EPS3", "EPSF", "EPSI", "EPI", "EPT", "PS", "PS2", "PS3"};
    QCOMPARE(int(CUserProfile::GhostscriptNoticeCount), expected.size());
    for (int i = 0; i < CUserProfile::GhostscriptNoticeCount; ++i) {
        QCOMPARE(QString::fromLatin1(CUserProfile::GhostscriptExtensions[i]), expected.at(i));
        QVERIFY(p.GhostscriptNotice[i]);
    }
}

void TestUserProfile::emptyStoreLoadsOptionDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");

    CUserProfile::DeleteInstance();
    QFile::remove(storeFile());
    CUserProfile& p = *CUserProfile::GetInstance();
    // Load over values that differ from every default, so each field is really set by the load.
    p.LanguageId = 7;
    p.ThemeId = 7;
    p.UseMulticore = p.ContextualMenu = p.ShowStartupWizard = p.CheckNewAutoCheck = false;
    p.WriteRunLog = p.MonitorLaunch = false;
    p.ShowProfiles = true;
    p.CheckNewInterval = p.MultipageWrite = p.RawWhiteBalance = p.RawHighlight = p.RawDemosaic = 7;
    p.LoadSettings();

    QTest::newRow("LanguageId") << QVariant(p.LanguageId) << QVariant(1033);
    QTest::newRow("UseMulticore") << QVariant(p.UseMulticore) << QVariant(true);
    QTest::newRow("ContextualMenu") << QVariant(p.ContextualMenu) << QVariant(true);
    QTest::newRow("ShowProfiles") << QVariant(p.ShowProfiles) << QVariant(false);
    QTest::newRow("ShowStartupWizard") << QVariant(p.ShowStartupWizard) << QVariant(true);
    QTest::newRow("CheckNewAutoCheck") << QVariant(p.CheckNewAutoCheck) << QVariant(true);
    QTest::newRow("CheckNewInterval weekly") << QVariant(p.CheckNewInterval) << QVariant(1);
    QTest::newRow("WriteRunLog") << QVariant(p.WriteRunLog) << QVariant(true);
    QTest::newRow("MonitorLaunch") << QVariant(p.MonitorLaunch) << QVariant(true);
    QTest::newRow("ThemeId light") << QVariant(p.ThemeId) << QVariant(0);
    QTest::newRow("MultipageWrite") << QVariant(p.MultipageWrite) << QVariant(0);
    QTest::newRow("RawWhiteBalance") << QVariant(p.RawWhiteBalance) << QVariant(0);
    QTest::newRow("RawHighlight") << QVariant(p.RawHighlight) << QVariant(0);
    QTest::newRow("RawDemosaic") << QVariant(p.RawDemosaic) << QVariant(0);
}

void TestUserProfile::emptyStoreLoadsOptionDefaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void TestUserProfile::storedValuesLoad_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("showProfiles");
    QTest::addColumn<int>("highlight");

    QTest::newRow("plain values") << QByteArray("[Settings]\nSettings.LanguageId=1031\nSettings.ShowProfiles=1\nSettings.RawHighlight=9\n")
                                  << 1031 << true << 9;
    QTest::newRow("boolean 5 is on") << QByteArray("[Settings]\nSettings.ShowProfiles=5\n") << 1033 << true << 0;
    QTest::newRow("non-numbers read 0") << QByteArray("[Settings]\nSettings.LanguageId=german\nSettings.ShowProfiles=yes\nSettings.RawHighlight=x9\n")
                                        << 0 << false << 0;
    // Kept as read; the RAW decoder clamps what it uses.
    QTest::newRow("out of range kept") << QByteArray("[Settings]\nSettings.RawHighlight=42\n") << 1033 << false << 42;
}

void TestUserProfile::storedValuesLoad()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, language);
    QFETCH(bool, showProfiles);
    QFETCH(int, highlight);

    writeRaw(ini);
    CUserProfile& p = *CUserProfile::GetInstance();
    p.LoadSettings();
    QCOMPARE(p.LanguageId, language);
    QCOMPARE(p.ShowProfiles, showProfiles);
    QCOMPARE(p.RawHighlight, highlight);
}

void TestUserProfile::deleteInstanceWritesAllOptions()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    p.LoadSettings();
    // As the settings dialog would change them during the run.
    p.LanguageId = 1036;
    p.ThemeId = 1;
    p.UseMulticore = false;
    p.ShowProfiles = true;
    p.ShowStartupWizard = false;
    p.CheckNewAutoCheck = false;
    p.CheckNewInterval = 3;
    p.WriteRunLog = false;
    p.MultipageWrite = 2;
    p.RawWhiteBalance = 1;
    p.RawHighlight = 5;
    p.RawDemosaic = 4;
    QVERIFY(!QFile::exists(storeFile()));

    CUserProfile::DeleteInstance();

    QCOMPARE(stored("Settings/Settings.LanguageId").toInt(), 1036);
    QCOMPARE(stored("Settings/Settings.ThemeId").toInt(), 1);
    QCOMPARE(stored("Settings/Settings.UseMulticore").toInt(), 0);
    QCOMPARE(stored("Settings/Settings.ContextualMenu").toInt(), 1);
    QCOMPARE(stored("Settings/Settings.ShowProfiles").toInt(), 1);
    QCOMPARE(stored("Settings/Settings.ShowStartupWizard").toInt(), 0);
    QCOMPARE(stored("Settings/CheckNew.AutoCheck").toInt(), 0);
    QCOMPARE(stored("Settings/CheckNew.Interval").toInt(), 3);
    QCOMPARE(stored("Settings/ProcessEnv.ZQLog").toInt(), 0);
    QCOMPARE(stored("Settings/MonitorLaunch").toInt(), 1);
    QCOMPARE(stored("Settings/Settings.MultipageWrite").toInt(), 2);
    QCOMPARE(stored("Settings/Settings.RawWhiteBalance").toInt(), 1);
    QCOMPARE(stored("Settings/Settings.RawHighlight").toInt(), 5);
    QCOMPARE(stored("Settings/Settings.RawDemosaic").toInt(), 4);

    // Every one of the fourteen keys is there, and nothing else was written.
    const QStringList keys = QSettings(ORGANIZATION_NAME, APPLICATION_NAME).allKeys();
    QCOMPARE(keys.size(), ApplicationOptions::Count);
    for (const auto& option : ApplicationOptions::All)
        QVERIFY2(keys.contains(QLatin1String(option.Key)), option.Key);
}

void TestUserProfile::outsideBooleansWrittenBackAsZeroOrOne()
{
    writeRaw("[Settings]\nSettings.ContextualMenu=7\nMonitorLaunch=0\nSettings.ShowProfiles=5\n");
    CUserProfile::GetInstance()->LoadSettings();
    CUserProfile::DeleteInstance();
    QCOMPARE(stored("Settings/Settings.ContextualMenu").toInt(), 1);
    QCOMPARE(stored("Settings/MonitorLaunch").toInt(), 0);
    QCOMPARE(stored("Settings/Settings.ShowProfiles").toInt(), 1);
}

void TestUserProfile::scriptRunWritesNothingBack()
{
    writeRaw("[Settings]\nSettings.LanguageId=1031\n");
    CUserProfile& p = *CUserProfile::GetInstance();
    p.LoadSettings();
    p.SetScriptRunning(true);
    QVERIFY(p.ScriptRunning);
    p.LanguageId = 1041;
    p.ThemeId = 1;

    CUserProfile::DeleteInstance();

    QCOMPARE(stored("Settings/Settings.LanguageId").toInt(), 1031);
    const QStringList keys = QSettings(ORGANIZATION_NAME, APPLICATION_NAME).allKeys();
    QCOMPARE(keys, QStringList{QStringLiteral("Settings/Settings.LanguageId")});
}

void TestUserProfile::handEditedMultipageWrite_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("mode");
    QTest::newRow("separately") << QByteArray("0") << 0;
    QTest::newRow("flattened") << QByteArray("1") << 1;
    QTest::newRow("first page") << QByteArray("2") << 2;
    QTest::newRow("beyond the list") << QByteArray("3") << 0;
    QTest::newRow("negative") << QByteArray("-1") << 0;
    QTest::newRow("huge") << QByteArray("2147483647") << 0;
    QTest::newRow("not a number") << QByteArray("flat") << 0;
}

// The engine and the batch decide on the pages from the same reading, whatever the store holds;
// the stored value itself goes back untouched.
void TestUserProfile::handEditedMultipageWrite()
{
    QFETCH(QByteArray, text);
    QFETCH(int, mode);
    writeRaw("[Settings]\nSettings.MultipageWrite=" + text + "\n");
    CUserProfile& p = *CUserProfile::GetInstance();
    p.LoadSettings();
    QCOMPARE(p.MultipageWriteMode(), mode);
    const int loaded = p.MultipageWrite;
    CUserProfile::DeleteInstance();
    QCOMPARE(stored("Settings/Settings.MultipageWrite").toInt(), loaded);
}

void TestUserProfile::getInstanceAfterDeleteStartsFresh()
{
    CUserProfile* first = CUserProfile::GetInstance();
    QCOMPARE(CUserProfile::GetInstance(), first);
    first->Quality = 12;
    first->RunCount = 3;
    first->GhostscriptNotice[0] = false;
    CUserProfile::DeleteInstance();

    const CUserProfile* second = CUserProfile::GetInstance();
    QCOMPARE(second->Quality, 88);
    QCOMPARE(second->RunCount, 0);
    QVERIFY(second->GhostscriptNotice[0]);
}

void TestUserProfile::statusTextEmitsEvenWhenEmpty_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::newRow("new text") << QString() << QStringLiteral("Loading...");
    QTest::newRow("empty text clears") << QStringLiteral("Loading...") << QString();
    QTest::newRow("same text again") << QStringLiteral("Loading...") << QStringLiteral("Loading...");
}

void TestUserProfile::statusTextEmitsEvenWhenEmpty()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    CUserProfile& p = *CUserProfile::GetInstance();
    p.SetStatusText(before);
    QSignalSpy spy(&p, &CUserProfile::UpdateStatusBar);
    p.SetStatusText(text);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(p.GetStatusText(), text);
}

namespace {
// Lives on the GUI thread, as the main window's status slot does.
class StatusReader : public QObject
{
public:
    QAtomicInt calls = 0;
    bool sawTornText = false;
    bool wrongThread = false;
    void onUpdate()
    {
        wrongThread = wrongThread || QThread::currentThread() != thread();
        const QString text = CUserProfile::GetInstance()->GetStatusText();
        if (!text.isEmpty() && text != QLatin1String("Loading...") && text != QLatin1String("Applying 'Crop' filter..."))
            sawTornText = true;
        calls.fetchAndAddRelaxed(1);
    }
};
}

void TestUserProfile::statusTextFromAnotherThreadIsQueuedAndWhole()
{
    CUserProfile* p = CUserProfile::GetInstance();
    StatusReader reader;
    connect(p, &CUserProfile::UpdateStatusBar, &reader, &StatusReader::onUpdate);

    constexpr int rounds = 500;
    QThread* worker = QThread::create([p] {
        for (int i = 0; i < rounds; ++i)
            p->SetStatusText(i % 2 ? QStringLiteral("Loading...") : QStringLiteral("Applying 'Crop' filter..."));
        p->SetStatusText(QString());
    });
    worker->start();
    // Read while the worker writes, as the GUI's status slot would.
    while (!worker->isFinished()) {
        const QString text = p->GetStatusText();
        QVERIFY(text.isEmpty() || text == QLatin1String("Loading...") || text == QLatin1String("Applying 'Crop' filter..."));
        QCoreApplication::processEvents();
    }
    worker->wait();
    delete worker;
    QTRY_COMPARE(reader.calls.loadRelaxed(), rounds + 1);
    QVERIFY(!reader.sawTornText);
    QVERIFY(!reader.wrongThread);
    QCOMPARE(p->GetStatusText(), QString());
}

void TestUserProfile::defaultColorProfileIsTheShippedSRGB()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    const QString expected = Platform::DataFolder() + QStringLiteral("/sRGB.icm");
    QCOMPARE(p.CustomProfile, expected);
    p.CustomProfile = QStringLiteral("/home/someone/press.icc");
    p.SetDefaultColorProfile();
    QCOMPARE(p.CustomProfile, expected);
    QVERIFY(p.CustomProfile.endsWith(QLatin1String("/Data/sRGB.icm")));
    // The build ships the profile; the tests point GLIMMERSET_DATA at it.
    if (!qEnvironmentVariableIsEmpty("GLIMMERSET_DATA"))
        QVERIFY2(QFile::exists(p.CustomProfile), qPrintable(p.CustomProfile));
}

QTEST_GUILESS_MAIN(TestUserProfile)
#include "tst_userprofile.moc"
