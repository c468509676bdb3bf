#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class FilterShadow;
}

// The settings page of the Shadow filter: the shadow's strength ("Transparency", which the
// engine uses as the shadow's opacity) and size, its colour, and drawing over white.
class CFilterShadow : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterShadow(QWidget* parent, int32_t typeId);
    ~CFilterShadow() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_sliderTransparency_valueChanged(int value);
    void on_spinTransparency_valueChanged(int value);
    void on_sliderSize_valueChanged(int value);
    void on_spinSize_valueChanged(int value);
    void CPColorChanged();
    void on_checkWhiteBackground_toggled(bool);

private:
    Ui::FilterShadow* ui;
    QTimer* timer;
};
