#pragma once
#include "model/ImageRecord.h"
#include "model/PhotoFolders.h"
#include "step1/FolderWalk.h"

#include <QObject>
#include <QStringList>

class CFolderWalkProgress;
class CListImages;
class CListThumb;
class QWidget;

// The Step 1 page's add commands: files, folders, a search, the clipboard and dropped files.
// Accepted photos join the project's list and the icon list; the files refused are kept for
// the page's next rebuild to list. Each command adds its photos to the project in one edit,
// which is one undo step, and ends with Added, which the page answers with one rebuild and its
// signals.
class CPhotoAdding : public QObject
{
    Q_OBJECT

public:
    // How an add ends: which of the preview and tip timers the page starts.
    enum class ETail { Full, Paste, Drop };

    // page: the parent of the file dialogs and of the walk's progress window.
    CPhotoAdding(QWidget* page, CListThumb* list);

    // Adds the photos of paths to the project (one undo step) and to the icon list.
    void AddPaths(const QStringList& paths);
    // Enters one accepted photo record in the icon list's items (with its format's icon until
    // the thumbnail comes); its row appears with the rebuild that follows (RefreshLists).
    void AddImageToLists(const SImageRecord& record);
    void AddFiles(const QStringList& paths);

    void AddPhotos();
    void AddFolder(bool searchSubfolders, int progressDelayMs);
    void SearchAndAdd(int progressDelayMs);
    void PasteClipboardFiles();
    // Dropped files are added at once; a drop that brings a folder is listed in the
    // background like Add Folder's walk (a drop during that walk follows it, never lost).
    void DropFiles(const QStringList& paths, int progressDelayMs);

    // The folder walks of Add Folder, Search & Add and dropped folders run in the background:
    // the photos are added when the walk has ended; until then nothing changes. A walk that takes longer than
    // the delay given shows a window-modal progress window whose Cancel ends it (nothing is
    // added). A walk that left folders out (too deep, a folder moved meanwhile) adds what it
    // found and says where in a window-modal message ("messageWalkCutShort").
    bool IsWalkingFolders() const { return FolderWalk != nullptr; }
    void CancelFolderWalk();

    // The files the adds since the last rebuild did not take.
    QStringList RefusedFiles;

signals:
    // Once for each folder a walk of Add Folder visited.
    void FolderVisited();
    void Added(CPhotoAdding::ETail tail);

private:
    // Adds the files of a walk in its order; signalPerFolder emits FolderVisited once for
    // each folder visited.
    void AddWalkedFiles(const QList<PhotoFolders::SFolderVisit>& visits, bool signalPerFolder);
    void WalkAndAdd(CFolderWalk::Walker walker, bool signalPerFolder, int progressDelayMs,
                    ETail tail = ETail::Full);
    // Starts the walk of the first drop waiting for one.
    void WalkNextDrop();
    void ShowFolderWalkProgress();
    // Tells that a walk left folders out, in a message over the page.
    void ShowWalkCutShort(const QList<PhotoFolders::SWalkCut>& cuts);
    // The icon of the record's format, shown until its thumbnail comes.
    int FormatIcon(const SImageRecord& record);
    void OnFolderWalkProgress(int folders, int files);
    void EndFolderWalk();

    QWidget* Page;
    CListThumb* List;
    CListImages* Images;
    // The format icon of the extension added last.
    QString LastIconExtension;
    int LastIcon = 0;
    CFolderWalk* FolderWalk = nullptr;
    // Drops with folders that came while a walk ran, in their order.
    QList<QStringList> WaitingDrops;
    int DropProgressDelayMs = 400;
    CFolderWalkProgress* WalkProgress = nullptr;
};
