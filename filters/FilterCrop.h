#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QDoubleSpinBox;
class QTimer;
namespace Ui {
class FilterCrop;
}

// The settings page of the Crop filter: the rectangle that remains (left, top, width, height)
// in pixels or in percent of the photo. New filters start at 15 % in from the top-left corner
// with 70 % of each side; the crop frame dragged on the preview comes back through Load.
class CFilterCrop : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterCrop(QWidget* parent, int32_t typeId);
    ~CFilterCrop() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_comboDimensions_activated(int index);
    void on_spinLeft_valueChanged(double);
    void on_spinTop_valueChanged(double);
    void on_spinWidth_valueChanged(double);
    void on_spinHeight_valueChanged(double);

private:
    void InitControls();
    // Decimals and the smallest width and height of a unit.
    void ApplyUnit(int unit);
    void ValueChanged();

    Ui::FilterCrop* ui;
    QTimer* timer;
    int unit = 0;
    bool loaded = true;
};
