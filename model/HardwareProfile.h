#pragma once
#include <QObject>

// Whether the screen was a high-density one when the program started; decides which
// resolution of the interface images is loaded.
class CHardwareProfile : public QObject
{
    Q_OBJECT

public:
    // Creates the object on the first call; the application object must exist by then.
    static CHardwareProfile* GetInstance();
    static void DeleteInstance();

    bool IsHiDPI() const { return HiDPI; }

private:
    CHardwareProfile();

    static CHardwareProfile* Instance;
    bool HiDPI = false;
};
