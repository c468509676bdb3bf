#include "filters/FilterFrame.h"

#include "engine/FrameStyles.h"
#include "filters/CheckBoxText.h"
#include "filters/FilterValues.h"
#include "gui/ImageCache.h"
#include "gui/QuietCheck.h"

#include "ui_FilterFrame.h"

#include <QTimer>

namespace {
constexpr int Interval = 500;
constexpr int Tile = 32;

QStringList Numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}
}

CFilterFrame::CFilterFrame(QWidget* parent, int32_t typeId, const char* className, QStringList styleNames,
                           int row, bool edges)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterFrame)
    , timer(new QTimer(this))
    , styles(std::move(styleNames))
    , iconRow(row)
    , withEdges(edges)
{
    ui->setupUi(this);
    setObjectName(QString::fromLatin1(className));
    FitCheckBoxText(ui->checkTranspBackground, width());
    FitCheckBoxText(ui->checkRandomFrame, width());
    if (!withEdges) {
        delete ui->label_3;
        delete ui->comboEdges;
        ui->label_3 = nullptr;
        ui->comboEdges = nullptr;
    }
    // One preview timer and one picker connection for the widget's whole life.
    connect(timer, &QTimer::timeout, this, &CFilterFrame::OnTimer);
    connect(ui->CPBackgroundColor, &CColorPicker::ColorChanged, this, &CFilterFrame::CPBackgroundColorChanged);
}

CFilterFrame::~CFilterFrame()
{
    delete ui;
}

void CFilterFrame::InitControls()
{
    const QImage strip = CImageCache::GetInstance()->GetImage("Icons-Frames.png", false, false);
    ui->comboFrame->clear();
    for (int i = 0; i < styles.size(); ++i) {
        const QRect tile(Tile * i, iconRow, Tile, Tile);
        if (!strip.isNull() && strip.rect().contains(tile))
            ui->comboFrame->addItem(QIcon(QPixmap::fromImage(strip.copy(tile))), styles[i]);
        else
            ui->comboFrame->addItem(styles[i]);
    }
    if (withEdges) {
        ui->comboEdges->clear();
        ui->comboEdges->addItems({tr("Sharp"), tr("Blurred")});
    }
    ui->comboFrame->setFocus();
}

void CFilterFrame::Initialize()
{
    InitControls();
    ui->comboFrame->setCurrentIndex(defaultStyle);
    ui->CPBackgroundColor->SetColor(defaultColor);
    if (withEdges)
        ui->comboEdges->setCurrentIndex(defaultEdges);
    SetCheckedQuietly(ui->checkTranspBackground, defaultTransparent);
    on_checkTranspBackground_toggled(ui->checkTranspBackground->isChecked());
    SetCheckedQuietly(ui->checkRandomFrame, defaultRandom);
    on_checkRandomFrame_toggled(ui->checkRandomFrame->isChecked());
    timer->start(0);
}

void CFilterFrame::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    ui->comboFrame->setCurrentIndex(FilterValues::ToIntRounded(rec.Values[0], -1, 1000));
    ui->CPBackgroundColor->SetColor(FilterValues::ToColor(rec.Values[1]));
    const int boxes = withEdges ? 3 : 2;
    if (withEdges)
        ui->comboEdges->setCurrentIndex(FilterValues::ToIntTruncated(rec.Values[2], -1, 1000));
    SetCheckedQuietly(ui->checkTranspBackground, FilterValues::IsChecked(rec.Values[boxes]));
    on_checkTranspBackground_toggled(ui->checkTranspBackground->isChecked());
    SetCheckedQuietly(ui->checkRandomFrame, FilterValues::IsChecked(rec.Values[boxes + 1]));
    on_checkRandomFrame_toggled(ui->checkRandomFrame->isChecked());
    if (startTimer)
        timer->start(0);
}

void CFilterFrame::Save(SFilterRecord* out)
{
    int i = 0;
    out->ValueCount = withEdges ? 5 : 4;
    out->Values[i++] = ui->comboFrame->currentIndex();
    out->Values[i++] = FilterValues::FromColor(ui->CPBackgroundColor->Color());
    if (withEdges)
        out->Values[i++] = ui->comboEdges->currentIndex();
    out->Values[i++] = FilterValues::FromChecked(ui->checkTranspBackground->isChecked());
    out->Values[i++] = FilterValues::FromChecked(ui->checkRandomFrame->isChecked());
}

void CFilterFrame::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}

void CFilterFrame::CPBackgroundColorChanged()
{
    timer->start(Interval);
}

void CFilterFrame::on_comboFrame_activated(int)
{
    timer->start(Interval);
}

void CFilterFrame::on_comboEdges_activated(int)
{
    timer->start(Interval);
}

void CFilterFrame::on_checkTranspBackground_toggled(bool)
{
    ui->CPBackgroundColor->setEnabled(!ui->checkTranspBackground->isChecked());
    timer->start(Interval);
}

void CFilterFrame::on_checkRandomFrame_toggled(bool)
{
    ui->comboFrame->setEnabled(!ui->checkRandomFrame->isChecked());
    timer->start(Interval);
}

CFilterShapeFrame::CFilterShapeFrame(QWidget* parent, int32_t typeId)
    : CFilterFrame(parent, typeId, "CFilterShapeFrame",
                   {"Rectangle", "Elipse", "Star", "Heart", "Cracked Glass", "Shield"}, 0, true)
{
}

CFilterGrungeFrame::CFilterGrungeFrame(QWidget* parent, int32_t typeId)
    : CFilterFrame(parent, typeId, "CFilterGrungeFrame", Numbered("Grunge ", FrameStyles::GrungeCount), 32, false)
{
}

CFilterPictureFrame::CFilterPictureFrame(QWidget* parent, int32_t typeId)
    : CFilterFrame(parent, typeId, "CFilterPictureFrame", Numbered("Style ", FrameStyles::PictureCount), 64, false)
{
}

CFilterVintageFrame::CFilterVintageFrame(QWidget* parent, int32_t typeId)
    : CFilterFrame(parent, typeId, "CFilterVintageFrame", Numbered("Style ", FrameStyles::VintageCount), 96, false)
{
}
