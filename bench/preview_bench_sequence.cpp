// A photographer's sequence in the real main window, on one large photo with a text watermark,
// a logo, a picture frame and a resize, the previews about 800 x 600: zoom to 100 %, zoom steps
// and a pan; a character typed into the watermark's text in its dialog (then Cancel); a frame
// style changed in the filter's settings dialog, Undo and Redo there, OK back on the Step 2
// page; Undo and Redo on the page; other photos chosen in the Step 2 strip and in Step 1, shown
// before and not. Each timed action prints
//
//   sample ACTION SHOWN_MS LONGEST_BLOCK_MS CPU_MS
//
// SHOWN_MS: from the click until the view painted its new picture (-1: not within a minute);
// LONGEST_BLOCK_MS: the longest time the GUI thread did not answer meanwhile; CPU_MS: the
// process's CPU time (user and system, all threads) from the click until the picture settled,
// the background work the action set off included. The widgets are
// found by their object names and driven with clicks and keys as a person drives them.
#include "bench/preview_bench_sequence.h"
#include "bench/preview_bench_support.h"

#include "app/MainWindow.h"
#include "app/RunHooks.h"
#include "engine/marks/Fonts.h"
#include "engine/MagickSetup.h"
#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step1/MainPanel1.h"
#include "step2/FilterSettings.h"
#include "step2/MainPanel2.h"

#include <QRegularExpression>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A timed action waits this long for its picture.
constexpr int ActionTimeoutMs = 60000;
// The picture stays the same this long after the view is idle: it is the final one.
constexpr int QuietMs = 300;
// A page or dialog shown may start its previews after a pause (the page's longest is 2 s).
constexpr int SwitchQuietMs = 2500;
// At 100 % the view may first show the working copy scaled up and fill in the full-size pixels
// when the background render has them (up to ~9 s after the edit for 50 MP on a loaded
// machine): the first zoom to 100 % waits this long for a later picture, so that its picture,
// which later zooms are compared with, is the full-size one.
constexpr int FullSizeQuietMs = 12000;

// The process's CPU time so far (all threads, user and system), in ms.
double CpuMs()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

void Fail(const QString& why)
{
    QTextStream(stderr) << "preview_bench: " << why << "\n";
    ::exit(1);
}

template <typename T>
T* Child(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        Fail(QStringLiteral("no %1").arg(QString::fromLatin1(name)));
    return child;
}

SFilterRecord Named(SFilterRecord record)
{
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(record.Id));
    record.Name = info.Name;
    record.Description = info.Description;
    record.Active = true;
    return record;
}

// White bold text with a black outline, bottom centre: the batch benchmark's watermark.
SFilterRecord TextMark()
{
    SFilterRecord record;
    record.Id = FilterId::Text;
    const double values[] = {1, 7, 0, 100, 0, 0, 0, 0, 0, 24, 1, 0, 0, 0, 4294967295.0, 0, 20, 0, 1,
                             4278190080.0, 10, 1, 0, 4294967295.0, 0, 10, 1, 4278190080.0, 50, 15, 315, 5};
    record.ValueCount = uint8_t(std::size(values));
    for (size_t i = 0; i < std::size(values); ++i)
        record.Values[i] = values[i];
    record.TextCount = 2;
    record.Texts[0] = QStringLiteral("\u00A9 Glimmerset 2026");
    record.Texts[1] = QStringLiteral("Arial");
    return Named(record);
}

// A half-transparent logo with a shadow.
SFilterRecord Logo(const QString& path)
{
    SFilterRecord record;
    record.Id = FilterId::Logo;
    record.ValueCount = 20;
    record.Values[0] = 4;
    record.Values[6] = 100;
    record.Values[10] = 1;
    record.TextCount = 1;
    record.Texts[0] = path;
    return Named(record);
}

SFilterRecord PictureFrame()
{
    SFilterRecord record;
    record.Id = FilterId::PictureFrame;
    record.ValueCount = 4;
    record.Values[0] = 0;
    record.Values[1] = double(qRgb(255, 255, 255));
    return Named(record);
}

// Half the photo's width and height.
SFilterRecord Resize()
{
    SFilterRecord record;
    record.Id = FilterId::Resize;
    record.ValueCount = 6;
    record.Values[0] = 50;
    record.Values[1] = 50;
    record.Values[2] = 1;
    record.Values[4] = 1;
    return Named(record);
}

