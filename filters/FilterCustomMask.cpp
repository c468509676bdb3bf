#include "filters/FilterCustomMask.h"

#include "filters/FilterValues.h"
#include "filters/PictureBrowse.h"
#include "filters/RecordControls.h"
#include "filters/WatermarkValues.h"
#include "model/SettingsStore.h"

#include "ui_FilterCustomMask.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString MaskKey = QStringLiteral("GUI/Filter.WatermarkMask.MaskPath");
const QString PortraitMaskKey = QStringLiteral("GUI/Filter.WatermarkMask.MaskPortraitPath");
constexpr int Interval = 500;
// Room for a choice's text beside its radio indicator in the settings panel.
constexpr int ChoiceTextWidth = 200;

// The text broken into lines at spaces so that each line fits width (a word longer than width
// keeps a line of its own).
QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

}

CFilterCustomMask::CFilterCustomMask(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::CFilterCustomMask)
    , timer(new QTimer(this))
    , defaultMaskPath(ReadSettingString(MaskKey, QString()))
    , defaultPortraitMaskPath(ReadSettingString(PortraitMaskKey, QString()))
{
    ui->setupUi(this);
    // The long choices wrap inside the narrow panel instead of being cut off.
    for (QRadioButton* choice : {ui->radioRotateMask, ui->radioDifferentMask})
        choice->setText(WrappedToWidth(choice->text(), choice->fontMetrics(), ChoiceTextWidth));
    connect(timer, &QTimer::timeout, this, &CFilterCustomMask::OnTimer);
}

CFilterCustomMask::~CFilterCustomMask()
{
    delete ui;
}

void CFilterCustomMask::Initialize()
{
    ui->editMask->setText(FilterValues::PathForDisplay(defaultMaskPath));
    ui->editMaskPortrait->setText(FilterValues::PathForDisplay(defaultPortraitMaskPath));
    ShowPortraitChoice(defaultRotate);
    ui->spinAlpha->setValue(defaultTransparency);
    ui->buttonBrowse->setFocus();
    timer->start(0);
}

void CFilterCustomMask::Load(SFilterRecord rec, bool startTimer)
{
    loaded = startTimer;
    ui->editMask->setText(FilterValues::PathForDisplay(rec.Texts[0]));
    ui->editMaskPortrait->setText(FilterValues::PathForDisplay(rec.Texts[1]));
    RecordControls::Show(this, WatermarkValues::Mask(), rec);
    // A checked radio button of an exclusive pair cannot be unchecked by itself: the choice is
    // made by checking the one that wins.
    ShowPortraitChoice(FilterValues::IsCheckedRounded(rec.Values[0]));
    ui->buttonBrowse->setFocus();
    loaded = true;
    if (startTimer)
        timer->start(0);
}

void CFilterCustomMask::Save(SFilterRecord* out)
{
    const WatermarkValues::STable& table = WatermarkValues::Mask();
    out->ValueCount = uint8_t(table.ValueCount);
    RecordControls::Read(this, table, out);
    out->TextCount = uint8_t(table.TextCount);
    out->Texts[0] = FilterValues::PathForRecord(ui->editMask->text());
    out->Texts[1] = FilterValues::PathForRecord(ui->editMaskPortrait->text());
}

void CFilterCustomMask::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

// The portrait mask's path and button are for the second choice only.
void CFilterCustomMask::ShowPortraitChoice(bool rotate)
{
    if (rotate)
        ui->radioRotateMask->setChecked(true);
    else
        ui->radioDifferentMask->setChecked(true);
    ui->editMaskPortrait->setEnabled(!rotate);
    ui->buttonBrowsePortrait->setEnabled(!rotate);
}

void CFilterCustomMask::Restart()
{
    if (loaded)
        timer->start(Interval);
}

void CFilterCustomMask::Browse(QLineEdit* edit, const QString& settingKey)
{
    // The whole path: the next browse opens at the file, the next new mask filter starts with it.
    const QString path = BrowseForPicture(this, tr("Select Mask"), settingKey, ERemember::File);
    if (path.isEmpty())
        return;
    edit->setText(FilterValues::PathForDisplay(path));
    Restart();
}

void CFilterCustomMask::on_buttonBrowse_clicked()
{
    Browse(ui->editMask, MaskKey);
}

void CFilterCustomMask::on_buttonBrowsePortrait_clicked()
{
    Browse(ui->editMaskPortrait, PortraitMaskKey);
}

void CFilterCustomMask::on_radioRotateMask_clicked(bool checked)
{
    ShowPortraitChoice(checked);
    Restart();
}

void CFilterCustomMask::on_radioDifferentMask_clicked(bool checked)
{
    ShowPortraitChoice(!checked);
    Restart();
}

void CFilterCustomMask::on_spinAlpha_valueChanged(int)
{
    Restart();
}
