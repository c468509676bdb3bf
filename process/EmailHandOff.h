#pragma once
#include <QString>
#include <QStringList>

#include <chrono>

// Hands a composed message to the desktop's mail client: xdg-email with one --attach per photo
// when it is installed (started with an argument list, never through a shell), else the
// message file is opened with the desktop's opener. False when nothing took it.
//
// xdg-email's exit status says whether it did: 0 is a hand-off, anything else (3: no mail
// program on this machine, 4: the mail program failed) is not. A mail client that is already
// running takes the message and xdg-email ends at once; one that is not yet running may be
// started in the foreground, and xdg-email then lasts as long as the client's window. So the
// status is waited for at most `wait`: an opener still running after it has started the mail
// client, which holds the message, and counts as a hand-off; it is left to run.
// This blocks the calling thread for up to `wait`: never call it on a window's thread.
bool HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments,
                 std::chrono::milliseconds wait = std::chrono::seconds(5));
