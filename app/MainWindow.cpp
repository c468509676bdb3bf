#include "app/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/DialogAbout.h"
#include "app/DialogSaveProject.h"
#include "app/DialogSocial.h"
#include "app/DialogUploadPassword.h"
#include "app/Language.h"
#include "app/ProjectFiles.h"
#include "app/SaveRules.h"
#include "app/Settings.h"
#include "app/SocialOffer.h"
#include "app/StartFile.h"
#include "app/StartUp.h"
#include "app/StepToolBar.h"
#include "app/WebLinks.h"
#include "app/WizardStart.h"
#include "batchui/DialogOverwrite.h"
#include "batchui/ProcessController.h"
#include "gui/ImageCache.h"
#include "gui/Theme.h"
#include "model/ApplicationOptions.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/HardwareProfile.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DesktopOpen.h"
#include "process/ProcessCommand.h"
#include "process/RunLog.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/MainPanel3.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMutexLocker>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

const char* const GeometryKey = "Settings/MainWindow.WindowGeometry";
const char* const StateKey = "Settings/MainWindow.WindowState";

}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    LogDebug(QStringLiteral("MainWindow::MainWindow"));
    StartUp::CreateSingletons();
    listImages = CListImages::GetInstance();
    userProfile = CUserProfile::GetInstance();
    formatsEnum = CFormatsEnum::GetInstance();
    filtersEnum = CFiltersEnum::GetInstance();
    listFilters = CListFilters::GetInstance();
    statesList = CStatesList::GetInstance();
    hardwareProfile = CHardwareProfile::GetInstance();
    imageCache = CImageCache::GetInstance();

    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    files = std::make_unique<CProjectFiles>(this);
    connect(files.get(), &CProjectFiles::TitleChanged, this, &MainWindow::SetAppTitleExt);
    connect(files.get(), &CProjectFiles::TitleReset, this, &MainWindow::ResetAppTitle);
    // The operating system's file-open events reach the application object.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    LogDebug(QStringLiteral("MainWindow::~MainWindow"));
    qApp->removeEventFilter(this);
    delete panel1;
    delete panel2;
    delete panel3;
    panel1 = nullptr;
    panel2 = nullptr;
    panel3 = nullptr;
    files.reset();
    // The settings object writes the application options back here (not after a script run).
    StartUp::DeleteSingletons();
    CImageCache::DeleteInstance();
}

void MainWindow::StartLoadingFileWindows(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::StartLoadingFileWindows"), path);
    fileGiven = true;
    files->filePath = QDir::fromNativeSeparators(path);
    pendingFile = files->filePath;
}

void MainWindow::show()
{
    LogDebug(QStringLiteral("MainWindow::show"));
    LogDebug(QString::asprintf("devicePixelRatio: %.02f", qApp->devicePixelRatio()));
    InitWindowSettings();
    Init();

    const SStartFile start = StartFileForPath(fileGiven ? pendingFile : QString());
    if (start.FileGiven) {
        LogDebug(QStringLiteral("MainWindow::StartLoadingFile"));
        if (start.Kind() == SStartFile::Profile) {
            StartLoadingProfile(start.FilePath);
        } else if (start.Kind() == SStartFile::Script) {
            StartLoadingScript(start.FilePath);
            if (scriptFinished)
                return;
        }
    }
    QMainWindow::show();

    if (!start.SkipsStartWizard()) {
        CWizardStart wizard(this);
        wizard.exec();
    }
    panel1->StartAddPhotoTipTimer(2000);
    if (!fileGiven && userProfile->ShowProfiles) {
        LogDebug(QStringLiteral("MainWindow::on_actionSelect_Profile_triggered"));
        StartLoadingProfile(QString());
    }
    checkNew.setModal(true);
    checkNew.SetAutomatic(true);
    checkNew.SetPlacement(QGuiApplication::primaryScreen()->geometry());
    checkNew.show();

    StartUp::CleanMagickTempFiles();
}

