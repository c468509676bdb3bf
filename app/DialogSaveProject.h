#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class CDialogSaveProject;
}

// Asked when the main window closes with unsaved changes and no profile or script open:
// save the set-up as a profile first? Yes, No or Cancel, and "Don't ask me again", which
// turns the question off for good ("GUI/bShowSaveProject" 0) the moment it is ticked.
// The caller reads the three flags after exec; at most one is set.
class CDialogSaveProject : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogSaveProject(QWidget* parent = nullptr);
    ~CDialogSaveProject() override;

    static constexpr const char* ShowKey = "GUI/bShowSaveProject";

    bool cancel = false;
    bool yes = false;
    bool no = false;

public slots:
    // Accepted at once, with no flag, when the user turned the question off.
    int exec() override;
    // Esc and the title bar's close button: the user stays.
    void reject() override;

private slots:
    void on_checkAsk_toggled(bool checked);
    void on_buttonYes_clicked();
    void on_buttonNo_clicked();
    void on_buttonCancel_clicked();

private:
    std::unique_ptr<Ui::CDialogSaveProject> ui;
};
