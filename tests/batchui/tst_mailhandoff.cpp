// The mail hand-off's boxes, clicked as a person would, against a stand-in xdg-email, or with
// none and a stand-in desktop opener (xdg-open) in its place.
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
    QTemporaryDir m_openerBin; // holds the stand-in xdg-open alone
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
        // Each ends at once with 0.
        for (const QString& program : {m_bin.path() + QStringLiteral("/xdg-email"), m_openerBin.path() + QStringLiteral("/xdg-open")}) {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexit 0\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        CUserProfile::DeleteInstance();
    }

    void boxes_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<bool>("photosStay");
        QTest::newRow("Success, Yes deletes") << "xdg-email" << int(QMessageBox::Yes) << "Success" << int(QMessageBox::Information)
                                              << "Files attached successfuly." << false;
        QTest::newRow("Success, No keeps") << "xdg-email" << int(QMessageBox::No) << "Success" << int(QMessageBox::Information)
                                           << "Files attached successfuly." << true;
        QTest::newRow("Error, OK") << "" << int(QMessageBox::Ok) << "Error" << int(QMessageBox::Warning)
                                   << "Could not open default mail client." << true;
        // The desktop's opener ended at once with 0: it opened the message, and says no more.
        const QString opened = "The message was opened with the desktop's opener, which does not confirm that a mail client took it.";
        QTest::newRow("desktop opener, Yes deletes") << "xdg-open" << int(QMessageBox::Yes) << "Not confirmed"
                                                     << int(QMessageBox::Information) << opened << false;
        QTest::newRow("desktop opener, No keeps") << "xdg-open" << int(QMessageBox::No) << "Not confirmed"
                                                  << int(QMessageBox::Information) << opened << true;
    }

    void boxes()
    {
        QFETCH(QString, opener);
        QFETCH(int, button);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, textStart);
        QFETCH(bool, photosStay);
        RemoveFolder(Platform::GlimmersetTempFolder());
        const QString bin = opener == "xdg-email" ? m_bin.path() : opener == "xdg-open" ? m_openerBin.path() : m_emptyBin.path();
        qputenv("PATH", QFile::encodeName(bin));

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
        if (opener == "xdg-open") {
            // Its own question: where the files wait, and delete them now, once the mail is sent.
            QVERIFY2(boxes.Texts.first().contains("Your photos are kept in " + QFileInfo(a).absolutePath()), qPrintable(boxes.Texts.first()));
            QVERIFY2(boxes.Texts.first().endsWith("Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail."),
                     qPrintable(boxes.Texts.first()));
            QCOMPARE(up.ComposedMessage.isEmpty() || QFileInfo::exists(up.ComposedMessage), photosStay);
        }
    }
};

QTEST_MAIN(TestMailHandOff)
#include "tst_mailhandoff.moc"
