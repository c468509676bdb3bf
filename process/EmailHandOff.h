#pragma once
#include "process/DeliveryReport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>

// Hands a composed message to the desktop's mail client: xdg-email with one --attach per photo
// when it is installed, else the message file opened with xdg-open (the opener the desktop
// services start). Both are started with an argument list, never through a shell, with no
// input and their output thrown away: a mail client started here may outlive the program, and
// a caller reading the program's output through a pipe would wait for it as long.
//
// The outcome is what was seen of the opener's status, waited for at most `wait`:
// - xdg-email's 0 is a hand-off (Confirmed); anything else (3: no mail program on this machine,
//   4: the mail program failed) is Refused;
// - xdg-open's 0 only says that it opened the file with something (Unconfirmed); anything else
//   is Refused;
// - no opener at all, or none that starts: NotStarted;
// - an opener still running when the wait ends may hold the message in a mail client started
//   in the foreground: StillRunning, and it is left to run; `ended` then learns, on the
//   application's thread, what its status says once it ends (Confirmed, Unconfirmed or Refused
//   as above);
// - `cancel` set during the wait: Cancelled (the opener is left to run as well); set before
//   it, Cancelled with no opener started.
// `used` learns which opener was started (None when none was).
// This blocks the calling thread for up to `wait`: never call it on a window's thread.
enum class EMailOpener
{
    None,
    MailProgram,     // xdg-email: its 0 confirms the message
    DesktopOpener,   // xdg-open: its 0 only says that it opened the file
};
using MailOpenerEnded = std::function<void(EDeliveryOutcome status)>;
EDeliveryOutcome HandOffMail(const QString& subject, const QString& messageFile, const QStringList& attachments,
                             std::chrono::milliseconds wait = std::chrono::seconds(5),
                             const std::atomic<bool>* cancel = nullptr, const MailOpenerEnded& ended = {},
                             EMailOpener* used = nullptr);
