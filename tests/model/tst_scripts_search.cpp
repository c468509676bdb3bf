#include "tst_scripts_support.h"

#include "support/FolderOpeningHook.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ScriptsTest;

// Search entries of scripts written by a folder-monitoring tool: FOLDER/MASK, relative to the
// script's own folder, optionally with the subfolders.
class TestScriptsSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { resetProject(); }
    void cleanupTestCase() { tearDownAll(); }

    void search_data();
    void search();
    void currentFolderIsUnchanged();
    void symlinkLoopsEndAndListEachFileOnce();
    void linksOutOfTheTreeAreNotFollowed();
    void kernelFileSystemsAreNotSearched();
    void folderMovedDuringTheSearchIsNoted();
    void namesNotValidUtf8AreListed_data();
    void namesNotValidUtf8AreListed();

private:
    void touch(const QString& relative);
    QString writeScript(const QString& entries);
    QStringList loadedPaths(QStringList* rejected = nullptr);
    QTemporaryDir m_dir;
    QString m_root;
};

void TestScriptsSearch::initTestCase()
{
    setUpCatalogues();
    m_root = m_dir.path();
    touch(QStringLiteral("jobs/Photos/a.jpg"));
    touch(QStringLiteral("jobs/Photos/b.JPG"));
    touch(QStringLiteral("jobs/Photos/c.png"));
    touch(QStringLiteral("jobs/Photos/notes.txt"));
    touch(QStringLiteral("jobs/Photos/sub/d.jpg"));
    touch(QStringLiteral("jobs/Photos/sub/deeper/e.jpg"));
    touch(QStringLiteral("jobs/top.jpg"));
    touch(QStringLiteral("jobs/Mixed/b.jpg"));
    touch(QStringLiteral("jobs/Mixed/C.jpg"));
    touch(QStringLiteral("jobs/Mixed/A.jpg"));
    touch(QStringLiteral("jobs/Mixed/Zed/z.jpg"));
    touch(QStringLiteral("jobs/Mixed/beta/y.jpg"));
    // A linked file is not taken.
    QVERIFY(QFile::link(m_root + QStringLiteral("/jobs/Photos/a.jpg"), m_root + QStringLiteral("/jobs/Photos/link.jpg")));
}

void TestScriptsSearch::touch(const QString& relative)
{
    const QString path = m_root + QLatin1Char('/') + relative;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeAll(path, "x"));
}

QString TestScriptsSearch::writeScript(const QString& entries)
{
    const QString path = m_root + QStringLiteral("/jobs/job.gls");
    writeAll(path, (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Script Version=\"1\" Mode=\"Silent\">\n"
                                   "\t<Images>\n") + entries + QStringLiteral("\t</Images>\n</Script>\n")).toUtf8());
    return path;
}

QStringList TestScriptsSearch::loadedPaths(QStringList* rejected)
{
    const QString path = m_root + QStringLiteral("/jobs/job.gls");
    CScripts scripts(path);
    if (!load(path, nullptr, &scripts))
        return {QStringLiteral("load failed")};
    if (rejected)
        *rejected = scripts.RejectedImages;
    QStringList paths;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        paths.append(record.Path.mid(m_root.size()));
    return paths;
}

