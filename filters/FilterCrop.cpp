#include "filters/FilterCrop.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "model/Utils.h"

#include "ui_FilterCrop.h"

#include <QTimer>

namespace {
constexpr int Interval = 1000;
}

CFilterCrop::CFilterCrop(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterCrop)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    // One preview timer (and picker connection) for the widget's whole life.
    connect(timer, &QTimer::timeout, this, &CFilterCrop::OnTimer);
}

CFilterCrop::~CFilterCrop()
{
    delete ui;
}

void CFilterCrop::InitControls()
{
    LogDebug("CFilterCrop::InitControls", "");
    unit = defaultUnit;
    ui->textOriginalSize->setText(tr("Original image size:") + QString(" %1 x %2").arg(ImageWidth).arg(ImageHeight));
    ui->comboDimensions->clear();
    ui->comboDimensions->addItems({tr("in Pixels"), tr("in Percents")});
    ui->spinLeft->setFocus();
}

void CFilterCrop::ApplyUnit(int newUnit)
{
    const int decimals = newUnit == 1 ? 2 : 0;
    const double minimum = GeometryValues::MinimumSize(newUnit);
    for (QDoubleSpinBox* spin : {ui->spinLeft, ui->spinTop, ui->spinWidth, ui->spinHeight})
        spin->setDecimals(decimals);
    // An empty rectangle would crop nothing: width and height are at least one pixel (0.01 %).
    ui->spinWidth->setMinimum(minimum);
    ui->spinHeight->setMinimum(minimum);
}

void CFilterCrop::Initialize()
{
    InitControls();
    const GeometryValues::SCropRect r = GeometryValues::CropDefaults(ImageWidth, ImageHeight);
    ui->comboDimensions->setCurrentIndex(r.Unit);
    unit = r.Unit;
    ApplyUnit(r.Unit);
    LogDebug("CFilterCrop::Initialize",
             QString::asprintf("- CFilterCrop %.2f %.2f %.2f %.2f", r.Left, r.Top, r.Width, r.Height));
    ui->spinLeft->setValue(r.Left);
    ui->spinTop->setValue(r.Top);
    ui->spinWidth->setValue(r.Width);
    ui->spinHeight->setValue(r.Height);
    timer->start(0);
}

void CFilterCrop::Load(SFilterRecord rec, bool startTimer)
{
    LogDebug("CFilterCrop::Load", "");
    loaded = startTimer;
    InitControls();
    const int u = FilterValues::ToIntTruncated(rec.Values[4], -1, 1000);
    ui->comboDimensions->setCurrentIndex(u);
    unit = u;
    ApplyUnit(u);
    using GeometryValues::Clamped;
    ui->spinLeft->setValue(Clamped(rec.Values[0], 0, GeometryValues::MaxSize));
    ui->spinWidth->setValue(Clamped(rec.Values[2], 0, GeometryValues::MaxSize));
    ui->spinTop->setValue(Clamped(rec.Values[1], 0, GeometryValues::MaxSize));
    ui->spinHeight->setValue(Clamped(rec.Values[3], 0, GeometryValues::MaxSize));
    loaded = true;
    if (startTimer)
        timer->start(0);
    else
        emit SaveState(rec);
}

void CFilterCrop::Save(SFilterRecord* out)
{
    LogDebug("CFilterCrop::Save", "");
    out->ValueCount = 5;
    out->Values[0] = ui->spinLeft->value();
    out->Values[1] = ui->spinTop->value();
    out->Values[2] = ui->spinWidth->value();
    out->Values[3] = ui->spinHeight->value();
    out->Values[4] = ui->comboDimensions->currentIndex();
}

void CFilterCrop::OnTimer()
{
    LogDebug("CFilterCrop::OnTimer", "");
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterCrop::on_comboDimensions_activated(int index)
{
    LogDebug("CFilterCrop::on_comboDimensions_activated", "");
    if (index == unit)
        return;
    // An unread photo (size 0) converts nothing: the numbers stay and only the unit changes.
    const double left = ui->spinLeft->value();
    const double top = ui->spinTop->value();
    const double width = ui->spinWidth->value();
    const double height = ui->spinHeight->value();
    if (index == 0) {
        ui->spinLeft->setValue(GeometryValues::PercentToPixels(left, ImageWidth));
        ui->spinTop->setValue(GeometryValues::PercentToPixels(top, ImageHeight));
        ui->spinWidth->setValue(GeometryValues::PercentToPixels(width, ImageWidth));
        ui->spinHeight->setValue(GeometryValues::PercentToPixels(height, ImageHeight));
        ApplyUnit(0);
    } else {
        ApplyUnit(1);
        ui->spinLeft->setValue(GeometryValues::PixelsToPercent(left, ImageWidth));
        ui->spinTop->setValue(GeometryValues::PixelsToPercent(top, ImageHeight));
        ui->spinWidth->setValue(GeometryValues::PixelsToPercent(width, ImageWidth));
        ui->spinHeight->setValue(GeometryValues::PixelsToPercent(height, ImageHeight));
    }
    unit = index;
}

void CFilterCrop::ValueChanged()
{
    if (loaded)
        timer->start(Interval);
}

void CFilterCrop::on_spinLeft_valueChanged(double) { ValueChanged(); }
void CFilterCrop::on_spinTop_valueChanged(double) { ValueChanged(); }
void CFilterCrop::on_spinWidth_valueChanged(double) { ValueChanged(); }
void CFilterCrop::on_spinHeight_valueChanged(double) { ValueChanged(); }
