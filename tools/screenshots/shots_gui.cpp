// The shared widgets of gui/: every interface image on one sheet, the tip dialog and the tip
// balloons as the step pages show them.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "gui/ColorPicker.h"
#include "gui/DialogFont.h"
#include "gui/DialogTip.h"
#include "gui/TextWidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

struct SSheetEntry
{
    const char* Name;
    bool Themed;
    int NominalWidth;
};

// Every interface image, as windows ask for it: themed ones in the light theme first, then
// the dark variants on a dark panel.
const SSheetEntry SheetEntries[] = {
    {"Icons-WizardSteps.png", false, 160}, {"Icons-Minimal.png", true, 96},
    {"Icons-Output.png", false, 225},      {"Icons-Social.png", false, 144},
    {"Settings.png", false, 64},           {"Icons-Formats-32.png", false, 320},
    {"Icons-Formats-64.png", false, 640},  {"Icons-Frames.png", false, 288},
    {"Icons-Filters-32.png", false, 576},  {"Icons-Filters-48.png", false, 864},
    {"Icons-Filters-64.png", false, 1152}, {"AppIcon-128.png", false, 128},
    {"DialogTip-Banner.png", false, 128},  {"Mail.png", false, 128},
    {"WizardStart-Wizard.png", false, 148}, {"Preview-Placeholder.png", true, 128},
    {"Add.png", false, 32},                {"Cursor-Rotate.png", true, 16},
    {"Overlay-Symbol.png", true, 150},
};

class CImageSheet : public QWidget
{
public:
    CImageSheet()
    {
        setWindowTitle(QStringLiteral("Interface images"));
        setFixedSize(1220, 1660);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(250, 250, 250));
        CImageCache* cache = CImageCache::GetInstance();
        int x = 10, y = 10, rowHeight = 0;
        auto place = [&](const QString& title, const QPixmap& pixmap, const QColor& ground, const QColor& ink) {
            const QSize size = pixmap.deviceIndependentSize().toSize();
            const int w = std::max(size.width(), 150) + 20;
            if (x + w > width()) {
                x = 10;
                y += rowHeight + 10;
                rowHeight = 0;
            }
            const QRect box(x, y, w, size.height() + 36);
            p.fillRect(box, ground);
            p.setPen(ink);
            p.drawText(box.adjusted(8, 4, -4, 0), Qt::AlignLeft | Qt::AlignTop, title);
            p.drawPixmap(x + 10, y + 26, pixmap);
            x += w + 10;
            rowHeight = std::max(rowHeight, box.height());
        };
        for (const SSheetEntry& e : SheetEntries) {
            const QImage image = cache->GetImage(QLatin1String(e.Name), e.Themed, true);
            place(QLatin1String(e.Name), InterfacePixmap(image, e.NominalWidth), Qt::white, QColor(60, 60, 60));
        }
        cache->SetTheme(1);
        for (const SSheetEntry& e : SheetEntries) {
            if (!e.Themed)
                continue;
            const QImage image = cache->GetImage(QLatin1String(e.Name), true, true);
            place(QLatin1String(e.Name) + QStringLiteral(" (dark)"), InterfacePixmap(image, e.NominalWidth),
                  QColor(45, 48, 52), QColor(220, 220, 220));
        }
        cache->SetTheme(0);
    }
};

// A light page with the four tips of the step pages at their sizes.
QWidget* MakeBalloons()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tip balloons"));
    page->setFixedSize(640, 260);
    page->setAutoFillBackground(true);
    struct STip
    {
        int Kind;
        QSize Size;
        QPoint At;
        const char* Text;
    };
    const STip tips[] = {
        {1, {247, 55}, {20, 20}, "Add the photos you want to edit"},
        {2, {290, 75}, {320, 20}, "Add a graphic filter that will be applied on all the photos added in Step 1"},
        {2, {250, 80}, {20, 140}, "Go to Step 3 and select the output folder and image format for the edited photos"},
        {2, {240, 80}, {320, 140}, "When you are ready, go ahead and apply the changes to your photos"},
    };
    for (const STip& tip : tips) {
        auto* balloon = new CTextWidget(page);
        balloon->SetShape(CreateTipBalloonPath(tip.Kind));
        balloon->SetText({QString::fromLatin1(tip.Text)});
        balloon->resize(tip.Size);
        balloon->move(tip.At);
    }
    return page;
}

QWidget* MakeTip()
{
    PrepareImageCache();
    auto* tip = new CDialogTip;
    // exec() puts the text in; the picture shows the dialog without running it.
    tip->findChild<QLabel*>(QStringLiteral("textTip"))
        ->setText(QStringLiteral("Now just add your photos in Step 1 and optionally adjust the settings from Step 2 "
                                 "and Step 3 as you like.\n\nWhen you are done select Process."));
    return tip;
}

// Colour pickers as the settings widgets place them: 70 pixels wide beside their labels.
QWidget* MakeColorPickers()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Colour pickers"));
    auto* form = new QFormLayout(page);
    const std::pair<const char*, QRgb> rows[] = {
        {"Font colour", qRgb(255, 255, 255)}, {"Stroke colour", qRgb(0, 0, 0)},
        {"Box colour", qRgb(66, 205, 255)},  {"Shadow colour", qRgb(187, 187, 255)},
        {"Background", qRgb(200, 40, 30)},
    };
    for (const auto& [label, colour] : rows) {
        auto* picker = new CColorPicker(page);
        picker->setMinimumWidth(70);
        picker->setMaximumWidth(70);
        picker->SetColor(colour);
        form->addRow(QLatin1String(label), picker);
    }
    page->resize(260, 0);
    return page;
}

QWidget* MakeFontDialog()
{
    auto* dialog = new CDialogFont;
    dialog->Family = QStringLiteral("Arial");
    dialog->Size = QStringLiteral("36");
    dialog->Bold = true;
    dialog->FillControls();
    return dialog;
}

ShotRegistrar pickers({QStringLiteral("gui-color-pickers"), MakeColorPickers});
ShotRegistrar font({QStringLiteral("gui-dialog-font"), MakeFontDialog});
ShotRegistrar sheet({QStringLiteral("gui-interface-images"), [] {
                         PrepareImageCache();
                         return static_cast<QWidget*>(new CImageSheet);
                     }});
ShotRegistrar balloons({QStringLiteral("gui-tip-balloons"), MakeBalloons});
ShotRegistrar tip({QStringLiteral("gui-dialog-tip"), MakeTip});

}