void TestScriptsSearch::search_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("rejected");

    const QString a = QStringLiteral("/jobs/Photos/a.jpg");
    const QString b = QStringLiteral("/jobs/Photos/b.JPG");
    const QString c = QStringLiteral("/jobs/Photos/c.png");
    const QString d = QStringLiteral("/jobs/Photos/sub/d.jpg");
    const QString e = QStringLiteral("/jobs/Photos/sub/deeper/e.jpg");
    const QString top = QStringLiteral("/jobs/top.jpg");

    QTest::newRow("relative, mask is case-blind") << "<Search Path=\"Photos/*.jpg\" />" << QStringList{a, b} << QStringList();
    QTest::newRow("Subfolders 0") << "<Search Path=\"Photos/*.jpg\" Subfolders=\"0\" />" << QStringList{a, b} << QStringList();
    QTest::newRow("Subfolders 1") << "<Search Path=\"Photos/*.jpg\" Subfolders=\"1\" />" << QStringList{a, b, d, e} << QStringList();
    QTest::newRow("backslashes") << "<Search Path=\"Photos\\sub\\*.jpg\" />" << QStringList{d} << QStringList();
    QTest::newRow("dot dot") << "<Search Path=\"../jobs/Photos/*.png\" />" << QStringList{c} << QStringList();
    QTest::newRow("mask only") << "<Search Path=\"*.jpg\" />" << QStringList{top} << QStringList();
    QTest::newRow("missing folder") << "<Search Path=\"Nowhere/*.jpg\" Subfolders=\"1\" />" << QStringList() << QStringList();
    QTest::newRow("refused format") << "<Search Path=\"Photos/*.txt\" />" << QStringList()
                                    << QStringList{QStringLiteral("/jobs/Photos/notes.txt")};
    QTest::newRow("images first, no doubles")
        << "<Image Path=\"ROOT/jobs/Photos/b.JPG\" /><Search Path=\"Photos/*.jpg\" /><Image Path=\"ROOT/jobs/top.jpg\" />"
        << QStringList{b, top, a} << QStringList();
    QTest::newRow("by name ignoring case, files before subfolders")
        << "<Search Path=\"Mixed/*.jpg\" Subfolders=\"1\" />"
        << QStringList{"/jobs/Mixed/A.jpg", "/jobs/Mixed/b.jpg", "/jobs/Mixed/C.jpg", "/jobs/Mixed/beta/y.jpg",
                       "/jobs/Mixed/Zed/z.jpg"}
        << QStringList();
    QTest::newRow("absolute") << "<Search Path=\"ROOT/jobs/Photos/sub/*\" Subfolders=\"1\" />" << QStringList{d, e} << QStringList();
}

void TestScriptsSearch::search()
{
    QFETCH(QString, entries);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, rejected);
    writeScript(entries.replace(QStringLiteral("ROOT"), m_root));
    QStringList refused;
    QCOMPARE(loadedPaths(&refused), paths);
    for (QString& path : refused)
        path = path.mid(m_root.size());
    QCOMPARE(refused, rejected);
}

void TestScriptsSearch::currentFolderIsUnchanged()
{
    const QString before = QDir::currentPath();
    writeScript(QStringLiteral("<Search Path=\"Photos/*.jpg\" Subfolders=\"1\" />"));
    QCOMPARE(loadedPaths().size(), 4);
    QCOMPARE(QDir::currentPath(), before);
}

// Links back to a parent folder (two of them, which would grow without end) and a link to a
// sibling: the walk ends and takes every photo once.
void TestScriptsSearch::symlinkLoopsEndAndListEachFileOnce()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/In/one/two")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/In/other")));
    QVERIFY(writeAll(root + QStringLiteral("/In/p.jpg"), "x"));
    QVERIFY(writeAll(root + QStringLiteral("/In/one/two/q.jpg"), "x"));
    QVERIFY(writeAll(root + QStringLiteral("/In/other/r.jpg"), "x"));
    QVERIFY(QFile::link(root + QStringLiteral("/In"), root + QStringLiteral("/In/one/two/up")));
    QVERIFY(QFile::link(root + QStringLiteral("/In/one"), root + QStringLiteral("/In/one/two/back")));
    QVERIFY(QFile::link(root + QStringLiteral("/In/other"), root + QStringLiteral("/In/one/sibling")));
    QVERIFY(QFile::link(QStringLiteral("."), root + QStringLiteral("/In/other/self")));

    const QString path = root + QStringLiteral("/job.gls");
    QVERIFY(writeAll(path, "<Script Version=\"1\"><Images><Search Path=\"In/*.jpg\" Subfolders=\"1\" /></Images></Script>"));
    QVERIFY(load(path));
    QStringList names;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        names.append(record.BaseName);
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}));
}

// A link in the searched folder to another folder of photos (a network share), to /proc and
// to the root: none is entered, so a delete-source script moves no photo from elsewhere.
void TestScriptsSearch::linksOutOfTheTreeAreNotFollowed()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/In/sub")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Nas")));
    QVERIFY(writeAll(root + QStringLiteral("/In/p.jpg"), "x"));
    QVERIFY(writeAll(root + QStringLiteral("/In/sub/q.jpg"), "x"));
    QVERIFY(writeAll(root + QStringLiteral("/Nas/n.jpg"), "x"));
    QVERIFY(QFile::link(root + QStringLiteral("/Nas"), root + QStringLiteral("/In/nas")));
    QVERIFY(QFile::link(QStringLiteral("/proc"), root + QStringLiteral("/In/sub/proc")));
    QVERIFY(QFile::link(QStringLiteral("/"), root + QStringLiteral("/In/sub/root")));

    const QString path = root + QStringLiteral("/job.gls");
    QVERIFY(writeAll(path, "<Script Version=\"1\"><Images><Search Path=\"In/*\" Subfolders=\"1\" /></Images></Script>"));
    QVERIFY(load(path));
    QStringList paths;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        paths.append(record.Path.mid(root.size()));
    QCOMPARE(paths, (QStringList{QStringLiteral("/In/p.jpg"), QStringLiteral("/In/sub/q.jpg")}));
}

