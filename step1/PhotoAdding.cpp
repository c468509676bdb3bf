#include "step1/PhotoAdding.h"

#include "listview/ListThumb.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/Utils.h"
#include "step1/DialogSearch.h"
#include "step1/FolderWalkProgress.h"
#include "step1/PhotoListEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {
const QString AddPhotosPathKey = QStringLiteral("GUI/Step1.AddPhotosPath");
const QString AddFolderPathKey = QStringLiteral("GUI/Step1.AddFolderPath");
}

CPhotoAdding::CPhotoAdding(QWidget* page, CListThumb* list)
    : QObject(page)
    , Page(page)
    , List(list)
    , Images(CListImages::GetInstance())
{
}

void CPhotoAdding::AddPaths(const QStringList& paths)
{
    const qsizetype before = Images->Images.size();
    CPhotoListEdits(Images, CStatesList::GetInstance()).Add(paths, RefusedFiles);
    QStringList added;
    QList<int> icons;
    for (qsizetype i = before; i < Images->Images.size(); ++i) {
        const SImageRecord& record = Images->Images.at(i);
        added.append(record.Path);
        icons.append(FormatIcon(record));
    }
    // Only the list's items: the page's rebuild that ends every add makes the rows.
    List->AddModelItems(added, icons);
}

int CPhotoAdding::FormatIcon(const SImageRecord& record)
{
    // The photos of one add mostly share an extension: the catalogue is read once per change.
    if (record.Extension != LastIconExtension || LastIconExtension.isNull()) {
        LastIcon = CFormatsEnum::GetInstance()->GetFormat(record.Extension).Icon;
        LastIconExtension = record.Extension;
    }
    return LastIcon;
}

void CPhotoAdding::AddImageToLists(const SImageRecord& record)
{
    List->AddModelItem(record.Path, FormatIcon(record));
}

void CPhotoAdding::AddWalkedFiles(const QList<PhotoFolders::SFolderVisit>& visits, bool signalPerFolder)
{
    QStringList files;
    for (const PhotoFolders::SFolderVisit& visit : visits)
        files += visit.Files;
    // One look-up of the listed photos for the whole walk, not one per file.
    AddPaths(files);
    if (signalPerFolder) {
        // A loose file of a drop comes as a visit without a folder.
        for (const PhotoFolders::SFolderVisit& visit : visits) {
            if (!visit.Folder.isEmpty())
                emit FolderVisited();
        }
    }
}

void CPhotoAdding::WalkAndAdd(CFolderWalk::Walker walker, bool signalPerFolder, int progressDelayMs, ETail tail)
{
    CancelFolderWalk();
    FolderWalk = new CFolderWalk(std::move(walker), Page);
    connect(FolderWalk, &CFolderWalk::Progress, this, &CPhotoAdding::OnFolderWalkProgress);
    connect(FolderWalk, &CFolderWalk::Finished, this,
            [this, signalPerFolder, tail](const QList<PhotoFolders::SFolderVisit>& visits) {
                const QList<PhotoFolders::SWalkCut> cuts = FolderWalk->Cuts();
                EndFolderWalk();
                AddWalkedFiles(visits, signalPerFolder);
                emit Added(tail);
                if (!cuts.isEmpty())
                    ShowWalkCutShort(cuts);
                WalkNextDrop();
            });
    // A walk that ends at once shows no window; a long one shows its progress and Cancel.
    QTimer::singleShot(progressDelayMs, FolderWalk, [this] { ShowFolderWalkProgress(); });
    FolderWalk->Start();
}

void CPhotoAdding::ShowFolderWalkProgress()
{
    if (!FolderWalk || WalkProgress)
        return;
    WalkProgress = new CFolderWalkProgress(Page);
    WalkProgress->setWindowModality(Qt::WindowModal);
    connect(WalkProgress, &QProgressDialog::canceled, this, &CPhotoAdding::CancelFolderWalk);
    WalkProgress->show();
}

