#include "filters/FilterResize.h"

#include "filters/CheckBoxText.h"
#include "filters/DescribedForm.h"
#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "gui/QuietCheck.h"
#include "model/FilterViews.h"
#include "model/Utils.h"

#include "ui_CFilterResize.h"

#include <QTimer>

using namespace GeometryValues;

namespace {

// What Save reads; Load shows a record by the page's own rules (fit, unit, mode).
const DescribedForm::SBindings Bindings{
    {"Width", "spinWidth"},
    {"Height", "spinHeight"},
    {"KeepAspect", "checkAspectRatio"},
    {"Mode", "comboResizeBy"},
    {"Unit", "comboDimensions"},
    {"NoUpscale", "checkNoUpscale"},
};

}

CFilterResize::CFilterResize(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterResize)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    FitCheckBoxText(ui->checkAspectRatio, width());
    FitCheckBoxText(ui->checkNoUpscale, width());
    // One preview timer (and picker connection) for the widget's whole life.
    connect(timer, &QTimer::timeout, this, &CFilterResize::OnTimer);
}

CFilterResize::~CFilterResize()
{
    delete ui;
}

void CFilterResize::StartTimer(int ms)
{
    if (loaded)
        timer->start(ms);
}

void CFilterResize::InitControls()
{
    suspend = false;
    unit = 0;   // pixels
    mode = 0;   // width & height
    ui->textOriginalSize->setText(tr("Original image size:") + QString(" %1 x %2").arg(ImageWidth).arg(ImageHeight));
    ui->comboDimensions->clear();
    ui->comboDimensions->addItems({tr("in Pixels"), tr("in Percents")});
    ui->comboResizeBy->clear();
    ui->comboResizeBy->addItems({tr("Width & Height"), tr("Fixed Width"), tr("Fixed Height"), tr("Fixed Width & Height")});
    ui->spinWidth->setFocus();
}

void CFilterResize::ApplyUnitState(int newUnit, double storedWidth, double storedHeight)
{
    // A resize to nothing would leave photos unchanged: sizes are at least 1 px (0.01 %).
    const double minimum = MinimumSize(newUnit == 1 ? 1 : 0);
    if (newUnit == 1) {
        ui->spinWidth->setDecimals(2);
        ui->spinHeight->setDecimals(2);
        ui->spinWidth->setRange(minimum, 1000);
        ui->spinHeight->setRange(minimum, 1000);
        ui->comboResizeBy->setEnabled(false);
        SetCheckedQuietly(ui->checkNoUpscale, false);
        ui->checkNoUpscale->setEnabled(false);
    } else {
        ui->spinWidth->setRange(minimum, ResizePixelMaximum(ImageWidth, storedWidth));
        ui->spinHeight->setRange(minimum, ResizePixelMaximum(ImageHeight, storedHeight));
        ui->spinWidth->setDecimals(0);
        ui->spinHeight->setDecimals(0);
        ui->comboResizeBy->setEnabled(true);
        ui->checkNoUpscale->setEnabled(true);
    }
}

void CFilterResize::ApplyModeState(int newMode)
{
    switch (newMode) {
    case 0:
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(true);
        ui->checkAspectRatio->setEnabled(true);
        break;
    case 1:
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(false);
        ui->checkAspectRatio->setEnabled(false);
        break;
    case 2:
        ui->spinWidth->setEnabled(false);
        ui->spinHeight->setEnabled(true);
        ui->checkAspectRatio->setEnabled(false);
        break;
    case 3:
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(true);
        ui->checkAspectRatio->setEnabled(false);
        unlink = true;
        break;
    default:
        break;
    }
}

void CFilterResize::Initialize()
{
    LogDebug("CFilterResize::Initialize", "");
    InitControls();
    ui->comboResizeBy->setEnabled(true);
    ui->spinWidth->setEnabled(true);
    ui->spinHeight->setEnabled(true);
    ui->checkAspectRatio->setEnabled(true);
    ui->checkNoUpscale->setEnabled(true);
    unlink = false;

    // Without a readable photo the defaults are 70 % in percent, so the filter still resizes.
    const SResizeSize defaults = ResizeDefaults(ImageWidth, ImageHeight);
    const SResizeValues described = SResizeValues::Read(DescribedForm::Defaults(FilterType));
    const int startUnit = defaults.Unit;
    ui->comboDimensions->setCurrentIndex(startUnit);
    unit = startUnit;
    mode = int(described.Mode);
    ui->comboResizeBy->setCurrentIndex(mode);
    SetCheckedQuietly(ui->checkAspectRatio, true);

    suspend = true;
    ApplyUnitState(startUnit);
    ui->spinWidth->setValue(defaults.Width);
    ui->spinHeight->setValue(defaults.Height);
    suspend = false;

    SetCheckedQuietly(ui->checkAspectRatio, FilterValues::IsChecked(described.KeepAspect));
    SetCheckedQuietly(ui->checkNoUpscale, FilterValues::IsChecked(described.NoUpscale));
    timer->start(0);
}

