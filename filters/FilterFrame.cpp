#include "filters/FilterFrame.h"

#include "engine/frames/FrameStyles.h"
#include "filters/CheckBoxText.h"
#include "gui/ImageCache.h"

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

DescribedForm::SBindings Bindings(bool edges)
{
    using DescribedForm::ERead;
    DescribedForm::SBindings bindings{{"Style", "comboFrame"}, {"BackgroundColour", "CPBackgroundColor"}};
    if (edges)
        bindings.append({"Edges", "comboEdges", ERead::Truncate});
    bindings.append({"TransparentBackground", "checkTranspBackground", ERead::Truncate});
    bindings.append({"RandomStyle", "checkRandomFrame", ERead::Truncate});
    return bindings;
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
    , bindings(Bindings(edges))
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
    Load(DescribedForm::Defaults(FilterType), true);
}

void CFilterFrame::Load(SFilterRecord rec, bool startTimer)
{
    InitControls();
    DescribedForm::Show(this, FilterType, bindings, rec);
    on_checkTranspBackground_toggled(ui->checkTranspBackground->isChecked());
    on_checkRandomFrame_toggled(ui->checkRandomFrame->isChecked());
    if (startTimer)
        timer->start(0);
}

void CFilterFrame::Save(SFilterRecord* out)
{
    DescribedForm::Read(this, FilterType, bindings, out);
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
