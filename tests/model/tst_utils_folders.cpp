#include "model/Utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString& path, const QByteArray& content = QByteArray("x"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Sets or clears the immutable flag, which stops even root from deleting a file.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

}

class TestFolderUtils : public QObject
{
    Q_OBJECT

private slots:
    void removeMissingFolder();
    void removeTree();
    void linkInsideIsNotFollowed();
    void linkAtThePathIsRemovedAsLink();
    void fileAtThePathIsLeftAlone();
    void stopsAtFirstFailure();
    void documentsAndPictures();
    void missingHelpPageWritesTrace();
};

void TestFolderUtils::removeMissingFolder()
{
    QTemporaryDir tmp;
    QVERIFY(RemoveFolder(tmp.filePath(QStringLiteral("nothing-here"))));
    QVERIFY(RemoveFolder(tmp.filePath(QStringLiteral("nothing/below"))));
}

void TestFolderUtils::removeTree()
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("GlimmersetTemp"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b/c")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/.hidden")));
    QVERIFY(writeFile(root + QStringLiteral("/a/b/c/photo.jpg")));
    QVERIFY(writeFile(root + QStringLiteral("/.hidden/.dot")));
    QVERIFY(writeFile(root + QStringLiteral("/top.png")));
    QVERIFY(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe")).constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), root + QStringLiteral("/broken")));
    QFile readOnly(root + QStringLiteral("/a/readonly.jpg"));
    QVERIFY(writeFile(readOnly.fileName()));
    QVERIFY(readOnly.setPermissions(QFileDevice::ReadOwner));

    QVERIFY(RemoveFolder(root));
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(QFileInfo(tmp.path()).isDir());
}

void TestFolderUtils::linkInsideIsNotFollowed()
{
    QTemporaryDir tmp;
    const QString outside = tmp.filePath(QStringLiteral("outside"));
    const QString root = tmp.filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/deep")));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.jpg")));
    QVERIFY(writeFile(outside + QStringLiteral("/deep/keep2.jpg")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/link-to-outside")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/sub/another-link")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.jpg"), root + QStringLiteral("/file-link")));

    QVERIFY(RemoveFolder(root));
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.jpg")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/deep/keep2.jpg")));
}

void TestFolderUtils::linkAtThePathIsRemovedAsLink()
{
    QTemporaryDir tmp;
    const QString outside = tmp.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.jpg")));
    const QString link = tmp.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(outside, link));

    QVERIFY(RemoveFolder(link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.jpg")));
}

void TestFolderUtils::fileAtThePathIsLeftAlone()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(file));
    QVERIFY(RemoveFolder(file));
    QVERIFY(QFileInfo::exists(file));
}

void TestFolderUtils::stopsAtFirstFailure()
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("root"));
    // Folders go first, so "a" fails before the file "0.jpg" is reached.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a")));
    const QString locked = root + QStringLiteral("/a/locked.jpg");
    QVERIFY(writeFile(locked));
    QVERIFY(writeFile(root + QStringLiteral("/0.jpg")));

    bool immutable = false;
    if (::geteuid() == 0) {
        immutable = setImmutable(locked, true);
        if (!immutable)
            QSKIP("running as root without a way to make a file undeletable");
    } else {
        QVERIFY(QFile::setPermissions(root + QStringLiteral("/a"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    const bool removed = RemoveFolder(root);
    const bool lockedLeft = QFileInfo::exists(locked);
    const bool fileLeft = QFileInfo::exists(root + QStringLiteral("/0.jpg"));
    if (immutable)
        setImmutable(locked, false);
    else
        QFile::setPermissions(root + QStringLiteral("/a"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!removed);
    QVERIFY(lockedLeft);
    QVERIFY(fileLeft);
}

void TestFolderUtils::documentsAndPictures()
{
    // The test runs with a fresh HOME and no user-dirs file.
    const QString home = QDir::homePath();
    QCOMPARE(GetDocumentsFolder(), home + QStringLiteral("/Documents"));
    QCOMPARE(GetPicturesFolder(), home + QStringLiteral("/Pictures"));
    QVERIFY(!GetDocumentsFolder().endsWith(QLatin1Char('/')));
}

void TestFolderUtils::missingHelpPageWritesTrace()
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        lines.append(m);
    });
    ShowHelpTopic(QStringLiteral("no-such-topic.htm"));
    qInstallMessageHandler(previous);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("ShowHelpTopic. ")), qPrintable(lines.first()));
    QVERIFY(lines.first().endsWith(QStringLiteral("/help/no-such-topic.htm")));
}

QTEST_GUILESS_MAIN(TestFolderUtils)
#include "tst_utils_folders.moc"
