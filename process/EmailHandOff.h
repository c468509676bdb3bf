#pragma once
#include <QString>
#include <QStringList>

// Hands a composed message to the desktop's mail client: xdg-email with one --attach per photo
// when it is installed (started with an argument list, never through a shell), else the
// message file is opened with the desktop's opener. False when nothing took it.
bool HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments);
