#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class CFilterLogo;
}

// The settings page of the Logo filter: a picture file laid onto every photo at one of nine
// places with a margin, or tiled, scaled, turned, made partly transparent and blurred, with an
// optional stroke and drop shadow. The logo can also be moved, sized and turned on the dialog's
// preview; such an edit arrives as Load (record, false).
//
// Record (values 0-19, text 0): see WatermarkValues::Logo for each value's control and range.
class CFilterLogo : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterLogo(QWidget* parent, int32_t typeId);
    ~CFilterLogo() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    // Null until the first Initialize or Load.
    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_buttonBrowse_clicked();
    void on_comboPlacement_activated(int index);
    void on_spinDeltaX_valueChanged(int);
    void on_spinDeltaY_valueChanged(int);
    void on_checkUseTile_toggled(bool checked);
    void on_sliderTileOffsetX_valueChanged(int value);
    void on_sliderTileOffsetY_valueChanged(int value);
    void on_spinTransparency_valueChanged(int);
    void on_spinScale_valueChanged(int);
    void on_sliderBlur_valueChanged(int value);
    void on_dialRotation_valueChanged(int value);
    void on_spinRotation_valueChanged(int value);
    void on_checkUseStroke_toggled(bool checked);
    void CPStrokeColorChanged();
    void on_spinStrokeAlpha_valueChanged(int);
    void on_spinStrokeWidth_valueChanged(int);
    void on_checkUseShadow_toggled(bool checked);
    void CPShadowColorChanged();
    void on_spinShadowAlpha_valueChanged(int);
    void on_sliderShadowDistance_valueChanged(int value);
    void on_sliderShadowBlur_valueChanged(int value);
    void on_dialShadowAngle_valueChanged(int value);
    void on_spinShadowAngle_valueChanged(int value);

private:
    void InitControls();
    void ShowRecord(const SFilterRecord& rec);
    void ApplyEnabling();
    void Restart(int ms);

    Ui::CFilterLogo* ui;
    QTimer* timer = nullptr;
    QString defaultImagePath;
    bool loaded = true;
};
