#pragma once
#include <QList>
#include <QToolBar>

class QAction;

// The main window's "Wizard Steps" toolbar: the four checkable step buttons "Add Photos",
// "Edit Photos", "Setup" and "Process", centred between spacers, then "Help". Its icons are
// the tiles of the interface image "Icons-WizardSteps.png".
class CStepToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CStepToolBar(QWidget* parent);

    // The four step buttons, in order.
    const QList<QAction*>& StepActions() const { return Steps; }
    QAction* HelpAction() const { return Help; }

private:
    void AddFixedSpacer();
    void AddExpandingSpacer();

    QList<QAction*> Steps;
    QAction* Help = nullptr;
};
