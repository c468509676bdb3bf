#include "filters/FilterCustomMask.h"

#include "filters/DescribedForm.h"
#include "filters/FilterValues.h"
#include "filters/PictureBrowse.h"
#include "model/FilterViews.h"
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

const DescribedForm::SBindings Bindings{
    {"TurnForPortrait", "radioRotateMask"},
    {"Transparency", "spinAlpha"},
};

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
    DescribedForm::ApplyRanges(this, FilterType, Bindings);
    connect(timer, &QTimer::timeout, this, &CFilterCustomMask::OnTimer);
}

CFilterCustomMask::~CFilterCustomMask()
{
    delete ui;
}

void CFilterCustomMask::Initialize()
{
    // A new mask starts with the masks chosen last.
    SFilterRecord rec = DescribedForm::Defaults(FilterType);
    SMaskValues mask = SMaskValues::Read(rec);
    mask.LandscapeFile = defaultMaskPath;
    mask.PortraitFile = defaultPortraitMaskPath;
    mask.Write(rec);
    Load(rec, true);
}

void CFilterCustomMask::Load(SFilterRecord rec, bool startTimer)
{
    loaded = startTimer;
    const SMaskValues mask = SMaskValues::Read(rec);
    ui->editMask->setText(FilterValues::PathForDisplay(mask.LandscapeFile));
    ui->editMaskPortrait->setText(FilterValues::PathForDisplay(mask.PortraitFile));
    DescribedForm::Show(this, FilterType, Bindings, rec);
    // A checked radio button of an exclusive pair cannot be unchecked by itself: the choice is
    // made by checking the one that wins.
    ShowPortraitChoice(FilterValues::IsCheckedRounded(mask.TurnForPortrait));
    ui->buttonBrowse->setFocus();
    loaded = true;
    if (startTimer)
        timer->start(0);
}

void CFilterCustomMask::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, Bindings, out);
    SMaskValues mask = SMaskValues::Read(*out);
    mask.LandscapeFile = FilterValues::PathForRecord(ui->editMask->text());
    mask.PortraitFile = FilterValues::PathForRecord(ui->editMaskPortrait->text());
    mask.Write(*out);
    out->TextCount = MaskPlace::TextCount;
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
