#include "step1/Step1Tips.h"

#include "gui/TextWidget.h"
#include "model/UserProfile.h"

#include <QCoreApplication>
#include <QTimer>

CStep1Tips::CStep1Tips(QWidget* page, QWidget* addButton)
    : QObject(page)
    , Page(page)
    , AddButton(addButton)
    , TimerHideAddPhotoTip(new QTimer(this))
    , TimerHideStep2Tip(new QTimer(this))
    , TimerShowAddPhotoTip(new QTimer(this))
    , TimerShowStep2Tip(new QTimer(this))
{
    TimerShowAddPhotoTip->setObjectName(QStringLiteral("timerShowAddPhotoTip"));
    TimerShowStep2Tip->setObjectName(QStringLiteral("timerShowStep2Tip"));
    connect(TimerHideAddPhotoTip, &QTimer::timeout, this, &CStep1Tips::MakeAddPhotoTipInvisible);
    connect(TimerHideStep2Tip, &QTimer::timeout, this, &CStep1Tips::MakeStep2TipInvisible);
    connect(TimerShowAddPhotoTip, &QTimer::timeout, this, &CStep1Tips::ShowAddPhotoTip);
    connect(TimerShowStep2Tip, &QTimer::timeout, this, &CStep1Tips::ShowStep2Tip);
    AddPhotoTip = new CTextWidget(page);
    AddPhotoTip->setObjectName(QStringLiteral("tipAddPhotos"));
    AddPhotoTip->hide();
    Step2Tip = new CTextWidget(page);
    Step2Tip->setObjectName(QStringLiteral("tipStep2"));
    Step2Tip->hide();
}

void CStep1Tips::StartAddPhotoTipTimer(int msec)
{
    TimerShowAddPhotoTip->start(msec);
}

void CStep1Tips::AfterAdd()
{
    TimerHideAddPhotoTip->start(0);
    TimerShowStep2Tip->start(2000);
}

void CStep1Tips::HideBoth()
{
    TimerHideAddPhotoTip->start(0);
    TimerHideStep2Tip->start(0);
}

void CStep1Tips::ShowAddPhotoTip()
{
    if (CUserProfile::GetInstance()->LaunchCount <= 2 && !AddPhotoTipShown) {
        AddPhotoTip->SetShape(CreateTipBalloonPath(1));
        AddPhotoTip->SetText({QCoreApplication::translate("CMainPanel1", "Add the photos you want to edit")});
        AddPhotoTip->resize(247, 55);
        AddPhotoTip->move(AddButton->mapTo(Page, QPoint(0, 0)) - QPoint(215, 20));
        AddPhotoTip->show();
        AddPhotoTip->raise();
        TimerHideAddPhotoTip->start(15000);
        AddPhotoTipShown = true;
    }
    TimerShowAddPhotoTip->stop();
}

void CStep1Tips::ShowStep2Tip()
{
    if (CUserProfile::GetInstance()->LaunchCount <= 2 && !Step2TipShown) {
        Step2Tip->SetShape(CreateTipBalloonPath(2));
        Step2Tip->SetText({QCoreApplication::translate(
            "CMainPanel1", "Go to Step 2 and define the edits you want to apply to your photos")});
        Step2Tip->resize(200, 80);
        Step2Tip->move(Page->width() / 2 - 10, 0);
        Step2Tip->show();
        Step2Tip->raise();
        TimerHideStep2Tip->start(15000);
        Step2TipShown = true;
    }
    TimerShowStep2Tip->stop();
}

void CStep1Tips::MakeAddPhotoTipInvisible()
{
    AddPhotoTip->hide();
    TimerHideAddPhotoTip->stop();
}

void CStep1Tips::MakeStep2TipInvisible()
{
    Step2Tip->hide();
    TimerHideStep2Tip->stop();
}
