#include "preview/MarkPictureRender.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> running{0};

QThreadPool* DrawingPool()
{
    // Never destroyed: the program's end only waits for the drawings still running, before
    // the application tears the fonts down.
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool();
        // Abandoned drawings must not hold up new ones: each gets a thread of its own.
        made->setMaxThreadCount(256);
        qAddPostRoutine([] { DrawingPool()->waitForDone(); });
        return made;
    }();
    return pool;
}

}

bool SMarkRequest::SameMark(const SMarkRequest& other) const
{
    const SFilterRecord& a = Record;
    const SFilterRecord& b = other.Record;
    return a.Id == b.Id && std::equal(std::begin(a.Values), std::end(a.Values), std::begin(b.Values))
           && std::equal(std::begin(a.Texts), std::end(a.Texts), std::begin(b.Texts))
           && Path == other.Path && Displayed == other.Displayed && Scale == other.Scale
           && Offset == other.Offset;
}

// One drawing: its request, its own engine and its result, shared by the drawing's thread and,
// once finished, the render object.
struct CMarkPictureRender::SDrawing
{
    quint64 Serial = 0;
    SMarkRequest Request;
    std::shared_ptr<CImageFilters> Engine;
    QImage Picture;
    QRect Rect;
};

// Cleared when the render object goes; a drawing that finishes later reports to nobody.
struct CMarkPictureRender::SLink
{
    QMutex Lock;
    CMarkPictureRender* Owner = nullptr;
};

CMarkPictureRender::CMarkPictureRender() : link(std::make_shared<SLink>())
{
    link->Owner = this;
}

CMarkPictureRender::~CMarkPictureRender()
{
    QMutexLocker locker(&link->Lock);
    link->Owner = nullptr;
}

int CMarkPictureRender::RunningDrawings()
{
    return running.load();
}

void CMarkPictureRender::Request(const SMarkRequest& request)
{
    pending = true;
    auto drawing = std::make_shared<SDrawing>();
    drawing->Serial = ++latest;
    drawing->Request = request;
    drawing->Engine = spareEngine ? std::move(spareEngine) : std::make_shared<CImageFilters>();
    spareEngine.reset();
    ++running;
    DrawingPool()->start([drawing, link = link] {
        const SMarkRequest& r = drawing->Request;
        CImageFilters& engine = *drawing->Engine;
        const bool text = r.Record.Id == FilterId::Text;
        if (text)
            engine.Properties = r.Properties;
        const auto render = text ? &CImageFilters::RenderText : &CImageFilters::RenderLogo;
        try {
            (engine.*render)(drawing->Picture, drawing->Rect, r.Record, r.Path, r.Displayed.width(),
                             r.Displayed.height(), r.Scale, r.Offset.x(), r.Offset.y(), true);
        } catch (const std::exception&) {
            drawing->Picture = QImage();
        }
        {
            // Posted under the lock: the owner is alive now, and a call still queued when it
            // goes is dropped with it.
            QMutexLocker locker(&link->Lock);
            if (CMarkPictureRender* owner = link->Owner)
                QMetaObject::invokeMethod(owner, [owner, drawing] { owner->Finished(drawing); },
                                          Qt::QueuedConnection);
        }
        --running;
    });
}

void CMarkPictureRender::Cancel()
{
    ++latest;
    pending = false;
}

void CMarkPictureRender::Finished(const std::shared_ptr<SDrawing>& drawing)
{
    if (!spareEngine)
        spareEngine = drawing->Engine;
    if (drawing->Serial != latest)
        return;
    pending = false;
    emit Ready(drawing->Request, drawing->Picture, drawing->Rect);
}
