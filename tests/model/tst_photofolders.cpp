#include "model/PhotoFolders.h"
#include "support/FolderOpeningHook.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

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
    void deepTreeIsWalkedDownToItsBound();
    void folderMovedDuringTheWalkIsTold();
    void folderGoneBeforeItIsOpenedIsTold_data();
    void folderGoneBeforeItIsOpenedIsTold();
    void bindMountedFolderIsWalkedOnce();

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

namespace {

// Makes a file in the open folder.
bool MakeFileAt(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd >= 0 && ::write(fd, "x", 1) == 1 && ::close(fd) == 0;
}

// Removes a chain of single folders named names below root, with the files given, bottom up
// through "..": rm -rf takes many seconds over thousands of levels.
void RemoveChain(const QString& root, const QList<QByteArray>& names, const QList<QByteArray>& files)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    qsizetype depth = 0;
    for (; fd >= 0 && depth < names.size(); ++depth) {
        const int child = ::openat(fd, names.at(depth).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            break;
        ::close(fd);
        fd = child;
        for (const QByteArray& file : files)
            ::unlinkat(fd, file.constData(), 0);
    }
    for (; fd >= 0 && depth > 0; --depth) {
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = parent;
        if (fd >= 0)
            ::unlinkat(fd, names.at(depth - 1).constData(), AT_REMOVEDIR);
    }
    if (fd >= 0)
        ::close(fd);
}

}

// A chain of 5,000 folders, part of it with long names, so that the paths below grow past what
// the system takes as a path (4096 bytes): the walk goes down 256 folders, finds the photos
// there whatever their path's length, says that it left the rest out and ends.
void TestPhotoFolders::deepTreeIsWalkedDownToItsBound()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path() + QStringLiteral("/a");
    QList<QByteArray> names;
    const auto removeChain = qScopeGuard([&] { RemoveChain(root, names, {"good.jpg", "last.jpg", "deep.jpg"}); });
    QVERIFY(QDir().mkpath(root));
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const QByteArray longName(250, 'n');
    for (int depth = 1; depth <= 5000; ++depth) {
        const QByteArray name = depth >= 20 && depth < 40 ? longName : QByteArray("d");
        names.append(name);
        QVERIFY2(::mkdirat(fd, name.constData(), 0755) == 0, strerror(errno));
        const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = child;
        QVERIFY(fd >= 0);
        if (depth == 10)
            QVERIFY(MakeFileAt(fd, "good.jpg"));
        if (depth == 256)
            QVERIFY(MakeFileAt(fd, "last.jpg"));
        if (depth == 257 || depth == 5000)
            QVERIFY(MakeFileAt(fd, "deep.jpg"));
    }
    ::close(fd);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("more than 256 deep below ")));
    QList<PhotoFolders::SWalkCut> cuts;
    PhotoFolders::SWalkControl control;
    control.CutShort = [&cuts](const PhotoFolders::SWalkCut& cut) { cuts.append(cut); };
    const QList<PhotoFolders::SFolderVisit> visits = PhotoFolders::WalkFolder(root, true, control);
    QCOMPARE(visits.size(), 257);
    // Where it was cut short: below the last folder walked, the one of last.jpg.
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().Reason, PhotoFolders::SWalkCut::EReason::TooDeep);
    QCOMPARE(cuts.first().Root, root);
    QCOMPARE(cuts.first().Folder, visits.last().Folder);
    QStringList found;
    for (const PhotoFolders::SFolderVisit& visit : visits)
        found += visit.Files;
    QCOMPARE(found.size(), 2);
    QVERIFY(found.at(0).endsWith(QStringLiteral("/d/d/d/d/good.jpg")));
    QVERIFY(found.at(1).endsWith(QStringLiteral("/d/d/d/last.jpg")));
    QVERIFY2(QFile::encodeName(found.at(1)).size() > 4096, "the chain is not as long as it should be");
    QCOMPARE(found.at(1).count(QLatin1Char('/')), root.count(QLatin1Char('/')) + 257);
}