void MainWindow::InitWindowSettings()
{
    setMinimumHeight(670);
    const QByteArray geometry = ReadSettingBytes(QString::fromLatin1(GeometryKey), QByteArray());
    if (geometry.isEmpty()) {
        // Centred on the primary screen, which need not start at (0, 0) on a multi-screen desktop.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int x = screen.x() + int(screen.width() * 0.5 - 794 * 0.5);
        const int y = screen.y() + int(screen.height() * 0.5 - 672 * 0.5);
        setGeometry(x, y, 794, 672);
        return;
    }
    restoreGeometry(geometry);
    restoreState(ReadSettingBytes(QString::fromLatin1(StateKey), QByteArray()), 0);
}

void MainWindow::Init()
{
    LogDebug(QStringLiteral("MainWindow::Init"));
    statesList->Suspended = true;
    userProfile->LoadSettings();
    imageCache->SetHighDpi(hardwareProfile->IsHiDPI());
    ChangeTheme();
    // The cache serves the variants of the theme actually applied (always the light one).
    imageCache->SetTheme(userProfile->ThemeId);
    LoadLocalizedResource();
    StartUp::FillCatalogues();
    // Interactive runs ask before they replace an existing output.
    CDialogOverwrite::Register();

    panel1 = new CMainPanel1(this);
    panel2 = new CMainPanel2(this);
    panel2->ptrListThumbPanel1 = panel1->listImages;
    panel2->Init();
    panel3 = new CMainPanel3(this);
    panel1->hide();
    panel2->hide();
    panel3->hide();
    files->SetPages(panel1, panel2, panel3);

    panelSwitching = false;
    panel1->SetSwitchingFlag(&panelSwitching);
    panel2->SetSwitchingFlag(&panelSwitching);

    connect(this, &MainWindow::SignalStartLoadingFile, this, &MainWindow::StartLoadingFile);
    connect(panel3, &CMainPanel3::SignalChanges, this, &MainWindow::SignalProjectChanges);
    connect(panel3, &CMainPanel3::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges);
    connect(panel2, &CMainPanel2::SignalChanges, this, &MainWindow::SignalProjectChanges);
    connect(panel2, &CMainPanel2::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges);
    connect(panel2, &CMainPanel2::SignalListFiltersChanged, this, &MainWindow::UpdateImagesAndFiltersCount);
    connect(panel1, &CMainPanel1::SignalReloadThumbsInPanel2, panel2, &CMainPanel2::SlotReloadThumbsInPanel2);
    connect(panel1, &CMainPanel1::SignalChanges, this, &MainWindow::SignalProjectChanges);
    connect(panel1, &CMainPanel1::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges);
    connect(panel1, &CMainPanel1::SignalListImagesChanged, this, &MainWindow::UpdateImagesAndFiltersCount);
    connect(statesList, &CStatesList::EnableUndo, this, &MainWindow::UndoEnable);
    connect(statesList, &CStatesList::EnableRedo, this, &MainWindow::RedoEnable);
    connect(userProfile, &CUserProfile::UpdateStatusBar, this, &MainWindow::OnThPreviewStatus);

    shortcutSave = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(shortcutSave, &QShortcut::activated, this, &MainWindow::OnCtrlS);

    ui->tabWidget->insertWidget(0, panel1);
    ui->tabWidget->insertWidget(1, panel2);
    ui->tabWidget->insertWidget(2, panel3);
    ui->tabWidget->insertWidget(3, new QWidget(ui->tabWidget));

    InitToolBar();

    const QList<QAction*> viewActions = ui->menuView->actions();
    if (!viewActions.isEmpty()) {
        QAction* first = viewActions.constFirst();
        auto* wizardSteps = new QAction(tr("&Wizard Steps"), this);
        wizardSteps->setObjectName(QStringLiteral("actionWizard_Steps"));
        wizardSteps->setCheckable(true);
        wizardSteps->setChecked(true);
        ui->menuView->insertAction(first, wizardSteps);
        ui->menuView->insertSeparator(first);
        connect(wizardSteps, &QAction::triggered, this, &MainWindow::on_actionWizard_Steps_triggered);
    }

    for (int i = 0; i < stepActions.size(); ++i)
        stepActions.at(i)->setChecked(i == 0);
    currentStep = 0;
    ui->tabWidget->setCurrentIndex(0);

    InitStatusBar();

    files->scriptName.clear();
    ResetAppTitle();

    statesList->Suspended = false;
    statesList->PushState(0);
    StartUp::CountLaunch();
    initialized = true;
}

