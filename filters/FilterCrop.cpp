#include "filters/FilterCrop.h"

#include "filters/DescribedForm.h"
#include "filters/GeometryValues.h"
#include "model/FilterViews.h"
#include "model/Utils.h"

#include "ui_FilterCrop.h"

#include <QTimer>

namespace {

constexpr int Interval = 1000;

using DescribedForm::ERead;
// The unit is shown first: it sets the decimals and smallest sizes the rectangle is shown with.
const DescribedForm::SBindings UnitBinding{{"Unit", "comboDimensions", ERead::Truncate}};
const DescribedForm::SBindings RectangleBindings{
    {"Left", "spinLeft"},
    {"Width", "spinWidth"},
    {"Top", "spinTop"},
    {"Height", "spinHeight"},
};

}

CFilterCrop::CFilterCrop(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterCrop)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    DescribedForm::ApplyRanges(this, FilterType, RectangleBindings);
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
    unit = 0;   // pixels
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
    const GeometryValues::SCropRect r = GeometryValues::CropDefaults(ImageWidth, ImageHeight);
    LogDebug("CFilterCrop::Initialize",
             QString::asprintf("- CFilterCrop %.2f %.2f %.2f %.2f", r.Left, r.Top, r.Width, r.Height));
    SFilterRecord rec = DescribedForm::Defaults(FilterType);
    SCropValues crop;
    crop.Left = r.Left;
    crop.Top = r.Top;
    crop.Width = r.Width;
    crop.Height = r.Height;
    crop.Unit = r.Unit;
    crop.Write(rec);
    Load(rec, true);
}

void CFilterCrop::Load(SFilterRecord rec, bool startTimer)
{
    LogDebug("CFilterCrop::Load", "");
    loaded = startTimer;
    InitControls();
    DescribedForm::Show(this, FilterType, UnitBinding, rec);
    unit = ui->comboDimensions->currentIndex();
    ApplyUnit(unit);
    DescribedForm::Show(this, FilterType, RectangleBindings, rec);
    loaded = true;
    if (startTimer)
        timer->start(0);
    else
        emit SaveState(rec);
}

void CFilterCrop::Save(SFilterRecord* out)
{
    LogDebug("CFilterCrop::Save", "");
    DescribedForm::Read(this, FilterType, UnitBinding, out);
    DescribedForm::Read(this, FilterType, RectangleBindings, out);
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
