#include "app/ProjectFiles.h"

#include "app/SaveRules.h"
#include "gui/DialogTip.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/DialogProfileSave.h"
#include "step3/DialogProfileSelection.h"
#include "step3/MainPanel3.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The platform's save dialog, proposing folder + name; a typed name without the extension
// gets it, so the file is found again by the profile chooser and the file-type filter.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& folder,
                    const QString& name, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::fromNativeSeparators(dialog.selectedFiles().constFirst());
}

// The output format options of a new project.
void ResetFormatOptions(CUserProfile& profile)
{
    profile.Quality = 88;
    profile.FileSize = 100;
    profile.PNGComp = 1;
    profile.Interlaced = 0;
    profile.SetDefaultColorProfile();
    profile.JpegType = 1;
    profile.TiffType = 2;
    profile.TiffAlg = 0;
    profile.PdfAlg = 0;
    profile.DefaultFormat = QStringLiteral("JPG");
    profile.FixedSize = false;
}

}

CProjectFiles::CProjectFiles(QWidget* window)
    : Window(window)
    , Profile(CUserProfile::GetInstance())
    , States(CStatesList::GetInstance())
{
}

CProjectFiles::~CProjectFiles() = default;

void CProjectFiles::SetPages(CMainPanel1* page1, CMainPanel2* page2, CMainPanel3* page3)
{
    Page1 = page1;
    Page2 = page2;
    Page3 = page3;
}

bool CProjectFiles::Changed() const
{
    return (Page1 && Page1->PanelChanged) || (Page2 && Page2->PanelChanged)
           || (Page3 && Page3->PanelChanged);
}

QString CProjectFiles::ProfilesFolder()
{
    return QDir::fromNativeSeparators(GetDocumentsFolder()) + QStringLiteral("/Glimmerset/Profiles/");
}

QString CProjectFiles::ScriptsFolder()
{
    return QDir::fromNativeSeparators(GetDocumentsFolder()) + QStringLiteral("/Glimmerset/Scripts/");
}

void CProjectFiles::CreateFolders(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::CreateFolders"), path);
    if (!path.isEmpty() && !QFileInfo::exists(path))
        QDir().mkpath(path);
}

QString CProjectFiles::BaseName(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int start = slash + 1;
    return path.mid(start, dot > slash ? dot - start : -1);
}

