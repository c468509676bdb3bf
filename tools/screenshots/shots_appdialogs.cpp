// The application's dialogs: settings, update check, start wizard, social links, about box and
// review request, and the password of an upload asked before a run.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "app/CheckNew.h"
#include "app/DialogAbout.h"
#include "app/DialogAskReview.h"
#include "app/DialogSocial.h"
#include "app/DialogUploadPassword.h"
#include "app/Settings.h"
#include "app/WizardStart.h"
#include "model/UserProfile.h"

#include <QTabWidget>

namespace {

const QByteArray NewerVersions =
    "<Versions>"
    "<Version><Name>4.2</Name><Revision>49</Revision><Date>2024-06-12</Date><Description>\n"
    "* Batch runs start up to twice as fast on large folders\n"
    "* New vintage frame styles\n"
    "* Release notes http://www.hollowbrook.example/news/4.2 online\n"
    "</Description><Url>https://www.hollowbrook.example/download</Url></Version>"
    "<Version><Name>4.1</Name><Revision>48</Revision><Date>2024-02-03</Date><Description>\n"
    "* RAW files from recent cameras\n"
    "* Text watermarks keep their size on portrait photos\n"
    "</Description></Version>"
    "<Version><Name>4.0</Name><Revision>47</Revision><Date>2023-11-01</Date></Version>"
    "</Versions>";

QWidget* CheckNewShowing(const QByteArray& reply)
{
    PrepareImageCache();
    auto* dialog = new CCheckNew;
    dialog->SetAutomatic(false);
    dialog->ReadReply(reply);
    return dialog;
}

QWidget* SettingsOnTab(int tab)
{
    PrepareImageCache();
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->UseMulticore = true;
    profile->WriteRunLog = true;
    profile->ShowStartupWizard = true;
    profile->CheckNewAutoCheck = true;
    profile->CheckNewInterval = 1;
    auto* dialog = new CSettings;
    dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    return dialog;
}

QWidget* WizardOnPage(int page)
{
    PrepareImageCache();
    CUserProfile::GetInstance()->ShowStartupWizard = true;
    auto* wizard = new CWizardStart;
    wizard->setStartId(page);
    return wizard;
}

ShotRegistrar settingsGeneral({QStringLiteral("app-settings-general"), [] { return SettingsOnTab(0); }});
ShotRegistrar settingsFormats({QStringLiteral("app-settings-formats"), [] { return SettingsOnTab(1); }});
ShotRegistrar checkNewer({QStringLiteral("app-checknew-newer"), [] { return CheckNewShowing(NewerVersions); }});
ShotRegistrar checkLatest({QStringLiteral("app-checknew-latest"), [] {
                               return CheckNewShowing("<Versions><Version><Revision>47</Revision></Version></Versions>");
                           }});
ShotRegistrar checkError({QStringLiteral("app-checknew-error"), [] { return CheckNewShowing("<html>"); }});
ShotRegistrar wizardFirst({QStringLiteral("app-wizard-first"), [] { return WizardOnPage(0); }});
ShotRegistrar wizardSecond({QStringLiteral("app-wizard-second"), [] { return WizardOnPage(1); }});
ShotRegistrar social({QStringLiteral("app-social"), [] {
                          PrepareImageCache();
                          return static_cast<QWidget*>(new CDialogSocial);
                      }});
ShotRegistrar about({QStringLiteral("app-about"), [] {
                         PrepareImageCache();
                         return static_cast<QWidget*>(new CDialogAbout);
                     }});
ShotRegistrar review({QStringLiteral("app-askreview"), [] {
                          PrepareImageCache();
                          return static_cast<QWidget*>(new CDialogAskReview);
                      }});

ShotRegistrar uploadPassword({QStringLiteral("app-upload-password"), [] {
                                  return static_cast<QWidget*>(
                                      new CDialogUploadPassword(QStringLiteral("ftp.hollowbrook.example"),
                                                                QStringLiteral("studio")));
                              }});

}