void CPhotoAdding::ShowWalkCutShort(const QList<PhotoFolders::SWalkCut>& cuts)
{
    // Paths are shortened so that the message fits on the screen; the trace log has them whole.
    constexpr int MaxPathChars = 80;
    QStringList texts;
    for (const PhotoFolders::SWalkCut& cut : cuts)
        texts.append(PhotoFolders::CutShortText(cut, MaxPathChars));
    // Not waited for: the photos found are in the list already, and drops that came meanwhile
    // go on.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("CFolderWalkProgress", "Looking for photos"),
                                texts.join(QStringLiteral("\n\n")), QMessageBox::Ok, Page);
    box->setObjectName(QStringLiteral("messageWalkCutShort"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
}

void CPhotoAdding::OnFolderWalkProgress(int folders, int files)
{
    if (WalkProgress)
        WalkProgress->SetProgress(folders, files);
}

void CPhotoAdding::CancelFolderWalk()
{
    WaitingDrops.clear();
    if (!FolderWalk)
        return;
    FolderWalk->disconnect(this);
    // Its thread ends at the next folder; the window does not wait for it.
    FolderWalk->Abandon();
    FolderWalk = nullptr;
    EndFolderWalk();
}

void CPhotoAdding::EndFolderWalk()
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

void CPhotoAdding::AddFiles(const QStringList& paths)
{
    // A folder among the paths adds its own photos in their place: one add, one step.
    QStringList files;
    int folders = 0;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        for (const PhotoFolders::SFolderVisit& visit : PhotoFolders::WalkFolder(path, false)) {
            files += visit.Files;
            ++folders;
        }
    }
    AddPaths(files);
    for (int i = 0; i < folders; ++i)
        emit FolderVisited();
}

void CPhotoAdding::AddPhotos()
{
    const QString folder = ReadSettingString(AddPhotosPathKey, GetPicturesFolder());
    QStringList files = QFileDialog::getOpenFileNames(Page, QCoreApplication::translate("CMainPanel1", "Select Photo(s)"),
                                                      folder, CFormatsEnum::GetInstance()->OpenDialogFilter);
    if (files.isEmpty())
        return;
    PhotoFolders::SortPaths(files);
    QStringList paths;
    for (const QString& file : std::as_const(files))
        paths.append(QDir::fromNativeSeparators(file));
    AddPaths(paths);
    const QString first = QDir::fromNativeSeparators(files.first());
    WriteSettingString(AddPhotosPathKey, first.left(first.lastIndexOf(QLatin1Char('/'))));
    emit Added(ETail::Full);
}

void CPhotoAdding::AddFolder(bool searchSubfolders, int progressDelayMs)
{
    const QString folder = ReadSettingString(AddFolderPathKey, GetPicturesFolder());
    const QString answer = QFileDialog::getExistingDirectory(
        Page, QCoreApplication::translate("CMainPanel1", "Browse For Folder"), folder, QFileDialog::ShowDirsOnly);
    if (answer.isEmpty())
        return;
    WriteSettingString(AddFolderPathKey, QDir::fromNativeSeparators(answer));
    WalkAndAdd([answer, searchSubfolders](const PhotoFolders::SWalkControl& control) {
        return PhotoFolders::WalkFolder(answer, searchSubfolders, control);
    }, true, progressDelayMs);
}

void CPhotoAdding::SearchAndAdd(int progressDelayMs)
{
    CDialogSearch dialog(Page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.path, mask = dialog.mask;
    const bool subfolders = dialog.inSubfolders;
    WalkAndAdd([path, mask, subfolders](const PhotoFolders::SWalkControl& control) {
        return PhotoFolders::WalkSearch(path, mask, subfolders, control);
    }, false, progressDelayMs);
}

void CPhotoAdding::PasteClipboardFiles()
{
    QStringList paths;
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        paths = PhotoFolders::LocalPaths(data->urls());
    PhotoFolders::SortPaths(paths);
    AddFiles(paths);
    emit Added(ETail::Paste);
}

void CPhotoAdding::DropFiles(const QStringList& paths, int progressDelayMs)
{
    DropProgressDelayMs = progressDelayMs;
    const bool bringsFolder = std::any_of(paths.begin(), paths.end(),
                                          [](const QString& path) { return QFileInfo(path).isDir(); });
    if (!bringsFolder && !FolderWalk) {
        AddFiles(paths);
        emit Added(ETail::Drop);
        return;
    }
    // The window stays responsive while a large tree is listed; drops keep their order.
    WaitingDrops.append(paths);
    if (!FolderWalk)
        WalkNextDrop();
}

void CPhotoAdding::WalkNextDrop()
{
    if (WaitingDrops.isEmpty() || FolderWalk)
        return;
    const QStringList paths = WaitingDrops.takeFirst();
    QList<QStringList> later = std::exchange(WaitingDrops, {});
    // Each folder adds its own files in its place, each file itself: one add, one step.
    WalkAndAdd([paths](const PhotoFolders::SWalkControl& control) {
        QList<PhotoFolders::SFolderVisit> visits;
        for (const QString& path : paths) {
            if (QFileInfo(path).isDir())
                visits += PhotoFolders::WalkFolder(path, false, control);
            else
                visits.append(PhotoFolders::SFolderVisit{QString(), {path}});
        }
        return visits;
    }, true, DropProgressDelayMs, ETail::Drop);
    // The walk started above cancelled nothing that waited.
    WaitingDrops = std::move(later);
}
