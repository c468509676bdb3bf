#include "filters/FilterRotate.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"

#include "ui_CFilterRotate.h"

#include <QTimer>

namespace {
constexpr int Interval = 500;
}

CFilterRotate::CFilterRotate(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterRotate)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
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
    InitControls();
    ShowDegrees(defaultDegrees);
    ui->comboOrientation->setCurrentIndex(defaultCondition);
    timer->start(0);
}

void CFilterRotate::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    // A stored 360 or more is the same angle turned once more.
    const int degrees = FilterValues::ToIntRounded(rec.Values[0], -1000000, 1000000);
    ShowDegrees(degrees);
    ui->comboOrientation->setCurrentIndex(FilterValues::ToIntTruncated(rec.Values[1], -1, 1000));
    if (startTimer)
        timer->start(0);
}

void CFilterRotate::Save(SFilterRecord* out)
{
    out->ValueCount = 2;
    out->Values[0] = GeometryValues::WrappedDegrees(ui->dialDegrees->value());
    out->Values[1] = ui->comboOrientation->currentIndex();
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
