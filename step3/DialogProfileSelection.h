#pragma once
#include "step3/ProfileCatalogue.h"
#include "step3/ProfileIcons.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui { class CDialogProfileSelection; }
class CImageCache;
class CUserProfile;

// "Profiles": the user picks a saved profile to load. Lists the profiles of the user's folder
// and of the program's, by category, as icons with their names (the description in the
// tooltip); a user-defined profile can be renamed, re-described or deleted from the context
// menu. After an Accepted result the opener loads ChosenProfile().FilePath.
//
//   CDialogProfileSelection chooser(mainWindow);
//   if (chooser.exec() == QDialog::Accepted)
//       LoadProfile(chooser.ChosenProfile().FilePath);
class CDialogProfileSelection : public QDialog
{
    Q_OBJECT

public:
    // Reads the profiles of CProfileCatalogue::DefaultFolders().
    explicit CDialogProfileSelection(QWidget* parent = nullptr);
    // Reads the profiles of the given folders instead, in that order.
    CDialogProfileSelection(QWidget* parent, const QStringList& folders);
    ~CDialogProfileSelection() override;

    // Empty until OK succeeded.
    const SProfileRecord& ChosenProfile() const { return chosen; }

    // The category whose button is on (0 all, 1 mine, 2 edit, 3 output); -1 when none.
    int CurrentCategory() const;
    const CProfileCatalogue& Catalogue() const { return catalogue; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_buttonAllProfiles_clicked();
    void on_buttonMyProfiles_clicked();
    void on_buttonEdit_clicked();
    void on_buttonOutput_clicked();
    void on_buttonOk_clicked();
    void on_buttonCancel_clicked();
    void on_listProfiles_activated(const QModelIndex& index);
    void on_listProfiles_customContextMenuRequested(const QPoint& pos);
    void OnProfilesEdit();
    void OnProfilesRemove();

private:
    void InitDialog(const QStringList& folders);
    void SetCategoryIcons();
    void ShowCategory(int category);
    void FillList(int category);
    SProfileRecord CurrentProfile() const;

    std::unique_ptr<Ui::CDialogProfileSelection> ui;
    CUserProfile* userProfile;
    CImageCache* imageCache;
    CProfileCatalogue catalogue;
    SProfileIconGrid iconGrid;
    SProfileRecord chosen;
};
