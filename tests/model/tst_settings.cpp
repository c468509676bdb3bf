#include "model/ApplicationOptions.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QtTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void storeIsTheUsersIniFile();
    void readIntFromStoredText_data();
    void readIntFromStoredText();
    void absentKeysGiveDefaults();
    void eachCallSeesThePreviousWrite();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void bytesRoundTrip_data();
    void bytesRoundTrip();
    void booleanWrittenBackAsOne();
    void optionTableIsConsistent();

private:
    QString storeFile() const { return Platform::SettingsFile(ORGANIZATION_NAME, APPLICATION_NAME); }
    // Writes the store file as an outside tool or a hand edit would.
    void writeRaw(const QByteArray& ini);
};

void TestSettingsStore::init()
{
    QFile::remove(storeFile());
}

void TestSettingsStore::writeRaw(const QByteArray& ini)
{
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).path()));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(ini), ini.size());
}

void TestSettingsStore::storeIsTheUsersIniFile()
{
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Hollowbrook/Glimmerset.conf");
    QCOMPARE(storeFile(), expected);

    WriteSettingInt(QStringLiteral("Settings/Settings.LanguageId"), 1031);
    QFile file(expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("[Settings]\nSettings.LanguageId=1031"), content.constData());
}

void TestSettingsStore::readIntFromStoredText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("5") << 5;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("word") << QByteArray("yes") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("number then text") << QByteArray("12abc") << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << 0;
    QTest::newRow("list") << QByteArray("1, 2") << 0;
}

void TestSettingsStore::readIntFromStoredText()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    writeRaw("[Settings]\nSettings.ThemeId=" + stored + "\n");
    // The default must not leak through for a present but unreadable value.
    QCOMPARE(ReadSettingInt(QStringLiteral("Settings/Settings.ThemeId"), 77), expected);
}

void TestSettingsStore::absentKeysGiveDefaults()
{
    writeRaw("[Settings]\nSettings.ThemeId=1\n");
    QCOMPARE(ReadSettingInt(QStringLiteral("Settings/Settings.LanguageId"), 1033), 1033);
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/Step1.ViewType"), -1), -1);
    QCOMPARE(ReadSettingString(QStringLiteral("GUI/Step3.OutputPath"), QStringLiteral("/default")), QStringLiteral("/default"));
    QCOMPARE(ReadSettingBytes(QStringLiteral("Settings/MainWindow.WindowState"), QByteArray("dflt")), QByteArray("dflt"));
    // Keys are case-sensitive: a differently spelt key is another key.
    QCOMPARE(ReadSettingInt(QStringLiteral("Settings/settings.themeid"), 9), 9);
}

void TestSettingsStore::eachCallSeesThePreviousWrite()
{
    const QString key = QStringLiteral("Settings/LaunchCounter");
    for (int launch = 1; launch <= 3; ++launch) {
        WriteSettingInt(key, ReadSettingInt(key, 0) + 1);
        QCOMPARE(ReadSettingInt(key, 0), launch);
    }
    WriteSettingString(QStringLiteral("Settings/CheckNew.LastDate"), QStringLiteral("2024-01-01"));
    WriteSettingString(QStringLiteral("Settings/CheckNew.LastDate"), QStringLiteral("2024-02-02"));
    QCOMPARE(ReadSettingString(QStringLiteral("Settings/CheckNew.LastDate"), QString()), QStringLiteral("2024-02-02"));
    // Another store object (as the next start of the program) sees the value too.
    QCOMPARE(QSettings(ORGANIZATION_NAME, APPLICATION_NAME).value(key).toInt(), 3);
}

void TestSettingsStore::stringRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("path") << QStringLiteral("/home/user/Pictures/Out put");
    QTest::newRow("non-ascii") << QStringLiteral("Fotos \u00e4\u00f6\u00fc \u20ac \u65e5\u672c");
    QTest::newRow("ini specials") << QStringLiteral("a=b; c, d [x] \"q\" \\ #");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
    QTest::newRow("base64 password") << Base64Encode(QStringLiteral("p\u00e4ss"));
    QTest::newRow("empty") << QString();
}

void TestSettingsStore::stringRoundTrip()
{
    QFETCH(QString, value);
    WriteSettingString(QStringLiteral("GUI/Step1.AddFolderPath"), value);
    QCOMPARE(ReadSettingString(QStringLiteral("GUI/Step1.AddFolderPath"), QStringLiteral("default")), value);
}

void TestSettingsStore::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\n\r=;", 8);
    QTest::newRow("long") << QByteArray(4096, '\x7f');
    QTest::newRow("empty") << QByteArray();
}

void TestSettingsStore::bytesRoundTrip()
{
    QFETCH(QByteArray, value);
    WriteSettingBytes(QStringLiteral("Settings/MainWindow.WindowGeometry"), value);
    QCOMPARE(ReadSettingBytes(QStringLiteral("Settings/MainWindow.WindowGeometry"), QByteArray("default")), value);
}

void TestSettingsStore::booleanWrittenBackAsOne()
{
    writeRaw("[Settings]\nSettings.ShowProfiles=5\n");
    const QString key = QString::fromLatin1(ApplicationOptions::ShowProfiles.Key);
    const bool on = ReadSettingInt(key, ApplicationOptions::ShowProfiles.Default) != 0;
    QVERIFY(on);
    WriteSettingInt(key, on ? 1 : 0);
    QCOMPARE(ReadSettingInt(key, 0), 1);
}

void TestSettingsStore::optionTableIsConsistent()
{
    QSet<QString> keys;
    for (const ApplicationOptions::SOptionKey& option : ApplicationOptions::All) {
        const QString key = QString::fromLatin1(option.Key);
        QVERIFY2(key.startsWith(QStringLiteral("Settings/")), option.Key);
        QVERIFY2(!keys.contains(key), option.Key);
        keys.insert(key);
        if (option.IsBoolean)
            QVERIFY2(option.Default == 0 || option.Default == 1, option.Key);
    }
    QCOMPARE(keys.size(), ApplicationOptions::Count);
    QCOMPARE(QString::fromLatin1(ApplicationOptions::All[0].Key), QStringLiteral("Settings/Settings.LanguageId"));
    QCOMPARE(QString::fromLatin1(ApplicationOptions::All[ApplicationOptions::Count - 1].Key),
             QStringLiteral("Settings/Settings.RawDemosaic"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings.moc"
