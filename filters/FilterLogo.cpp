#include "filters/FilterLogo.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "filters/PictureBrowse.h"
#include "filters/PlacementNames.h"
#include "filters/RecordControls.h"
#include "filters/WatermarkValues.h"
#include "model/FilterViews.h"

#include "ui_FilterLogo.h"

#include <QTimer>

namespace {

const QString BrowseFolderKey = QStringLiteral("GUI/WatermarkImagePath");
constexpr int Short = 500;
constexpr int Long = 1000;

}

CFilterLogo::CFilterLogo(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterLogo)
    , defaultImagePath(WatermarkValues::SamplePicturePath())
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
}

CFilterLogo::~CFilterLogo()
{
    delete ui;
}

void CFilterLogo::InitControls()
{
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &CFilterLogo::OnTimer);
        connect(ui->CPStrokeColor, &CColorPicker::ColorChanged, this, &CFilterLogo::CPStrokeColorChanged);
        connect(ui->CPShadowColor, &CColorPicker::ColorChanged, this, &CFilterLogo::CPShadowColorChanged);
    }
    FillPlacementCombo(ui->comboPlacement, "CFilterLogo");
}

void CFilterLogo::Initialize()
{
    InitControls();
    SFilterRecord defaults = WatermarkValues::DefaultValues(WatermarkValues::Logo());
    SLogoValues logo = SLogoValues::Read(defaults);
    logo.File = defaultImagePath;
    logo.Write(defaults);
    ShowRecord(defaults);
    timer->start(0);
}

void CFilterLogo::Load(SFilterRecord rec, bool startTimer)
{
    loaded = startTimer;
    InitControls();
    ShowRecord(rec);
    loaded = true;
    if (startTimer)
        timer->start(0);
    else
        emit SaveState(rec);
}

void CFilterLogo::ShowRecord(const SFilterRecord& rec)
{
    ui->editImagePath->setText(FilterValues::PathForDisplay(SLogoValues::Read(rec).File));
    RecordControls::Show(this, WatermarkValues::Logo(), rec);
    ApplyEnabling();
}

void CFilterLogo::Save(SFilterRecord* out)
{
    const WatermarkValues::STable& table = WatermarkValues::Logo();
    out->ValueCount = uint8_t(table.ValueCount);
    RecordControls::Read(this, table, out);
    SLogoValues logo = SLogoValues::Read(*out);
    logo.File = FilterValues::PathForRecord(ui->editImagePath->text());
    logo.Write(*out);
    out->TextCount = uint8_t(table.TextCount);
}

void CFilterLogo::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterLogo::ApplyEnabling()
{
    const bool tile = ui->checkUseTile->isChecked();
    ui->comboPlacement->setEnabled(!tile);
    ui->spinDeltaX->setEnabled(!tile);
    ui->spinDeltaY->setEnabled(!tile);
    ui->sliderTileOffsetX->setEnabled(tile);
    ui->sliderTileOffsetY->setEnabled(tile);

    const bool stroke = ui->checkUseStroke->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->CPStrokeColor), static_cast<QWidget*>(ui->spinStrokeAlpha),
                       static_cast<QWidget*>(ui->spinStrokeWidth)})
        w->setEnabled(stroke);

    const bool shadow = ui->checkUseShadow->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->CPShadowColor), static_cast<QWidget*>(ui->spinShadowAlpha),
                       static_cast<QWidget*>(ui->sliderShadowDistance), static_cast<QWidget*>(ui->spinShadowAngle),
                       static_cast<QWidget*>(ui->dialShadowAngle), static_cast<QWidget*>(ui->sliderShadowBlur)})
        w->setEnabled(shadow);
}

void CFilterLogo::Restart(int ms)
{
    if (loaded && timer)
        timer->start(ms);
}

void CFilterLogo::on_buttonBrowse_clicked()
{
    const QString path = BrowseForPicture(this, tr("Select Watermark Image"), BrowseFolderKey, ERemember::Folder);
    if (path.isEmpty())
        return;
    ui->editImagePath->setText(FilterValues::PathForDisplay(path));
    Restart(Short);
}

void CFilterLogo::on_comboPlacement_activated(int)
{
    Restart(Short);
}

void CFilterLogo::on_spinDeltaX_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_spinDeltaY_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_checkUseTile_toggled(bool)
{
    ApplyEnabling();
    Restart(Short);
}

void CFilterLogo::on_sliderTileOffsetX_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_sliderTileOffsetY_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_spinTransparency_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_spinScale_valueChanged(int)
{
    Restart(Short);
}

void CFilterLogo::on_sliderBlur_valueChanged(int)
{
    Restart(Short);
}

// A dial moved by hand: the spin box's echo restarts the timer at 1000 ms first, the dial then
// restarts it at 500 ms.
void CFilterLogo::on_dialRotation_valueChanged(int value)
{
    ui->spinRotation->setValue(GeometryValues::WrappedDegrees(value));
    Restart(Short);
}

void CFilterLogo::on_spinRotation_valueChanged(int value)
{
    if (GeometryValues::WrappedDegrees(ui->dialRotation->value()) != value)
        ui->dialRotation->setValue(value);
    Restart(Long);
}

void CFilterLogo::on_checkUseStroke_toggled(bool)
{
    ApplyEnabling();
    Restart(Long);
}

void CFilterLogo::CPStrokeColorChanged()
{
    Restart(Long);
}

void CFilterLogo::on_spinStrokeAlpha_valueChanged(int)
{
    Restart(Long);
}

void CFilterLogo::on_spinStrokeWidth_valueChanged(int)
{
    Restart(Long);
}

void CFilterLogo::on_checkUseShadow_toggled(bool)
{
    ApplyEnabling();
    Restart(Long);
}

void CFilterLogo::CPShadowColorChanged()
{
    Restart(Long);
}

void CFilterLogo::on_spinShadowAlpha_valueChanged(int)
{
    Restart(Long);
}

void CFilterLogo::on_sliderShadowDistance_valueChanged(int)
{
    Restart(Long);
}

void CFilterLogo::on_sliderShadowBlur_valueChanged(int)
{
    Restart(Long);
}

void CFilterLogo::on_dialShadowAngle_valueChanged(int value)
{
    ui->spinShadowAngle->setValue(GeometryValues::WrappedDegrees(value));
    Restart(Short);
}

void CFilterLogo::on_spinShadowAngle_valueChanged(int value)
{
    if (GeometryValues::WrappedDegrees(ui->dialShadowAngle->value()) != value)
        ui->dialShadowAngle->setValue(value);
    Restart(Long);
}
