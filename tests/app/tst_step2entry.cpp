// Step 2 entered in the real main window right after a camera photo was added in Step 1, while
// Step 1's wait and preview and the strip's choice of the photo are under way: the page's
// preview shows the photo fitted to the page's view, the zoom buttons zoom it, and the naming
// preview names it.
#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "preview/PreviewZoom.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "support/TestSupport.h"

#include <QCommandLinkButton>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

class TestStep2Entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppTest::SWindowFixture::NameApplication(); }
    void init() { Fixture.Prepare(); }
    void cleanup()
    {
        Fixture.Reset();
        CListImages::GetInstance()->Images.clear();
        CStatesList::GetInstance()->Clear();
    }
    void previewShowsThePhotoWhenEnteredEarly_data();
    void previewShowsThePhotoWhenEnteredEarly();

private:
    AppTest::SWindowFixture Fixture;
};

void TestStep2Entry::previewShowsThePhotoWhenEnteredEarly_data()
{
    QTest::addColumn<QString>("when");
    // At once: the strip has chosen the photo and its wait runs (it read the photo's copy then).
    QTest::newRow("at once after the add") << "at once";
    // No row chosen in Step 1: its wait ends by clearing the current photo.
    QTest::newRow("after Step 1's wait, no row chosen") << "after wait";
    // The row chosen in Step 1: its preview renders the photo.
    QTest::newRow("while Step 1 previews the chosen photo") << "step 1 preview";
}

void TestStep2Entry::previewShowsThePhotoWhenEnteredEarly()
{
    QFETCH(QString, when);
    MainWindow* window = Fixture.Start();
    // A 26-megapixel camera JPEG (6240 x 4160).
    const QString photo = Fixture.Folder->filePath("camera.jpg");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/canon-eos-rp-26mp.jpg"), photo));
    AppTest::CModalDriver add;
    add.ChooseFile(photo);
    QTest::mouseClick(AppTest::Child<QPushButton>(window->Panel1(), "buttonAddPhotos"), Qt::LeftButton);
    QTRY_VERIFY(add.Done());
    QCOMPARE(CListImages::GetInstance()->Images.size(), 1);

    if (when == "after wait") {
        // A timer never fires early: Step 1's half-second wait is over after this on any machine.
        QTest::qWait(1000);
    } else if (when == "step 1 preview") {
        auto* list = AppTest::Child<QListWidget>(window->Panel1(), "listImages");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        // Its preview has started once the view has the photo's path.
        QTRY_COMPARE_WITH_TIMEOUT(window->Panel1()->scrollImage->Path(), photo, 10000);
    }
    AppTest::Action(window, "actionStep_2_Edit_Photos")->trigger();

    CMainPanel2* page = window->Panel2();
    auto* filtered = AppTest::Child<CControlImage>(page, "scrollImageFilters");
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && !filtered->IsBusy(), 30000);
    QCOMPARE(filtered->Path(), photo);
    QCOMPARE(AppTest::Child<QLineEdit>(page, "editPreview")->text(), QString("camera.jpg"));
    // Fitted to the page's view as laid out, not to the size the view had before it was shown.
    QCOMPARE(filtered->ResultSize(), QSize(6240, 4160));
    const QSize viewport = PreviewZoom::DeviceSize(filtered->viewport()->size(), filtered->devicePixelRatioF());
    const double fit = PreviewZoom::FitZoom(viewport, QSize(6240, 4160));
    QVERIFY2(qAbs(filtered->Zoom() - fit) < 0.01, qPrintable(QString("zoom %1, fit %2").arg(filtered->Zoom()).arg(fit)));

    // The zoom buttons do nothing while either view renders, and show so: the original view,
    // linked to this one, or this one again may be drawing the photo on a busy machine.
    auto* original = AppTest::Child<CControlImage>(page, "scrollImageOriginal");
    QCOMPARE(filtered->LinkedView(), original);
    auto* zoomIn = AppTest::Child<QCommandLinkButton>(page, "buttonZoomInFilters");
    QTRY_VERIFY_WITH_TIMEOUT(zoomIn->isEnabled(), 30000);
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QVERIFY(filtered->Zoom() > fit + 1);
    QTRY_VERIFY_WITH_TIMEOUT(filtered->Zoom() > fit + 1 && !filtered->IsBusy(), 30000);
}

QTEST_MAIN(TestStep2Entry)
#include "tst_step2entry.moc"
