// The Step 1 page with 30 photos in its four views (and the table with every column), its
// search, folder-walk and refused-files dialogs, its preview zoomed in, and the overwrite prompt.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "batchui/DialogOverwrite.h"
#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "step1/DialogSearch.h"
#include "step1/DialogUnsupportedFormat.h"
#include "step1/FolderWalkProgress.h"
#include "step1/MainPanel1.h"
#include "model/PhotoFolders.h"
#include <QMessageBox>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// 30 copies of the project's camera photos (each with its EXIF thumbnail) and one PNG under
// names a camera would give them.
QStringList ThirtyPhotos()
{
    static QStringList photos;
    if (!photos.isEmpty())
        return photos;
    QStringList sources;
    for (const char* name : {"camera/olympus-c3000.jpg", "camera/sony-hx5v-gps.jpg", "camera/kodak-dc280-no-iso.jpg",
                             "camera/nikon-d3100-orient8.jpg", "camera/iphone5-gps-orient3.jpg",
                             "other/alpha-dice.png"})
        sources.append(TestPhoto(QLatin1String(name)));
    const QString target = Folder().path() + QStringLiteral("/Summer 2026");
    QDir().mkpath(target);
    for (int i = 0; i < 30 && !sources.isEmpty(); ++i) {
        const QString source = sources.at(i % sources.size());
        const QString path = target + QStringLiteral("/IMG_%1.").arg(4100 + i) + QFileInfo(source).suffix();
        QFile::copy(source, path);
        photos.append(path);
    }
    return photos;
}

// The interface images as at start-up, and no tip balloons (a later launch).
void PrepareCache()
{
    PrepareImageCache();
    CUserProfile::GetInstance()->LaunchCount = 10;
}

// The page in the given view with the 30 photos added and the third one current.
CMainPanel1* Page(int viewType)
{
    PrepareCache();
    CListImages::GetInstance()->Images.clear();
    WriteSettingInt(QStringLiteral("GUI/Step1.ViewType"), viewType);
    auto* page = new CMainPanel1;
    page->resize(900, 600);
    page->ListThumbDragDropFiles(ThirtyPhotos());
    // The third photo is the current one, as after a click on it: the page selects and
    // previews it when it is shown.
    CUserProfile::GetInstance()->CurrentPhotoPath = ThirtyPhotos().at(2);
    return page;
}

ShotRegistrar details({QStringLiteral("step1-details"), [] { return static_cast<QWidget*>(Page(0)); }, 3500});
ShotRegistrar small({QStringLiteral("step1-icons-small"), [] { return static_cast<QWidget*>(Page(1)); }, 3500});
ShotRegistrar medium({QStringLiteral("step1-icons-medium"), [] { return static_cast<QWidget*>(Page(2)); }, 3500});
ShotRegistrar large({QStringLiteral("step1-icons-large"), [] { return static_cast<QWidget*>(Page(3)); }, 3500});

ShotRegistrar allColumns({QStringLiteral("step1-details-all-columns"), [] {
    CMainPanel1* page = Page(0);
    page->resize(1400, 600);
    for (int column = 0; column < page->listImagesDetails->columnCount(); ++column)
        page->listImagesDetails->setColumnHidden(column, false);
    return static_cast<QWidget*>(page);
}, 3500});

ShotRegistrar empty({QStringLiteral("step1-empty"), [] {
    PrepareCache();
    CListImages::GetInstance()->Images.clear();
    WriteSettingInt(QStringLiteral("GUI/Step1.ViewType"), 2);
    CUserProfile::GetInstance()->CurrentPhotoPath.clear();
    auto* page = new CMainPanel1;
    page->resize(900, 600);
    return static_cast<QWidget*>(page);
}});

ShotRegistrar previewZoomed({QStringLiteral("step1-preview-zoomed"), [] {
    CMainPanel1* page = Page(2);
    // Once the photo is shown at its fit, two clicks on the zoom-in button.
    auto* once = new QObject(page);
    QObject::connect(page->scrollImage, &CControlImage::UpdateZoomPercent, once, [page, once] {
        delete once;
        QTimer::singleShot(200, page, [page] { page->scrollImage->ZoomIn(); });
        QTimer::singleShot(1500, page, [page] { page->scrollImage->ZoomIn(); });
    });
    return static_cast<QWidget*>(page);
}, 5000});

ShotRegistrar search({QStringLiteral("step1-search"), [] {
    WriteSettingString(QStringLiteral("GUI/SearchAdd.Path"), Folder().path() + QStringLiteral("/Summer 2026"));
    WriteSettingInt(QStringLiteral("GUI/SearchAdd.Mask"), 1);
    WriteSettingInt(QStringLiteral("GUI/SearchAdd.InSubfolders"), 1);
    auto* dialog = new CDialogSearch;
    dialog->PrepareExec();
    return static_cast<QWidget*>(dialog);
}});

ShotRegistrar folderWalk({QStringLiteral("step1-folder-walk"), [] {
    auto* progress = new CFolderWalkProgress;
    progress->SetProgress(1284, 16903);
    return static_cast<QWidget*>(progress);
}});

// The message after an add whose search was cut short, with a long path shortened as Step 1 does.
ShotRegistrar walkCutShort({QStringLiteral("step1-walk-cut-short"), [] {
    PhotoFolders::SWalkCut cut;
    cut.Root = QStringLiteral("/home/anna/Pictures");
    cut.Folder = cut.Root + QStringLiteral("/Archive/2019/Weddings/Miller-Jones/Raw exports/Second shooter/Ceremony/Family groups");
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("CFolderWalkProgress", "Looking for photos"),
                                PhotoFolders::CutShortText(cut, 80), QMessageBox::Ok);
    return static_cast<QWidget*>(box);
}});

ShotRegistrar refused({QStringLiteral("step1-refused"), [] {
    auto* dialog = new CDialogUnsupportedFormat;
    const QString folder = QDir::toNativeSeparators(Folder().path() + QStringLiteral("/Summer 2026/"));
    dialog->SetFiles({folder + QStringLiteral("notes.txt"), folder + QStringLiteral("route.gpx"),
                      folder + QStringLiteral("clip.mp4")});
    dialog->ShowFiles();
    return static_cast<QWidget*>(dialog);
}});

ShotRegistrar overwrite({QStringLiteral("batchui-overwrite-prompt"), [] {
    PrepareCache();
    const QString output = Folder().path() + QStringLiteral("/Processed/IMG_4107.jpg");
    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile::copy(TestPhoto(QStringLiteral("orientation/orient1-landscape.jpg")), output);
    auto* prompt = new CDialogOverwrite;
    prompt->FilePath = output;
    prompt->PrepareExec();
    return static_cast<QWidget*>(prompt);
}, 3000});

}
