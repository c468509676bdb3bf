#include "app/StepToolBar.h"

#include "gui/ImageCache.h"
#include "model/Utils.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>

namespace {

// Tile i of the one-row strip, cut by the strip's own size (32 pixels, 64 in its "@2x"
// variant), whatever the screen's exact ratio.
QIcon Tile(const QImage& strip, int i)
{
    const QPixmap tile = StripTile(strip, 1, i, 0);
    return tile.isNull() ? QIcon() : QIcon(tile);
}

}

CStepToolBar::CStepToolBar(QWidget* parent)
    : QToolBar(tr("Wizard Steps"), parent)
{
    LogDebug(QStringLiteral("MainWindow::InitToolBar"));
    setObjectName(QStringLiteral("Wizard Steps"));
    setMovable(false);
    AddFixedSpacer();
    AddExpandingSpacer();

    const QImage strip = CImageCache::GetInstance()->GetImage(
        QStringLiteral("Icons-WizardSteps.png"), false, true);
    const QString names[] = {tr("Add Photos"), tr("Edit Photos"), tr("Setup"), tr("Process")};
    const QString tips[] = {
        tr("Step 1 - Add all the photos you want to edit"),
        tr("Step 2 - Set the graphic filters that will be applied on all selected photos"),
        tr("Step 3 - Select the output path and image format for the edited photos"),
        tr("When you are ready select Process to have all your photos edited"),
    };
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(Tile(strip, i), names[i], parent);
        action->setCheckable(true);
        action->setChecked(false);
        action->setToolTip(tips[i]);
        Steps.append(action);
        addAction(action);
    }
    AddExpandingSpacer();
    Help = addAction(Tile(strip, 4), tr("Help"));

    // Twice as wide as high at ratio 1, which gives the buttons room for their texts.
    const int ratio = qMax(1, int(qApp->devicePixelRatio()));
    setIconSize(QSize(64 / ratio, 32));
}

void CStepToolBar::AddFixedSpacer()
{
    auto* spacer = new QWidget(this);
    auto* layout = new QHBoxLayout(spacer);
    layout->setSpacing(0);
    spacer->setMinimumSize(32, 0);
    spacer->setMaximumSize(32, 0);
    addWidget(spacer);
}

void CStepToolBar::AddExpandingSpacer()
{
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacer->setVisible(true);
    spacer->setMaximumHeight(0);
    addWidget(spacer);
}
