#pragma once
#include <QString>

#include <functional>

class QWidget;

// One picture of the screenshot tool: Make builds the window or dialog as a person would see it
// (filled with sample content, not yet shown); the tool shows it, lets it settle, grabs it into
// <out>/<Name>.png and deletes it.
struct SShot
{
    QString Name;                     // file name without ".png", e.g. "step1-icons"
    std::function<QWidget*()> Make;
    int SettleMs = 300;               // time for timers, thumbnails and previews to finish
};

// Registers a picture at static initialisation:  static ShotRegistrar r({"name", [] {...}});
struct ShotRegistrar
{
    explicit ShotRegistrar(SShot shot);
};

QList<SShot>& AllShots();

// Lets the event loop run for ms milliseconds (timers, layouts, pictures being painted).
void Settle(int ms);