void ClickRow(QAbstractItemView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

// Resizes the window until the view's visible area is the size asked for (the layout may not
// give every pixel at once).
void SizeView(QWidget* window, CControlImage* view, QSize size)
{
    for (int i = 0; i < 12 && view->viewport()->size() != size; ++i) {
        window->resize(window->size() + size - view->viewport()->size());
        QApplication::processEvents();
    }
}

// Runs inside once the next filter settings dialog is on screen (from within its own event
// loop); the opener's click returns after the dialog has closed.
void WhenDialogShows(std::function<void(CFilterSettings*)> inside)
{
    auto* poll = new QTimer;
    poll->start(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        auto* dialog = qobject_cast<CFilterSettings*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inside(dialog);
    });
}

// With PREVIEW_BENCH_PICTURES set, a picture of the run is kept there to look at.
void Keep(const QImage& picture, const char* name)
{
    const QString folder = qEnvironmentVariable("PREVIEW_BENCH_PICTURES");
    if (!folder.isEmpty())
        picture.save(folder + QLatin1Char('/') + QLatin1String(name));
}

class CSequence
{
public:
    CSequence(const QString& photo, const QString& other, int repeat)
        : photo(photo), other(other), repeat(repeat)
    {
    }

    void Run();

private:
    // One timed action on a view: act, then wait for the view's new picture.
    void Time(const char* name, CShownWatch& watch, const std::function<void()>& act, int quietMs = QuietMs,
              const QImage& reference = QImage());
    // Untimed: act, then wait until the view shows a new picture.
    void Await(CShownWatch& watch, const std::function<void()>& act);
    // Untimed: waits until the page's views (or those given) have been idle for quietMs, for
    // steps that may or may not change the picture.
    void Settle(QList<CControlImage*> views = {}, int quietMs = QuietMs);
    void Start();
    void ZoomAndPan();
    // Opens the settings dialog of the filter list's row and runs inside once its previews are
    // about 800 x 600 and settled; returns when the dialog has closed.
    void InDialog(int row, const std::function<void(CFilterSettings*, CControlImage*)>& inside);
    void EditInDialog();
    // A character typed into the text of the watermark's dialog, then Cancel.
    void EditTextInDialog();
    void UndoRedoOnPage();
    void StripPhotos();
    void Step1Photos();
    // Drags the view's picture dx pixels sideways; returns when the last move was sent, in
    // ms of clock.
    double PanDrag(int dx, const QElapsedTimer& clock);
    QString FreshPhoto();

    QString photo, other;
    int repeat;
    int freshCount = 0;
    std::unique_ptr<QTemporaryDir> fresh;
    std::unique_ptr<MainWindow> window;
    CMainPanel2* page = nullptr;
    CControlImage* filtered = nullptr;
    std::unique_ptr<CShownWatch> pageWatch;
    std::unique_ptr<CShownWatch> step1Watch;
    CWatchdog watchdog;
    QImage fullSizeReference;
    int round = 0;
    double okCpu = 0;   // CPU time at the dialog's OK
};

void CSequence::Time(const char* name, CShownWatch& watch, const std::function<void()>& act, int quietMs,
                     const QImage& reference)
{
    watch.Begin();
    watchdog.Start();
    const double cpu = CpuMs();
    act();
    const double shown = watch.Settle(quietMs, ActionTimeoutMs, reference);
    watchdog.Stop();
    Out() << QString::asprintf("sample %s %.1f %.1f %.0f\n", name, shown, watchdog.LongestMs(), CpuMs() - cpu);
    Out().flush();
    BlockStacks::Report(QLatin1String(name));
}

void CSequence::Await(CShownWatch& watch, const std::function<void()>& act)
{
    watch.Begin();
    act();
    watch.Settle(QuietMs, ActionTimeoutMs);
}

void CSequence::Settle(QList<CControlImage*> views, int quietMs)
{
    if (views.isEmpty())
        views = {filtered, Child<CControlImage>(page, "scrollImageOriginal")};
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer idle;
    while (waited.elapsed() < ActionTimeoutMs) {
        WaitForEvents();
        bool busy = false;
        for (CControlImage* view : views)
            busy = busy || (view && view->isVisible() && view->IsBusy());
        if (busy) {
            idle.invalidate();
            continue;
        }
        if (!idle.isValid())
            idle.start();
        if (idle.elapsed() >= quietMs)
            return;
    }
}

