#pragma once
#include <QDialog>

class CImageCache;
class CUserProfile;

namespace Ui {
class CDialogAbout;
}

// The About box: the program's icon beside a scrolling text with the product, its version,
// the vendor's links and the libraries it is built on.
class CDialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogAbout(QWidget* parent = nullptr);
    ~CDialogAbout() override;

    // The text shown, for the theme given (1 dark, anything else light).
    static QString AboutHtml(int themeId);

    static constexpr const char* Version = "4.0";
    static constexpr const char* VersionDate = "2023.11.01";

private:
    Ui::CDialogAbout* ui;
    CUserProfile* Profile;
    CImageCache* ImageCache;
};
