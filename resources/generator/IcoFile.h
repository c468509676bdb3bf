#pragma once
#include <QImage>
#include <QList>
#include <QString>

// Writes a Windows icon file holding the given square images, each stored as PNG.
bool WriteIcoFile(const QString& path, const QList<QImage>& images);