QString CSequence::FreshPhoto()
{
    // A new name of the other photo's file: no view has shown it, and it differs from the photo
    // shown before it is chosen.
    const QString path = fresh->filePath(QStringLiteral("fresh-%1.jpg").arg(++freshCount));
    if (::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) != 0)
        Fail(QStringLiteral("cannot link %1").arg(path));
    return path;
}

void CSequence::Start()
{
    fresh = std::make_unique<QTemporaryDir>(QFileInfo(photo).absolutePath() + QStringLiteral("/fresh-XXXXXX"));
    const QString logo = fresh->filePath(QStringLiteral("logo.png"));
    QImage logoPicture(1200, 600, QImage::Format_ARGB32);
    logoPicture.fill(QColor(240, 240, 255, 180));
    logoPicture.save(logo);

    window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        Fail(QStringLiteral("the window did not show"));

    // The photos of the project: the two that alternate and, per repetition, two never shown.
    QStringList paths{photo, other};
    for (int i = 0; i < 2 * repeat; ++i)
        paths << FreshPhoto();
    QStringList refused;
    CListImages::GetInstance()->AddImages(paths, refused);
    window->Panel1()->RefreshLists(false, 0);

    Child<QAction>(window.get(), "actionStep_2_Edit_Photos")->trigger();
    page = window->Panel2();
    filtered = Child<CControlImage>(page, "scrollImageFilters");
    pageWatch = std::make_unique<CShownWatch>(filtered);
    pageWatch->Watchdog = &watchdog;
    CListFilters::GetInstance()->Filters = {TextMark(), Logo(logo), PictureFrame(), Resize()};
    CStatesList::GetInstance()->PushState(0);
    page->RefreshPanel();
    SizeView(window.get(), filtered, QSize(800, 600));
    // Both photos shown once: "shown before" from here on.
    auto* strip = Child<QAbstractItemView>(page, "listThumbnails");
    Await(*pageWatch, [&] { ClickRow(strip, 1); });
    Await(*pageWatch, [&] { ClickRow(strip, 0); });
    const QSize view = filtered->viewport()->size();
    Keep(pageWatch->Picture(), "page.png");
    Out() << QString::asprintf("info view %d x %d at %.1fx, photo %s\n", view.width(), view.height(),
                               filtered->devicePixelRatioF(), qPrintable(QFileInfo(photo).fileName()));
}

