// The profile chooser and the profile properties dialog, with sample profiles.
#include "tools/screenshots/Shot.h"

#include "gui/ImageCache.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step3/DialogProfileSave.h"
#include "step3/DialogProfileSelection.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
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

static ShotRegistrar chooser({"step3-profile-chooser", [] { return ChooserShot(); }});
static ShotRegistrar properties({"step3-profile-properties", [] { return PropertiesShot(); }});

}
