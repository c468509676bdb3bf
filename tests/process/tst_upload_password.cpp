// The upload password never lands in a file: with no keyring running it is simply not
// remembered, and nothing falls back to writing it in clear.
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/PasswordStore.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Password = QStringLiteral("Kc-93#secret-pw");

// Every file below `folder` that holds the text in clear or in its stored (Base64) form.
QStringList filesHolding(const QString& folder, const QString& secret)
{
    QStringList hits;
    const QList<QByteArray> needles{secret.toUtf8(), Base64Encode(secret).toUtf8()};
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        for (const QByteArray& needle : needles) {
            if (bytes.contains(needle))
                hits << path;
        }
    }
    return hits;
}

}

class TestUploadPassword : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // No session bus, no display: no keyring can be reached from here, whatever the
        // machine that runs the test has.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.local/share")));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void notRememberedWithoutKeyring()
    {
        QString why;
        QVERIFY(!CPasswordStore::Save(QStringLiteral("ftp.example.org"), QStringLiteral("me"), Password, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(CPasswordStore::Load(QStringLiteral("ftp.example.org"), QStringLiteral("me")), QString());
        QCOMPARE(filesHolding(m_home.path(), Password), QStringList());
        QCOMPARE(filesHolding(QDir::tempPath(), Password), QStringList());
    }

    // The settings store written at exit holds no password, whatever the profile carried.
    void settingsStoreHoldsNoPassword()
    {
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.FTPHost = QStringLiteral("ftp.example.org");
        p->Output.FTPUser = QStringLiteral("me");
        p->Output.FTPPassword = Base64Encode(Password);
        p->SaveSettings();
        CUserProfile::DeleteInstance();
        QCOMPARE(filesHolding(m_home.path(), Password), QStringList());
    }

    void keyDependsOnHostAndUser()
    {
        QCOMPARE(CPasswordStore::Key(QStringLiteral(" ftp.example.org "), QStringLiteral("me")), QStringLiteral("me@ftp.example.org"));
        QVERIFY(CPasswordStore::Key(QStringLiteral("a"), QStringLiteral("me")) != CPasswordStore::Key(QStringLiteral("b"), QStringLiteral("me")));
    }
};

QTEST_MAIN(TestUploadPassword)
#include "tst_upload_password.moc"
