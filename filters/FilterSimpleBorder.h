#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QSpinBox;
class QTimer;
namespace Ui {
class FilterSimpleBorder;
}

// The settings page of the Simple Border filter: the border colour, the width of each side in
// pixels or percent of the photo, and one width for all four sides.
class CFilterSimpleBorder : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterSimpleBorder(QWidget* parent, int32_t typeId);
    ~CFilterSimpleBorder() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_spinTop_valueChanged(int);
    void on_spinBottom_valueChanged(int);
    void on_spinLeft_valueChanged(int);
    void on_spinRight_valueChanged(int);
    void on_comboDimensions_activated(int unit);
    void CPColorChanged();
    void on_checkUniformDimensions_toggled(bool checked);

private:
    void InitControls();

    Ui::FilterSimpleBorder* ui;
    QTimer* timer;
    int unit = 0;
};
