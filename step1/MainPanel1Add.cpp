// The Step 1 page's add commands: files, folders, a search, the clipboard and dropped files.
#include "step1/MainPanel1.h"

#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FormatsEnum.h"
#include "model/PhotoFolders.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/Utils.h"
#include "step1/DialogSearch.h"
#include "step1/FolderWalkProgress.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {
const QString AddPhotosPathKey = QStringLiteral("GUI/Step1.AddPhotosPath");
const QString AddFolderPathKey = QStringLiteral("GUI/Step1.AddFolderPath");
}

void CMainPanel1::AddImageFile(const QString& path)
{
    if (Images->AddImage(path, RefusedFiles))
        AddImageToLists(Images->Images.last());
}

void CMainPanel1::AddImageToLists(SImageRecord record)
{
    // The photos of one add mostly share an extension: the catalogue is read once per change.
    if (record.Extension != LastIconExtension || LastIconExtension.isNull()) {
        LastIcon = CFormatsEnum::GetInstance()->GetFormat(record.Extension).Icon;
        LastIconExtension = record.Extension;
    }
    listImages->AddItem(record.Path, QString(), record.Path, false, LastIcon, true);
}

void CMainPanel1::AddFolderFiles(const QString& path, bool includeSubfolders)
{
    AddWalkedFiles(PhotoFolders::WalkFolder(path, includeSubfolders), true);
}

void CMainPanel1::AddSearchFiles(const QString& path, const QString& mask, bool includeSubfolders)
{
    AddWalkedFiles(PhotoFolders::WalkSearch(path, mask, includeSubfolders), false);
}

void CMainPanel1::AddWalkedFiles(const QList<PhotoFolders::SFolderVisit>& visits, bool signalPerFolder)
{
    QStringList files;
    for (const PhotoFolders::SFolderVisit& visit : visits)
        files += visit.Files;
    // One look-up of the listed photos for the whole walk, not one per file.
    const qsizetype before = Images->Images.size();
    Images->AddImages(files, RefusedFiles);
    for (qsizetype i = before; i < Images->Images.size(); ++i)
        AddImageToLists(Images->Images.at(i));
    if (signalPerFolder) {
        for (qsizetype i = 0; i < visits.size(); ++i)
            emit SignalListImagesChanged();
    }
}

void CMainPanel1::WalkAndAdd(CFolderWalk::Walker walker, bool signalPerFolder)
{
    CancelFolderWalk();
    FolderWalk = new CFolderWalk(std::move(walker), this);
    connect(FolderWalk, &CFolderWalk::Progress, this, &CMainPanel1::OnFolderWalkProgress);
    connect(FolderWalk, &CFolderWalk::Finished, this,
            [this, signalPerFolder](const QList<PhotoFolders::SFolderVisit>& visits) {
                EndFolderWalk();
                AddWalkedFiles(visits, signalPerFolder);
                FinishAdd(EAddTail::Full);
            });
    // A walk that ends at once shows no window; a long one shows its progress and Cancel.
    QTimer::singleShot(WalkProgressDelayMs, FolderWalk, [this] { ShowFolderWalkProgress(); });
    FolderWalk->Start();
}

void CMainPanel1::ShowFolderWalkProgress()
{
    if (!FolderWalk || WalkProgress)
        return;
    WalkProgress = new CFolderWalkProgress(this);
    WalkProgress->setWindowModality(Qt::WindowModal);
    connect(WalkProgress, &QProgressDialog::canceled, this, &CMainPanel1::CancelFolderWalk);
    WalkProgress->show();
}

void CMainPanel1::OnFolderWalkProgress(int folders, int files)
{
    if (WalkProgress)
        WalkProgress->SetProgress(folders, files);
}

void CMainPanel1::CancelFolderWalk()
{
    if (!FolderWalk)
        return;
    FolderWalk->disconnect(this);
    // Its thread ends at the next folder; the window does not wait for it.
    FolderWalk->Abandon();
    FolderWalk = nullptr;
    EndFolderWalk();
}

void CMainPanel1::EndFolderWalk()
{
    if (FolderWalk) {
        FolderWalk->disconnect(this);
        FolderWalk->deleteLater();
        FolderWalk = nullptr;
    }
    if (WalkProgress) {
        WalkProgress->disconnect(this);
        WalkProgress->hide();
        WalkProgress->deleteLater();
        WalkProgress = nullptr;
    }
}

void CMainPanel1::AddFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir())
            AddFolderFiles(path, false);
        else
            AddImageFile(path);
    }
}

void CMainPanel1::FinishAdd(EAddTail timers)
{
    RefreshLists(true, 0);
    listImagesDetails->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (timers == EAddTail::Full)
        TimerPreview->start(500);
    if (timers != EAddTail::Drop) {
        TimerHideAddPhotoTip->start(0);
        TimerShowStep2Tip->start(2000);
    }
    MarkChangedWithUndo();
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::AddPhotos()
{
    const QString folder = ReadSettingString(AddPhotosPathKey, GetPicturesFolder());
    QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Photo(s)"), folder,
                                                      CFormatsEnum::GetInstance()->OpenDialogFilter);
    if (files.isEmpty())
        return;
    PhotoFolders::SortPaths(files);
    for (const QString& file : std::as_const(files))
        AddImageFile(QDir::fromNativeSeparators(file));
    const QString first = QDir::fromNativeSeparators(files.first());
    WriteSettingString(AddPhotosPathKey, first.left(first.lastIndexOf(QLatin1Char('/'))));
    FinishAdd(EAddTail::Full);
}

void CMainPanel1::AddFolder()
{
    AddFolder(false);
}

void CMainPanel1::AddFolderWithSubfolders()
{
    AddFolder(true);
}

void CMainPanel1::AddFolder(bool searchSubfolders)
{
    const QString folder = ReadSettingString(AddFolderPathKey, GetPicturesFolder());
    const QString answer =
        QFileDialog::getExistingDirectory(this, tr("Browse For Folder"), folder, QFileDialog::ShowDirsOnly);
    if (answer.isEmpty())
        return;
    WriteSettingString(AddFolderPathKey, QDir::fromNativeSeparators(answer));
    WalkAndAdd([answer, searchSubfolders](const PhotoFolders::SWalkControl& control) {
        return PhotoFolders::WalkFolder(answer, searchSubfolders, control);
    }, true);
}

void CMainPanel1::SearchAndAdd()
{
    CDialogSearch dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.path, mask = dialog.mask;
    const bool subfolders = dialog.inSubfolders;
    WalkAndAdd([path, mask, subfolders](const PhotoFolders::SWalkControl& control) {
        return PhotoFolders::WalkSearch(path, mask, subfolders, control);
    }, false);
}

void CMainPanel1::PasteClipboardFiles()
{
    QStringList paths;
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        paths = PhotoFolders::LocalPaths(data->urls());
    PhotoFolders::SortPaths(paths);
    AddFiles(paths);
    FinishAdd(EAddTail::Paste);
}

void CMainPanel1::ListThumbDragDropFiles(QStringList listFiles)
{
    AddFiles(listFiles);
    FinishAdd(EAddTail::Drop);
}

void CMainPanel1::ListThumbClicked()
{
    if (listImages->count() == 0)
        AddPhotos();
}
