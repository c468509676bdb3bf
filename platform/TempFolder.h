#pragma once
#include <QString>
#include <QStringList>

namespace Platform {

// The user's private temporary folder: "glimmerset-<uid>" in the system temporary folder,
// created with mode 0700. It is refused (empty result, reason in *why) when it is a symbolic
// link, not a folder, or owned by someone else, because the system temporary folder is shared.
QString PrivateTempFolder(QString* why = nullptr);

// "GlimmersetTemp" inside the private folder, where results wait for upload or e-mail.
// Not created here (callers create it when they need it); empty when the private folder is refused.
QString GlimmersetTempFolder(QString* why = nullptr);

// A new folder inside GlimmersetTempFolder that belongs to one run alone ("Run-" and six random
// characters, mode 0700): two runs of one user never share their waiting results, and no run
// removes another's. Empty (reason in *why) when it cannot be made safely.
QString NewRunTempFolder(QString* why = nullptr);

// ImageMagick's temporary folder for this process, "ImageMagick-<pid>" inside the private
// folder, created with mode 0700. Empty when it cannot be made safely.
QString MagickTempFolder(QString* why = nullptr);

// Creates MagickTempFolder and points MAGICK_TEMPORARY_PATH at it; call before ImageMagick
// starts. False (environment untouched) when the folder cannot be made.
bool PrepareMagickTempFolder(QString* why = nullptr);

// True while a process with this id runs (also one of another user).
bool ProcessRuns(qint64 pid);

// ImageMagick folders of earlier processes that no longer run, for the start-up sweep.
QStringList StaleMagickTempFolders();

// The start-up sweep: removes the StaleMagickTempFolders with what they hold (a link inside is
// removed as a link, never followed). Returns the folders removed.
QStringList RemoveStaleMagickTempFolders();

}
