#pragma once
#include <QDialog>

class CImageCache;
class CUserProfile;

namespace Ui {
class CSettings;
}

// The application settings: language, multithreading, run log, what is shown at start-up,
// the update check, multipage writing and the RAW decoder. OK copies the controls into
// CUserProfile, which writes them to the settings store at a normal exit; Cancel changes nothing.
class CSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CSettings(QWidget* parent = nullptr);
    ~CSettings() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_buttonOK_clicked();
    void on_buttonCancel_clicked();
    void on_checkCheckNew_toggled(bool checked);

private:
    void InitControls();
    void SetTabIcons();

    Ui::CSettings* ui;
    CUserProfile* Profile;
    CImageCache* ImageCache;
};
