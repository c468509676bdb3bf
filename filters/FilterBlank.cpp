#include "filters/FilterBlank.h"

#include "ui_FilterBlank.h"

#include <QTimer>

CFilterBlank::CFilterBlank(QWidget* parent, int32_t typeId)
    : QWidget(parent)
    , CFilterUI(typeId)
    , ui(new Ui::FilterBlank)
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    connect(timer, &QTimer::timeout, this, &CFilterBlank::OnTimer);
}

CFilterBlank::~CFilterBlank()
{
    delete ui;
}

void CFilterBlank::Initialize()
{
    timer->start(0);
}

void CFilterBlank::Load(SFilterRecord, bool startTimer)
{
    if (startTimer)
        timer->start(0);
}

void CFilterBlank::Save(SFilterRecord* out)
{
    out->ValueCount = 0;
}

void CFilterBlank::OnTimer()
{
    SFilterRecord rec;
    Save(&rec);
    emit SaveState(rec);
    PreviewFilter(rec);
    timer->stop();
}
