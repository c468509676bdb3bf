#include "model/UserProfile.h"
#include "preview/DialogGSWarning.h"
#include "process/GhostscriptNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestGsNotice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oncePerExtension_data();
    void oncePerExtension();
    void extensionsAreIndependent();
    void concurrentReportsGiveOneNotice();
    void texts_data();
    void texts();
    void dialogShowsTextAndClosesOnOk();

private:
    CUserProfile* m_profile = nullptr;
};

void TestGsNotice::init()
{
    m_profile = CUserProfile::GetInstance();
}

void TestGsNotice::cleanup()
{
    m_profile->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
}

void TestGsNotice::oncePerExtension_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("again");
    QTest::addColumn<bool>("due");
    for (const char* ext : CUserProfile::GhostscriptExtensions)
        QTest::newRow(ext) << QString(ext) << QString(ext) << true;
    QTest::newRow("lower case") << "pdf" << "PDF" << true;
    QTest::newRow("mixed case") << "Eps" << "eps" << true;
    QTest::newRow("not a document") << "jpg" << "jpg" << false;
    QTest::newRow("near miss") << "PDP" << "PDP" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("with dot") << ".pdf" << ".pdf" << false;
}

void TestGsNotice::oncePerExtension()
{
    QFETCH(QString, first);
    QFETCH(QString, again);
    QFETCH(bool, due);
    QCOMPARE(GhostscriptNotice::ShouldWarn(*m_profile, first), due);
    QVERIFY(!GhostscriptNotice::ShouldWarn(*m_profile, again));
    QVERIFY(!GhostscriptNotice::ShouldWarn(*m_profile, first));
}

void TestGsNotice::extensionsAreIndependent()
{
    QVERIFY(GhostscriptNotice::ShouldWarn(*m_profile, "PS"));
    // "PS2" and "PS3" are their own entries, not prefixes of "PS".
    QVERIFY(GhostscriptNotice::ShouldWarn(*m_profile, "PS2"));
    QVERIFY(GhostscriptNotice::ShouldWarn(*m_profile, "ps3"));
    QVERIFY(GhostscriptNotice::ShouldWarn(*m_profile, "PDF"));
    for (int i = 0; i < CUserProfile::GhostscriptNoticeCount; ++i) {
        const QString ext = CUserProfile::GhostscriptExtensions[i];
        const bool given = ext == "PS" || ext == "PS2" || ext == "PS3" || ext == "PDF";
        QCOMPARE(m_profile->GhostscriptNotice[i], !given);
    }
    // The flags live for the run of the program only: a new profile object starts over.
    m_profile->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    m_profile = CUserProfile::GetInstance();
    QVERIFY(GhostscriptNotice::ShouldWarn(*m_profile, "PDF"));
}

void TestGsNotice::concurrentReportsGiveOneNotice()
{
    QAtomicInt shown;
    QList<QThread*> threads;
    for (int i = 0; i < 8; ++i) {
        threads << QThread::create([&] {
            for (int k = 0; k < 200; ++k) {
                if (GhostscriptNotice::ShouldWarn(*m_profile, "EPS"))
                    shown.fetchAndAddRelaxed(1);
            }
        });
        threads.last()->start();
    }
    for (QThread* t : threads) {
        QVERIFY(t->wait(10000));
        delete t;
    }
    QCOMPARE(shown.loadRelaxed(), 1);
}

void TestGsNotice::texts_data()
{
    QTest::addColumn<bool>("authorized");
    QTest::addColumn<QString>("mustHave");
    QTest::addColumn<bool>("hasLink");
    QTest::newRow("policy blocks the coders") << false << "security policy" << false;
    QTest::newRow("Ghostscript missing") << true << "\"ghostscript\" package" << true;
}

void TestGsNotice::texts()
{
    QFETCH(bool, authorized);
    QFETCH(QString, mustHave);
    QFETCH(bool, hasLink);
    const QString text = GhostscriptNotice::Text("eps", authorized);
    QVERIFY2(text.contains("EPS documents"), qPrintable(text));
    QVERIFY2(text.contains(mustHave), qPrintable(text));
    // The Windows download text has no place here.
    QVERIFY(!text.contains("Windows"));
    const QString link = GhostscriptNotice::LinkHtml(authorized);
    QCOMPARE(!link.isEmpty(), hasLink);
    if (hasLink) {
        QVERIFY(link.startsWith("<a href=\"https://"));
        QVERIFY(link.contains(">Download GhostScript</a>"));
    }
}

void TestGsNotice::dialogShowsTextAndClosesOnOk()
{
    CDialogGSWarning dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.minimumSize(), QSize(400, 157));
    QCOMPARE(dialog.maximumSize(), QSize(400, 157));
    QVERIFY(dialog.ShouldWarn("pdf"));
    QCOMPARE(dialog.DocumentExtension, QString("pdf"));
    QVERIFY(!dialog.ShouldWarn("PDF"));

    QString shownText;
    QTimer::singleShot(0, &dialog, [&] {
        shownText = dialog.text->text();
        QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY2(shownText.contains("PDF documents"), qPrintable(shownText));
}

QTEST_MAIN(TestGsNotice)
#include "tst_gsnotice.moc"
