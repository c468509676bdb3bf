// The Step 3 page with each destination and folder layout, every page of the format options
// dialog, the upload settings after a connection test against a local FTP server, the profile
// chooser and the profile properties dialog.
#include "tools/screenshots/Shot.h"

#include "gui/ImageCache.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "model/SharedTexts.h"
#include "model/Utils.h"
#include "step3/DialogProfileSave.h"
#include "step3/DialogProfileSelection.h"
#include "step3/FormatSettings.h"
#include "step3/MainPanel3.h"
#include "model/FormatsEnum.h"
#include "tests/process/servers/TestServers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QListWidget>
#include <QStandardPaths>

namespace {

void PrepareImageCache()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetTheme(CUserProfile::GetInstance()->ThemeId);
    cache->SetHighDpi(qGuiApp->devicePixelRatio() >= 2);
}

void SaveUserProfile(const QString& folder, const QString& file, const QString& name, const QString& description)
{
    QDir().mkpath(folder);
    CScripts scripts(folder + QLatin1Char('/') + file);
    scripts.ProfileName = name;
    scripts.ProfileDescription = description;
    scripts.Save(CScripts::TypeProfile);
}

void WriteShippedProfile(const QString& folder, const QString& file, const char* category, int nameId, int icon)
{
    QDir().mkpath(folder);
    QFile out(folder + QLatin1Char('/') + file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profile Version=\"1\">\n"
                             "\t<Properties Class=\"Profile\">\n"
                             "\t\t<Property Name=\"NameId\">%1</Property>\n"
                             "\t\t<Property Name=\"DescriptionId\">%2</Property>\n"
                             "\t\t<Property Name=\"Category\">%3</Property>\n"
                             "\t\t<Property Name=\"Icon\">%4</Property>\n"
                             "\t</Properties>\n</Profile>\n")
                  .arg(nameId)
                  .arg(nameId + 1)
                  .arg(QLatin1String(category))
                  .arg(icon)
                  .toUtf8());
}

// A user folder with three saved profiles and a folder of profiles as the program ships them.
QStringList SampleFolders()
{
    const QString mine = GetDocumentsFolder() + QStringLiteral("/Glimmerset/Profiles");
    const QString shipped = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                            + QStringLiteral("/glimmerset-shots/Profiles");
    SaveUserProfile(mine, "web.glf", "Web gallery", "1600 px JPEGs with a small copyright line");
    SaveUserProfile(mine, "prints.glf", "Lab prints", "Full size, sRGB, framed");
    SaveUserProfile(mine, "wedding.glf", "Wedding proofs", "Watermarked proofs for the couple");
    WriteShippedProfile(shipped, "autorotate.glf", "Edit", 14282, 2500);
    WriteShippedProfile(shipped, "date.glf", "Edit", 14284, 2102);
    WriteShippedProfile(shipped, "email.glf", "Output", 14316, 2505);
    WriteShippedProfile(shipped, "jpeg.glf", "Output", 14270, 1002);
    WriteShippedProfile(shipped, "png.glf", "Output", 14276, 1004);
    WriteShippedProfile(shipped, "tiff.glf", "Output", 14278, 1003);
    return {mine, shipped};
}

QWidget* ChooserShot()
{
    PrepareImageCache();
    auto* chooser = new CDialogProfileSelection(nullptr, SampleFolders());
    if (auto* list = chooser->findChild<QListWidget*>(QStringLiteral("listProfiles")))
        list->setCurrentRow(1);
    return chooser;
}

QWidget* PropertiesShot()
{
    auto* dialog = new CDialogProfileSave(nullptr);
    // As the user has typed them.
    dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Wedding proofs"));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("editDesc"))
        ->setPlainText(QStringLiteral("Watermarked proofs for the couple, 1600 px"));
    return dialog;
}

// The page as the main window shows it, with the destination row chosen.
CMainPanel3* PanelShot(int destination)
{
    PrepareImageCache();
    CUserProfile::GetInstance()->LaunchCount = 10;   // no first-start tip over the controls
    auto* panel = new CMainPanel3(nullptr);
    panel->resize(760, 560);
    auto* destinations = panel->findChild<QComboBox*>(QStringLiteral("comboDestination"));
    destinations->setCurrentIndex(destination);
    QMetaObject::invokeMethod(panel, "on_comboDestination_activated", Q_ARG(int, destination));
    return panel;
}

QWidget* FolderShot(int mode)
{
    CMainPanel3* panel = PanelShot(0);
    panel->findChild<QComboBox*>(QStringLiteral("comboFolderStructure"))->setCurrentIndex(mode);
    panel->SetFolderStructure(false);
    if (mode == 1) {
        // A chosen format with its multi-page box.
        auto* formats = panel->findChild<QComboBox*>(QStringLiteral("comboOutputFormat"));
        formats->setCurrentIndex(formats->findText(QStringLiteral("TIF - "), Qt::MatchStartsWith));
    }
    return panel;
}

