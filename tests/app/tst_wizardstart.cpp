#include "app/WizardStart.h"
#include "model/UserProfile.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void Tick(QWidget* wizard, const char* name)
{
    auto* box = wizard->findChild<QCheckBox*>(QLatin1String(name));
    QVERIFY2(box && box->isVisible(), name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void Press(QWidget* modal, QWizard::WizardButton which)
{
    auto* wizard = qobject_cast<QWizard*>(modal);
    QVERIFY(wizard);
    QTest::mouseClick(wizard->button(which), Qt::LeftButton);
}

bool Ticked(QWidget* wizard, const char* name)
{
    return wizard->findChild<QCheckBox*>(QLatin1String(name))->isChecked();
}

}

class TestWizardStart : public QObject
{
    Q_OBJECT

private slots:
    void init() { CUserProfile::GetInstance()->ShowStartupWizard = true; }

    void turnedOffShowsNothing();
    void looksAsDesigned();
    void bothBoxesShowTheOneChoice();
    void cancelKeepsTheTickedChoice();
    void tutorialLinkOpensTheHelpAndStays();
};

void TestWizardStart::turnedOffShowsNothing()
{
    CUserProfile::GetInstance()->ShowStartupWizard = false;
    CModalDriver driver;
    driver.Then([](QWidget* modal) { modal->close(); });
    QWidget parent;
    CWizardStart wizard(&parent);
    QCOMPARE(wizard.exec(), 0);
    QTest::qWait(30);
    QCOMPARE(driver.StepsRun(), 0);
}

void TestWizardStart::looksAsDesigned()
{
    CWizardStart wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Welcome to Glimmerset!"));
    QCOMPARE(wizard.minimumSize(), QSize(465, 285));
    QCOMPARE(wizard.maximumSize(), QSize(465, 285));
    QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
    QCOMPARE(wizard.options(), QWizard::WizardOptions(QWizard::HelpButtonOnRight));
    QVERIFY(!wizard.pixmap(QWizard::WatermarkPixmap).isNull());
    QCOMPARE(wizard.pageIds(), (QList<int>{0, 1}));
    QVERIFY(!Ticked(&wizard, "checkShowFirst"));
}

void TestWizardStart::bothBoxesShowTheOneChoice()
{
    CModalDriver driver;
    bool secondTicked = false;
    bool offWhileOpen = false;
    driver.Then([&](QWidget* wizard) {
        Tick(wizard, "checkShowFirst");
        offWhileOpen = !CUserProfile::GetInstance()->ShowStartupWizard;
        Press(wizard, QWizard::NextButton);
        secondTicked = Ticked(wizard, "checkShowSecond");
        Tick(wizard, "checkShowSecond");
        Press(wizard, QWizard::FinishButton);
    });
    CWizardStart wizard;
    wizard.exec();
    QCOMPARE(driver.StepsRun(), 1);
    QVERIFY(offWhileOpen);
    QVERIFY(secondTicked);
    QVERIFY(CUserProfile::GetInstance()->ShowStartupWizard);
}

void TestWizardStart::cancelKeepsTheTickedChoice()
{
    CModalDriver driver;
    driver.Then([](QWidget* wizard) {
        Tick(wizard, "checkShowFirst");
        Press(wizard, QWizard::CancelButton);
    });
    CWizardStart wizard;
    QCOMPARE(wizard.exec(), int(QDialog::Rejected));
    QVERIFY(!CUserProfile::GetInstance()->ShowStartupWizard);
    // The next start shows nothing.
    CWizardStart next;
    QCOMPARE(next.exec(), 0);
}

void TestWizardStart::tutorialLinkOpensTheHelpAndStays()
{
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("help")));
    QFile page(data.filePath(QStringLiteral("help/tutorials_how-to-resize-and-rotate.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    const QByteArray oldData = qgetenv("GLIMMERSET_DATA");
    qputenv("GLIMMERSET_DATA", data.path().toUtf8());

    CUrlCatcher urls;
    CModalDriver driver;
    int pageAfterClick = -1;
    driver.Then([&](QWidget* modal) {
        auto* wizard = qobject_cast<QWizard*>(modal);
        Press(wizard, QWizard::NextButton);
        auto* link = wizard->findChild<QLabel*>(QStringLiteral("linkTutorial"));
        QVERIFY(link->text().contains(QStringLiteral(">Tutorial - How to Resize and Rotate</a>")));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        pageAfterClick = wizard->currentId();
        Press(wizard, QWizard::FinishButton);
    });
    CWizardStart wizard;
    wizard.exec();
    qputenv("GLIMMERSET_DATA", oldData);
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl::fromLocalFile(page.fileName())});
    QCOMPARE(pageAfterClick, 1);
}

QTEST_MAIN(TestWizardStart)
#include "tst_wizardstart.moc"
