#pragma once
#include <QApplication>

// The program's application object. It adds nothing yet; events pass straight through.
class NativeLookingApplication : public QApplication
{
public:
    NativeLookingApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    ~NativeLookingApplication() override = default;

    bool notify(QObject* receiver, QEvent* event) override
    {
        return QApplication::notify(receiver, event);
    }
};
