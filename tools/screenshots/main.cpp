#include "tools/screenshots/Shot.h"

#include "app/Language.h"
#include "app/StartUp.h"
#include "engine/marks/Fonts.h"
#include "engine/MagickSetup.h"
#include "gui/Theme.h"
#include "model/ApplicationOptions.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

QList<SShot>& AllShots()
{
    static QList<SShot> shots;
    return shots;
}

ShotRegistrar::ShotRegistrar(SShot shot)
{
    AllShots().append(std::move(shot));
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// glimmerset_screenshots OUTDIR [NAME-FILTER]   (the filter: parts of names, separated by ",")
int main(int argc, char* argv[])
{
    QApplication::setOrganizationName(ORGANIZATION_NAME);
    QApplication::setApplicationName(APPLICATION_NAME);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: glimmerset_screenshots OUTDIR [NAME-FILTER]\n";
        return 2;
    }
    const QString outDir = args.at(1);
    const QStringList filters = args.size() > 2 ? args.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
    QDir().mkpath(outDir);

    // SHOTS_LANGUAGE=De (Fr, Es, It, Ja) draws every picture in that interface language: the
    // main window loads it from the stored choice as at a start, the other windows get it here.
    const QString language = qEnvironmentVariable("SHOTS_LANGUAGE");
    QTranslator translator;
    QTranslator qtTranslator;
    if (!language.isEmpty()) {
        if (language != QLatin1String("En") && Language::IdForCode(language) == 1033) {
            QTextStream(stderr) << "unknown language " << language << "\n";
            return 2;
        }
        WriteSettingInt(QLatin1String(ApplicationOptions::LanguageId.Key), Language::IdForCode(language));
        if (!Language::LoadTranslation(translator, language)) {
            QTextStream(stderr) << "no translation for " << language << "\n";
            return 2;
        }
        if (Language::LoadQtTranslation(qtTranslator, language))
            QApplication::installTranslator(&qtTranslator);
        QApplication::installTranslator(&translator);
    }

    MagickSetup::Initialize(argv[0]);
    SetupFonts();
    StartUp::CreateSingletons();
    StartUp::InitModel();
    // The look the program gives itself at start-up, for every picture alike.
    Theme::Apply(Theme::EKind::Light);

    QList<SShot> shots = AllShots();
    std::sort(shots.begin(), shots.end(),
              [](const SShot& a, const SShot& b) { return a.Name < b.Name; });
    int failures = 0;
    for (const SShot& shot : shots) {
        if (!filters.isEmpty()
            && std::none_of(filters.begin(), filters.end(), [&](const QString& f) { return shot.Name.contains(f); }))
            continue;
        QWidget* widget = shot.Make();
        if (!widget) {
            QTextStream(stderr) << "no widget for " << shot.Name << "\n";
            ++failures;
            continue;
        }
        widget->show();
        Settle(shot.SettleMs);
        const QString file = outDir + "/" + shot.Name + ".png";
        if (!widget->grab().save(file)) {
            QTextStream(stderr) << "could not save " << file << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
        widget->close();
        delete widget;
        Settle(50);
    }
    StartUp::DeleteSingletons();
    return failures == 0 ? 0 : 1;
}
