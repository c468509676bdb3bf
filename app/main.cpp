#include "app/MainWindow.h"
#include "app/NativeLookingApplication.h"
#include "app/RunHooks.h"
#include "app/ScriptRun.h"
#include "app/StartFile.h"
#include "engine/marks/Fonts.h"
#include "engine/MagickSetup.h"
#include "model/Utils.h"
#include "platform/TempFolder.h"
#include "platform/TerminationSignals.h"
#include "platform/WriteJournal.h"

#include <QDir>
#include <QScopeGuard>

namespace {

// The interactive program: the main window and the event loop. The window is destroyed before
// the application object, and its destruction writes the application options back.
int RunWindow(const SStartFile& start)
{
    MainWindow window;
    // Once the event loop runs, a script handed over by the desktop ends the program.
    QObject::connect(&window, &MainWindow::ScriptRunFinished, qApp,
                     [](int status) { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    if (start.FileGiven)
        window.StartLoadingFileWindows(start.FilePath);
    window.show();
    // A script handed over before start-up ended has already run.
    if (window.ScriptFinished())
        return window.ScriptExitStatus();
    return QApplication::exec();
}

}

int main(int argc, char* argv[])
{
    // Before the first trace line: the pipe or terminal it goes to may be gone already.
    Platform::IgnoreBrokenPipes();
    LogDebug("main");
    qputenv("QT_DEVICE_PIXEL_RATIO", "auto");
    // Without a display the program still runs (scripts are processed headless).
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication::setOrganizationName(ORGANIZATION_NAME);
    QApplication::setApplicationName(APPLICATION_NAME);
    NativeLookingApplication app(argc, argv);

    // Relative paths on the command line mean the folder the program was started in; the
    // current folder then becomes the program's own (translations and relative photo paths
    // of scripts are looked for there).
    const SStartFile start = StartFileFromArguments(app.arguments(), QDir::currentPath());
    if (start.FileGiven) {
        LogDebug("MainWindow::StartLoadingFileWindows", start.FilePath);
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    if (!MagickSetup::Initialize(argv[0]))
        LogDebug("main", "! ImageMagick could not be started");
    // Earlier runs each left their ImageMagick folder; both routes clear those of ended ones.
    for (const QString& folder : Platform::RemoveStaleMagickTempFolders())
        LogDebug("main", folder + " removed");
    // So are the hidden part-written results of runs that were killed while writing; then this
    // run records where it writes its own.
    for (const QString& file : Platform::RemoveDeadRunLeftovers())
        LogDebug("main", file + " removed");
    Platform::StartWriteJournal();
    const auto endJournal = qScopeGuard([] { Platform::EndWriteJournal(); });
    // Font substitutions are set once here, on the GUI thread, before any worker paints text.
    SetupFonts();
    RunHooks::Install();

    // A script runs without any window and ends the program by returning here, or, when
    // a termination signal came during it, by that signal, as its caller expects.
    if (start.Kind() == SStartFile::Script) {
        int endingSignal = 0;
        const int status = ScriptRun::Run(start.FilePath, &endingSignal);
        if (endingSignal != 0) {
            Platform::EndWriteJournal();
            Platform::EndBySignal(endingSignal);
        }
        return status;
    }
    return RunWindow(start);
}