void MainWindow::InitStatusBar()
{
    labelStatus = new QLabel(this);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    labelStatus->setFixedSize(250, 15);
    labelStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelStatus->hide();
    // Right to left, so the label sits at the right-hand end.
    ui->statusBar->setLayoutDirection(Qt::RightToLeft);
    // Right to left would put the size grip at the left-hand end; the window edges resize it.
    ui->statusBar->setSizeGripEnabled(false);
    ui->statusBar->setContentsMargins(0, 0, 10, 0);
    ui->statusBar->insertWidget(0, labelStatus, 0);
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->statusBar->addWidget(filler, 1);
}

void MainWindow::ChangeTheme()
{
    LogDebug(QStringLiteral("MainWindow::ChangeTheme"));
    // Only the light theme is offered; 0 is what the store gets back at exit.
    userProfile->ThemeId = 0;
    LogDebug(QStringLiteral("MainWindow::ChangeTheme"), Theme::Name(Theme::EKind::Light));
    Theme::Apply(Theme::EKind::Light);
}

void MainWindow::LoadLocalizedResource()
{
    LogDebug(QStringLiteral("MainWindow::LoadLocalizedResource"));
    const QString code = Language::CodeForId(userProfile->LanguageId);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    ChangeLanguage(code);
    // Qt's own texts first, so that the program's translation, installed after it, wins.
    if (Language::LoadQtTranslation(qtTranslator, code))
        QCoreApplication::installTranslator(&qtTranslator);
    if (Language::LoadTranslation(translator, code)) {
        QCoreApplication::installTranslator(&translator);
        ui->retranslateUi(this);
    }
}

