#include "filters/FilterText.h"

#include "filters/FilterValues.h"
#include "filters/GeometryValues.h"
#include "filters/KeywordTable.h"
#include "filters/PictureBrowse.h"
#include "filters/PlacementNames.h"
#include "filters/RecordControls.h"
#include "filters/WatermarkValues.h"
#include "model/FilterViews.h"
#include "gui/DialogFont.h"
#include "model/Utils.h"

#include "ui_FilterText.h"

#include <QMenu>
#include <QTimer>

namespace {

const QString TextureFolderKey = QStringLiteral("GUI/WatermarkTextTexturePath");
constexpr int Interval = 1000;

void EnableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

}

CFilterText::CFilterText(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterText)
    , defaultTexturePath(WatermarkValues::SamplePicturePath())
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
}

CFilterText::~CFilterText()
{
    delete ui;
}

void CFilterText::InitControls()
{
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &CFilterText::OnTimer);
        connect(ui->CPFontColor, &CColorPicker::ColorChanged, this, &CFilterText::CPFontColorChanged);
        connect(ui->CPStrokeColor, &CColorPicker::ColorChanged, this, &CFilterText::CPStrokeColorChanged);
        connect(ui->CPBoxColor, &CColorPicker::ColorChanged, this, &CFilterText::CPBoxColorChanged);
        connect(ui->CPShadowColor, &CColorPicker::ColorChanged, this, &CFilterText::CPShadowColorChanged);
    }
    ui->comboAlignment->clear();
    ui->comboAlignment->addItems({tr("Align Left"), tr("Align Center"), tr("Align Right")});
    FillPlacementCombo(ui->comboPlacement, "CFilterText");
}

void CFilterText::Initialize()
{
    InitControls();
    SFilterRecord defaults = WatermarkValues::DefaultValues(WatermarkValues::Text());
    STextValues text = STextValues::Read(defaults);
    text.Text = WatermarkValues::DefaultText();
    text.FontFamily = WatermarkValues::DefaultFontFamily();
    text.TexturePath = defaultTexturePath;
    text.Write(defaults);
    ShowRecord(defaults);
    timer->start(0);
}

void CFilterText::Load(SFilterRecord rec, bool startTimer)
{
    loaded = startTimer;
    InitControls();
    ShowRecord(rec);
    loaded = true;
    if (startTimer)
        timer->start(0);
    else
        emit SaveState(rec);
}

void CFilterText::ShowRecord(const SFilterRecord& rec)
{
    const STextValues text = STextValues::Read(rec);
    ui->editText->setPlainText(text.Text);
    RecordControls::Show(this, WatermarkValues::Text(), rec);
    ui->editTexturePath->setText(FilterValues::PathForDisplay(text.TexturePath));
    ui->editTexturePath->setToolTip(ui->editTexturePath->text());
    fontFamily = text.FontFamily;
    fontSize = WatermarkValues::ControlFontSize(text.FontSize);
    fontBold = FilterValues::IsChecked(text.Bold);
    fontItalic = FilterValues::IsChecked(text.Italic);
    fontUnderline = FilterValues::IsChecked(text.Underline);
    fontStrikeOut = FilterValues::IsChecked(text.StrikeOut);
    ApplyEnabling();
}

void CFilterText::Save(SFilterRecord* out)
{
    const WatermarkValues::STable& table = WatermarkValues::Text();
    out->ValueCount = uint8_t(table.ValueCount);
    RecordControls::Read(this, table, out);
    STextValues text = STextValues::Read(*out);
    text.FontSize = fontSize;
    text.Bold = FilterValues::FromChecked(fontBold);
    text.Italic = FilterValues::FromChecked(fontItalic);
    text.Underline = FilterValues::FromChecked(fontUnderline);
    text.StrikeOut = FilterValues::FromChecked(fontStrikeOut);
    text.Text = ui->editText->toPlainText();
    text.FontFamily = fontFamily;
    // Kept while the texture is off, so that ticking it again finds the picture.
    text.TexturePath = FilterValues::PathForRecord(ui->editTexturePath->text());
    text.Write(*out);
    out->TextCount = uint8_t(table.TextCount);
}

void CFilterText::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterText::ApplyEnabling()
{
    const bool tile = ui->checkUseTile->isChecked();
    EnableAll({ui->comboPlacement, ui->spinDeltaX, ui->spinDeltaY}, !tile);
    EnableAll({ui->sliderTileOffsetX, ui->sliderTileOffsetY}, tile);
    const bool texture = ui->checkUseTexture->isChecked();
    EnableAll({ui->buttonBrowseTexture, ui->editTexturePath}, texture);
    ui->CPFontColor->setEnabled(!texture);
    EnableAll({ui->CPStrokeColor, ui->spinStrokeAlpha, ui->spinStrokeWidth},
              ui->checkUseStroke->isChecked());
    EnableAll({ui->CPBoxColor, ui->spinBoxAlpha, ui->spinBoxOffset}, ui->checkUseBox->isChecked());
    EnableAll({ui->CPShadowColor, ui->spinShadowAlpha, ui->sliderShadowDistance, ui->spinShadowAngle,
               ui->dialShadowAngle, ui->sliderShadowBlur},
              ui->checkUseShadow->isChecked());
}

void CFilterText::Restart()
{
    if (loaded && timer)
        timer->start(Interval);
}

void CFilterText::SlotKeyword(int id)
{
    LogDebug(QStringLiteral("CFilterText::SlotKeyword"), QStringLiteral("[%1]").arg(id));
    // The whole text is set again: the token goes to the very end, whatever the cursor.
    ui->editText->setPlainText(KeywordTable::Appended(ui->editText->toPlainText(), id));
}