void CProjectFiles::Warn(const QString& text)
{
    // Plain text: a file's name or a reason quoting its contents may look like markup.
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, Window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString CProjectFiles::LoadFailureText(const QString& headline, const QString& path, const QString& reason)
{
    QString text = headline + QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    return text;
}

bool CProjectFiles::LoadProfile(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::LoadProfile"), path);
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    Page2->ClearFilterList();

    CScripts script(path);
    script.VersionWarningHandler = [this](const QString& text) { Warn(text); };
    if (!script.Load()) {
        Warn(LoadFailureText(tr("Could not load profile."), path, script.LoadError));
        // The project is as it was; its views were emptied for the load.
        RebuildPages();
        return false;
    }
    RefreshPanels();
    const QString name = script.ProfileName.isEmpty() ? BaseName(path) : script.ProfileName;
    emit TitleChanged(name);
    filePath = path;
    projectKind = SaveRules::KindProfile;
    profileName = name;
    // Kept from the file, so saving the profile again does not lose its description.
    profileDescription = script.ProfileDescription;
    return true;
}

bool CProjectFiles::LoadScript(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::LoadScript"), path);
    Page1->ClearLists();
    Page2->ClearFilterList();

    CScripts script(path);
    script.VersionWarningHandler = [this](const QString& text) { Warn(text); };
    if (!script.Load()) {
        Warn(LoadFailureText(tr("Could not load script."), path, script.LoadError));
        RebuildPages();
        return false;
    }
    refusedPhotos = script.RefusedNames();
    for (const QString& refused : qAsConst(refusedPhotos))
        LogDebug(QStringLiteral("MainWindow::LoadScript"), QStringLiteral("! not added: ") + refused);
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    RefreshPanels();
    scriptName = BaseName(path);
    emit TitleChanged(scriptName);
    filePath = path;
    projectKind = SaveRules::KindScript;
    profileName.clear();
    profileDescription.clear();
    return true;
}

void CProjectFiles::RefreshPanels()
{
    LogDebug(QStringLiteral("MainWindow::RefreshPanels"));
    // Step 2 starts no delayed preview for the rows its rebuild fills.
    Page2->RefreshingPanel = true;
    FillPages();
    Page2->RefreshingPanel = false;
    UnsignalPanels();
}

void CProjectFiles::RebuildPages()
{
    const CUndoGuard rebuilding(States);
    FillPages();
}

void CProjectFiles::FillPages()
{
    Page1->ClearLists();
    for (const SImageRecord& record : qAsConst(CListImages::GetInstance()->Images))
        Page1->AddImageToLists(record);
    Page1->RefreshPanel();
    Page2->RefreshPanel();
    Page3->RefreshPanel();
}

void CProjectFiles::UnsignalPanels()
{
    Page1->UnsignalPanelChanged();
    Page2->UnsignalPanelChanged();
    Page3->UnsignalPanelChanged();
}

bool CProjectFiles::StartLoadingProfile(const QString& givenPath)
{
    LogDebug(QStringLiteral("MainWindow::StartLoadingProfile"), givenPath);
    QString path = givenPath;
    if (path.isEmpty()) {
        // The chooser sets or clears ReadOnlyProfile by the chosen profile's category.
        CDialogProfileSelection chooser(Window);
        if (chooser.exec() != QDialog::Accepted)
            return false;
        path = chooser.ChosenProfile().FilePath;
    }
    if (!LoadProfile(path))
        return false;
    States->Clear();
    States->PushState(0);

    CDialogTip tip(Window);
    tip.SetKey(QStringLiteral("MainWindow.ShowTipAfterProfile"));
    tip.SetText(tr("Now just add your photos in Step 1 and optionally adjust the settings from "
                  "Step 2 and Step 3 as you like.\n\nWhen you are done select Process."));
    tip.exec();
    return true;
}

void CProjectFiles::New()
{
    LogDebug(QStringLiteral("MainWindow::on_actionNew_triggered"));
    if (QMessageBox::question(Window, QString(), tr("Your settings will be discarded. Continue?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    emit TitleReset();
    Page1->ResetPanel();
    Page3->ResetPanel();
    Page2->ResetPanel();
    ResetFormatOptions(*Profile);
    States->Clear();
    States->PushState(0);
    projectKind = SaveRules::KindNone;
    scriptName.clear();
    filePath.clear();
    profileName.clear();
    profileDescription.clear();
}

bool CProjectFiles::SaveProfile(const QString& path, const QString& name, const QString& description)
{
    LogDebug(QStringLiteral("MainWindow::SaveProfile"), path);
    CScripts script(path);
    script.ProfileName = name;
    script.ProfileDescription = description;
    if (!script.Save(CScripts::TypeProfile)) {
        Warn(tr("Could not save profile."));
        return false;
    }
    UnsignalPanels();
    emit TitleChanged(name);
    return true;
}

CProjectFiles::EResult CProjectFiles::SaveProfileAs()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSave_Profile_As_triggered"));
    const QString folder = ProfilesFolder();
    CreateFolders(folder);
    const QString path = AskSavePath(Window, tr("Save Profile As"), folder, QStringLiteral("profile"),
                                     QStringLiteral("Profile Files (*.glf)"), QStringLiteral("glf"));
    if (path.isEmpty())
        return EResult::NotWritten;

    CDialogProfileSave properties(Window);
    properties.name = BaseName(path);
    properties.description.clear();
    if (properties.exec() != QDialog::Accepted)
        return EResult::NotWritten;
    // The open file changes only once the new one is written: after a failed write, Ctrl+S
    // must not write the open script or profile into the chosen name.
    if (!SaveProfile(path, properties.name, properties.description))
        return EResult::NotWritten;
    filePath = path;
    projectKind = SaveRules::KindProfile;
    profileName = properties.name;
    profileDescription = properties.description;
    Profile->ReadOnlyProfile = false;
    return EResult::Written;
}

bool CProjectFiles::SaveScript(const QString& path)
{
    LogDebug(QStringLiteral("MainWindow::SaveScript"), path);
    const QMessageBox::StandardButton answer = QMessageBox::question(
        Window, QString(), tr("Do you want to disable all notifications when running the script?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return false;

    // The answer belongs to the script being written; the open project keeps its own choice,
    // so later runs from the window still ask their questions.
    bool& disable = Profile->Output.DisableNotifications;
    const bool projectChoice = disable;
    disable = answer == QMessageBox::Yes;
    CScripts script(path);
    const bool written = script.Save(CScripts::TypeScript);
    disable = projectChoice;
    if (!written) {
        Warn(tr("Could not save script."));
        return false;
    }
    UnsignalPanels();
    scriptName = BaseName(path);
    emit TitleChanged(scriptName);
    return true;
}

CProjectFiles::EResult CProjectFiles::SaveScriptAs()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSave_Script_As_triggered"));
    const QString folder = ScriptsFolder();
    CreateFolders(folder);
    const QString path = AskSavePath(Window, tr("Save Script As"), folder, QStringLiteral("script"),
                                     QStringLiteral("Script Files (*.gls)"), QStringLiteral("gls"));
    if (path.isEmpty() || !SaveScript(path))
        return EResult::NotWritten;
    filePath = path;
    projectKind = SaveRules::KindScript;
    profileName.clear();
    profileDescription.clear();
    Profile->ReadOnlyProfile = false;
    return EResult::Written;
}

CProjectFiles::EResult CProjectFiles::SaveProfileCommand()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSave_Profile_triggered"));
    return Run(SaveRules::SaveProfileCommand(projectKind, Changed(), Profile->ReadOnlyProfile));
}

CProjectFiles::EResult CProjectFiles::SaveScriptCommand()
{
    LogDebug(QStringLiteral("MainWindow::on_actionSave_Script_triggered"));
    return Run(SaveRules::SaveScriptCommand(projectKind, Changed()));
}

CProjectFiles::EResult CProjectFiles::OnCtrlS()
{
    LogDebug(QStringLiteral("MainWindow::OnCtrlS"));
    return Run(SaveRules::CtrlS(projectKind, Changed(), Profile->ReadOnlyProfile));
}

CProjectFiles::EResult CProjectFiles::Run(SaveRules::EAction action)
{
    const auto written = [](bool ok) { return ok ? EResult::Written : EResult::NotWritten; };
    switch (action) {
    case SaveRules::EAction::Nothing:
        break;
    case SaveRules::EAction::SaveProfile:
        return written(SaveProfile(filePath, profileName, profileDescription));
    case SaveRules::EAction::SaveProfileAs:
        return SaveProfileAs();
    case SaveRules::EAction::SaveScript:
        return written(SaveScript(filePath));
    case SaveRules::EAction::SaveScriptAs:
        return SaveScriptAs();
    }
    return EResult::Nothing;
}