void MainWindow::ChangeLanguage(const QString& code)
{
    LogDebug(QStringLiteral("MainWindow::ChangeLanguage"), code);
    const int id = Language::IdForCode(code);
    if (id == userProfile->LanguageId)
        return;
    userProfile->LanguageId = id;
    QMessageBox::warning(this, QString(),
                         tr("You need to restart Glimmerset for the changes to take effect."),
                         QMessageBox::Ok);
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event)
{
    // The moment the window first appears on screen, for the start-up time.
    if (!firstPaintSeen && event->type() == QEvent::Paint && obj->isWidgetType()
        && static_cast<QWidget*>(obj)->window() == this) {
        firstPaintSeen = true;
        LogDebug(QStringLiteral("MainWindow::FirstPaint"));
    }
    if (event->type() != QEvent::FileOpen)
        return QMainWindow::eventFilter(obj, event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    LogDebug(QStringLiteral("MainWindow::eventFilter"), path);
    fileGiven = true;
    pendingFile = path;
    // A profile or script already open keeps its path until another one is loaded in its
    // place: a file that is not loaded must never become the target of Save.
    if (files->projectKind == SaveRules::KindNone)
        files->filePath = path;
    if (initialized)
        emit SignalStartLoadingFile();
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        ShowCurrentPanelHelp();
    else if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier)
        OnCtrlS();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    LogDebug(QStringLiteral("MainWindow::closeEvent"));
    using SaveRules::EAnswer;
    EAnswer answer = EAnswer::NotAsked;
    bool written = true;
    switch (SaveRules::CloseQuestion(AnyPanelChanged(), !files->filePath.isEmpty())) {
    case SaveRules::ECloseQuestion::None:
        break;
    case SaveRules::ECloseQuestion::SaveChanges: {
        const QMessageBox::StandardButton button = QMessageBox::question(
            this, QString(), tr("Would you like to save your settings?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (button == QMessageBox::Yes) {
            answer = EAnswer::Yes;
            written = files->OnCtrlS() != CProjectFiles::EResult::NotWritten;
        } else {
            answer = button == QMessageBox::No ? EAnswer::No : EAnswer::Cancel;
        }
        break;
    }
    case SaveRules::ECloseQuestion::SaveProject: {
        CDialogSaveProject prompt(this);
        prompt.exec();
        if (prompt.yes) {
            answer = EAnswer::Yes;
            written = files->SaveProfileCommand() != CProjectFiles::EResult::NotWritten;
        } else if (prompt.no) {
            answer = EAnswer::No;
        } else if (prompt.cancel) {
            answer = EAnswer::Cancel;
        }
        break;
    }
    }
    if (!SaveRules::ClosesAfter(answer, written)) {
        event->ignore();
        return;
    }
    SaveWindowSettings();
    event->accept();
}

void MainWindow::SaveWindowSettings()
{
    LogDebug(QStringLiteral("MainWindow::SaveWindowSettings"));
    WriteSettingBytes(QString::fromLatin1(GeometryKey), saveGeometry());
    WriteSettingBytes(QString::fromLatin1(StateKey), saveState(0));
}

bool MainWindow::AnyPanelChanged() const
{
    return files->Changed();
}

void MainWindow::UpdateImagesAndFiltersCount()
{
}

// ---- Opening files and the File menu ----

void MainWindow::StartLoadingFile()
{
    const SStartFile file = StartFileForPath(pendingFile);
    LogDebug(QStringLiteral("MainWindow::StartLoadingFile"), file.FilePath);
    if (file.Kind() == SStartFile::Profile)
        StartLoadingProfile(file.FilePath);
    else if (file.Kind() == SStartFile::Script)
        StartLoadingScript(file.FilePath);
}

void MainWindow::StartLoadingProfile(const QString& path)
{
    files->StartLoadingProfile(path);
}

void MainWindow::StartLoadingScript(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::StartLoadingScript"), path);
    // A script handed over by the desktop can move, delete or upload photos: it runs only
    // when the user agrees. Scripts given on the command line run without this window.
    const QString question =
        tr("Run the script \"%1\" now?\n\nIts photos are processed as the script says and "
           "Glimmerset then closes without saving your current settings.")
            .arg(QDir::toNativeSeparators(path));
    if (QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // A script that cannot be read runs nothing: the warning has been shown, the window stays.
    if (!files->LoadScript(path))
        return;
    userProfile->SetScriptRunning(true);
    OnPanelConvert(false);
    scriptFinished = true;
    scriptExitStatus = 0;
    // The program ends without a close question: the options are not written back
    // (ScriptRunning) and the window geometry stays as stored.
    emit ScriptRunFinished(scriptExitStatus);
}

void MainWindow::OnCtrlS()
{
    files->OnCtrlS();
}

void MainWindow::on_actionNew_triggered()
{
    files->New();
}

void MainWindow::on_actionLoad_Profile_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionLoad_Profile_triggered"));
    StartLoadingProfile(QString());
}

void MainWindow::on_actionSelect_Profile_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSelect_Profile_triggered"));
    StartLoadingProfile(QString());
}

void MainWindow::on_actionSave_Profile_triggered()
{
    files->SaveProfileCommand();
}

void MainWindow::on_actionSave_Profile_As_triggered()
{
    files->SaveProfileAs();
}

void MainWindow::on_actionSave_Script_triggered()
{
    files->SaveScriptCommand();
}

void MainWindow::on_actionSave_Script_As_triggered()
{
    files->SaveScriptAs();
}

void MainWindow::on_actionExit_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionExit_triggered"));
    close();
}

// ---- Steps, toolbar and title ----

void MainWindow::InitToolBar()
{
    auto* steps = new CStepToolBar(this);
    toolBar = steps;
    addToolBar(toolBar);
    stepActions = steps->StepActions();
    connect(toolBar, &QToolBar::actionTriggered, this, qOverload<QAction*>(&MainWindow::ChangePanel));
    connect(steps->HelpAction(), &QAction::triggered, this, &MainWindow::OnButtonHelpClicked);
    setUnifiedTitleAndToolBarOnMac(true);
}

void MainWindow::ChangePanel(int id)
{
    if (id < 0 || id > 3)
        return;
    for (int i = 0; i < stepActions.size(); ++i)
        stepActions.at(i)->setChecked(i == id);
    if (id <= 2) {
        currentStep = id;
    } else {
        // Process runs from the step shown, which stays checked and shown whatever the outcome.
        ChangePanel(currentStep);
        OnButtonProcess2Clicked();
    }
    ui->tabWidget->setCurrentIndex(currentStep);
}

