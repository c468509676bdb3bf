#pragma once
#include <QObject>

class CTextWidget;
class QTimer;

// The Step 1 page's two first-run tips: "add photos" beside the Add Photos button and "go to
// Step 2" after the first add. Each shows once, for the first two launches, and hides after a
// while, on a click, or when the page hides or changes size.
class CStep1Tips : public QObject
{
    Q_OBJECT

public:
    // page: where the balloons are drawn; addButton: what the add tip points at.
    CStep1Tips(QWidget* page, QWidget* addButton);

    void ShowAddPhotoTip();
    void ShowStep2Tip();
    void StartAddPhotoTipTimer(int msec);
    // After an add: the add tip goes, the Step 2 tip comes a little later.
    void AfterAdd();
    // Both tips go at the next turn of the event loop.
    void HideBoth();

private:
    void MakeAddPhotoTipInvisible();
    void MakeStep2TipInvisible();

    QWidget* Page;
    QWidget* AddButton;
    CTextWidget* AddPhotoTip;
    CTextWidget* Step2Tip;
    bool AddPhotoTipShown = false;
    bool Step2TipShown = false;
    QTimer* TimerHideAddPhotoTip;
    QTimer* TimerHideStep2Tip;
    QTimer* TimerShowAddPhotoTip;
    QTimer* TimerShowStep2Tip;
};
