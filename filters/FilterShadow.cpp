#include "filters/FilterShadow.h"

#include "filters/CheckBoxText.h"
#include "filters/FilterValues.h"
#include "gui/QuietCheck.h"

#include "ui_FilterShadow.h"

#include <QTimer>

CFilterShadow::CFilterShadow(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterShadow)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    FitCheckBoxText(ui->checkWhiteBackground, width());
    connect(timer, &QTimer::timeout, this, &CFilterShadow::OnTimer);
    connect(ui->CPColor, &CColorPicker::ColorChanged, this, &CFilterShadow::CPColorChanged);
}

CFilterShadow::~CFilterShadow()
{
    delete ui;
}

void CFilterShadow::ShowNumbers(int transparency, int size)
{
    ui->sliderTransparency->setValue(transparency);
    ui->spinTransparency->setValue(transparency);
    ui->sliderSize->setValue(size);
    ui->spinSize->setValue(size);
}

void CFilterShadow::Initialize()
{
    ShowNumbers(defaultTransparency, defaultSize);
    ui->CPColor->SetColor(defaultColor);
    SetCheckedQuietly(ui->checkWhiteBackground, FilterValues::IsChecked(defaultWhiteBackground));
    ui->sliderTransparency->setFocus();
    timer->start(0);
}

void CFilterShadow::Load(SFilterRecord rec, bool startTimer)
{
    const int top = ui->spinTransparency->maximum();
    ShowNumbers(FilterValues::ToIntRounded(rec.Values[0], 0, top), FilterValues::ToIntRounded(rec.Values[1], 0, top));
    ui->CPColor->SetColor(FilterValues::ToColor(rec.Values[2]));
    SetCheckedQuietly(ui->checkWhiteBackground, FilterValues::IsChecked(rec.Values[3]));
    ui->sliderTransparency->setFocus();
    if (startTimer)
        timer->start(0);
}

void CFilterShadow::Save(SFilterRecord* out)
{
    out->ValueCount = 4;
    out->Values[0] = ui->spinTransparency->value();
    out->Values[1] = ui->spinSize->value();
    out->Values[2] = FilterValues::FromColor(ui->CPColor->Color());
    out->Values[3] = FilterValues::FromChecked(ui->checkWhiteBackground->isChecked());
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
