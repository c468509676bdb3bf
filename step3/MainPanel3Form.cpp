#include "step3/MainPanel3Form.h"

#include "step3/NamedWidgets.h"
#include "step3/ProcessTip.h"
#include "step3/UploadPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace NamedWidgets;

namespace {

QWidget* NewPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

}

void CMainPanel3Form::Build(QWidget* page, CUserProfile* profile)
{
    page->resize(700, 550);
    auto* column = new QVBoxLayout(page);

    // Output: destination and where its results go.
    auto* output = new QGroupBox(tr("Output"), page);
    output->setObjectName(QStringLiteral("groupOutput"));
    groupOutput = output;
    auto* outputLayout = new QVBoxLayout(output);
    auto* destinationRow = new QHBoxLayout;
    textDestination = NewLabel(output, "textDestination", tr("Destination"));
    comboDestination = new QComboBox(output);
    comboDestination->setObjectName(QStringLiteral("comboDestination"));
    comboDestination->setMinimumSize(200, 40);
    comboDestination->setIconSize(QSize(32, 32));
    destinationRow->addWidget(textDestination);
    destinationRow->addWidget(comboDestination);
    destinationRow->addWidget(new QLabel(output), 1);
    outputLayout->addLayout(destinationRow);

    swDestinations = new QStackedWidget(output);
    swDestinations->setObjectName(QStringLiteral("swDestinations"));
    QWidget* pageMyComputer = NewPage("pageMyComputer");
    auto* folderGrid = new QGridLayout(pageMyComputer);
    comboFolderStructure = new QComboBox(pageMyComputer);
    comboFolderStructure->setObjectName(QStringLiteral("comboFolderStructure"));
    textOutputFolder = NewLabel(pageMyComputer, "textOutputFolder", tr("Folder"));
    editDestinationPath = NewEdit(pageMyComputer, "editDestinationPath");
    buttonSelectFolder = new QPushButton(tr("S&elect"), pageMyComputer);
    buttonSelectFolder->setObjectName(QStringLiteral("buttonSelectFolder"));
    folderGrid->addWidget(comboFolderStructure, 0, 1, 1, 2);
    folderGrid->addWidget(textOutputFolder, 1, 0);
    folderGrid->addWidget(editDestinationPath, 1, 1);
    folderGrid->addWidget(buttonSelectFolder, 1, 2);
    folderGrid->setColumnStretch(1, 1);
    folderGrid->setRowStretch(2, 1);
    swDestinations->addWidget(pageMyComputer);

    QWidget* pageEmail = NewPage("pageEmail");
    auto* mailLayout = new QVBoxLayout(pageEmail);
    checkSaveOnDiskMail = NewCheck(pageEmail, "checkSaveOnDiskMail", tr("Also save on My Computer"));
    mailLayout->addWidget(checkSaveOnDiskMail);
    mailLayout->addStretch(1);
    swDestinations->addWidget(pageEmail);

    UploadPage = new CUploadPage(profile);
    swDestinations->addWidget(UploadPage);

    // Kept for files that name them; no destination shows them.
    QWidget* pagePicasa = NewPage("pagePicasa");
    checkSaveOnDiskFlickr = NewCheck(pagePicasa, "checkSaveOnDiskFlickr", tr("Also save on My Computer"));
    (new QVBoxLayout(pagePicasa))->addWidget(checkSaveOnDiskFlickr);
    swDestinations->addWidget(pagePicasa);
    QWidget* pageFacebook = NewPage("pageFacebook");
    checkSaveOnDiskFacebook = NewCheck(pageFacebook, "checkSaveOnDiskFacebook", tr("Also save on My Computer"));
    (new QVBoxLayout(pageFacebook))->addWidget(checkSaveOnDiskFacebook);
    swDestinations->addWidget(pageFacebook);
    outputLayout->addWidget(swDestinations);
    column->addWidget(output);

    // Format.
    auto* format = new QGroupBox(tr("Format"), page);
    format->setObjectName(QStringLiteral("groupFormat"));
    groupFormat = format;
    auto* formatGrid = new QGridLayout(format);
    formatGrid->setHorizontalSpacing(25);
    formatGrid->setVerticalSpacing(15);
    formatGrid->setContentsMargins(55, formatGrid->contentsMargins().top(), 55, formatGrid->contentsMargins().bottom());
    textOutputFormat = NewLabel(format, "textOutputFormat", tr("Output Format"));
    comboOutputFormat = new QComboBox(format);
    comboOutputFormat->setObjectName(QStringLiteral("comboOutputFormat"));
    comboOutputFormat->setMinimumHeight(40);
    comboOutputFormat->setMaxVisibleItems(10);
    comboOutputFormat->setIconSize(QSize(32, 32));
    comboOutputFormat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboOutputFormat->setMinimumContentsLength(24);
    buttonFormatSettings = new QPushButton(tr("&Settings"), format);
    buttonFormatSettings->setObjectName(QStringLiteral("buttonFormatSettings"));
    checkMultipage = NewCheck(format, "checkMultipage",
                              tr("&Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)"));
    formatGrid->addWidget(textOutputFormat, 0, 0);
    formatGrid->addWidget(comboOutputFormat, 0, 1);
    formatGrid->addWidget(buttonFormatSettings, 0, 2);
    formatGrid->addWidget(checkMultipage, 1, 0, 1, 3);
    formatGrid->setColumnStretch(1, 1);
    column->addWidget(format);

    // Settings.
    auto* settings = new QGroupBox(tr("Settings"), page);
    settings->setObjectName(QStringLiteral("groupSettings"));
    groupSettings = settings;
    auto* settingsLayout = new QVBoxLayout(settings);
    checkOpenFolder = NewCheck(settings, "checkOpenFolder", tr("&Open output folder after processing"));
    checkOriginalDate = NewCheck(settings, "checkOriginalDate", tr("Set output photo's &date and attributes same as original"));
    checkDeleteSource = NewCheck(settings, "checkDeleteSource", tr("De&lete source photo after processing (move photo)"));
    settingsLayout->addWidget(checkOpenFolder);
    settingsLayout->addWidget(checkOriginalDate);
    settingsLayout->addWidget(checkDeleteSource);
    column->addWidget(settings);
    column->addStretch(1);

    const QList<QWidget*> order = QList<QWidget*>{comboDestination, comboFolderStructure, editDestinationPath,
                                                  buttonSelectFolder, comboOutputFormat, buttonFormatSettings,
                                                  checkMultipage, checkOpenFolder, checkOriginalDate,
                                                  checkDeleteSource, checkSaveOnDiskMail}
                                  + UploadPage->TabOrder();
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    new CProcessTip(page, profile);
}
