#pragma once
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class CFilterText;
}

// The settings page of the Text filter: the watermark text (keywords included), its alignment,
// place or tiling, rotation and line spacing, the font, a colour or a picture texture,
// transparency and blur, and optional stroke, box and shadow. The text can also be moved, sized
// and turned on the dialog's preview; such an edit arrives as Load (record, false).
//
// Record (values 0-31, texts 0-2): see WatermarkValues::Text for each value's control and range.
// The font (family in text 1, size and style in values 9-13) is kept by the widget and chosen in
// the font dialog.
class CFilterText : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    CFilterText(QWidget* parent, int32_t typeId);
    ~CFilterText() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    // Null until the first Initialize or Load.
    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();
    // Appends the token of a keyword id (the "Add Keyword" menu's entries) to the text.
    void SlotKeyword(int id);

private slots:
    void on_editText_textChanged();
    void on_comboAlignment_activated(int);
    void on_buttonAddKeyword_clicked();
    void on_comboPlacement_activated(int);
    void on_spinDeltaX_valueChanged(int);
    void on_spinDeltaY_valueChanged(int);
    void on_checkUseTile_toggled(bool);
    void on_sliderTileOffsetX_valueChanged(int);
    void on_sliderTileOffsetY_valueChanged(int);
    void on_spinRotation_valueChanged(int value);
    void on_dialRotation_valueChanged(int value);
    void on_spinLineSpacing_valueChanged(int);
    void on_buttonFont_clicked();
    void CPFontColorChanged();
    void on_checkUseTexture_toggled(bool);
    void on_buttonBrowseTexture_clicked();
    void on_spinAlpha_valueChanged(int);
    void on_sliderBlur_valueChanged(int);
    void on_checkUseStroke_toggled(bool);
    void CPStrokeColorChanged();
    void on_spinStrokeAlpha_valueChanged(int);
    void on_spinStrokeWidth_valueChanged(int);
    void on_checkUseBox_toggled(bool);
    void CPBoxColorChanged();
    void on_spinBoxAlpha_valueChanged(int);
    void on_spinBoxOffset_valueChanged(int);
    void on_checkUseShadow_toggled(bool);
    void CPShadowColorChanged();
    void on_spinShadowAlpha_valueChanged(int);
    void on_sliderShadowDistance_valueChanged(int);
    void on_spinShadowAngle_valueChanged(int value);
    void on_dialShadowAngle_valueChanged(int value);
    void on_sliderShadowBlur_valueChanged(int);

private:
    void InitControls();
    void ShowRecord(const SFilterRecord& rec);
    void ApplyEnabling();
    void Restart();

    Ui::CFilterText* ui;
    QTimer* timer = nullptr;
    QString defaultTexturePath;
    // The current font: not a control, kept here and written by Save.
    QString fontFamily;
    int fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
    bool loaded = true;
};
