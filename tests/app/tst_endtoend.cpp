// The whole program as a person uses it: the main window started as an interactive start does,
// photos dropped on Step 1, a resize and a text watermark added through the dialogs of Step 2, a
// folder and PNG chosen on Step 3, Process answered; then the same set-up saved as a script from
// the File menu and run by the program from the command line, and the run sent to a real FTP
// server on 127.0.0.1.
#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "app/RunHooks.h"
#include "app/StepToolBar.h"
#include "batchui/ProcessController.h"
#include "engine/marks/Fonts.h"
#include "engine/MagickSetup.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FilterRecord.h"
#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "process/servers/TestServers.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/MainPanel3.h"
#include "step3/PanelTestSupport.h"
#include "support/MadePhotos.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using AppTest::Child;

namespace {

const QString FtpUser = QStringLiteral("studio");
const QString FtpPassword = QStringLiteral("Lm-42 #river");
const QString Watermark = QStringLiteral("GLIMMER 2026");

// Selects what a field holds and types over it, then leaves it with Tab.
void TypeOver(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void ClickOk(QDialog* dialog)
{
    QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The size the resize gives a photo: the larger asked size becomes its longer side, the other
// side follows its aspect ratio (rounded half up).
QSize Resized(QSize photo, double width, double height)
{
    const double m = std::max(width, height);
    const int longSide = std::max(photo.width(), photo.height());
    const int shortSide = std::min(photo.width(), photo.height());
    const int shortResized = std::max(1, int(std::floor(shortSide * m / longSide + 0.5)));
    return photo.width() >= photo.height() ? QSize(int(m), shortResized) : QSize(shortResized, int(m));
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Waits for the run dialog's run to end and closes it with its button.
void FinishRun(QDialog* dialog)
{
    auto* controller = qobject_cast<CProcessController*>(dialog);
    QVERIFY(controller);
    QTRY_VERIFY_WITH_TIMEOUT(controller->IsFinished(), 30000);
    QTest::mouseClick(Child<QPushButton>(controller, "buttonOKCancel"), Qt::LeftButton);
}

}

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void photosEditedIntoAFolder();
    void scriptFromTheMenuWritesTheSameFiles();
    void textIsWhereThePhotosDiffer();
    void runUploadedToFtp();

private:
    QString Folder(const QString& name) const { return Scratch.filePath(name); }
    QToolButton* StepButton(int step) const;
    void GoToStep(int step);
    CListThumb* FilterList() const { return Child<CListThumb>(Window->Panel2(), "listFilters"); }
    void ClickFilterCheckBox(int row);
    // The folder typed into Step 3's destination field (the folder destination is chosen).
    void TypeFolder(const QString& folder);
    // PNG chosen from Step 3's format list.
    void ChoosePng();
    // Presses Process and answers its questions and the run dialog; the texts asked.
    QStringList Process(bool folderMissing);
    // The outputs in `folder`: one PNG per photo with the resize's size.
    void CheckOutputs(const QString& folder);

    QTemporaryDir Scratch;
    QStringList Photos;          // the copies dropped on Step 1
    QList<QSize> PhotoSizes;     // their sizes as shown (all upright)
    std::unique_ptr<MainWindow> Window;
    TestServers::CFtpServer Ftp;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(Scratch.isValid());
    // As the program starts for a window: its names, ImageMagick, the fonts, the run's hooks.
    AppTest::SWindowFixture::NameApplication();
    AppTest::QuietStart();
    QVERIFY(MagickSetup::Initialize());
    SetupFonts();
    RunHooks::Install();

    // Copies of the project's own photos, upright, two landscape and one portrait.
    QVERIFY(QDir().mkpath(Folder("photos")));
    const QList<QPair<QString, QString>> sources{{"camera/sony-hx5v-gps.jpg", "harbour.jpg"},
                                                 {"camera/kodak-dc280-no-iso.jpg", "market.jpg"},
                                                 {"orientation/orient1-portrait.jpg", "tower.jpg"}};
    for (const auto& [source, name] : sources) {
        const QString copy = Folder("photos/") + name;
        QVERIFY(QFile::copy(TestSupport::dataFile(source), copy));
        Photos << copy;
        QImageReader reader(copy);
        PhotoSizes << reader.size();
    }

    Window = std::make_unique<MainWindow>();
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

void TestEndToEnd::cleanupTestCase()
{
    Window.reset();
    Ftp.Stop();
}

QToolButton* TestEndToEnd::StepButton(int step) const
{
    auto* bar = Window->findChild<CStepToolBar*>();
    if (!bar)
        qFatal("no step toolbar");
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->StepActions().at(step)));
    if (!button)
        qFatal("no button for step %d", step);
    return button;
}

void TestEndToEnd::GoToStep(int step)
{
    QTest::mouseClick(StepButton(step), Qt::LeftButton);
    QTRY_COMPARE(Window->CurrentStep(), step);
}

void TestEndToEnd::ClickFilterCheckBox(int row)
{
    AppTest::ClickRowCheckBox(FilterList(), row);
}

void TestEndToEnd::TypeFolder(const QString& folder)
{
    GoToStep(2);
    CMainPanel3* page = Window->Panel3();
    QCOMPARE(Child<QComboBox>(page, "comboDestination")->currentIndex(), 0);
    auto* edit = Child<QLineEdit>(page, "editDestinationPath");
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, folder);
    QCOMPARE(CUserProfile::GetInstance()->Output.DestPath, folder);
}

