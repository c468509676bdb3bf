#pragma once
#include <QWizard>

class CImageCache;
class CUserProfile;

namespace Ui {
class CWizardStart;
}

// The welcome wizard of the first starts: two pages on how the program works and a tutorial
// link. Its "Don't show this wizard again" boxes edit the start-up option at once; nothing
// else happens, whichever button closes it.
class CWizardStart : public QWizard
{
    Q_OBJECT

public:
    explicit CWizardStart(QWidget* parent = nullptr);
    ~CWizardStart() override;

    // Runs the wizard while the start-up option is on; 0 at once otherwise.
    int exec() override;

private slots:
    void on_linkTutorial_linkActivated();
    void on_checkShowFirst_toggled(bool checked);
    void on_checkShowSecond_toggled(bool checked);
    void CurrentPageChanged(int id);

private:
    void InitWizard();

    Ui::CWizardStart* ui;
    CUserProfile* Profile;
    CImageCache* ImageCache;
};
