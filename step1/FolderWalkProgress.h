#pragma once
#include <QProgressDialog>

// "Looking for photos": the window a long folder walk of the add commands shows, with how
// many folders it went through and files it found, and Cancel (canceled()).
class CFolderWalkProgress : public QProgressDialog
{
    Q_OBJECT

public:
    explicit CFolderWalkProgress(QWidget* parent = nullptr);
    void SetProgress(int folders, int files);
};