void TestEndToEnd::ChoosePng()
{
    auto* formats = Child<QComboBox>(Window->Panel3(), "comboOutputFormat");
    const int png = formats->findText("PNG", Qt::MatchStartsWith);
    QVERIFY(png >= 0);
    PanelTest::ChooseRow(formats, png);
    QCOMPARE(CUserProfile::GetInstance()->Output.OutputFormat, QString("PNG"));
}

QStringList TestEndToEnd::Process(bool folderMissing)
{
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes);
    if (folderMissing)
        driver.Answer(QMessageBox::Yes);
    driver.Then<QDialog>(FinishRun);
    QTest::mouseClick(StepButton(3), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return driver.Done(); }, 40000))
        qWarning("the run's dialogs did not all come up");
    // Whatever came up after the run (nothing is expected) is caught here too.
    QTest::qWait(300);
    if (!driver.Unexpected.isEmpty())
        qWarning("unexpected: %s", qPrintable(driver.Unexpected.join("; ")));
    return driver.Texts + (driver.Done() ? QStringList{} : QStringList{"(not done)"}) + driver.Unexpected;
}

void TestEndToEnd::CheckOutputs(const QString& folder)
{
    const QStringList expected{"harbour.png", "market.png", "tower.png"};
    QCOMPARE(FilesIn(folder), expected);
    const SFilterRecord& resize = CListFilters::GetInstance()->Filters.at(0);
    for (int i = 0; i < expected.size(); ++i) {
        QImageReader reader(folder + "/" + expected.at(i));
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), Resized(PhotoSizes.at(i), resize.Values[0], resize.Values[1]));
    }
}

