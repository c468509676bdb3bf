#include "platform/AtomicFile.h"
#include "support/FileSettling.h"
#include "support/MadePhotos.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

int ModeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 07777);
}

QByteArray Pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 7) & 0xFF);
    return bytes;
}

int OpenDescriptors()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplaces();
    void keepsPermissionsOfReplacedFile();
    void replacesLinksAsNames_data();
    void replacesLinksAsNames();
    void copiesByteExact();
    void unreadableSourceKeepsTarget_data();
    void unreadableSourceKeepsTarget();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void copyIsOneVersion_data();
    void copyIsOneVersion();
    void parkedFilesHoldNoDescriptor();
    void parkedFileReplacedIsNotCommitted_data();
    void parkedFileReplacedIsNotCommitted();
    void cleanup();

private:
    QTemporaryDir m_dir;
};

void TestAtomicFile::writesAndReplaces()
{
    const QString path = m_dir.filePath("plain.bin");
    QVERIFY(Platform::WriteFileAtomically(path, "first"));
    QCOMPARE(TestSupport::readFile(path), QByteArray("first"));
    const QByteArray big = Pattern(3 << 20);
    QString why;
    QVERIFY2(Platform::WriteFileAtomically(path, big, &why), qPrintable(why));
    QCOMPARE(TestSupport::readFile(path), big);
    // Nothing else is left beside it.
    QCOMPARE(Entries(m_dir.path()).filter("plain"), QStringList{"plain.bin"});
}

