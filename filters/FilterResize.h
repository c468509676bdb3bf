#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class CFilterResize;
}

// The settings page of the Resize filter: width and height in pixels or percent, the resize
// mode, whether the aspect ratio links the two values and whether smaller photos are left
// unenlarged. The resize frame dragged on the preview comes back through Load.
class CFilterResize : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterResize(QWidget* parent, int32_t typeId);
    ~CFilterResize() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_comboResizeBy_activated(int mode);
    void on_comboDimensions_activated(int unit);
    void on_spinWidth_valueChanged(double width);
    void on_spinHeight_valueChanged(double height);
    void on_checkAspectRatio_toggled(bool checked);
    void on_checkNoUpscale_toggled(bool checked);

private:
    void InitControls();
    // Decimals, ranges and which controls the unit allows; `storedWidth`/`storedHeight` keep
    // the pixel ranges from dropping below a loaded size.
    void ApplyUnitState(int unit, double storedWidth = 0, double storedHeight = 0);
    void ApplyModeState(int mode);
    void StartTimer(int ms);

    Ui::CFilterResize* ui;
    QTimer* timer;
    bool suspend = false;
    int unit = 0;
    int mode = 0;
    bool unlink = false;
    bool loaded = true;
};
