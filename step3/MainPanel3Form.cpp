// The Step 3 page's controls and their layout.
#include "step3/MainPanel3.h"

#include "gui/ImageCache.h"
#include "gui/TextWidget.h"
#include "model/FormatsEnum.h"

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

namespace {

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int minimumWidth = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (minimumWidth > 0)
        label->setMinimumWidth(minimumWidth);
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QWidget* NewPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

}

void CMainPanel3::BuildForm()
{
    resize(700, 550);
    auto* column = new QVBoxLayout(this);

    // Output: destination and where its results go.
    auto* output = new QGroupBox(tr("Output"), this);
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

    swDestinations->addWidget(BuildFtpPage());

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
    auto* format = new QGroupBox(tr("Format"), this);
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
    auto* settings = new QGroupBox(tr("Settings"), this);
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

    QWidget* order[] = {comboDestination, comboFolderStructure, editDestinationPath, buttonSelectFolder,
                        comboOutputFormat, buttonFormatSettings, checkMultipage, checkOpenFolder,
                        checkOriginalDate, checkDeleteSource, checkSaveOnDiskMail, editFTPUsername,
                        editFTPPassword, editFTPHost, editFTPFolder, editFTPPort, checkUseSFTP,
                        checkRecreateFolderStruct, buttonTestFTPConnection, checkSaveOnDiskFTP};
    for (int i = 1; i < int(std::size(order)); ++i)
        setTabOrder(order[i - 1], order[i]);

    ProcessTip = new CTextWidget(this);
    ProcessTip->setObjectName(QStringLiteral("processTip"));
    ProcessTip->hide();
}

QWidget* CMainPanel3::BuildFtpPage()
{
    QWidget* page = NewPage("pageFTP");
    auto* grid = new QGridLayout(page);
    textFTPUsername = NewLabel(page, "textFTPUsername", tr("Username"), 80);
    editFTPUsername = NewEdit(page, "editFTPUsername");
    textFTPPassword = NewLabel(page, "textFTPPassword", tr("Password"), 80);
    editFTPPassword = NewEdit(page, "editFTPPassword");
    editFTPPassword->setEchoMode(QLineEdit::Password);
    textFTPHost = NewLabel(page, "textFTPHost", tr("Host"), 80);
    editFTPHost = NewEdit(page, "editFTPHost");
    textFTPFolder = NewLabel(page, "textFTPFolder", tr("Folder"), 80);
    editFTPFolder = NewEdit(page, "editFTPFolder");
    textFTPPort = NewLabel(page, "textFTPPort", tr("Port"), 80);
    editFTPPort = NewEdit(page, "editFTPPort");
    editFTPPort->setMaximumWidth(50);
    labelPasswordKeyring = NewLabel(page, "labelPasswordKeyring", QString());
    labelPasswordKeyring->setTextFormat(Qt::PlainText);
    labelPasswordKeyring->setWordWrap(true);
    checkUseSFTP = NewCheck(page, "checkUseSFTP", tr("Use SFTP"));
    checkRecreateFolderStruct = NewCheck(page, "checkRecreateFolderStruct",
                                         tr("Recreate original folder structure in selected folder"));
    buttonTestFTPConnection = new QPushButton(tr("Test Connection"), page);
    buttonTestFTPConnection->setObjectName(QStringLiteral("buttonTestFTPConnection"));
    buttonTestFTPConnection->setMinimumWidth(130);
    checkSaveOnDiskFTP = NewCheck(page, "checkSaveOnDiskFTP", tr("Also save on My Computer"));
    labelResultTestConnection = NewLabel(page, "labelResultTestConnection", QString(), 130);
    labelResultTestConnection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelResultTestConnection->setTextFormat(Qt::PlainText);
    labelResultTestConnection->setWordWrap(true);

    grid->addWidget(textFTPUsername, 0, 0);
    grid->addWidget(editFTPUsername, 0, 1);
    grid->addWidget(textFTPPassword, 0, 3);
    grid->addWidget(editFTPPassword, 0, 4);
    grid->addWidget(textFTPHost, 1, 0);
    grid->addWidget(editFTPHost, 1, 1);
    grid->addWidget(textFTPFolder, 1, 3);
    grid->addWidget(editFTPFolder, 1, 4);
    grid->addWidget(textFTPPort, 2, 0);
    grid->addWidget(editFTPPort, 2, 1, Qt::AlignLeft);
    grid->addWidget(labelPasswordKeyring, 2, 3, 1, 2);
    grid->addWidget(checkUseSFTP, 3, 0, 1, 2);
    grid->addWidget(checkRecreateFolderStruct, 4, 0, 1, 3);
    grid->addWidget(buttonTestFTPConnection, 4, 4, Qt::AlignRight);
    grid->addWidget(checkSaveOnDiskFTP, 5, 0, 1, 3);
    // Two columns wide, and as high as its text needs: a result may take two lines.
    grid->addWidget(labelResultTestConnection, 5, 3, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnMinimumWidth(2, 20);
    grid->setColumnStretch(4, 1);
    return page;
}

void CMainPanel3::CutIcons()
{
    const QImage outputs = ImageCache->GetImage(QStringLiteral("Icons-Output.png"), false, true);
    for (int i = 0; i < comboDestination->count(); ++i)
        comboDestination->setItemIcon(i, QIcon(StripTile(outputs, 1, i, 0)));
    const QImage formats = ImageCache->GetImage(QStringLiteral("Icons-Formats-32.png"), false, true);
    const int tiles = formats.height() > 0 ? formats.width() / formats.height() : 0;
    FormatIcons.clear();
    for (int i = 0; i < tiles; ++i)
        FormatIcons.append(QIcon(StripTile(formats, 1, i, 0)));
}
