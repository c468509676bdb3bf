#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class FilterRaise;
}

// The settings page of the Raise filter: the width of the raised or lowered edge and the effect.
class CFilterRaise : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterRaise(QWidget* parent, int32_t typeId);
    ~CFilterRaise() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_sliderBorder_valueChanged(int value);
    void on_spinBorder_valueChanged(int value);
    void on_comboEffect_currentIndexChanged(int index);

private:
    void InitControls();

    Ui::FilterRaise* ui;
    QTimer* timer;
};
