#include "filters/FilterSimpleBorder.h"

#include "filters/CheckBoxText.h"
#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "gui/QuietCheck.h"

#include "ui_FilterSimpleBorder.h"

#include <QTimer>

CFilterSimpleBorder::CFilterSimpleBorder(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterSimpleBorder)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    FitCheckBoxText(ui->checkUniformDimensions, width());
    // One preview timer (and picker connection) for the widget's whole life.
    connect(timer, &QTimer::timeout, this, &CFilterSimpleBorder::OnTimer);
    connect(ui->CPColor, &CColorPicker::ColorChanged, this, &CFilterSimpleBorder::CPColorChanged);
}

CFilterSimpleBorder::~CFilterSimpleBorder()
{
    delete ui;
}

void CFilterSimpleBorder::InitControls()
{
    unit = defaultUnit;
    ui->comboDimensions->clear();
    ui->comboDimensions->addItems({tr("in Pixels"), tr("in Percents")});
    ui->CPColor->setFocus();
}

void CFilterSimpleBorder::ShowSides(int top, int bottom, int left, int right)
{
    ui->spinTop->setValue(top);
    ui->spinBottom->setValue(bottom);
    ui->spinLeft->setValue(left);
    ui->spinRight->setValue(right);
}

void CFilterSimpleBorder::Initialize()
{
    InitControls();
    ui->comboDimensions->setCurrentIndex(defaultUnit);
    unit = defaultUnit;
    ui->CPColor->SetColor(defaultColor);
    ShowSides(defaultSide, defaultSide, defaultSide, defaultSide);
    SetCheckedQuietly(ui->checkUniformDimensions, defaultUniform != 0);
    on_checkUniformDimensions_toggled(defaultUniform != 0);
    timer->start(0);
}

void CFilterSimpleBorder::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    const int top = ui->spinTop->maximum();
    ShowSides(FilterValues::ToIntRounded(rec.Values[0], 0, top), FilterValues::ToIntRounded(rec.Values[1], 0, top),
              FilterValues::ToIntRounded(rec.Values[2], 0, top), FilterValues::ToIntRounded(rec.Values[3], 0, top));
    ui->comboDimensions->setCurrentIndex(FilterValues::ToIntRounded(rec.Values[4], -1, 1000));
    unit = ui->comboDimensions->currentIndex();
    ui->CPColor->SetColor(FilterValues::ToColor(rec.Values[5]));
    const bool uniform = FilterValues::IsCheckedRounded(rec.Values[6]);
    SetCheckedQuietly(ui->checkUniformDimensions, uniform);
    on_checkUniformDimensions_toggled(uniform);
    if (startTimer)
        timer->start(0);
}

void CFilterSimpleBorder::Save(SFilterRecord* out)
{
    out->ValueCount = 7;
    out->Values[0] = ui->spinTop->value();
    out->Values[1] = ui->spinBottom->value();
    out->Values[2] = ui->spinLeft->value();
    out->Values[3] = ui->spinRight->value();
    out->Values[4] = ui->comboDimensions->currentIndex();
    out->Values[5] = FilterValues::FromColor(ui->CPColor->Color());
    out->Values[6] = FilterValues::FromChecked(ui->checkUniformDimensions->isChecked());
}

void CFilterSimpleBorder::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterSimpleBorder::on_spinTop_valueChanged(int) { timer->start(1000); }
void CFilterSimpleBorder::on_spinBottom_valueChanged(int) { timer->start(1000); }
void CFilterSimpleBorder::on_spinLeft_valueChanged(int) { timer->start(1000); }
void CFilterSimpleBorder::on_spinRight_valueChanged(int) { timer->start(1000); }

void CFilterSimpleBorder::on_comboDimensions_activated(int newUnit)
{
    if (newUnit == unit)
        return;
    if (newUnit == 0 || newUnit == 1) {
        // All four sides, also those the uniform box disables; an unread photo converts nothing.
        using GeometryValues::BorderSideInUnit;
        ShowSides(BorderSideInUnit(ui->spinTop->value(), newUnit, ImageHeight),
                  BorderSideInUnit(ui->spinBottom->value(), newUnit, ImageHeight),
                  BorderSideInUnit(ui->spinLeft->value(), newUnit, ImageWidth),
                  BorderSideInUnit(ui->spinRight->value(), newUnit, ImageWidth));
    }
    unit = newUnit;
}

void CFilterSimpleBorder::CPColorChanged()
{
    timer->start(500);
}

void CFilterSimpleBorder::on_checkUniformDimensions_toggled(bool checked)
{
    ui->spinBottom->setEnabled(!checked);
    ui->spinLeft->setEnabled(!checked);
    ui->spinRight->setEnabled(!checked);
    timer->start(500);
}