void TestScriptsSearch::kernelFileSystemsAreNotSearched()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/job.gls");
    QVERIFY(writeAll(path, "<Script Version=\"1\"><Images><Search Path=\"/proc/*\" Subfolders=\"1\" />"
                           "<Search Path=\"/sys/*\" Subfolders=\"1\" /></Images></Script>"));
    QVERIFY(load(path));
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
}

// A folder renamed after its parent listed it and before the search opened it: the photos
// found before it are taken, and the script's notes say where the search was cut short (the run
// log and the terminal tell them).
void TestScriptsSearch::folderMovedDuringTheSearchIsNoted()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* file : {"/In/p.jpg", "/In/a/q.jpg", "/In/b/r.jpg", "/In/c/s.jpg"}) {
        QVERIFY(QDir().mkpath(QFileInfo(root + QLatin1String(file)).path()));
        QVERIFY(writeAll(root + QLatin1String(file), "x"));
    }
    const QString path = root + QStringLiteral("/job.gls");
    QVERIFY(writeAll(path, "<Script Version=\"1\"><Images><Search Path=\"In/*.jpg\" Subfolders=\"1\" /></Images></Script>"));
    CFolderOpeningHook hook("/In/b", [&root] { QDir().rename(root + QStringLiteral("/In/b"), root + QStringLiteral("/Out")); });
    CScripts scripts(path);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("was moved during the walk")));
    QVERIFY(load(path, nullptr, &scripts));
    QVERIFY(hook.Ran());
    QStringList paths;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        paths.append(record.Path.mid(root.size()));
    QCOMPARE(paths, (QStringList{QStringLiteral("/In/p.jpg"), QStringLiteral("/In/a/q.jpg")}));
    const QString in = root + QStringLiteral("/In");
    QCOMPARE(scripts.SearchNotes,
             QStringList{"The search of " + in + " was cut short below " + in
                         + ": a folder was moved while it was searched, and the folders not yet searched were left out."});
}

void TestScriptsSearch::namesNotValidUtf8AreListed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("unreadable");
    const QString folder = QStringLiteral("/odd/");
    QTest::newRow("matching files") << "<Search Path=\"odd/*.jpg\" />" << QStringList{folder + "ok.jpg"}
                                    << QStringList{folder + "caf\\xE9.jpg", folder + "na\\xEFve.JPG"};
    QTest::newRow("mask applies") << "<Search Path=\"odd/*.png\" />" << QStringList() << QStringList();
    QTest::newRow("folders when recursing") << "<Search Path=\"odd/*.jpg\" Subfolders=\"1\" />"
                                            << QStringList{folder + "ok.jpg"}
                                            << QStringList{folder + "caf\\xE9.jpg", folder + "na\\xEFve.JPG", folder + "sub\\xFF/"};
}

void TestScriptsSearch::namesNotValidUtf8AreListed()
{
    // Such names cannot be held as text, so the files cannot be processed; the load names them
    // instead of leaving them out without a word.
    QFETCH(QString, entry);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, unreadable);
    const QByteArray odd = QFile::encodeName(m_root) + "/jobs/odd/";
    QVERIFY(QDir().mkpath(QFile::decodeName(odd)));
    for (const QByteArray& name : {QByteArray("ok.jpg"), QByteArray("caf\xE9.jpg"), QByteArray("na\xEFve.JPG")}) {
        const int fd = ::open((odd + name).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    ::mkdir((odd + "sub\xFF").constData(), 0755);

    const QString script = writeScript(entry);
    CScripts scripts(script);
    QVERIFY(load(script, nullptr, &scripts));
    QStringList loaded;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        loaded.append(record.Path.mid(m_root.size() + 5));
    QCOMPARE(loaded, paths);
    QStringList shown;
    for (const QString& name : scripts.UnreadableNames)
        shown.append(name.mid(m_root.size() + 5));
    QCOMPARE(shown, unreadable);
    QCOMPARE(scripts.RejectedImages, QStringList());
}

QTEST_GUILESS_MAIN(TestScriptsSearch)
#include "tst_scripts_search.moc"