QWidget* FtpShot(bool tested, const QString& folder = QStringLiteral("gallery"))
{
    CMainPanel3* panel = PanelShot(2);
    auto type = [panel](const char* name, const QString& text) {
        panel->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
    };
    if (!tested) {
        type("editFTPUsername", QStringLiteral("anna"));
        type("editFTPPassword", QStringLiteral("secret"));
        type("editFTPHost", QStringLiteral("photos.example.org"));
        type("editFTPFolder", QStringLiteral("/gallery/2026/"));
        return panel;
    }
    // A real server on this machine answers the test.
    auto* root = new QTemporaryDir;
    QDir(root->path()).mkpath(QStringLiteral("gallery"));
    auto* server = new TestServers::CFtpServer;
    QObject::connect(panel, &QObject::destroyed, [root, server] {
        delete server;
        delete root;
    });
    if (!server->Start(root->path(), QStringLiteral("anna"), QStringLiteral("secret"))) {
        panel->findChild<QLabel*>(QStringLiteral("labelResultTestConnection"))->setText(server->Error);
        return panel;
    }
    if (auto* sftp = panel->findChild<QCheckBox*>(QStringLiteral("checkUseSFTP")); sftp->isChecked())
        sftp->click();
    type("editFTPUsername", QStringLiteral("anna"));
    type("editFTPPassword", QStringLiteral("secret"));
    type("editFTPHost", QStringLiteral("127.0.0.1"));
    type("editFTPPort", QString::number(server->Port));
    type("editFTPFolder", folder);
    panel->findChild<QPushButton*>(QStringLiteral("buttonTestFTPConnection"))->click();
    auto* result = panel->findChild<QLabel*>(QStringLiteral("labelResultTestConnection"));
    for (int i = 0; i < 150 && result->text() == QStringLiteral("..."); ++i)
        Settle(100);
    return panel;
}

QWidget* FormatShot(int type)
{
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->FixedSize = type == CFormatSettings::TypeJPG ? false : profile->FixedSize;
    auto* dialog = new CFormatSettings(nullptr);
    dialog->SetFormatType(type);
    const QStringList titles{QStringLiteral("BMP"), SharedTexts::KeepOriginalFormatText(), QStringLiteral("GIF"),
                             QStringLiteral("JP2"), QStringLiteral("JPG"), QStringLiteral("PDF"), QStringLiteral("PNG"),
                             QStringLiteral("TIF"), QStringLiteral("MIFF"), QStringLiteral("HEIF"), QStringLiteral("WEBP"),
                             QStringLiteral("AVIF")};
    dialog->setWindowTitle(titles.value(type));
    dialog->ShowPage();
    return dialog;
}

const char* const FolderShotNames[] = {"step3-folder-selected", "step3-folder-recreate", "step3-folder-originals",
                                       "step3-folder-subfolder"};
const char* const FormatShotNames[] = {"step3-format-none", "step3-format-default", "step3-format-gif",
                                       "step3-format-jp2", "step3-format-jpg", "step3-format-pdf",
                                       "step3-format-png", "step3-format-tiff", "step3-format-miff",
                                       "step3-format-heif", "step3-format-webp", "step3-format-avif"};

struct SStep3Shots
{
    SStep3Shots()
    {
        for (int mode = 0; mode < 4; ++mode)
            ShotRegistrar({QLatin1String(FolderShotNames[mode]), [mode] { return FolderShot(mode); }});
        ShotRegistrar({QStringLiteral("step3-email"), [] { return static_cast<QWidget*>(PanelShot(1)); }});
        ShotRegistrar({QStringLiteral("step3-ftp"), [] { return FtpShot(false); }});
        ShotRegistrar({QStringLiteral("step3-ftp-tested"), [] { return FtpShot(true); }});
        // The folder does not exist yet: the result says the upload creates it.
        ShotRegistrar({QStringLiteral("step3-ftp-tested-new-folder"), [] { return FtpShot(true, QStringLiteral("gallery/2026")); }});
        for (int type = 0; type < CFormatSettings::TypeCount; ++type)
            ShotRegistrar({QLatin1String(FormatShotNames[type]), [type] { return FormatShot(type); }});
    }
};

static SStep3Shots step3Shots;
static ShotRegistrar chooser({"step3-profile-chooser", [] { return ChooserShot(); }});
static ShotRegistrar properties({"step3-profile-properties", [] { return PropertiesShot(); }});

}