void TestAtomicFile::keepsPermissionsOfReplacedFile()
{
    const QString path = m_dir.filePath("private.gls");
    QVERIFY(TestSupport::writeFile(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QVERIFY(Platform::WriteFileAtomically(path, "new"));
    QCOMPARE(ModeOf(path), 0600);

    Platform::CAtomicFile file(m_dir.filePath("chosen.gls"));
    QVERIFY(file.Open());
    QVERIFY(file.SetPermissions(0640));
    QVERIFY(file.Write(QByteArray("x")));
    QVERIFY(file.Commit());
    QCOMPARE(ModeOf(m_dir.filePath("chosen.gls")), 0640);
}

void TestAtomicFile::replacesLinksAsNames_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("copy");
    QTest::newRow("link to a read-only file, write") << false << false;
    QTest::newRow("link to a read-only file, copy") << false << true;
    QTest::newRow("dangling link, write") << true << false;
    QTest::newRow("dangling link, copy") << true << true;
}

void TestAtomicFile::replacesLinksAsNames()
{
    QFETCH(bool, dangling);
    QFETCH(bool, copy);
    const QString root = m_dir.filePath(QString("links-%1-%2").arg(dangling).arg(copy));
    QVERIFY(QDir().mkpath(root + "/out"));
    QVERIFY(QDir().mkpath(root + "/elsewhere"));
    const QString target = root + "/elsewhere/theirs.jpg";
    if (!dangling) {
        QVERIFY(TestSupport::writeFile(target, "not yours"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
    }
    const QString link = root + "/out/a.jpg";
    QVERIFY(QFile::link(target, link));
    const QString source = root + "/source.jpg";
    QVERIFY(TestSupport::writeFile(source, "the photo"));

    QString why;
    const bool ok = copy ? Platform::CopyFileAtomically(source, link, &why)
                         : Platform::WriteFileAtomically(link, "the photo", &why);
    QVERIFY2(ok, qPrintable(why));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(TestSupport::readFile(link), QByteArray("the photo"));
    if (dangling) {
        QVERIFY(Entries(root + "/elsewhere").isEmpty());
    } else {
        QCOMPARE(TestSupport::readFile(target), QByteArray("not yours"));
        QCOMPARE(ModeOf(target), 0444);
    }
}

void TestAtomicFile::copiesByteExact()
{
    const QString source = m_dir.filePath("source.raw");
    const QByteArray bytes = Pattern((5 << 20) + 17);   // several copy blocks and a tail
    QVERIFY(TestSupport::writeFile(source, bytes));
    const QString target = m_dir.filePath("copy.raw");
    QVERIFY(Platform::CopyFileAtomically(source, target));
    QCOMPARE(TestSupport::readFile(target), bytes);
}

void TestAtomicFile::unreadableSourceKeepsTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
}

void TestAtomicFile::unreadableSourceKeepsTarget()
{
    QFETCH(QString, kind);
    const QString source = m_dir.filePath("bad-" + kind + ".jpg");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(source));
    const QString target = m_dir.filePath("kept-" + kind + ".jpg");
    QVERIFY(TestSupport::writeFile(target, "old result"));
    QString why;
    QVERIFY(!Platform::CopyFileAtomically(source, target, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(TestSupport::readFile(target), QByteArray("old result"));
    QCOMPARE(Entries(m_dir.path()).filter("kept-" + kind), QStringList{"kept-" + kind + ".jpg"});
}

void TestAtomicFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("freeBytes");
    // Room for part of the file: the write starts and then comes up short.
    QTest::newRow("write, disk runs full midway") << false << 64 * 1024;
    QTest::newRow("copy, disk runs full midway") << true << 64 * 1024;
    // Room for less than the small tail a buffered writer would keep back.
    QTest::newRow("write, nearly full") << false << 4096;
    QTest::newRow("copy, nearly full") << true << 4096;
    QTest::newRow("write, full") << false << 0;
}

void TestAtomicFile::fullDiskKeepsOldFile()
{
    QFETCH(bool, copy);
    QFETCH(int, freeBytes);
    CSmallDisk disk;
    const QString skip = disk.Mount(m_dir.filePath("disk"), 512);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    const QString target = disk.Folder() + "/result.jpg";
    QVERIFY(TestSupport::writeFile(target, "old result"));
    QVERIFY(disk.Fill(freeBytes));

    const QByteArray bytes = Pattern(200 * 1024 + 3);
    const QString source = m_dir.filePath("big-source.jpg");
    QVERIFY(TestSupport::writeFile(source, bytes));
    QString why;
    const bool ok = copy ? Platform::CopyFileAtomically(source, target, &why)
                         : Platform::WriteFileAtomically(target, bytes, &why);
    QVERIFY(!ok);
    QVERIFY(!why.isEmpty());
    QCOMPARE(TestSupport::readFile(target), QByteArray("old result"));
    QCOMPARE(Entries(disk.Folder()), QStringList({"filler", "result.jpg"}));
}

// The pages of a large document wait for their save parked: written in full, without a
// descriptor each (the process may have only 1,024), and committed later as any file.
void TestAtomicFile::parkedFilesHoldNoDescriptor()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const int before = OpenDescriptors();
    std::vector<std::unique_ptr<Platform::CAtomicFile>> pages;
    for (int i = 0; i < 2000; ++i) {
        pages.push_back(std::make_unique<Platform::CAtomicFile>(folder.filePath(QString("page-%1.tif").arg(i))));
        QVERIFY(pages.back()->Open());
        QVERIFY(pages.back()->Write(Pattern(100 + i)));
        QVERIFY2(pages.back()->Park(), qPrintable(pages.back()->ErrorString()));
    }
    QCOMPARE(OpenDescriptors(), before);
    for (auto& page : pages)
        QVERIFY2(page->Commit(), qPrintable(page->ErrorString()));
    for (int i = 0; i < 2000; i += 397)
        QCOMPARE(TestSupport::readFile(folder.filePath(QString("page-%1.tif").arg(i))), Pattern(100 + i));
    QCOMPARE(Entries(folder.path()).size(), 2000);
}

// A parked file is opened again by its hidden name: what stands there then must be the file
// written, or nothing is committed, the target stays and the other file is not removed.
void TestAtomicFile::parkedFileReplacedIsNotCommitted_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("replaced by another file") << "replaced";
    QTest::newRow("replaced by a link") << "link";
    QTest::newRow("removed") << "removed";
}

