#pragma once
#include <QDialog>

class CImageCache;

namespace Ui {
class CDialogAskReview;
}

// "Feedback Request": thanks the user and offers the support page and the review page, with a
// box that turns it off for good ("GUI/DialogAskReview.Show"). Nothing in the program opens it
// yet; it is ready for when a review is to be asked for.
class CDialogAskReview : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogAskReview(QWidget* parent = nullptr);
    ~CDialogAskReview() override;

    // 0 at once when the dialog was turned off; otherwise runs it.
    int exec() override;

private slots:
    void on_linkSupport_clicked();
    void on_linkAppStore_clicked();
    void on_checkShow_toggled(bool checked);
    void on_pushButton_clicked();

private:
    Ui::CDialogAskReview* ui;
    CImageCache* ImageCache;
};
