// Draws the interface images of the program into one folder:
//   glimmerset-icongen <output folder> <frames folder>
// The frames folder holds the frame pictures of the data generator; the frame style icons are
// made from them. Everything is drawn with QPainter from fixed shapes and seeds, so two runs
// give the same files.
#include "Canvas.h"
#include "FilterIcons.h"
#include "FormatIcons.h"
#include "FrameIcons.h"
#include "IcoFile.h"
#include "ShellImages.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

struct SOutput
{
    QString Name;
    std::function<QImage()> Draw;
};

QList<SOutput> Outputs(const QString& frames)
{
    using namespace ShellImages;
    QList<SOutput> out;
    // Images with a double-size variant: name, plain drawing and "@2x" drawing.
    auto pair = [&out](const QString& base, std::function<QImage(int)> draw) {
        out.append({base + QStringLiteral(".png"), [draw] { return draw(1); }});
        out.append({base + QStringLiteral("@2x.png"), [draw] { return draw(2); }});
    };
    pair(QStringLiteral("Icons-WizardSteps"), WizardSteps);
    pair(QStringLiteral("Icons-Minimal-Light"), [](int s) { return MinimalIcons(s, false); });
    pair(QStringLiteral("Icons-Minimal-Dark"), [](int s) { return MinimalIcons(s, true); });
    for (int tile : {32, 48, 64})
        pair(QStringLiteral("Icons-Filters-%1").arg(tile), [tile](int s) { return FilterIcons::Strip(tile * s); });
    for (int tile : {32, 64})
        pair(QStringLiteral("Icons-Formats-%1").arg(tile), [tile](int s) { return FormatIcons::Strip(tile * s); });
    pair(QStringLiteral("Icons-Output"), [](int s) { return s == 1 ? OutputIcons(225, 32) : OutputIcons(449, 64); });
    pair(QStringLiteral("Icons-Frames"), [frames](int s) { return FrameIcons::Strip(32 * s, frames); });
    pair(QStringLiteral("Icons-Social"), SocialIcons);
    // Pictures that windows ask for themed as well as plain: every request finds artwork.
    for (const QString& suffix : {QString(), QStringLiteral("-Light"), QStringLiteral("-Dark")}) {
        const bool dark = suffix == QLatin1String("-Dark");
        pair(QStringLiteral("Preview-Placeholder") + suffix, [dark](int s) { return PreviewPlaceholder(s, dark); });
        pair(QStringLiteral("Cursor-Rotate") + suffix, [dark](int s) { return RotateCursor(s, dark); });
        pair(QStringLiteral("Overlay-Symbol") + suffix,
             [dark](int s) { return s == 1 ? OverlaySymbol(150, 105, dark) : OverlaySymbol(300, 209, dark); });
    }
    pair(QStringLiteral("DialogTip-Banner"), TipBanner);
    pair(QStringLiteral("AppIcon-128"), [](int s) { return AppIcon(128 * s); });
    pair(QStringLiteral("Mail"), [](int s) { return s == 1 ? Mail(128, 138) : Mail(256, 256); });
    pair(QStringLiteral("Add"), AddHint);
    out.append({QStringLiteral("WizardStart-Wizard.png"), WizardPicture});
    out.append({QStringLiteral("Settings.png"), SettingsTabs});
    return out;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <frames folder>\n", argv[0]);
        return 2;
    }
    const QDir outDir(args[1]);
    if (!QDir().mkpath(outDir.path()) || !Canvas::LoadFonts()) {
        std::fprintf(stderr, "cannot create %s or load the Liberation fonts\n", qPrintable(outDir.path()));
        return 1;
    }
    bool ok = true;
    for (const SOutput& output : Outputs(args[2])) {
        const QImage image = output.Draw();
        if (image.isNull() || !image.save(outDir.filePath(output.Name), "PNG")) {
            std::fprintf(stderr, "could not draw or write %s\n", qPrintable(output.Name));
            ok = false;
        }
    }
    QList<QImage> icoSizes;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icoSizes.append(ShellImages::AppIcon(side));
    if (!WriteIcoFile(outDir.filePath(QStringLiteral("Glimmerset.ico")), icoSizes)) {
        std::fprintf(stderr, "could not write Glimmerset.ico\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