void MainWindow::ChangePanel(QAction* action)
{
    ChangePanel(int(stepActions.indexOf(action)));
}

void MainWindow::on_tabWidget_currentChanged(int index)
{
    // Only the three step pages are ever shown; the pages after them are never current.
    if (index < 0 || index > 2)
        return;
    panelSwitching = true;
    ChangePanel(index);
    panelSwitching = false;
}

void MainWindow::ShowStep(int step, bool raiseSwitching)
{
    if (raiseSwitching)
        panelSwitching = true;
    for (int i = 0; i < stepActions.size(); ++i)
        stepActions.at(i)->setChecked(i == step);
    currentStep = step;
    ui->tabWidget->setCurrentIndex(step);
    panelSwitching = false;
}

void MainWindow::on_actionStep_1_Add_Photos_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionStep_1_Add_Photos_triggered"));
    ShowStep(0, true);
}

void MainWindow::on_actionStep_2_Edit_Photos_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionStep_2_Edit_Photos_triggered"));
    ShowStep(1, true);
}

void MainWindow::on_actionStep_3_Setup_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionStep_3_Setup_triggered"));
    ShowStep(2, false);
}

void MainWindow::on_actionWizard_Steps_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionWizard_Steps_triggered"));
    toolBar->setVisible(toolBar->isHidden());
}

void MainWindow::UndoEnable(bool val)
{
    ui->actionUndo->setEnabled(val);
}

void MainWindow::RedoEnable(bool val)
{
    ui->actionRedo->setEnabled(val);
}

void MainWindow::on_actionUndo_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionUndo_triggered"));
    statesList->Undo();
    RebuildPanelsAfterUndo();
}

void MainWindow::on_actionRedo_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionRedo_triggered"));
    statesList->Redo();
    RebuildPanelsAfterUndo();
}

// The pages show the restored state; their changed flags and the title stay as they are.
void MainWindow::RebuildPanelsAfterUndo()
{
    files->RebuildPages();
}

void MainWindow::ResetAppTitle()
{
    setWindowTitle(APPLICATION_NAME);
    panel3->SetOutputFormats(true);
}

void MainWindow::SetAppTitleExt(const QString& name)
{
    setWindowTitle(APPLICATION_NAME + QStringLiteral(" - ") + name);
}

void MainWindow::SignalProjectChanges()
{
    const QString title = windowTitle();
    if (!title.endsWith(QLatin1Char('*')))
        setWindowTitle(title + QLatin1Char('*'));
}

void MainWindow::UnsignalProjectChanges()
{
    const QString title = windowTitle();
    if (title.endsWith(QLatin1Char('*')))
        setWindowTitle(title.left(title.size() - 1));
}

// ---- Help, log, settings and links ----

void MainWindow::ShowCurrentPanelHelp()
{
    static const char* const topics[] = {
        "user-interface_step1_add-photos.htm",
        "user-interface_step2_add-filters.htm",
        "user-interface_step3_setup.htm",
    };
    if (currentStep >= 0 && currentStep <= 2)
        ShowHelpTopic(QString::fromLatin1(topics[currentStep]));
}

void MainWindow::OnButtonHelpClicked()
{
    ShowCurrentPanelHelp();
}

void MainWindow::on_actionHelp_Manual_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionHelp_Manual_triggered"));
    ShowCurrentPanelHelp();
}

void MainWindow::on_actionHow_to_Resize_and_Rotate_Photos_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionHow_to_Resize_and_Rotate_Photos_triggered"));
    ShowHelpTopic(QStringLiteral("tutorials_how-to-resize-and-rotate.htm"));
}

void MainWindow::on_actionShow_Log_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionShow_Log_triggered"));
    const QString path = RunLog::MainLogPath();
    if (QFileInfo(path).isFile()) {
        Platform::OpenWithDesktop(path);
        return;
    }
    QMessageBox::warning(this, QString(),
                         tr("The log file will be created after the first processing session."),
                         QMessageBox::Ok);
}

