#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class FilterBlank;
}

// The settings page of a filter with nothing to set (Auto Rotate): a notice saying so. It
// still previews the filter and gives the dialog its history states, like every widget.
class CFilterBlank : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterBlank(QWidget* parent, int32_t typeId);
    ~CFilterBlank() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    // No values: the value count becomes 0 and nothing else changes.
    void Save(SFilterRecord* out) override;

    // The preview timer, for the dialog's tests and the benchmarks.
    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private:
    Ui::FilterBlank* ui;
    QTimer* timer;
};
