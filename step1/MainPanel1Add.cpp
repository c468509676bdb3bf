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
    const int icon = CFormatsEnum::GetInstance()->GetFormat(record.Extension).Icon;
    listImages->AddItem(record.Path, QString(), record.Path, false, icon, true);
}

void CMainPanel1::AddFolderFiles(const QString& path, bool includeSubfolders)
{
    for (const PhotoFolders::SFolderVisit& visit : PhotoFolders::WalkFolder(path, includeSubfolders)) {
        for (const QString& file : visit.Files)
            AddImageFile(file);
        emit SignalListImagesChanged();
    }
}

void CMainPanel1::AddSearchFiles(const QString& path, const QString& mask, bool includeSubfolders)
{
    for (const PhotoFolders::SFolderVisit& visit : PhotoFolders::WalkSearch(path, mask, includeSubfolders)) {
        for (const QString& file : visit.Files)
            AddImageFile(file);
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
    AddFolderFiles(answer, searchSubfolders);
    WriteSettingString(AddFolderPathKey, QDir::fromNativeSeparators(answer));
    FinishAdd(EAddTail::Full);
}

void CMainPanel1::SearchAndAdd()
{
    CDialogSearch dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddSearchFiles(dialog.path, dialog.mask, dialog.inSubfolders);
    FinishAdd(EAddTail::Full);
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
