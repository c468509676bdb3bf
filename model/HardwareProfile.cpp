#include "model/HardwareProfile.h"

#include <QGuiApplication>

CHardwareProfile* CHardwareProfile::Instance = nullptr;

CHardwareProfile::CHardwareProfile()
{
    // Computed once: a later move to another screen or change of scale counts from the next start.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        HiDPI = qGuiApp->devicePixelRatio() >= 2.0;
}

CHardwareProfile* CHardwareProfile::GetInstance()
{
    if (!Instance)
        Instance = new CHardwareProfile();
    return Instance;
}

void CHardwareProfile::DeleteInstance()
{
    delete Instance;
    Instance = nullptr;
}