double CSequence::PanDrag(int dx, const QElapsedTimer& clock)
{
    // A hand at 125 events a second, 20 moves.
    QWidget* area = filtered->widget();
    const QPoint from = filtered->viewport()->rect().center() - area->pos();
    QElapsedTimer drag;
    drag.start();
    SendMouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton);
    double lastMove = 0;
    for (int i = 1; i <= 20; ++i) {
        lastMove = clock.nsecsElapsed() / 1e6;
        SendMouse(area, QEvent::MouseMove, from + QPoint(dx * i / 20, 0), Qt::LeftButton);
        while (drag.elapsed() < i * 8)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    SendMouse(area, QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    return lastMove;
}

void CSequence::ZoomAndPan()
{
    auto* to100 = Child<QAbstractButton>(page, "buttonMinZoomFilters");
    auto* toFit = Child<QAbstractButton>(page, "buttonMaxZoomFilters");
    auto* zoomIn = Child<QAbstractButton>(page, "buttonZoomInFilters");
    auto* zoomOut = Child<QAbstractButton>(page, "buttonZoomOutFilters");
    // A zoom is refused while either view of the page is busy: each starts from idle views.
    Settle();
    if (fullSizeReference.isNull()) {
        // The first time the view has time to fill in the full-size pixels of the visible area
        // after a rough picture; later times wait for that same picture.
        Time("zoom-100", *pageWatch, [&] { QTest::mouseClick(to100, Qt::LeftButton); }, FullSizeQuietMs);
        fullSizeReference = pageWatch->Picture();
        Keep(fullSizeReference, "full-size.png");
    } else {
        Time("zoom-100", *pageWatch, [&] { QTest::mouseClick(to100, Qt::LeftButton); }, QuietMs, fullSizeReference);
    }
    Settle();
    Time("zoom-step", *pageWatch, [&] { QTest::mouseClick(zoomOut, Qt::LeftButton); });
    Settle();
    Time("zoom-step", *pageWatch, [&] { QTest::mouseClick(zoomIn, Qt::LeftButton); });
    Settle();
    // The pan's time runs from the last move of the drag.
    pageWatch->Begin();
    QElapsedTimer clock;
    clock.start();
    watchdog.Start();
    const double cpu = CpuMs();
    const double lastMove = PanDrag(-160, clock);
    const double shown = pageWatch->Settle(QuietMs, ActionTimeoutMs);
    watchdog.Stop();
    Out() << QString::asprintf("sample pan %.1f %.1f %.0f\n", shown < 0 ? shown : std::max(0.0, shown - lastMove),
                               watchdog.LongestMs(), CpuMs() - cpu);
    BlockStacks::Report(QStringLiteral("pan"));
    Settle();
    Await(*pageWatch, [&] { QTest::mouseClick(toFit, Qt::LeftButton); });
    Settle();
}

void CSequence::InDialog(int row, const std::function<void(CFilterSettings*, CControlImage*)>& inside)
{
    auto* filters = Child<QAbstractItemView>(page, "listFilters");
    const QRect rect = filters->visualRect(filters->model()->index(row, 0));
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rect.center() + QPoint(rect.width() / 4, 0));
    WhenDialogShows([this, inside](CFilterSettings* dialog) {
        auto* view = Child<CControlImage>(dialog, "scrollFilter");
        SizeView(dialog, view, QSize(800, 600));
        QElapsedTimer opened;
        opened.start();
        while (!view->IsImageShown() && opened.elapsed() < ActionTimeoutMs)
            WaitForEvents();
        // A resize re-fits the picture after a pause.
        Settle({view, Child<CControlImage>(dialog, "scrollOriginal")}, SwitchQuietMs);
        inside(dialog, view);
    });
    QTest::keyClick(page, Qt::Key_Return);
}

