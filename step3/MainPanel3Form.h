#pragma once
#include <QCoreApplication>

class CUploadPage;
class CUserProfile;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The Step 3 page's controls, their layout and their tab order, built into the page as its
// children with the object names the page's slots connect by. The page owns the controls;
// this only keeps the pointers to them.
class CMainPanel3Form
{
    // Its texts are the page's: they share the page's translation context.
    Q_DECLARE_TR_FUNCTIONS(CMainPanel3)

public:
    // Builds the controls into the page, with the upload settings' page and the balloon
    // that points at processing.
    void Build(QWidget* page, CUserProfile* profile);

    QComboBox* comboDestination = nullptr;
    QStackedWidget* swDestinations = nullptr;
    QComboBox* comboFolderStructure = nullptr;
    QLabel* textOutputFolder = nullptr;
    QLineEdit* editDestinationPath = nullptr;
    QPushButton* buttonSelectFolder = nullptr;
    QCheckBox* checkSaveOnDiskMail = nullptr;
    QCheckBox* checkSaveOnDiskFlickr = nullptr;
    QCheckBox* checkSaveOnDiskFacebook = nullptr;
    QLabel* textDestination = nullptr;
    QLabel* textOutputFormat = nullptr;
    QComboBox* comboOutputFormat = nullptr;
    QPushButton* buttonFormatSettings = nullptr;
    QCheckBox* checkMultipage = nullptr;
    QCheckBox* checkOpenFolder = nullptr;
    QCheckBox* checkOriginalDate = nullptr;
    QCheckBox* checkDeleteSource = nullptr;
    QWidget* groupOutput = nullptr;
    QWidget* groupFormat = nullptr;
    QWidget* groupSettings = nullptr;
    CUploadPage* UploadPage = nullptr;
};
