#pragma once
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <QWidget>

#include <functional>
#include <utility>

// Drives modal windows the way a person does while the test waits in exec(): each queued step
// runs once on the next modal window that comes up (polled on the event loop). Steps() tells
// how many ran, so a test can also check that nothing was shown. Windows are closed with
// reject(), so they must be dialogs.
class CModalDriver : public QObject
{
public:
    using Step = std::function<void(QWidget* modal)>;

    CModalDriver()
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
        Timer.start(10);
    }

    void Then(Step step) { Pending.append(std::move(step)); }
    // A window that may or may not come up on the way (a progress window that shows only when
    // the work takes long on a busy machine) is left alone instead of taking the next step.
    void PassOver(const QString& objectName) { Passed.append(objectName); }
    int StepsRun() const { return Ran; }
    int StepsLeft() const { return int(Pending.size()); }

private:
    void Poll()
    {
        // A window that was closed may come up again (a dialog object run twice).
        if (Last && !Last->isVisible())
            Last = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == Last || Pending.isEmpty() || !modal->isVisible()
            || Passed.contains(modal->objectName()))
            return;
        Last = modal;
        Step step = Pending.takeFirst();
        ++Ran;
        // Run outside this timer's slot: a step that opens another modal window (a message
        // box) waits in a nested loop, where the poll must go on for the next step.
        // A step that stops on a failed check leaves its window open: close it, so exec()
        // returns and the test reports the failure instead of hanging until its time-out.
        // A window that closes before its step runs (a poll that came late on a busy machine
        // found the window below a closing one in front) leaves the step for the next window.
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [this, step, target] {
            if (!target || !target->isVisible()) {
                Pending.prepend(step);
                --Ran;
                return;
            }
            step(target);
            if (QTest::currentTestFailed() && target && target->isVisible())
                QMetaObject::invokeMethod(target, "reject", Qt::QueuedConnection);
        });
    }

    QTimer Timer;
    QList<Step> Pending;
    QStringList Passed;
    QPointer<QWidget> Last;
    int Ran = 0;
};