void CSequence::EditInDialog()
{
    InDialog(2, [this](CFilterSettings* dialog, CControlImage* view) {
        CShownWatch watch(view);
        watch.Watchdog = &watchdog;
        if (round == 0) {
            const QSize size = view->viewport()->size();
            Out() << QString::asprintf("info dialog view %d x %d\n", size.width(), size.height());
            Keep(watch.Picture(), "dialog.png");
        }
        auto* combo = Child<QComboBox>(dialog, "comboFrame");
        combo->setFocus();
        Time("dialog-value", watch, [&] { QTest::keyClick(combo, Qt::Key_Down); });
        Time("dialog-undo", watch, [&] { QTest::mouseClick(Child<QPushButton>(dialog, "buttonUndo"), Qt::LeftButton); });
        Time("dialog-redo", watch, [&] { QTest::mouseClick(Child<QPushButton>(dialog, "buttonRedo"), Qt::LeftButton); });
        // The page's stop watch starts at the click; the page is waited for once the dialog has gone.
        pageWatch->Begin();
        watchdog.Start();
        okCpu = CpuMs();
        QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const double shown = pageWatch->Settle(QuietMs, ActionTimeoutMs);
    watchdog.Stop();
    Out() << QString::asprintf("sample dialog-ok %.1f %.1f %.0f\n", shown, watchdog.LongestMs(), CpuMs() - okCpu);
    Out().flush();
    BlockStacks::Report(QStringLiteral("dialog-ok"));
}

void CSequence::EditTextInDialog()
{
    InDialog(0, [this](CFilterSettings* dialog, CControlImage* view) {
        // The text is drawn on the frame over the photo: the frame's label shows the change.
        CShownWatch watch(view, Child<QLabel>(dialog, "viewWatermark"));
        watch.Watchdog = &watchdog;
        auto* text = Child<QPlainTextEdit>(dialog, "editText");
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        Time("dialog-text-value", watch, [&] { QTest::keyClick(text, Qt::Key_Exclam); });
        if (round == 0)
            Keep(watch.Picture(), "dialog-text.png");
        // The project keeps its text.
        QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    Settle({}, SwitchQuietMs);
}

void CSequence::UndoRedoOnPage()
{
    auto* undo = Child<QAction>(window.get(), "actionUndo");
    auto* redo = Child<QAction>(window.get(), "actionRedo");
    Time("page-undo", *pageWatch, [&] { undo->trigger(); });
    Time("page-redo", *pageWatch, [&] { redo->trigger(); });
    // Back to the style the repetition started with.
    Time("page-undo", *pageWatch, [&] { undo->trigger(); });
}

void CSequence::StripPhotos()
{
    auto* strip = Child<QAbstractItemView>(page, "listThumbnails");
    Time("strip-shown", *pageWatch, [&] { ClickRow(strip, 1); });
    Time("strip-shown", *pageWatch, [&] { ClickRow(strip, 0); });
    Time("strip-new", *pageWatch, [&] { ClickRow(strip, 2 + 2 * round); });
    Time("strip-shown", *pageWatch, [&] { ClickRow(strip, 0); });
}

void CSequence::Step1Photos()
{
    Child<QAction>(window.get(), "actionStep_1_Add_Photos")->trigger();
    auto* panel = window->Panel1();
    auto* view = panel->findChild<CControlImage*>();
    if (!view)
        Fail(QStringLiteral("no preview on the Step 1 page"));
    if (!step1Watch)
        step1Watch = std::make_unique<CShownWatch>(view);
    step1Watch->Watchdog = &watchdog;
    Settle({view}, SwitchQuietMs);
    auto* list = Child<QAbstractItemView>(panel, "listImages");
    Time("step1-shown", *step1Watch, [&] { ClickRow(list, 1); });
    Time("step1-shown", *step1Watch, [&] { ClickRow(list, 0); });
    Time("step1-new", *step1Watch, [&] { ClickRow(list, 3 + 2 * round); });
    Time("step1-shown", *step1Watch, [&] { ClickRow(list, 0); });
    Child<QAction>(window.get(), "actionStep_2_Edit_Photos")->trigger();
    Settle({}, SwitchQuietMs);
}

void CSequence::Run()
{
    Start();
    // PREVIEW_BENCH_ONLY (zoom, text, dialog, strip, step1; several apart by spaces or commas)
    // runs those parts alone, to look into them.
    const QStringList only = qEnvironmentVariable("PREVIEW_BENCH_ONLY").split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts);
    auto runs = [&only](const char* part) { return only.isEmpty() || only.contains(QLatin1String(part)); };
    for (round = 0; round < repeat; ++round) {
        if (runs("zoom"))
            ZoomAndPan();
        if (runs("text"))
            EditTextInDialog();
        if (runs("dialog")) {
            EditInDialog();
            UndoRedoOnPage();
        }
        if (runs("strip"))
            StripPhotos();
        if (runs("step1"))
            Step1Photos();
    }
}

}

int RunPreviewSequence(int argc, char** argv)
{
    if (argc < 5) {
        QTextStream(stderr) << "usage: preview_bench --sequence PHOTO OTHER_PHOTO REPEAT\n";
        return 2;
    }
    // As the program starts for a window, without the wizard, the update check and the tips.
    qputenv("QT_DEVICE_PIXEL_RATIO", "auto");
    QApplication::setOrganizationName(ORGANIZATION_NAME);
    QApplication::setApplicationName(APPLICATION_NAME);
    QApplication app(argc, argv);
    WriteSettingInt(QStringLiteral("Settings/Settings.ShowStartupWizard"), 0);
    WriteSettingInt(QStringLiteral("Settings/CheckNew.AutoCheck"), 0);
    WriteSettingInt(QStringLiteral("GUI/MainWindow.ShowTipAfterProfile"), 0);
    if (!MagickSetup::Initialize(argv[0]))
        Fail(QStringLiteral("ImageMagick could not be started"));
    SetupFonts();
    RunHooks::Install();
    BlockStacks::Start();

    CSequence sequence(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::max(1, atoi(argv[4])));
    sequence.Run();
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                Out() << "info peak-memory " << line.mid(6).trimmed().split(' ').first().toLongLong() / 1024 << " MiB\n";
    Out().flush();
    return 0;
}
