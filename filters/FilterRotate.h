#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class CFilterRotate;
}

// The settings page of the Rotate filter: an angle from a dial and a spin box that follow each
// other, quarter-turn buttons, and which photos turn (all, only portrait, only landscape).
class CFilterRotate : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterRotate(QWidget* parent, int32_t typeId);
    ~CFilterRotate() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_dialDegrees_valueChanged(int value);
    void on_spinDegrees_valueChanged(int value);
    void on_buttonRotateLeft_clicked();
    void on_buttonRotateRight_clicked();
    void on_comboOrientation_activated(int index);

private:
    void InitControls();
    void ShowDegrees(int degrees);

    Ui::CFilterRotate* ui;
    QTimer* timer;
};
