#include "step1/FolderWalkProgress.h"

CFolderWalkProgress::CFolderWalkProgress(QWidget* parent)
    : QProgressDialog(tr("Looking for photos..."), tr("Cancel"), 0, 0, parent)
{
    setObjectName(QStringLiteral("progressFolderWalk"));
    setWindowTitle(tr("Looking for photos"));
    // The walk decides when it ends; the busy bar neither closes nor resets the window.
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    // Wide enough for large counts, so that the window does not grow while they climb.
    setMinimumWidth(fontMetrics().horizontalAdvance(tr("%1 files found in %2 folders...").arg(9999999).arg(999999)) + 80);
}

void CFolderWalkProgress::SetProgress(int folders, int files)
{
    setLabelText(tr("%1 files found in %2 folders...").arg(files).arg(folders));
}
