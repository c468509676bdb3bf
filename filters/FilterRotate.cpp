#include "filters/FilterRotate.h"

#include "filters/DescribedForm.h"
#include "filters/GeometryValues.h"

#include "ui_CFilterRotate.h"

#include <QTimer>

namespace {

constexpr int Interval = 500;

using DescribedForm::ERead;
// The spin box shows any stored turn folded into one circle and moves the dial with it.
const DescribedForm::SBindings Bindings{
    {"Degrees", "spinDegrees", ERead::Round},
    {"Condition", "comboOrientation", ERead::Truncate},
};

}

CFilterRotate::CFilterRotate(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterRotate)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    DescribedForm::ApplyRanges(this, FilterType, Bindings);
    connect(timer, &QTimer::timeout, this, &CFilterRotate::OnTimer);
}

CFilterRotate::~CFilterRotate()
{
    delete ui;
}

void CFilterRotate::InitControls()
{
    ui->comboOrientation->clear();
    ui->comboOrientation->addItems({tr("All Photos"), tr("Only Portrait"), tr("Only Landscape")});
    ui->spinDegrees->setFocus();
}

// The dial runs 0..360 so that it wraps like the spin box; 360 is shown as 0.
void CFilterRotate::ShowDegrees(int degrees)
{
    const int wrapped = GeometryValues::WrappedDegrees(degrees);
    ui->dialDegrees->setValue(wrapped);
    ui->spinDegrees->setValue(wrapped);
}

void CFilterRotate::Initialize()
{
    Load(DescribedForm::Defaults(FilterType), true);
}

void CFilterRotate::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    DescribedForm::Show(this, FilterType, Bindings, rec);
    if (startTimer)
        timer->start(0);
}

void CFilterRotate::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
}

void CFilterRotate::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterRotate::on_dialDegrees_valueChanged(int value)
{
    if (value == 360) {
        ui->dialDegrees->setValue(0);  // its own change runs this slot again with 0
        return;
    }
    ui->spinDegrees->setValue(value);
    timer->start(Interval);
}

void CFilterRotate::on_spinDegrees_valueChanged(int value)
{
    ui->dialDegrees->setValue(value);
    timer->start(Interval);
}

void CFilterRotate::on_buttonRotateLeft_clicked()
{
    ShowDegrees(GeometryValues::QuarterTurnLeft(ui->dialDegrees->value()));
    timer->start(Interval);
}

void CFilterRotate::on_buttonRotateRight_clicked()
{
    ShowDegrees(GeometryValues::QuarterTurnRight(ui->dialDegrees->value()));
    timer->start(Interval);
}

void CFilterRotate::on_comboOrientation_activated(int)
{
    timer->start(Interval);
}