// A folder of a chain 40 deep is moved out of its parent while the walk is below it: the walk
// cannot go back the way it came, stops, and says below which folder the rest was left out.
void TestPhotoFolders::folderMovedDuringTheWalkIsTold()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path() + QStringLiteral("/a");
    QString chain = root;
    QStringList levels;   // the folder at each depth, from 1
    for (int depth = 1; depth <= 40; ++depth) {
        chain += QStringLiteral("/d");
        levels.append(chain);
    }
    MakeTree(tmp.path(), {"a/top.jpg", "a/d/d/d/d/d/d/d/d/d/e/later.jpg"});
    QVERIFY(QDir().mkpath(chain));
    const QString parent = levels.at(8);   // depth 9, which holds d (moved) and e
    QList<PhotoFolders::SWalkCut> cuts;
    PhotoFolders::SWalkControl control;
    int visited = 0;
    control.Progress = [&](int folders, int) {
        visited = folders;
        // At depth 30 (the 31st folder), d at depth 10 goes elsewhere.
        if (folders == 31)
            QVERIFY(QDir().rename(levels.at(9), tmp.path() + QStringLiteral("/moved")));
    };
    control.CutShort = [&cuts](const PhotoFolders::SWalkCut& cut) { cuts.append(cut); };
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("was moved during the walk")));
    const QList<PhotoFolders::SFolderVisit> visits = PhotoFolders::WalkFolder(root, true, control);
    QCOMPARE(visited, 41);
    QStringList found;
    for (const PhotoFolders::SFolderVisit& visit : visits)
        found += visit.Files;
    QCOMPARE(found, QStringList{root + QStringLiteral("/top.jpg")});
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().Reason, PhotoFolders::SWalkCut::EReason::Moved);
    QCOMPARE(cuts.first().Folder, parent);
    const QString text = PhotoFolders::CutShortText(cuts.first());
    QVERIFY2(text.contains(QStringLiteral("cut short below ") + parent + QStringLiteral(":")), qPrintable(text));
}

// A folder listed by its parent is gone when the walk comes to open it (renamed, removed or
// replaced by another thing while the walk was elsewhere): the walk stops below the parent and
// says so, instead of leaving the folder and everything after it out without a word.
void TestPhotoFolders::folderGoneBeforeItIsOpenedIsTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("renamed") << "rename";
    QTest::newRow("removed") << "remove";
    QTest::newRow("replaced by a file") << "file";
    QTest::newRow("replaced by a link to a folder") << "link";
}

void TestPhotoFolders::folderGoneBeforeItIsOpenedIsTold()
{
    QFETCH(QString, change);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), {"a/top.jpg", "a/b/one.jpg", "a/b/c/two.jpg", "a/b/c/deeper/three.jpg", "a/b/d/four.jpg",
                          "a/e/five.jpg"});
    const QString root = tmp.path() + QStringLiteral("/a");
    const QString gone = root + QStringLiteral("/b/c");
    CFolderOpeningHook hook("/a/b/c", [&] {
        if (change == QLatin1String("rename")) {
            QVERIFY(QDir().rename(gone, root + QStringLiteral("/b/zz")));
        } else {
            QVERIFY(QDir(gone).removeRecursively());
            if (change == QLatin1String("file"))
                MakeTree(tmp.path(), {"a/b/c"});
            else if (change == QLatin1String("link"))
                QVERIFY(QFile::link(root + QStringLiteral("/e"), gone));
        }
    });
    QList<PhotoFolders::SWalkCut> cuts;
    PhotoFolders::SWalkControl control;
    control.CutShort = [&cuts](const PhotoFolders::SWalkCut& cut) { cuts.append(cut); };
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("was moved during the walk")));
    const QList<PhotoFolders::SFolderVisit> visits = PhotoFolders::WalkFolder(root, true, control);
    QVERIFY(hook.Ran());
    QCOMPARE(Flatten(root, visits), QStringLiteral("top.jpg|b/one.jpg"));
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().Reason, PhotoFolders::SWalkCut::EReason::Moved);
    QCOMPARE(cuts.first().Root, root);
    QCOMPARE(cuts.first().Folder, root + QStringLiteral("/b"));
}

// A folder of the tree mounted a second time inside it (mount --bind): its photos are listed
// once, not once more as copies of their own.
void TestPhotoFolders::bindMountedFolderIsWalkedOnce()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    MakeTree(tmp.path(), {"a/photos/good.jpg", "a/x.jpg", "a/zcopy/"});
    const QString root = tmp.path() + QStringLiteral("/a");
    const QByteArray copy = QFile::encodeName(root + QStringLiteral("/zcopy"));
    if (::mount(QFile::encodeName(root + QStringLiteral("/photos")).constData(), copy.constData(), nullptr, MS_BIND,
                nullptr) != 0) {
        QSKIP(qPrintable(QStringLiteral("this test needs to mount a folder (mount --bind), which is not permitted here: ")
                         + QString::fromLocal8Bit(strerror(errno))));
    }
    const auto unmount = qScopeGuard([&] { ::umount2(copy.constData(), MNT_DETACH); });
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/zcopy/good.jpg")));
    QCOMPARE(Flatten(root, PhotoFolders::WalkFolder(root, true)), QStringLiteral("x.jpg|photos/good.jpg"));
    QCOMPARE(Flatten(root, PhotoFolders::WalkSearch(root, QStringLiteral("*.jpg"), true)),
             QStringLiteral("x.jpg|photos/good.jpg"));
}

QTEST_GUILESS_MAIN(TestPhotoFolders)
#include "tst_photofolders.moc"
