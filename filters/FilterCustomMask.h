#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QLineEdit;
class QTimer;
namespace Ui {
class CFilterCustomMask;
}

// The settings page of the Mask filter: the mask file laid over every photo, whether portrait
// photos get it turned or a portrait mask of their own, and its transparency. The last chosen
// mask files are remembered and become the next new mask filter's files.
//
// Record: value 0 is 1 to turn the mask for portraits, 0 for the portrait mask; value 1 the
// transparency in percent; text 0 the mask file, text 1 the portrait mask file.
class CFilterCustomMask : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterCustomMask(QWidget* parent, int32_t typeId);
    ~CFilterCustomMask() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void on_buttonBrowse_clicked();
    void on_buttonBrowsePortrait_clicked();
    void on_radioRotateMask_clicked(bool checked);
    void on_radioDifferentMask_clicked(bool checked);
    void on_spinAlpha_valueChanged(int);

private:
    void ShowPortraitChoice(bool rotate);
    void Browse(QLineEdit* edit, const QString& settingKey);
    void Restart();

    Ui::CFilterCustomMask* ui;
    QTimer* timer;
    QString defaultMaskPath;
    QString defaultPortraitMaskPath;
    bool loaded = true;
};
