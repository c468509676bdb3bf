#include "model/Utils.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Without a display the program still runs (scripts are processed headless).
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication::setOrganizationName(ORGANIZATION_NAME);
    QApplication::setApplicationName(APPLICATION_NAME);
    QApplication app(argc, argv);
    LogDebug("main");

    QMainWindow window;
    window.setWindowTitle(APPLICATION_NAME);
    window.setCentralWidget(new QLabel(QObject::tr("Glimmerset")));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
