#include "filters/FilterSimpleBorder.h"

#include "filters/CheckBoxText.h"
#include "filters/DescribedForm.h"
#include "filters/GeometryValues.h"

#include "ui_FilterSimpleBorder.h"

#include <QTimer>

namespace {

const DescribedForm::SBindings Bindings{
    {"Top", "spinTop"},
    {"Bottom", "spinBottom"},
    {"Left", "spinLeft"},
    {"Right", "spinRight"},
    {"Unit", "comboDimensions"},
    {"Colour", "CPColor"},
    {"Uniform", "checkUniformDimensions"},
};

}

CFilterSimpleBorder::CFilterSimpleBorder(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterSimpleBorder)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    FitCheckBoxText(ui->checkUniformDimensions, width());
    DescribedForm::ApplyRanges(this, FilterType, Bindings);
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
    ui->comboDimensions->clear();
    ui->comboDimensions->addItems({tr("in Pixels"), tr("in Percents")});
    ui->CPColor->setFocus();
}

void CFilterSimpleBorder::Initialize()
{
    Load(DescribedForm::Defaults(FilterType), true);
}

void CFilterSimpleBorder::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    DescribedForm::Show(this, FilterType, Bindings, rec);
    unit = ui->comboDimensions->currentIndex();
    on_checkUniformDimensions_toggled(ui->checkUniformDimensions->isChecked());
    if (startTimer)
        timer->start(0);
}

void CFilterSimpleBorder::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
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
        for (QSpinBox* side : {ui->spinTop, ui->spinBottom})
            side->setValue(BorderSideInUnit(side->value(), newUnit, ImageHeight));
        for (QSpinBox* side : {ui->spinLeft, ui->spinRight})
            side->setValue(BorderSideInUnit(side->value(), newUnit, ImageWidth));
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
