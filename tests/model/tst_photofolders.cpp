#include "model/PhotoFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The folder walks of the Step 1 add commands, on real folders made by each test. A tree is
// written as "dir/" (a folder), "dir/name" (a file) and "link->target" (a symbolic link whose
// target is relative to the tree's root, or absolute).
class TestPhotoFolders : public QObject
{
    Q_OBJECT

private slots:
    void walkFolder_data();
    void walkFolder();
    void searchFolder_data();
    void searchFolder();
    void cleanFolderPath_data();
    void cleanFolderPath();
    void localPaths_data();
    void localPaths();
    void sortPaths();
    void entriesComeByNameIgnoringCase();
    void rootFolderJoinsWithoutDoubleSlash();
    void kernelFileSystemsAreNotWalked_data();
    void kernelFileSystemsAreNotWalked();
    void cancelEndsTheWalk();

private:
    static void MakeTree(const QString& root, const QStringList& entries);
    // Every visited file relative to root, folder visits separated by "|".
    static QString Flatten(const QString& root, const QList<PhotoFolders::SFolderVisit>& visits);
};

void TestPhotoFolders::MakeTree(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + entry.left(entry.indexOf(QStringLiteral("->")))).path());
        const int arrow = int(entry.indexOf(QStringLiteral("->")));
        if (arrow > 0) {
            const QString link = root + QLatin1Char('/') + entry.left(arrow);
            const QString to = entry.mid(arrow + 2);
            const QString target = to.startsWith(QLatin1Char('/')) ? to : root + QLatin1Char('/') + to;
            QVERIFY2(QFile::link(target, link), qPrintable(link));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(root).mkpath(entry));
        } else {
            QFile file(root + QLatin1Char('/') + entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
}

QString TestPhotoFolders::Flatten(const QString& root, const QList<PhotoFolders::SFolderVisit>& visits)
{
    QStringList parts;
    for (const PhotoFolders::SFolderVisit& visit : visits) {
        QStringList files;
        for (const QString& file : visit.Files)
            files.append(file.mid(root.size() + 1));
        parts.append(files.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char('|'));
}

void TestPhotoFolders::walkFolder_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<QString>("expected");

    // One subfolder per level keeps the order independent of the file system.
    QTest::newRow("own files only") << QStringList{"a/x.jpg", "a/y.txt", "a/b/z.jpg"} << false << "x.jpg,y.txt";
    QTest::newRow("files before subfolders, depth first")
        << QStringList{"a/x.jpg", "a/b/y.jpg", "a/b/c/z.jpg"} << true << "x.jpg|b/y.jpg|b/c/z.jpg";
    QTest::newRow("hidden files are left out") << QStringList{"a/.hidden.jpg", "a/x.jpg"} << false << "x.jpg";
    QTest::newRow("a link back to the folder is entered once")
        << QStringList{"a/x.jpg", "a/b/y.jpg", "a/b/up->a"} << true << "x.jpg|b/y.jpg";
    QTest::newRow("a link to its own parent never loops")
        << QStringList{"a/b/y.jpg", "a/b/c/", "a/b/c/loop->a/b"} << true << "|b/y.jpg|";
    // Links to folders lead out of the tree (a network share, /usr, /proc): never entered.
    QTest::newRow("a link to a folder elsewhere is not entered")
        << QStringList{"a/x.jpg", "other/o.jpg", "a/l1->other", "a/b/", "a/b/l2->other"} << true
        << "x.jpg|";
    QTest::newRow("a link to a folder inside the tree adds nothing")
        << QStringList{"a/b/y.jpg", "a/l->a/b"} << true << "|b/y.jpg";
    QTest::newRow("a link to /proc is not entered") << QStringList{"a/x.jpg", "a/p->/proc"} << true << "x.jpg";
    QTest::newRow("a link to the root is not entered") << QStringList{"a/x.jpg", "a/r->/"} << true << "x.jpg";
    QTest::newRow("links to files are listed") << QStringList{"a/x.jpg", "other.jpg", "a/l.jpg->other.jpg"}
                                               << false << "l.jpg,x.jpg";
}

void TestPhotoFolders::walkFolder()
{
    QFETCH(QStringList, tree);
    QFETCH(bool, subfolders);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), tree);
    const QString root = tmp.path() + QStringLiteral("/a");
    const QList<PhotoFolders::SFolderVisit> visits = PhotoFolders::WalkFolder(root, subfolders);
    QCOMPARE(Flatten(root, visits), expected);
    // Every path is the folder's spelling joined with "/", never doubled.
    for (const PhotoFolders::SFolderVisit& visit : visits) {
        for (const QString& file : visit.Files)
            QVERIFY2(!file.contains(QStringLiteral("//")), qPrintable(file));
    }
}

