// The desktop integration installed with the program: the launcher hands a double-clicked
// profile to the program on its command line, both file types are known to the desktop, and
// no desktop action runs a script (a whole batch) on a double-click.
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QtTest>

class TestDesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void launcherOpensProfilesOnly();
    void mimeTypesNameBothExtensions();
};

void TestDesktopFiles::launcherOpensProfilesOnly()
{
    const QString path = TestSupport::sourceDir() + "/desktop/glimmerset.desktop";
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    QCOMPARE(entry.value("Exec").toString(), QString("glimmerset %f"));
    QCOMPARE(entry.value("Icon").toString(), QString("glimmerset"));
    // "a;b;" reads as a list in INI files.
    const QStringList types = entry.value("MimeType").toStringList().join(';').split(';', Qt::SkipEmptyParts);
    QCOMPARE(types, QStringList{"application/x-glimmerset-profile"});
    QVERIFY(!entry.childGroups().contains("Desktop Action"));
}

void TestDesktopFiles::mimeTypesNameBothExtensions()
{
    QFile file(TestSupport::sourceDir() + "/desktop/glimmerset-mime.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QMap<QString, QString> globs;
    const QDomNodeList types = document.elementsByTagName("mime-type");
    for (int i = 0; i < types.count(); ++i) {
        const QDomElement type = types.item(i).toElement();
        globs.insert(type.attribute("type"), type.firstChildElement("glob").attribute("pattern"));
    }
    QCOMPARE(globs.value("application/x-glimmerset-profile"), QString("*.glf"));
    QCOMPARE(globs.value("application/x-glimmerset-script"), QString("*.gls"));
}

QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
