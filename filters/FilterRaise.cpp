#include "filters/FilterRaise.h"

#include "filters/FilterValues.h"

#include "ui_FilterRaise.h"

#include <QTimer>

CFilterRaise::CFilterRaise(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterRaise)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    // One preview timer (and picker connection) for the widget's whole life.
    connect(timer, &QTimer::timeout, this, &CFilterRaise::OnTimer);
}

CFilterRaise::~CFilterRaise()
{
    delete ui;
}

void CFilterRaise::InitControls()
{
    ui->comboEffect->clear();
    ui->comboEffect->addItems({tr("Lower"), tr("Raise")});
    ui->sliderBorder->setFocus();
}

void CFilterRaise::Initialize()
{
    InitControls();
    ui->sliderBorder->setValue(defaultBorder);
    ui->spinBorder->setValue(defaultBorder);
    ui->comboEffect->setCurrentIndex(defaultEffect);
    timer->start(0);
}

void CFilterRaise::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    const int border = FilterValues::ToIntRounded(rec.Values[0], ui->spinBorder->minimum(), ui->spinBorder->maximum());
    ui->sliderBorder->setValue(border);
    ui->spinBorder->setValue(border);
    ui->comboEffect->setCurrentIndex(FilterValues::ToIntTruncated(rec.Values[1], -1, 1000));
    if (startTimer)
        timer->start(0);
}

void CFilterRaise::Save(SFilterRecord* out)
{
    out->ValueCount = 2;
    out->Values[0] = ui->spinBorder->value();
    out->Values[1] = ui->comboEffect->currentIndex();
}

void CFilterRaise::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterRaise::on_sliderBorder_valueChanged(int value)
{
    ui->spinBorder->setValue(value);
    timer->start(1000);
}

void CFilterRaise::on_spinBorder_valueChanged(int value)
{
    ui->sliderBorder->setValue(value);
    timer->start(1000);
}

void CFilterRaise::on_comboEffect_currentIndexChanged(int)
{
    timer->start(500);
}
