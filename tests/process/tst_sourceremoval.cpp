// The one step that removes a source photo: only the very file that was read, unchanged since,
// and settled when it was read. Real files, saved over the ways editors and sync tools save.
#include "ProcessRunSupport.h"

#include "platform/FileIdentity.h"
#include "process/SourceRemoval.h"
#include "support/FileSettling.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SourceRemoval::EResult)

using namespace ProcessRun;

class TestSourceRemoval : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFileThatWasRead_data()
    {
        QTest::addColumn<bool>("throughLink");   // the source is a link to the photo
        QTest::addColumn<QString>("change");     // what happens between the read and the removal
        QTest::addColumn<SourceRemoval::EResult>("result");
        using R = SourceRemoval::EResult;
        for (const bool link : {false, true}) {
            const char* how = link ? "link" : "file";
            QTest::addRow("%s unchanged", how) << link << "none" << R::Removed;
            QTest::addRow("%s: photo renamed over", how) << link << "renamed over" << R::Changed;
            QTest::addRow("%s: photo written in place, times put back", how) << link << "in place" << R::Changed;
            QTest::addRow("%s: photo gone", how) << link << "gone" << (link ? R::Changed : R::Gone);
            QTest::addRow("%s never read", how) << link << "never read" << R::Changed;
            // Read before it settled, then saved over at the same size within the file system's
            // time step: nothing in its state tells the versions apart.
            QTest::addRow("%s read while still being written", how) << link << "unsettled" << R::Changed;
        }
        QTest::newRow("link led to another photo") << true << "relinked" << R::Changed;
    }

    void onlyTheFileThatWasRead()
    {
        QFETCH(bool, throughLink);
        QFETCH(QString, change);
        QFETCH(SourceRemoval::EResult, result);
        QTemporaryDir dir;
        const QString photo = dir.filePath("photo.jpg");
        const QString other = dir.filePath("other.jpg");
        const QString source = throughLink ? dir.filePath("link.jpg") : photo;
        QFile f(photo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(QByteArray(4096, 'p')) == 4096);
        f.close();
        QVERIFY(QFile::copy(photo, other));
        if (throughLink)
            QVERIFY(QFile::link(photo, source));

        // The save over an unsettled photo is ready before the read and ends after it.
        FileSettling::CSlowSave save;
        const QByteArray saved(4096, 'n');
        if (change == "unsettled")
            QVERIFY(save.Begin(photo, saved, 0));
        const Platform::SFileIdentity read = change == "never read" ? Platform::SFileIdentity()
                                             : change == "unsettled"  ? Platform::FileIdentity(source)
                                                                      : FileSettling::SettledIdentity(source);
        QVERIFY(change == "never read" || read.Valid);
        QByteArray now = Bytes(photo);
        if (change == "unsettled") {
            save.Finish();
            now = saved;
            QVERIFY(Platform::FileIdentity(source) == read);
        }
        if (change == "renamed over" || change == "in place")
            QVERIFY(!(now = SaveOver(photo, change == "in place")).isEmpty());
        if (change == "gone")
            QVERIFY(QFile::remove(photo));
        if (change == "relinked") {
            QVERIFY(QFile::remove(source));
            QVERIFY(QFile::link(other, source));
        }

        QCOMPARE(SourceRemoval::Remove(source, read), result);
        const bool removed = result == SourceRemoval::EResult::Removed || result == SourceRemoval::EResult::Gone;
        QCOMPARE(QFileInfo(source).isSymLink() || QFileInfo::exists(source), !removed);
        // A link goes as a link: the photo it leads to is never touched.
        if (change != "gone") {
            QCOMPARE(QFileInfo::exists(photo), throughLink || !removed);
            QCOMPARE(Bytes(photo), throughLink || !removed ? now : QByteArray());
        }
        QVERIFY(QFileInfo::exists(other));
    }
};

QTEST_GUILESS_MAIN(TestSourceRemoval)
#include "tst_sourceremoval.moc"