// Step 1 by a drop of files, Step 2 through the dialogs, Step 3 by its controls, then Process.
void TestEndToEnd::photosEditedIntoAFolder()
{
    // Step 1: the three photos dropped from a file manager on the page's view.
    CMainPanel1* page1 = Window->Panel1();
    QAbstractItemView* view = page1->listImages->isVisible() ? static_cast<QAbstractItemView*>(page1->listImages)
                                                             : static_cast<QAbstractItemView*>(page1->listImagesDetails);
    QVERIFY(view->isVisible());
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& photo : Photos)
        urls << QUrl::fromLocalFile(photo);
    data.setUrls(urls);
    const QPoint at = view->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(CListImages::GetInstance()->Images.size(), 3);
    QTRY_COMPARE(view->model()->rowCount(), 3);

    // Step 2: a resize with its width typed, then a text watermark with its text typed.
    GoToStep(1);
    CMainPanel2* page2 = Window->Panel2();
    // The page shows the first photo, which the settings dialogs then preview.
    QTRY_COMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, Photos.first());
    const int filtersBefore = CListFilters::GetInstance()->Filters.size();
    AppTest::CModalDriver resize;
    resize.Then<QDialog>([](QDialog* d) { AppTest::PickFilter(d, "buttonTransform", "Resize"); });
    resize.Then<QDialog>([](QDialog* d) {
        TypeOver(Child<QWidget>(d, "spinWidth"), "400");
        ClickOk(d);
    });
    QTest::mouseClick(Child<QPushButton>(page2, "buttonAddFilter"), Qt::LeftButton);
    QTRY_VERIFY(resize.Done());
    QVERIFY2(resize.Unexpected.isEmpty(), qPrintable(resize.Unexpected.join("; ")));

    AppTest::CModalDriver text;
    text.Then<QDialog>([](QDialog* d) { AppTest::PickFilter(d, "buttonMarks", "Text"); });
    text.Then<QDialog>([](QDialog* d) {
        auto* edit = Child<QPlainTextEdit>(d, "editText");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, Watermark);
        // A smaller font, typed into the font dialog's size field.
        AppTest::CModalDriver font;
        font.Then<QDialog>([](QDialog* f) {
            auto* size = Child<QComboBox>(f, "comboFontSize");
            size->setFocus();
            size->lineEdit()->selectAll();
            QTest::keyClicks(size->lineEdit(), "10");
            QTest::mouseClick(Child<QPushButton>(f, "buttonOK"), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(d, "buttonFont"), Qt::LeftButton);
        if (!font.Done() || !font.Unexpected.isEmpty())
            qWarning("the font dialog was not answered");
        ClickOk(d);
    });
    QTest::mouseClick(Child<QPushButton>(page2, "buttonAddFilter"), Qt::LeftButton);
    QTRY_VERIFY(text.Done());
    QVERIFY2(text.Unexpected.isEmpty(), qPrintable(text.Unexpected.join("; ")));

    const QList<SFilterRecord>& filters = CListFilters::GetInstance()->Filters;
    QCOMPARE(filters.size(), filtersBefore + 2);
    QCOMPARE(filtersBefore, 0);
    QCOMPARE(filters.at(0).Id, int32_t(FilterId::Resize));
    QCOMPARE(filters.at(0).Values[0], 400.0);
    QVERIFY(filters.at(0).Values[1] > 0 && filters.at(0).Values[1] <= 400);
    QCOMPARE(filters.at(1).Id, int32_t(FilterId::Text));
    QCOMPARE(filters.at(1).Texts[0], Watermark);
    QCOMPARE(filters.at(1).Values[9], 10.0);
    QCOMPARE(FilterList()->count(), 2);

    // Step 3: a folder of one's own, PNG, and no folder window opened after the run.
    const QString out = Folder("out/window");
    GoToStep(2);
    CMainPanel3* page3 = Window->Panel3();
    PanelTest::ChooseRow(Child<QComboBox>(page3, "comboDestination"), 0);
    TypeFolder(out);
    ChoosePng();
    auto* openFolder = Child<QCheckBox>(page3, "checkOpenFolder");
    if (openFolder->isChecked())
        PanelTest::ClickBox(openFolder);
    QVERIFY(!CUserProfile::GetInstance()->Output.OpenOutputFolder);

    const QStringList asked = Process(true);
    QCOMPARE(asked, (QStringList{"Ready to process 3 photos?",
                                 "The selected folder does not exist, do you want to create it now?"}));
    CheckOutputs(out);
    // The sources are untouched.
    for (const QString& photo : Photos)
        QVERIFY(QFile::exists(photo));
    // Process leaves the page it was pressed on.
    QCOMPARE(Window->CurrentStep(), 2);
}

// The set-up saved through File > Save Script As, run by the program from the command line
// into another folder: the same bytes as the window's run.
void TestEndToEnd::scriptFromTheMenuWritesTheSameFiles()
{
    QVERIFY(QFile::exists(Folder("out/window/harbour.png")));
    const QString out = Folder("out/script");
    TypeFolder(out);
    const QString script = Folder("edit.gls");

    auto* file = Child<QMenu>(Window.get(), "menuFile");
    QAction* saveAs = AppTest::Action(Window.get(), "actionSave_Script_As");
    QVERIFY(saveAs);
    AppTest::CModalDriver driver;
    driver.ChooseFile(script).Answer(QMessageBox::Yes);
    // The File menu opened from the menu bar, and its entry clicked.
    QMenuBar* bar = Window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QTRY_VERIFY(file->isVisible());
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(saveAs).center());
    QTRY_VERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Do you want to disable all notifications when running the script?"});
    QVERIFY(QFile::exists(script));

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(TestSupport::binDir() + "/glimmerset", {script});
    QVERIFY(program.waitForFinished(60000));
    const QByteArray said = program.readAll();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, said.constData());

    QCOMPARE(FilesIn(out), FilesIn(Folder("out/window")));
    for (const QString& name : FilesIn(out))
        QVERIFY2(TestSupport::withoutWriteTime(TestSupport::readFile(out + "/" + name))
                     == TestSupport::withoutWriteTime(TestSupport::readFile(Folder("out/window/") + name)),
                 qPrintable(name + " differs from the window's run"));
}

