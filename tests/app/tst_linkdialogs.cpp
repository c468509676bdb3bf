#include "app/DialogAskReview.h"
#include "app/DialogSocial.h"
#include "app/WebLinks.h"
#include "model/SettingsStore.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QToolButton>
#include <QtTest>

namespace {

void Click(QWidget* dialog, const QString& name)
{
    auto* button = dialog->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    if (qobject_cast<QCheckBox*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

std::unique_ptr<QDialog> Make(const QString& kind, QWidget* parent)
{
    if (kind == QLatin1String("social"))
        return std::make_unique<CDialogSocial>(parent);
    return std::make_unique<CDialogAskReview>(parent);
}

}

// The two dialogs that offer the vendor's pages and can be turned off for good.
class TestLinkDialogs : public QObject
{
    Q_OBJECT

private slots:
    void rememberedChoice_data();
    void rememberedChoice();
    void linksOpenAndTheDialogStays_data();
    void linksOpenAndTheDialogStays();
    void socialIconsAreTheStripsTiles();
};

void TestLinkDialogs::rememberedChoice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("closeButton");
    QTest::addColumn<QSize>("size");
    QTest::newRow("social") << "social" << "GUI/DialogSocial.Show" << "buttonLater" << QSize(370, 320);
    QTest::newRow("review") << "review" << "GUI/DialogAskReview.Show" << "pushButton" << QSize(460, 260);
}

void TestLinkDialogs::rememberedChoice()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, closeButton);
    QFETCH(QSize, size);

    WriteSettingInt(key, 1);
    QWidget parent;
    CModalDriver driver;
    int whileOpen = -1, afterUntick = -1;
    QSize shownSize;
    // Tick and untick: still wanted.
    driver.Then([&](QWidget* dialog) {
        shownSize = dialog->size();
        Click(dialog, QStringLiteral("checkShow"));
        whileOpen = ReadSettingInt(key, -1);
        Click(dialog, QStringLiteral("checkShow"));
        afterUntick = ReadSettingInt(key, -1);
        Click(dialog, closeButton);
    });
    QCOMPARE(Make(kind, &parent)->exec(), int(QDialog::Accepted));
    QCOMPARE(shownSize, size);
    QCOMPARE(whileOpen, 0);
    QCOMPARE(afterUntick, 1);

    // Tick and close with the window's close button: never again.
    driver.Then([&](QWidget* dialog) {
        Click(dialog, QStringLiteral("checkShow"));
        dialog->close();
    });
    Make(kind, &parent)->exec();
    QCOMPARE(driver.StepsRun(), 2);
    QCOMPARE(ReadSettingInt(key, -1), 0);
    QCOMPARE(Make(kind, &parent)->exec(), 0);
    QTest::qWait(30);
    QCOMPARE(driver.StepsRun(), 2);
}

void TestLinkDialogs::linksOpenAndTheDialogStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    QTest::newRow("facebook") << "social" << "buttonFacebook" << VendorLinks::Site + "/facebook";
    QTest::newRow("twitter") << "social" << "buttonTwitter" << VendorLinks::Site + "/twitter";
    QTest::newRow("newsletter") << "social" << "buttonSignup" << VendorLinks::Site + "/newsletter";
    QTest::newRow("support") << "review" << "linkSupport" << VendorLinks::SupportPage;
    QTest::newRow("review page") << "review" << "linkAppStore" << VendorLinks::ReviewPage;
}

void TestLinkDialogs::linksOpenAndTheDialogStays()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QString, url);

    WriteSettingInt(QStringLiteral("GUI/DialogSocial.Show"), 1);
    WriteSettingInt(QStringLiteral("GUI/DialogAskReview.Show"), 1);
    CUrlCatcher urls;
    CModalDriver driver;
    bool stayed = false;
    driver.Then([&](QWidget* dialog) {
        Click(dialog, button);
        stayed = dialog->isVisible();
        dialog->close();
    });
    Make(kind, nullptr)->exec();
    QVERIFY(stayed);
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl(url)});
    QVERIFY(IsWebUrl(QUrl(url)));
}

void TestLinkDialogs::socialIconsAreTheStripsTiles()
{
    WriteSettingInt(QStringLiteral("GUI/DialogSocial.Show"), 0);
    CDialogSocial dialog;
    dialog.exec();
    const QImage strip(QStringLiteral(":/Icons-Social.png"));
    for (const auto& [name, tile] : {std::pair<const char*, int>{"buttonFacebook", 1}, {"buttonTwitter", 2}}) {
        auto* button = dialog.findChild<QToolButton*>(QLatin1String(name));
        QCOMPARE(button->iconSize(), QSize(48, 48));
        const QImage icon = button->icon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon, strip.copy(tile * 48, 0, 48, 48).convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(TestLinkDialogs)
#include "tst_linkdialogs.moc"