void TestPhotoFolders::searchFolder_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<QString>("expected");

    const QStringList tree{"a/x.JPG", "a/y.jpg", "a/n.png", "a/b/z.jpg", "a/b/w.tif", "target.jpg",
                           "a/link.jpg->target.jpg"};
    QTest::newRow("mask matches either case, links left out") << tree << "a" << "*.JPG" << false << "x.JPG,y.jpg";
    QTest::newRow("every depth") << tree << "a" << "*.JPG" << true << "x.JPG,y.jpg|b/z.jpg";
    QTest::newRow("subfolders are listed without the mask") << tree << "a" << "*.TIF" << true << "|b/w.tif";
    QTest::newRow("a closing slash gives the same paths") << tree << "a/" << "*.png" << false << "n.png";
    QTest::newRow("dot segments are cleaned") << tree << "a/b/../." << "*.png" << false << "n.png";
    QTest::newRow("a missing folder finds nothing") << tree << "nothing" << "*.*" << true << "";
    QTest::newRow("a link loop below is entered once")
        << QStringList{"a/x.jpg", "a/b/y.jpg", "a/b/loop->a"} << "a" << "*.*" << true << "x.jpg|b/y.jpg";
    QTest::newRow("links to folders out of the tree are not entered")
        << QStringList{"a/x.jpg", "nas/n.jpg", "a/nas->nas", "a/p->/proc", "a/r->/"} << "a" << "*" << true
        << "x.jpg";
}

void TestPhotoFolders::searchFolder()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, typed);
    QFETCH(QString, mask);
    QFETCH(bool, subfolders);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), tree);
    // A typed relative folder is taken from the current folder.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    const QList<PhotoFolders::SFolderVisit> visits = PhotoFolders::WalkSearch(typed, mask, subfolders);
    QDir::setCurrent(before);
    const QString root = QDir(tmp.path()).canonicalPath() + QStringLiteral("/a");
    for (const PhotoFolders::SFolderVisit& visit : visits) {
        for (const QString& file : visit.Files)
            QVERIFY2(file.startsWith(root + QLatin1Char('/')), qPrintable(file));
    }
    QCOMPARE(Flatten(root, visits), expected);
}

void TestPhotoFolders::cleanFolderPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("closing slash") << "/photos/" << "/photos";
    QTest::newRow("doubled slashes") << "//photos//2024" << "/photos/2024";
    QTest::newRow("dot segments") << "/photos/./a/../b" << "/photos/b";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("relative") << "holiday" << QDir::currentPath() + "/holiday";
    QTest::newRow("backslash is a character of a name here") << "/photos/a\\b" << "/photos/a\\b";
}

void TestPhotoFolders::cleanFolderPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(PhotoFolders::CleanFolderPath(typed), expected);
}