// The same photos run with the text filter switched off on Step 2: the pictures match except
// in one region, the text's.
void TestEndToEnd::textIsWhereThePhotosDiffer()
{
    GoToStep(1);
    QCOMPARE(FilterList()->count(), 2);
    ClickFilterCheckBox(1);
    QVERIFY(!CListFilters::GetInstance()->Filters.at(1).Active);
    const QString plain = Folder("out/plain");
    TypeFolder(plain);
    const QStringList asked = Process(true);
    QCOMPARE(asked.size(), 2);
    CheckOutputs(plain);

    for (const QString& name : FilesIn(plain)) {
        QImage with(Folder("out/window/") + name);
        QImage without(plain + "/" + name);
        QCOMPARE(with.size(), without.size());
        with = with.convertToFormat(QImage::Format_ARGB32);
        without = without.convertToFormat(QImage::Format_ARGB32);
        QRect changed;
        int count = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                    ++count;
                }
        // The text draws a good number of pixels, inside a band narrower than the photo.
        QVERIFY2(count > 200, qPrintable(QString("%1: %2 pixels differ").arg(name).arg(count)));
        const int area = with.width() * with.height();
        QVERIFY2(changed.width() * changed.height() < area / 2,
                 qPrintable(QString("%1: the change covers %2,%3 %4x%5").arg(name).arg(changed.x()).arg(changed.y())
                                .arg(changed.width()).arg(changed.height())));
    }

}

// The run sent to a real FTP server: the upload page filled in by hand, the password typed.
void TestEndToEnd::runUploadedToFtp()
{
    const QString root = Folder("ftp");
    QVERIFY(QDir().mkpath(root + "/albums"));
    QVERIFY(TestServers::CFtpServer::Available());
    QVERIFY2(Ftp.Start(root, FtpUser, FtpPassword), qPrintable(Ftp.Error));

    // The text back on, as in the window's first run.
    GoToStep(1);
    if (!CListFilters::GetInstance()->Filters.at(1).Active)
        ClickFilterCheckBox(1);
    QVERIFY(CListFilters::GetInstance()->Filters.at(1).Active);

    GoToStep(2);
    CMainPanel3* page = Window->Panel3();
    PanelTest::ChooseRow(Child<QComboBox>(page, "comboDestination"), 2);
    // Each destination starts from its own format.
    ChoosePng();
    auto* sftp = Child<QCheckBox>(page, "checkUseSFTP");
    if (sftp->isChecked())
        PanelTest::ClickBox(sftp);
    const auto type = [page](const char* name, const QString& text) {
        auto* edit = Child<QLineEdit>(page, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
    type("editFTPHost", "127.0.0.1");
    type("editFTPPort", QString::number(Ftp.Port));
    type("editFTPUsername", FtpUser);
    type("editFTPPassword", FtpPassword);
    type("editFTPFolder", "/albums");
    const SOutputSettings& output = CUserProfile::GetInstance()->Output;
    QCOMPARE(output.FTPHost, QString("127.0.0.1"));
    QCOMPARE(output.FTPPort, QString::number(Ftp.Port));
    QVERIFY(!output.UseSFTP);

    const QStringList asked = Process(false);
    QCOMPARE(asked.value(0), QString("Ready to process 3 photos?"));
    QTRY_COMPARE_WITH_TIMEOUT(FilesIn(root + "/albums"), FilesIn(Folder("out/window")), 20000);
    for (const QString& name : FilesIn(root + "/albums"))
        QVERIFY2(TestSupport::withoutWriteTime(TestSupport::readFile(root + "/albums/" + name))
                     == TestSupport::withoutWriteTime(TestSupport::readFile(Folder("out/window/") + name)),
                 qPrintable(name + " arrived changed"));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