void CFilterText::on_buttonAddKeyword_clicked()
{
    const QPoint point = ui->buttonAddKeyword->mapToGlobal(ui->buttonAddKeyword->contentsRect().bottomLeft());
    QMenu menu;
    menu.setObjectName(QStringLiteral("menuKeywords"));
    QList<QMenu*> groups;
    for (const KeywordTable::SGroup& group : KeywordTable::Groups()) {
        const QString title = group.Translated ? QCoreApplication::translate(KeywordTable::Context, group.Title)
                                               : QString::fromLatin1(group.Title);
        QMenu* submenu = menu.addMenu(title);
        submenu->setObjectName(QStringLiteral("menuKeywords") + QString::fromLatin1(group.Title));
        groups.append(submenu);
    }
    for (const KeywordTable::SKeyword& keyword : KeywordTable::Keywords()) {
        QString text = QCoreApplication::translate(KeywordTable::Context, keyword.MenuText);
        if (keyword.Sign)
            text += QLatin1Char(' ') + QChar(keyword.Sign);
        QAction* action = groups.at(keyword.Group)->addAction(text);
        action->setObjectName(QStringLiteral("actionKeyword%1").arg(keyword.Id));
        const int id = keyword.Id;
        connect(action, &QAction::triggered, this, [this, id] { SlotKeyword(id); });
    }
    menu.exec(point);
}

void CFilterText::on_buttonFont_clicked()
{
    CDialogFont dialog(this);
    dialog.Family = fontFamily;
    dialog.Size = QString::number(fontSize);
    dialog.Bold = fontBold;
    dialog.Italic = fontItalic;
    dialog.Underline = fontUnderline;
    dialog.StrikeOut = fontStrikeOut;
    if (dialog.exec() != QDialog::Accepted)
        return;
    fontFamily = dialog.Family;
    fontSize = WatermarkValues::ControlFontSize(dialog.Size.toInt());
    fontBold = dialog.Bold;
    fontItalic = dialog.Italic;
    fontUnderline = dialog.Underline;
    fontStrikeOut = dialog.StrikeOut;
    Restart();
}

void CFilterText::on_buttonBrowseTexture_clicked()
{
    const QString path = BrowseForPicture(this, tr("Select Watermark Image"), TextureFolderKey, ERemember::Folder);
    if (path.isEmpty())
        return;
    ui->editTexturePath->setText(FilterValues::PathForDisplay(path));
    ui->editTexturePath->setToolTip(ui->editTexturePath->text());
    Restart();
}

void CFilterText::on_checkUseTile_toggled(bool)
{
    ApplyEnabling();
    Restart();
}

void CFilterText::on_checkUseTexture_toggled(bool)
{
    ApplyEnabling();
    Restart();
}

void CFilterText::on_checkUseStroke_toggled(bool)
{
    ApplyEnabling();
    Restart();
}

void CFilterText::on_checkUseBox_toggled(bool)
{
    ApplyEnabling();
    Restart();
}

void CFilterText::on_checkUseShadow_toggled(bool)
{
    ApplyEnabling();
    Restart();
}

void CFilterText::on_spinRotation_valueChanged(int value)
{
    if (GeometryValues::WrappedDegrees(ui->dialRotation->value()) != value)
        ui->dialRotation->setValue(value);
    Restart();
}

void CFilterText::on_dialRotation_valueChanged(int value)
{
    ui->spinRotation->setValue(GeometryValues::WrappedDegrees(value));
    Restart();
}

void CFilterText::on_spinShadowAngle_valueChanged(int value)
{
    if (GeometryValues::WrappedDegrees(ui->dialShadowAngle->value()) != value)
        ui->dialShadowAngle->setValue(value);
    Restart();
}

void CFilterText::on_dialShadowAngle_valueChanged(int value)
{
    ui->spinShadowAngle->setValue(GeometryValues::WrappedDegrees(value));
    Restart();
}

// Changes that only ask for a new preview.
void CFilterText::on_editText_textChanged() { Restart(); }
void CFilterText::on_comboAlignment_activated(int) { Restart(); }
void CFilterText::on_comboPlacement_activated(int) { Restart(); }
void CFilterText::on_spinDeltaX_valueChanged(int) { Restart(); }
void CFilterText::on_spinDeltaY_valueChanged(int) { Restart(); }
void CFilterText::on_sliderTileOffsetX_valueChanged(int) { Restart(); }
void CFilterText::on_sliderTileOffsetY_valueChanged(int) { Restart(); }
void CFilterText::on_spinLineSpacing_valueChanged(int) { Restart(); }
void CFilterText::CPFontColorChanged() { Restart(); }
void CFilterText::on_spinAlpha_valueChanged(int) { Restart(); }
void CFilterText::on_sliderBlur_valueChanged(int) { Restart(); }
void CFilterText::CPStrokeColorChanged() { Restart(); }
void CFilterText::on_spinStrokeAlpha_valueChanged(int) { Restart(); }
void CFilterText::on_spinStrokeWidth_valueChanged(int) { Restart(); }
void CFilterText::CPBoxColorChanged() { Restart(); }
void CFilterText::on_spinBoxAlpha_valueChanged(int) { Restart(); }
void CFilterText::on_spinBoxOffset_valueChanged(int) { Restart(); }
void CFilterText::CPShadowColorChanged() { Restart(); }
void CFilterText::on_spinShadowAlpha_valueChanged(int) { Restart(); }
void CFilterText::on_sliderShadowDistance_valueChanged(int) { Restart(); }
void CFilterText::on_sliderShadowBlur_valueChanged(int) { Restart(); }
