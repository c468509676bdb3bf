// The program's own files on a disk that runs full: profiles, scripts, the run log and the
// e-mail message. A small tmpfs mounted by the test (root only) is filled up, or nearly; each
// save must then report failure, keep the file that was there and leave nothing beside it.
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "process/Email.h"
#include "process/RunLog.h"
#include "support/MadePhotos.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QStringList Everything(const QString& folder)
{
    QStringList all;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : entries) {
        all << name;
        if (QFileInfo(folder + "/" + name).isDir()) {
            for (const QString& inner : Everything(folder + "/" + name))
                all << name + "/" + inner;
        }
    }
    return all;
}

}

class TestFullDiskFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveFailsAndKeepsOldFile_data();
    void saveFailsAndKeepsOldFile();

private:
    QTemporaryDir m_dir;
    CSmallDisk m_disk;
};

void TestFullDiskFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString skip = m_disk.Mount(m_dir.filePath("disk"), 256);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    CUserProfile::GetInstance()->SetScriptRunning(true);   // leave the settings store alone
    CFormatsEnum::GetInstance()->GenerateList();
    // Enough photos to make a script larger than the room left on the disk.
    for (int i = 0; i < 1500; ++i) {
        QStringList refused;
        CListImages::GetInstance()->AddImage(QString("/photos/holiday/picture-%1.jpg").arg(i, 5, 10, QChar('0')), refused);
    }
}

void TestFullDiskFiles::cleanupTestCase()
{
    m_disk.Unmount();
    CListImages::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestFullDiskFiles::saveFailsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("freeBytes");
    for (const char* kind : {"script", "profile", "run log", "e-mail message"}) {
        QTest::newRow(qPrintable(QString(kind) + ", full")) << kind << 0;
        if (QByteArray(kind) != "profile")   // a profile is smaller than a block
            QTest::newRow(qPrintable(QString(kind) + ", runs full midway")) << kind << 8 * 1024;
    }
}

void TestFullDiskFiles::saveFailsAndKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(int, freeBytes);
    m_disk.Clear({"files"});
    const QString folder = m_disk.Folder() + "/files";
    const QString older = folder + "/older." + (kind == "run log" ? "log" : "gls");
    QVERIFY(TestSupport::writeFile(older, "older content"));

    // The e-mail message goes to the private temporary folder, here on the small disk.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder));
    CEmail mail;
    if (kind == "e-mail message") {
        const QString photo = m_dir.filePath("photo.jpg");
        // A message a little larger than the room left: its last lines are what does not fit.
        QByteArray pixels(9000, Qt::Uninitialized);
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = char((i * 37) ^ (i >> 5));
        QVERIFY(TestSupport::writeFile(photo, pixels));
        mail.Subject = "Glimmerset";
        mail.Attachments = {photo};
        QVERIFY(QDir().mkpath(folder + QString("/glimmerset-%1/GlimmersetTemp").arg(::geteuid())));
    }
    QStringList expected = Everything(m_disk.Folder());
    QVERIFY(m_disk.Fill(freeBytes));

    bool saved = true;
    if (kind == "script") {
        saved = CScripts(older).Save(CScripts::TypeScript);
    } else if (kind == "profile") {
        saved = CScripts(older).Save(CScripts::TypeProfile);
    } else if (kind == "run log") {
        const QString text = QString("a run's line\r\n").repeated(2000) + RunLog::Separator;
        saved = RunLog::WriteLogFile(older, text);
    } else {
        saved = mail.Compose();
    }
    qputenv("TMPDIR", oldTemp);

    QVERIFY(!saved);
    QCOMPARE(TestSupport::readFile(older), QByteArray("older content"));
    expected << "filler";
    expected.sort();
    QCOMPARE(Everything(m_disk.Folder()), expected);
}

QTEST_GUILESS_MAIN(TestFullDiskFiles)
#include "tst_fulldisk_files.moc"
