#include "platform/DataFolder.h"
#include "platform/DesktopOpen.h"
#include "platform/SettingsLocation.h"
#include "platform/StandardFolders.h"

#include "tests/support/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Receives what would go to the desktop's opener.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void environmentOverrides_data();
    void environmentOverrides();
    void besideTheProgramWithoutOverride();
    void helpPageOpensWhenPresent();
    void desktopOpenGetsAbsoluteFileUrl();
    void settingsFileLocation();
    void standardFolders();

private:
    QByteArray savedData;
};

void TestDataFolder::init()
{
    savedData = qgetenv("GLIMMERSET_DATA");
}

void TestDataFolder::cleanup()
{
    if (savedData.isNull())
        qunsetenv("GLIMMERSET_DATA");
    else
        qputenv("GLIMMERSET_DATA", savedData);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestDataFolder::environmentOverrides_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expectedTail");
    QTest::newRow("plain") << QStringLiteral("sRGB.icm") << QStringLiteral("/sRGB.icm");
    QTest::newRow("stored form") << QStringLiteral("/Data/RSWOP.ICM") << QStringLiteral("/RSWOP.ICM");
    QTest::newRow("data prefix") << QStringLiteral("Data/Frames/f1.png") << QStringLiteral("/Frames/f1.png");
    QTest::newRow("sub folder") << QStringLiteral("help/a.htm") << QStringLiteral("/help/a.htm");
}

void TestDataFolder::environmentOverrides()
{
    QFETCH(QString, relative);
    QFETCH(QString, expectedTail);
    QTemporaryDir tmp;
    qputenv("GLIMMERSET_DATA", QFile::encodeName(tmp.path() + QStringLiteral("/own/./Data/")));
    const QString expected = tmp.path() + QStringLiteral("/own/Data");
    QCOMPARE(Platform::DataFolder(), expected);
    QCOMPARE(Platform::DataFile(relative), expected + expectedTail);
}

void TestDataFolder::besideTheProgramWithoutOverride()
{
    qunsetenv("GLIMMERSET_DATA");
    // The build puts the test programs beside the program's Data folder.
    QVERIFY(QFileInfo(TestSupport::binDir() + QStringLiteral("/Data")).isDir());
    QCOMPARE(Platform::ProgramFolder(), QFileInfo(TestSupport::binDir()).canonicalFilePath());
    QCOMPARE(Platform::DataFolder(), Platform::ProgramFolder() + QStringLiteral("/Data"));
    qputenv("GLIMMERSET_DATA", "");
    QCOMPARE(Platform::DataFolder(), Platform::ProgramFolder() + QStringLiteral("/Data"));
}

void TestDataFolder::helpPageOpensWhenPresent()
{
    QTemporaryDir tmp;
    qputenv("GLIMMERSET_DATA", QFile::encodeName(tmp.path()));
    QVERIFY(QDir().mkpath(tmp.path() + QStringLiteral("/help")));
    QFile page(tmp.path() + QStringLiteral("/help/formats_webp.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

    QCOMPARE(Platform::OpenHelp(QStringLiteral("formats_webp.htm")), Platform::HelpResult::Missing);
    QCOMPARE(Platform::OpenHelp(QString()), Platform::HelpResult::Missing);
    QVERIFY(catcher.urls.isEmpty());

    QCOMPARE(Platform::OpenHelp(QStringLiteral("formats_webp.html")), Platform::HelpResult::Opened);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(page.fileName())});
}

void TestDataFolder::desktopOpenGetsAbsoluteFileUrl()
{
    QTemporaryDir tmp;
    QVERIFY(QDir::setCurrent(tmp.path()));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // A log path with a blank and a "#" must stay one local file, not a fragment.
    QVERIFY(Platform::OpenWithDesktop(QStringLiteral("Glimmerset Run #2.log")));
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(catcher.urls.first().isLocalFile());
    QCOMPARE(catcher.urls.first().toLocalFile(), tmp.path() + QStringLiteral("/Glimmerset Run #2.log"));
}

void TestDataFolder::settingsFileLocation()
{
    QCOMPARE(Platform::SettingsFile(QStringLiteral("Hollowbrook"), QStringLiteral("Glimmerset")),
             qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Hollowbrook/Glimmerset.conf"));
}

void TestDataFolder::standardFolders()
{
    QCOMPARE(Platform::DocumentsFolder(), QDir::homePath() + QStringLiteral("/Documents"));
    QCOMPARE(Platform::PicturesFolder(), QDir::homePath() + QStringLiteral("/Pictures"));
    // Asking does not create them.
    QVERIFY(!QFileInfo::exists(Platform::DocumentsFolder()));
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
