#include "step3/ProcessTip.h"

#include "gui/TextWidget.h"
#include "model/UserProfile.h"

#include <QCoreApplication>
#include <QEvent>

CProcessTip::CProcessTip(QWidget* page, const CUserProfile* profile)
    : QObject(page)
    , Page(page)
    , Profile(profile)
    , Balloon(new CTextWidget(page))
    , ShowTimer(new QTimer(page))
{
    Balloon->setObjectName(QStringLiteral("processTip"));
    Balloon->hide();
    ShowTimer->setObjectName(QStringLiteral("timerProcessTip"));
    ShowTimer->setSingleShot(true);
    HideTimer.setSingleShot(true);
    connect(ShowTimer, &QTimer::timeout, this, &CProcessTip::Show);
    connect(&HideTimer, &QTimer::timeout, this, &CProcessTip::Hide);
    page->installEventFilter(this);
}

bool CProcessTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Page) {
        if (event->type() == QEvent::Show)
            ShowTimer->start(2000);
        else if (event->type() == QEvent::Hide || event->type() == QEvent::Resize)
            HideTimer.start(0);
    }
    return QObject::eventFilter(watched, event);
}

// The balloon's text keeps the Step 3 page's translations.
void CProcessTip::Show()
{
    if (Profile->LaunchCount <= 2 && !Shown) {
        Balloon->SetShape(CreateTipBalloonPath(2));
        Balloon->SetText({QCoreApplication::translate(
            "CMainPanel3", "When you are ready, go ahead and apply the changes to your photos")});
        Balloon->resize(240, 80);
        Balloon->move(Page->width() / 2 + 95, 0);
        Balloon->show();
        Balloon->raise();
        HideTimer.start(15000);
        Shown = true;
    }
    ShowTimer->stop();
}

void CProcessTip::Hide()
{
    Balloon->hide();
    HideTimer.stop();
}