void CFilterResize::Load(SFilterRecord rec, bool startTimer)
{
    LogDebug("CFilterResize::Load", "");
    loaded = startTimer;
    InitControls();

    SResizeValues size = SResizeValues::Read(rec);
    if (size.Mode == 0 && size.Unit == 0 && size.KeepAspect == 1) {
        const SResizeSize fit = ResizeOrientationFit(size.Width, size.Height, ImageWidth, ImageHeight);
        size.Width = fit.Width;
        size.Height = fit.Height;
        size.Write(rec);
    }

    const int recordUnit = size.Unit == 1 ? 1 : 0;
    suspend = true;
    ApplyUnitState(recordUnit, size.Width, size.Height);
    ui->spinWidth->setValue(Clamped(size.Width, 0, MaxSize));
    ui->spinHeight->setValue(Clamped(size.Height, 0, MaxSize));
    suspend = false;

    SetCheckedQuietly(ui->checkAspectRatio, FilterValues::ToIntRounded(size.KeepAspect, -1, 1) != 0);

    const int recordMode = FilterValues::ToIntRounded(size.Mode, -1, 1000);
    ui->comboResizeBy->setCurrentIndex(recordMode);
    unlink = false;
    if (recordMode >= 1 && recordMode <= 3)
        SetCheckedQuietly(ui->checkAspectRatio, true);
    if (recordMode == 0 || recordMode > 3 || recordMode < 0) {
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(true);
        ui->checkAspectRatio->setEnabled(true);
    }
    ApplyModeState(recordMode);
    if (recordUnit == 1)
        ui->comboResizeBy->setEnabled(false);
    mode = recordMode;

    ui->comboDimensions->setCurrentIndex(FilterValues::ToIntRounded(size.Unit, -1, 1000));
    unit = ui->comboDimensions->currentIndex();

    SetCheckedQuietly(ui->checkNoUpscale, FilterValues::ToIntRounded(size.NoUpscale, -1, 1) != 0);

    loaded = true;
    if (startTimer)
        timer->start(0);
    else
        emit SaveState(rec);
}

void CFilterResize::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
}

void CFilterResize::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterResize::on_comboResizeBy_activated(int newMode)
{
    if (newMode == mode)
        return;
    SetCheckedQuietly(ui->checkAspectRatio, true);
    unlink = false;
    if (newMode == 0) {
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(true);
        ui->checkAspectRatio->setEnabled(true);
    }
    ApplyModeState(newMode);
    mode = newMode;
    StartTimer(500);
}

void CFilterResize::on_comboDimensions_activated(int newUnit)
{
    if (newUnit == unit)
        return;
    suspend = true;
    unlink = false;
    const double w = ui->spinWidth->value();
    const double h = ui->spinHeight->value();
    // An unread photo (size 0) converts nothing: the numbers stay, held in the new range.
    if (newUnit == 0) {
        ApplyUnitState(0);
        ui->spinWidth->setValue(PercentToPixels(w, ImageWidth));
        ui->spinHeight->setValue(PercentToPixels(h, ImageHeight));
    } else if (newUnit == 1) {
        ApplyUnitState(1);
        ui->spinWidth->setValue(PixelsToPercent(w, ImageWidth));
        ui->spinHeight->setValue(PixelsToPercent(h, ImageHeight));
        ui->comboResizeBy->setCurrentIndex(0);
        mode = 0;
        ui->spinWidth->setEnabled(true);
        ui->spinHeight->setEnabled(true);
        SetCheckedQuietly(ui->checkAspectRatio, true);
        ui->checkAspectRatio->setEnabled(true);
    }
    suspend = false;
    unit = newUnit;
}

void CFilterResize::on_spinWidth_valueChanged(double width)
{
    if (suspend) {
        StartTimer(500);
        return;
    }
    if (ui->checkAspectRatio->isChecked() && !unlink) {
        suspend = true;
        ui->spinHeight->setValue(ResizeLinkedHeight(width, unit, ImageWidth, ImageHeight));
        suspend = false;
    }
    StartTimer(1000);
}

void CFilterResize::on_spinHeight_valueChanged(double height)
{
    if (suspend) {
        StartTimer(500);
        return;
    }
    if (ui->checkAspectRatio->isChecked() && !unlink) {
        suspend = true;
        ui->spinWidth->setValue(ResizeLinkedWidth(height, unit, ImageWidth, ImageHeight));
        suspend = false;
    }
    StartTimer(1000);
}

void CFilterResize::on_checkAspectRatio_toggled(bool)
{
    suspend = true;
    ui->spinHeight->setValue(ResizeLinkedHeight(ui->spinWidth->value(), unit, ImageWidth, ImageHeight));
    suspend = false;
    StartTimer(500);
}

void CFilterResize::on_checkNoUpscale_toggled(bool)
{
    StartTimer(500);
}
