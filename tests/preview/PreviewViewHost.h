#pragma once
// A window holding one preview view the way the owners' forms set it up: a contents widget
// with the view label (and, for overlay editing, the overlay label above it).
#include "preview/ControlImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace PreviewTest {

struct SViewHost
{
    std::unique_ptr<QWidget> window;
    CControlImage* view = nullptr;
    QLabel* label = nullptr;
    QLabel* overlay = nullptr;

    explicit SViewHost(QSize size = QSize(400, 300), bool overlayMode = false)
        : window(std::make_unique<QWidget>())
    {
        window->resize(size + QSize(40, 40));
        view = new CControlImage(window.get());
        view->setGeometry(QRect(QPoint(20, 20), size));
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setWidgetResizable(true);
        view->setAlignment(Qt::AlignCenter);
        auto* contents = new QWidget;
        view->setWidget(contents);
        label = new QLabel(contents);
        view->SetViewLabel(label);
        if (overlayMode) {
            overlay = new QLabel(contents);
            view->SetOverlayLabel(overlay);
            view->SetOverlayMode(true);
            view->setMouseTracking(true);
            contents->setMouseTracking(true);
            label->setMouseTracking(true);
            overlay->setMouseTracking(true);
        }
        window->show();
    }

    bool Exposed() { return QTest::qWaitForWindowExposed(window.get()); }
};

// Mouse events as a person makes them, on the label under the mouse (they reach the view the
// way real ones do); positions are in the view's contents.
inline QWidget* WidgetAt(SViewHost& host, QPoint position)
{
    QWidget* contents = host.view->widget();
    QWidget* child = contents->childAt(position);
    return child ? child : contents;
}

inline void Send(SViewHost& host, QEvent::Type type, QPoint position, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QWidget* target = WidgetAt(host, position);
    const QPointF local = target->mapFrom(host.view->widget(), position);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void Press(SViewHost& host, QPoint p)
{
    Send(host, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

inline void DragTo(SViewHost& host, QPoint p)
{
    Send(host, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

inline void Release(SViewHost& host, QPoint p)
{
    Send(host, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

inline void Hover(SViewHost& host, QPoint p)
{
    Send(host, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}

// A drag in small steps, as a hand makes it.
inline void Drag(SViewHost& host, QPoint from, QPoint to, int steps = 5)
{
    Press(host, from);
    for (int i = 1; i <= steps; ++i)
        DragTo(host, from + (to - from) * i / steps);
    Release(host, to);
}

}