void TestPhotoFolders::localPaths_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("files keep their order") << QStringList{"file:///p/b.jpg", "file:///p/a.jpg"}
                                            << QStringList{"/p/b.jpg", "/p/a.jpg"};
    QTest::newRow("web addresses are left out")
        << QStringList{"file:///p/a.jpg", "https://example.org/x.jpg", "ftp://host/y.jpg"}
        << QStringList{"/p/a.jpg"};
    QTest::newRow("empty entries are left out") << QStringList{"", "file:///p/a.jpg"} << QStringList{"/p/a.jpg"};
    QTest::newRow("escaped names") << QStringList{"file:///p/my%20photo.jpg"} << QStringList{"/p/my photo.jpg"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestPhotoFolders::localPaths()
{
    QFETCH(QStringList, urls);
    QFETCH(QStringList, expected);
    QList<QUrl> list;
    for (const QString& url : urls)
        list.append(QUrl(url));
    QCOMPARE(PhotoFolders::LocalPaths(list), expected);
}

void TestPhotoFolders::sortPaths()
{
    QStringList paths{"/p/b.jpg", "/p/B.jpg", "/p/a.jpg", "/p/A.jpg", "/p/a10.jpg", "/p/a2.jpg"};
    PhotoFolders::SortPaths(paths);
    // Code unit order: upper case first, digits by character.
    QCOMPARE(paths, (QStringList{"/p/A.jpg", "/p/B.jpg", "/p/a.jpg", "/p/a10.jpg", "/p/a2.jpg", "/p/b.jpg"}));
}

// A folder's files, then its subfolders, each by name ignoring case, whatever order the file
// system keeps them in.
void TestPhotoFolders::entriesComeByNameIgnoringCase()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), {"a/b.jpg", "a/C.jpg", "a/A.jpg", "a/a2.jpg", "a/Zed/z.jpg", "a/beta/y.jpg",
                          "a/Alpha/x.jpg", "a/alpha2/w.jpg"});
    const QString root = tmp.path() + QStringLiteral("/a");
    QCOMPARE(Flatten(root, PhotoFolders::WalkFolder(root, true)),
             QStringLiteral("A.jpg,a2.jpg,b.jpg,C.jpg|Alpha/x.jpg|alpha2/w.jpg|beta/y.jpg|Zed/z.jpg"));
    QCOMPARE(Flatten(root, PhotoFolders::WalkSearch(root, QStringLiteral("*.jpg"), false)),
             QStringLiteral("A.jpg,a2.jpg,b.jpg,C.jpg"));
}

void TestPhotoFolders::rootFolderJoinsWithoutDoubleSlash()
{
    QCOMPARE(PhotoFolders::Join(QStringLiteral("/"), QStringLiteral("x.jpg")), QStringLiteral("/x.jpg"));
    QCOMPARE(PhotoFolders::Join(QStringLiteral("/p"), QStringLiteral("x.jpg")), QStringLiteral("/p/x.jpg"));
    QCOMPARE(PhotoFolders::Join(QStringLiteral("/p/"), QStringLiteral("x.jpg")), QStringLiteral("/p/x.jpg"));
}

void TestPhotoFolders::kernelFileSystemsAreNotWalked_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("/proc") << "/proc";
    QTest::newRow("a process's folder") << "/proc/self";
    QTest::newRow("/sys") << "/sys";
}

// Their links lead to every process's folders and to the root: nothing is listed there.
void TestPhotoFolders::kernelFileSystemsAreNotWalked()
{
    QFETCH(QString, folder);
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder + " is missing on this machine"));
    QCOMPARE(Flatten(folder, PhotoFolders::WalkFolder(folder, true)), QString());
    QCOMPARE(Flatten(folder, PhotoFolders::WalkSearch(folder, "*", true)), QString());
}

void TestPhotoFolders::cancelEndsTheWalk()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), {"a/x.jpg", "a/b/y.jpg", "a/b/c/z.jpg", "a/b/c/d/w.jpg"});
    std::atomic<bool> cancel{false};
    QList<QPair<int, int>> heard;
    PhotoFolders::SWalkControl control;
    control.Cancel = &cancel;
    control.Progress = [&](int folders, int files) {
        heard.append({folders, files});
        if (folders == 2)
            cancel = true;
    };
    const QString root = tmp.path() + QStringLiteral("/a");
    QCOMPARE(Flatten(root, PhotoFolders::WalkFolder(root, true, control)), QStringLiteral("x.jpg|b/y.jpg"));
    QCOMPARE(heard, (QList<QPair<int, int>>{{1, 1}, {2, 2}}));
    cancel = false;
    heard.clear();
    QCOMPARE(Flatten(root, PhotoFolders::WalkSearch(root, "*.jpg", true, control)), QStringLiteral("x.jpg|b/y.jpg"));
    QCOMPARE(heard.size(), 2);
}

QTEST_GUILESS_MAIN(TestPhotoFolders)
#include "tst_photofolders.moc"
