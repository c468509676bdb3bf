#pragma once
#include <QObject>
#include <QTimer>

class CTextWidget;
class CUserProfile;
class QWidget;

// The balloon of the first two launches that points the Step 3 page at processing: it comes up
// two seconds after the page is shown, once a session, and goes after 15 seconds or when the
// page is hidden or resized. The balloon ("processTip") and its timer ("timerProcessTip") are
// children of the page.
class CProcessTip : public QObject
{
    Q_OBJECT

public:
    CProcessTip(QWidget* page, const CUserProfile* profile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();
    void Hide();

    QWidget* Page;
    const CUserProfile* Profile;
    CTextWidget* Balloon;
    QTimer* ShowTimer;
    QTimer HideTimer;
    bool Shown = false;
};
