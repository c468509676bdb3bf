// The mail hand-off's boxes, clicked as a person would, against a stand-in xdg-email.
#include "batchui/MailHandOffBoxes.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/TempFolder.h"
#include "process/Upload.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the next message boxes with `button`, recording their titles, icons and texts.
struct SBoxAnswers
{
    QStringList Titles;
    QStringList Texts;
    QList<QMessageBox::Icon> Icons;
    QTimer Timer;

    explicit SBoxAnswers(QMessageBox::StandardButton button)
    {
        QObject::connect(&Timer, &QTimer::timeout, &Timer, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            Titles << box->windowTitle();
            Texts << box->text();
            Icons << box->icon();
            QAbstractButton* b = box->button(button);
            QVERIFY(b);
            b->click();
        });
        Timer.start(30);
    }
};

}

class TestMailHandOff : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bin;      // holds the stand-in xdg-email
    QTemporaryDir m_emptyBin; // no mail program at all
    QByteArray m_path;

    QString photo(const QString& name)
    {
        const QString folder = Platform::GlimmersetTempFolder();
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write("photo bytes");
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        CUserProfile::GetInstance()->ScriptRunning = true;
        m_path = qgetenv("PATH");
        QFile script(m_bin.path() + QStringLiteral("/xdg-email"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        CUserProfile::DeleteInstance();
    }

    void boxes_data()
    {
        QTest::addColumn<bool>("mailProgram");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<bool>("photosStay");
        QTest::newRow("Success, Yes deletes") << true << int(QMessageBox::Yes) << "Success" << int(QMessageBox::Information)
                                              << "Files attached successfuly." << false;
        QTest::newRow("Success, No keeps") << true << int(QMessageBox::No) << "Success" << int(QMessageBox::Information)
                                           << "Files attached successfuly." << true;
        QTest::newRow("Error, OK") << false << int(QMessageBox::Ok) << "Error" << int(QMessageBox::Warning)
                                   << "Could not open default mail client." << true;
    }

    void boxes()
    {
        QFETCH(bool, mailProgram);
        QFETCH(int, button);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, textStart);
        QFETCH(bool, photosStay);
        RemoveFolder(Platform::GlimmersetTempFolder());
        qputenv("PATH", QFile::encodeName(mailProgram ? m_bin.path() : m_emptyBin.path()));

        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = 2;
        p->Output.SaveOnDiskMail = false;
        p->Output.HideProcessing = false;
        p->Silent = false;
        CUpload up(p);
        MailHandOffBoxes::Install(up);
        const QString a = photo(QStringLiteral("a.jpg"));

        SBoxAnswers boxes(static_cast<QMessageBox::StandardButton>(button));
        up.SendEmail({a});
        QCOMPARE(boxes.Titles, QStringList{title});
        QCOMPARE(int(boxes.Icons.first()), icon);
        QVERIFY2(boxes.Texts.first().startsWith(textStart), qPrintable(boxes.Texts.first()));
        QCOMPARE(QFileInfo::exists(a), photosStay);
    }
};

QTEST_MAIN(TestMailHandOff)
#include "tst_mailhandoff.moc"