void TestAtomicFile::parkedFileReplacedIsNotCommitted()
{
    QFETCH(QString, meanwhile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath("result.jpg");
    QVERIFY(Platform::WriteFileAtomically(target, "old result"));
    Platform::CAtomicFile file(target);
    QVERIFY(file.Open() && file.Write(QByteArray("new result")) && file.Park());
    const QStringList hidden = Entries(folder.path()).filter(QRegularExpression("^\\."));
    QCOMPARE(hidden.size(), 1);
    const QString parked = folder.filePath(hidden.first());
    const QString other = folder.filePath("other");
    QVERIFY(Platform::WriteFileAtomically(other, "someone else's"));
    QVERIFY(QFile::remove(parked));
    if (meanwhile == "replaced")
        QVERIFY(QFile::rename(other, parked));
    else if (meanwhile == "link")
        QVERIFY(QFile::link(other, parked));
    QVERIFY(!file.Commit());
    QVERIFY(!file.ErrorString().isEmpty());
    QCOMPARE(TestSupport::readFile(target), QByteArray("old result"));
    if (meanwhile != "removed")
        QVERIFY(QFileInfo(parked).isSymLink() || TestSupport::readFile(parked) == "someone else's");
}

void TestAtomicFile::cleanup()
{
    Platform::SetCopyHookForTests({});
    Platform::FileSettle::SetTimeStepHookForTests({});
    FileSettling::QuickSettle();
}

// A source saved over while it is copied is copied again; saved over at each copy, or still
// being written when the settle's bound has passed, it gives no copy and the old target stays.
// Copied as a worker copies, on a thread of its own.
void TestAtomicFile::copyIsOneVersion_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("refusal");
    using R = Platform::ESourceRefusal;
    QTest::newRow("rewritten in place once: copied again") << "in place once" << int(R::None);
    QTest::newRow("rewritten in place at each copy") << "in place" << int(R::Changed);
    QTest::newRow("cut and rewritten at each copy") << "cut" << int(R::Changed);
    QTest::newRow("appended in pieces past the bound") << "appended" << int(R::StillWritten);
}

void TestAtomicFile::copyIsOneVersion()
{
    QFETCH(QString, writer);
    QFETCH(int, refusal);
    const QString source = m_dir.filePath("changing-" + writer + ".raw");
    const QByteArray before = Pattern((3 << 20) + 5);   // several copy blocks
    QByteArray after = before;
    for (char& byte : after)
        byte = char(~byte);
    QVERIFY(TestSupport::writeFile(source, writer == "appended" ? before.left(1000) : before));
    const QString target = m_dir.filePath(writer + "-copied.raw");
    QVERIFY(TestSupport::writeFile(target, "old result"));
    int saves = 0;
    Platform::SetCopyHookForTests([&](const QByteArray& file, int block) {
        if (file != QFile::encodeName(source) || block != 0 || writer == "appended")
            return;
        if (writer == "in place once" && saves > 0)
            return;
        ++saves;
        // In place: the blocks not yet copied are the new version's.
        QFile f(source);
        if (writer == "cut")
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(after + QByteArray(saves, '\0')) > 0);
        else
            QVERIFY(f.open(QIODevice::ReadWrite) && f.write(after) == after.size());
    });
    qsizetype written = 1000;
    Platform::FileSettle::SetTimesForTests(100, 1000);
    Platform::FileSettle::SetTimeStepHookForTests([&](const Platform::SFileIdentity&) {
        if (writer == "appended")
            FileSettling::AppendPiece(source, before, written, 16);
        return qint64(0);
    });
    QString why;
    Platform::SFileIdentity copied;
    Platform::ESourceRefusal refused = Platform::ESourceRefusal::None;
    const bool ok = std::async(std::launch::async, [&] {
        return Platform::CopyFileAtomically(source, target, &why, &copied, &refused);
    }).get();
    QCOMPARE(int(refused), refusal);
    QCOMPARE(ok, refusal == int(Platform::ESourceRefusal::None));
    if (ok) {
        QCOMPARE(TestSupport::readFile(target), after);
        QVERIFY(copied == Platform::FileIdentity(source));
    } else {
        QVERIFY(!why.isEmpty());
        QCOMPARE(TestSupport::readFile(target), QByteArray("old result"));
        QCOMPARE(Entries(m_dir.path()).filter(writer + "-copied"), QStringList{writer + "-copied.raw"});
    }
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
