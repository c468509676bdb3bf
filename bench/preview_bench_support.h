#pragma once
// What the preview benchmarks share: stop watches for how long the GUI thread was held and for
// when a preview view put a new picture on the screen, and a hand on a view's picture.
#include "bench/preview_bench_stacks.h"
#include "preview/ControlImage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QList>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

// Runs the events that are due, or waits for the next one. A 5 ms timer runs meanwhile, so that
// waits for a quiet time wake up without turning a core.
inline void WaitForEvents()
{
    static QTimer* pulse = [] {
        auto* timer = new QTimer(qApp);
        timer->start(5);
        return timer;
    }();
    (void)pulse;
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// A mouse event at position of area (a view's contents), sent to the widget there, as the
// window system sends it.
inline void SendMouse(QWidget* area, QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    QWidget* target = area->childAt(position);
    if (!target)
        target = area;
    const QPointF local = target->mapFrom(area, position);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The longest gap between the ticks of a 1 ms timer: how long the GUI thread was busy.
class CWatchdog : public QObject
{
public:
    CWatchdog()
    {
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                Longest = std::max(Longest, now - last);
            BlockStacks::Tick(last >= 0 ? now - last : 0, last >= 0);
            last = now;
        });
    }
    void Start()
    {
        Longest = 0;
        last = -1;
        BlockStacks::Begin();
        clock.start();
        timer.start(1);
    }
    // The time since the last tick counts too: a block that ends just before Stop.
    void Stop()
    {
        timer.stop();
        if (last >= 0)
            Longest = std::max(Longest, clock.nsecsElapsed() - last);
    }
    double LongestMs() const { return Longest / 1e6; }
    // The benchmark's own work since the last tick is not the program's: the gap up to the
    // next tick does not count.
    void Forget() { last = -1; }

    qint64 Longest = 0;

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = -1;
};

// When a preview view showed its new picture after an action. Every paint of the view's label
// is noted with the picture it drew; once the view is idle and its picture has stayed the same
// for a while, the action's time is that of the first paint of that final picture. So a quick
// rough picture followed by the finished one counts the finished one, and a repaint of the old
// picture counts nothing.
class CShownWatch : public QObject
{
public:
    // label: the label whose pictures count (the view's own by default; the on-photo frame's
    // for a text or logo edited on the photo).
    explicit CShownWatch(CControlImage* view, QLabel* label = nullptr)
        : view(view), label(label ? label : view->ViewLabel())
    {
        this->label->installEventFilter(this);
        connect(view, &CControlImage::UpdateZoomPercent, this, [this] { lastResult = clock.nsecsElapsed(); });
    }

    // Before the action: the picture on screen now is the old one.
    void Begin()
    {
        paints.clear();
        before = Picture();
        clock.start();
        lastResult = -1;
        judgedKey = 0;
        judgedFinal = false;
    }

    // After the action: waits until the view is idle and has painted a picture other than the
    // old one, and no other picture for quietMs; or until a reference picture (when given) has
    // been painted and quietMs passed. Returns the ms from Begin to the first paint of the final
    // picture, or -1 after timeoutMs.
    double Settle(int quietMs, int timeoutMs, const QImage& reference = QImage())
    {
        for (;;) {
            WaitForEvents();
            const qint64 now = clock.nsecsElapsed();
            if (now > qint64(timeoutMs) * 1000000) {
                Explain(reference);
                return -1;
            }
            if (view->IsBusy() || paints.isEmpty())
                continue;
            const qint64 quiet = qint64(quietMs) * 1000000;
            if (now - paints.last().At < quiet || (lastResult >= 0 && now - lastResult < quiet))
                continue;
            // The same last picture is judged once.
            const qint64 key = paints.last().Picture.cacheKey();
            if (key != judgedKey) {
                judgedKey = key;
                const QImage last = paints.last().Picture.toImage();
                judgedFinal = reference.isNull() ? !Same(last, before) : Same(last, reference);
                OwnWorkDone();
            }
            if (!judgedFinal)
                continue;
            const QImage last = paints.last().Picture.toImage();
            const QImage target = reference.isNull() ? last : reference;
            double shown = -1;
            for (const SPaint& paint : paints)
                if (Same(paint.Picture.toImage(), target)) {
                    shown = paint.At / 1e6;
                    break;
                }
            OwnWorkDone();
            return shown;
        }
    }

    // Told when the watch compared pictures, so that the time does not count as a block.
    CWatchdog* Watchdog = nullptr;

    // The picture the view's label shows now.
    QImage Picture() const { return label->pixmap().toImage(); }

    // Why a wait ended without the picture (on the error output).
    void Explain(const QImage& reference) const
    {
        const QImage last = paints.isEmpty() ? QImage() : paints.last().Picture.toImage();
        QTextStream(stderr) << "no new picture: " << paints.size() << " paints, busy " << view->IsBusy()
                            << ", last " << last.width() << "x" << last.height() << " same as before "
                            << (!last.isNull() && Same(last, before)) << ", reference " << reference.width() << "x"
                            << reference.height() << " same " << (!last.isNull() && Same(last, reference))
                            << ", zoom " << view->Zoom() << " pan " << view->Pan().x() << "," << view->Pan().y() << "\n";
        if (!qEnvironmentVariableIsEmpty("PREVIEW_BENCH_PICTURES")) {
            const QString folder = qEnvironmentVariable("PREVIEW_BENCH_PICTURES");
            last.save(folder + "/last.png");
            before.save(folder + "/before.png");
            if (!reference.isNull())
                reference.save(folder + "/reference.png");
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && clock.isValid())
            paints.append({clock.nsecsElapsed(), label->pixmap()});
        return QObject::eventFilter(object, event);
    }

private:
    void OwnWorkDone()
    {
        if (Watchdog)
            Watchdog->Forget();
    }

    struct SPaint
    {
        qint64 At;
        QPixmap Picture;
    };

    static bool Same(const QImage& a, const QImage& b)
    {
        return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }

    CControlImage* view;
    QLabel* label;
    QImage before;
    QList<SPaint> paints;
    QElapsedTimer clock;
    qint64 lastResult = -1;
    qint64 judgedKey = 0;
    bool judgedFinal = false;
};
