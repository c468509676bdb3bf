#include "filters/FilterRaise.h"

#include "filters/DescribedForm.h"

#include "ui_FilterRaise.h"

#include <QTimer>

namespace {

using DescribedForm::ERead;
const DescribedForm::SBindings Bindings{
    {"Border", "spinBorder", ERead::Round, "sliderBorder"},
    {"Raised", "comboEffect", ERead::Truncate},
};

}

CFilterRaise::CFilterRaise(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterRaise)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    DescribedForm::ApplyRanges(this, FilterType, Bindings);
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
    Load(DescribedForm::Defaults(FilterType), true);
}

void CFilterRaise::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    DescribedForm::Show(this, FilterType, Bindings, rec);
    if (startTimer)
        timer->start(0);
}

void CFilterRaise::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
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
