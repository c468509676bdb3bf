#pragma once
#include "model/FilterRecord.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// One job for a preview's render thread, handed over whole.
struct SPreviewRequest
{
    enum Operation : int { OpIdle = 0, OpRender = 1, OpZoom = 2 };

    int Op = OpIdle;
    QString Path;
    QList<SFilterRecord> Filters;
    QSize Viewport;             // device pixels
    double PixelRatio = 1;      // the screen's device pixel ratio
    QPoint Pan;                 // top-left of the visible part of the zoomed result
    double Zoom = 0;            // percent; 0 asks for the fit of the result
    double FitZoom = 0;
    bool OverlayMode = false;
    quint64 Serial = 0;         // set by the thread: which request this is
};
