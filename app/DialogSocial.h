#pragma once
#include <QDialog>

class CImageCache;

namespace Ui {
class CDialogSocial;
}

// "Connect with Us": links to the vendor's social pages and newsletter, offered after a batch
// run now and then, with a box that turns it off for good ("GUI/DialogSocial.Show").
class CDialogSocial : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogSocial(QWidget* parent = nullptr);
    ~CDialogSocial() override;

    // 0 at once when the dialog was turned off; otherwise runs it.
    int exec() override;

private slots:
    void on_buttonFacebook_clicked();
    void on_buttonTwitter_clicked();
    void on_buttonSignup_clicked();
    void on_checkShow_toggled(bool checked);
    void on_buttonLater_clicked();

private:
    Ui::CDialogSocial* ui;
    CImageCache* ImageCache;
};