void MainWindow::on_actionSettings_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSettings_triggered"));
    CSettings settings(this);
    settings.exec();
}

void MainWindow::on_actionAbout_Us_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionAbout_Us_triggered"));
    CDialogAbout about(this);
    about.exec();
}

void MainWindow::on_action_Check_for_New_Version_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_action_Check_for_New_Version_triggered"));
    checkNew.setModal(true);
    checkNew.SetAutomatic(false);
    checkNew.SetPlacement(geometry());
    checkNew.show();
}

void MainWindow::on_actionOnline_Support_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionOnline_Support_triggered"));
    OpenWebLink(QUrl(VendorLinks::SupportPage));
}

void MainWindow::on_actionVisit_Our_Web_Site_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionVisit_Our_Web_Site_triggered"));
    OpenWebLink(QUrl(VendorLinks::Site));
}

// ---- The Process command ----

void MainWindow::on_actionProcess_triggered()
{
    LogDebug(QStringLiteral("MainWindow::on_actionProcess_triggered"));
    OnButtonProcess2Clicked();
}

void MainWindow::OnButtonProcess2Clicked()
{
    LogDebug(QStringLiteral("MainWindow::OnButtonProcess2Clicked"));
    OnPanelConvert(true);
}

void MainWindow::OnPanelConvert(bool confirm)
{
    SProcessPrompts prompts;
    prompts.Warning = [this](const QString& text) {
        QMessageBox::warning(this, QString(), text, QMessageBox::Ok);
    };
    prompts.Question = [this](SProcessPrompts::EQuestion question, const QString& text) {
        if (question == SProcessPrompts::DeleteSource)
            return QMessageBox::warning(this, QString(), text, QMessageBox::Ok | QMessageBox::Cancel)
                   == QMessageBox::Ok;
        return QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::NoButton)
               == QMessageBox::Yes;
    };
    prompts.ChooseOutputFolder = [this] { return panel3->SelectOutputFolder(); };
    // A password asked for here serves this run only: it is not kept in the project
    // afterwards, so no saved script or later run takes it without the user's word.
    bool passwordForRun = false;
    prompts.AskUploadPassword = [this, &passwordForRun](const QString& host, const QString& user, QString& password) {
        CDialogUploadPassword dialog(host, user, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        password = dialog.Password();
        passwordForRun = true;
        return true;
    };
    const int photos = int(listImages->Images.size());
    if (!ProcessCommand::CheckBeforeRun(confirm, photos, *userProfile, prompts)) {
        // A later check may stop the run after the password was given.
        if (passwordForRun)
            userProfile->Output.FTPPassword.clear();
        return;
    }

    if (!userProfile->ScriptRunning) {
        panel1->ClearPreview();
        panel2->CleanUp(false);
    }
    CProcessController controller(this);
    // A script's photos that the project could not take are failures of its run.
    if (userProfile->ScriptRunning)
        controller.ListRefusedPhotos(files->refusedPhotos);
    connect(&controller, &CProcessController::Panel1StartPreview, panel1,
            qOverload<bool>(&CMainPanel1::StartPreview));
    connect(&controller, &CProcessController::Panel2StartPreview, panel2,
            &CMainPanel2::StartCurrentPreviewIfOriginal);
    controller.exec();
    if (passwordForRun)
        userProfile->Output.FTPPassword.clear();

    const int runsBefore = userProfile->RunCount;
    const int launchCounter = ReadSettingInt(QString::fromLatin1(ApplicationOptions::LaunchCounterKey), 0);
    userProfile->RunCount = runsBefore + 1;
    if (SocialOffer::IsDue(launchCounter, runsBefore, userProfile->Silent,
                           userProfile->Output.HideProcessing)) {
        CDialogSocial social(this);
        social.exec();
    }
}

void MainWindow::OnThPreviewStatus()
{
    QMutexLocker lock(&userProfile->StatusLock);
    const QString text = userProfile->StatusText;
    if (text.isEmpty()) {
        labelStatus->hide();
    } else {
        labelStatus->show();
        labelStatus->setText(text);
    }
}
