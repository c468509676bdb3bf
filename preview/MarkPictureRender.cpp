#include "preview/MarkPictureRender.h"

#include <QThread>
#include <algorithm>

bool SMarkRequest::SameMark(const SMarkRequest& other) const
{
    const SFilterRecord& a = Record;
    const SFilterRecord& b = other.Record;
    return a.Id == b.Id && std::equal(std::begin(a.Values), std::end(a.Values), std::begin(b.Values))
           && std::equal(std::begin(a.Texts), std::end(a.Texts), std::begin(b.Texts))
           && Path == other.Path && Displayed == other.Displayed && Scale == other.Scale
           && Offset == other.Offset;
}

CMarkPictureRender::~CMarkPictureRender()
{
    if (running) {
        running->wait();
        delete running;
    }
}

void CMarkPictureRender::Request(const SMarkRequest& request)
{
    pending = true;
    if (running) {
        runningWanted = false;
        waiting = request;
        return;
    }
    Start(request);
}

void CMarkPictureRender::Cancel()
{
    waiting.reset();
    runningWanted = false;
    pending = false;
}

void CMarkPictureRender::Start(const SMarkRequest& request)
{
    runningRequest = request;
    runningWanted = true;
    runningPicture = QImage();
    runningRect = QRect();
    running = QThread::create([this] {
        const SMarkRequest& r = runningRequest;
        const bool text = r.Record.Id == FilterId::Text;
        if (text)
            engine.Properties = r.Properties;
        const auto render = text ? &CImageFilters::RenderText : &CImageFilters::RenderLogo;
        try {
            (engine.*render)(runningPicture, runningRect, r.Record, r.Path, r.Displayed.width(),
                             r.Displayed.height(), r.Scale, r.Offset.x(), r.Offset.y(), true);
        } catch (const std::exception&) {
            runningPicture = QImage();
        }
    });
    connect(running, &QThread::finished, this, &CMarkPictureRender::Finished, Qt::QueuedConnection);
    running->start();
}

void CMarkPictureRender::Finished()
{
    running->wait();
    delete running;
    running = nullptr;
    if (waiting) {
        const SMarkRequest next = *waiting;
        waiting.reset();
        Start(next);
        return;
    }
    if (!runningWanted)
        return;
    pending = false;
    emit Ready(runningRequest, runningPicture, runningRect);
}
