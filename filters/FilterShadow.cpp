#include "filters/FilterShadow.h"

#include "filters/CheckBoxText.h"
#include "filters/DescribedForm.h"

#include "ui_FilterShadow.h"

#include <QTimer>

namespace {

using DescribedForm::ERead;
const DescribedForm::SBindings Bindings{
    {"Transparency", "spinTransparency", ERead::Round, "sliderTransparency"},
    {"Sigma", "spinSize", ERead::Round, "sliderSize"},
    {"Colour", "CPColor"},
    {"WhiteBackground", "checkWhiteBackground", ERead::Truncate},
};

}

CFilterShadow::CFilterShadow(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterShadow)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    FitCheckBoxText(ui->checkWhiteBackground, width());
    DescribedForm::ApplyRanges(this, FilterType, Bindings);
    connect(timer, &QTimer::timeout, this, &CFilterShadow::OnTimer);
    connect(ui->CPColor, &CColorPicker::ColorChanged, this, &CFilterShadow::CPColorChanged);
}

CFilterShadow::~CFilterShadow()
{
    delete ui;
}

void CFilterShadow::Initialize()
{
    Load(DescribedForm::Defaults(FilterType), true);
}

void CFilterShadow::Load(SFilterRecord rec, bool startTimer)
{
    DescribedForm::Show(this, FilterType, Bindings, rec);
    ui->sliderTransparency->setFocus();
    if (startTimer)
        timer->start(0);
}

void CFilterShadow::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
}

void CFilterShadow::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterShadow::on_sliderTransparency_valueChanged(int value)
{
    ui->spinTransparency->setValue(value);
    timer->start(1000);
}

void CFilterShadow::on_spinTransparency_valueChanged(int value)
{
    ui->sliderTransparency->setValue(value);
    timer->start(1000);
}

void CFilterShadow::on_sliderSize_valueChanged(int value)
{
    ui->spinSize->setValue(value);
    timer->start(1000);
}

void CFilterShadow::on_spinSize_valueChanged(int value)
{
    ui->sliderSize->setValue(value);
    timer->start(1000);
}

void CFilterShadow::CPColorChanged()
{
    timer->start(500);
}

void CFilterShadow::on_checkWhiteBackground_toggled(bool)
{
    timer->start(500);
}
