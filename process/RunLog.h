#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class CUserProfile;

// The run log: a UTF-8 text file with a byte-order mark that holds the text of every batch
// run, newest first, each run ending with Separator. Widget-free; the run object reports
// the paths Save could not write, and the run dialog shows them in its "Could not save log." warning.
namespace RunLog {

// Ends every run's text: two line breaks, ten hyphens, two line breaks.
extern const char* const Separator;

// A time as the log writes it: "2024-05-01, 09:30:00".
QString Stamp(const QDateTime& when);

// The first line of a run's text, "Process started at 2024-05-01, 09:30:00.", and a blank line.
QString StartText(const QDateTime& when);

// The whole text of a run that processes nothing: the start line, a "Failed to load" line for
// each photo the project could not take (readable names), the reason, and Separator.
QString NothingProcessedText(const QDateTime& when, const QStringList& refusedNames, const QString& reason);

// What follows a failure's line when the failure says why: ": " and the reason, made one line
// (control characters shown escaped, as in names) of at most MaxReasonChars characters, since
// it may come from the file itself; empty without a reason.
constexpr int MaxReasonChars = 200;
QString ReasonSuffix(const QString& reason);

// A photo's result line: " - ", the result ("Processed"), the photo's path as it is shown
// (Platform::ReadableName) and, when there is one, the note (ReasonSuffix).
QString ResultLine(const QString& result, const QString& photoPath, const QString& note = QString());

// The note of a photo whose picture data ended early (a file cut short, its missing rows
// filled in): processed all the same, told so, and its source never deleted (sourceKept: the
// run would have deleted it).
QString EndedEarlyNote(bool sourceKept);

// <Documents>/Glimmerset/Glimmerset.log, the ordinary log (also the "Show log" target).
QString MainLogPath();

// True for an Id that names one file in the monitor folder: not empty, not "." or "..",
// no "/" or "\" and no control characters.
bool IsPlainName(const QString& id);

// <Documents>/Glimmerset/Monitor/<id>.log; empty when id is not a plain name.
QString MonitorLogPath(const QString& id);

// The files a run writes: the monitor log in monitor mode (when its block asks for one),
// otherwise the ordinary log when the run log option is on. A monitor Id that is not a
// plain name gives no file and a trace line.
QStringList TargetFiles(const CUserProfile& profile);

// Puts text in front of the file at path: BOM, text as UTF-8, then the old content without
// its BOM. Creates the folder. The file is replaced atomically: on any failure the old log is
// left exactly as it was. False (reason in *error) when the file could not be written.
bool WriteLogFile(const QString& path, const QString& text, QString* error = nullptr);

// Writes one run's text (already ending with Separator, as the run object hands it over) to
// every TargetFiles entry. Returns the paths that could not be written (empty when all went
// well or none applied); the caller shows "Could not save log." for them.
QStringList Save(const QString& runText, const CUserProfile& profile);
// The same for the files given (TargetFiles taken earlier).
QStringList SaveTo(const QString& runText, const QStringList& paths);

}
