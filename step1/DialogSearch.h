#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Search": where and what Search & Add looks for (a folder, a file-name mask, whether to go
// into subfolders). The folder chosen with Browse, the mask's index and the subfolder box are
// remembered; a folder or mask typed by hand is used but not remembered.
class CDialogSearch : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogSearch(QWidget* parent = nullptr);
    ~CDialogSearch() override;

    // Valid after OK: the folder ("/" separators) and the mask as shown.
    QString path;
    QString mask;
    bool inSubfolders = false;

    // Shows the remembered folder, mask and subfolder box (exec does it first).
    void PrepareExec();

public slots:
    int exec() override;

private slots:
    void on_buttonOK_clicked();
    void on_buttonCancel_clicked();
    void on_buttonBrowse_clicked();
    void on_comboSearchMask_currentIndexChanged(int index);
    void on_checkSearchSubfold_toggled();

private:
    QLineEdit* editSearchPath;
    QPushButton* buttonBrowse;
    QComboBox* comboSearchMask;
    QCheckBox* checkSearchSubfold;
    QPushButton* buttonOK;
    QPushButton* buttonCancel;
};
