#include "engine/marks/ScreenRatio.h"

#include <QGuiApplication>
#include <QScreen>

double ScreenPixelRatio()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
