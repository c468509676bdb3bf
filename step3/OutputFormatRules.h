#pragma once
#include <QString>
#include <QStringList>

struct SFormatOptions;

// The widget-free rules of the Step 3 page and the format settings dialog: which rows the
// output-format list holds, which format a row names, which options page a row opens, and the
// remote folder a connection test uses.
namespace OutputFormatRules {

// The names of the formats the program can write, in catalogue order ("AVIF", "BMP", ...).
QStringList WritableNames();
// The rows of the output-format list: "JPG - Joint Photographic ..." for each writable format.
QStringList WritableRowTexts();

// Whether the list for this destination starts with the keep-original row (the folder only).
bool HasKeepOriginalRow(int destination);
// The row a destination selects by default: the JPG row for e-mail and FTP, else row 0.
int DefaultRow(int destination);
// The format a row stands for: the keep-original text for a negative row or for the
// keep-original row, else the writable format's name; empty beyond the list.
QString NameAtRow(int row, int destination, const QString& keepText);
// The first row whose text starts with the stored format, ignoring case; row 0 when none
// does. An empty stored text is no format and gives row 0 as well.
int FindRow(const QStringList& rowTexts, const QString& stored);

// The options page (0 to 11) a row's text opens; 1 for the keep-original row.
int FormatType(const QString& rowText, const QString& keepText);
// The options dialog's title: the row's format name (the text before its first " - "), or
// the keep-original text for that row and for no row.
QString FormatTitle(const QString& rowText, const QString& keepText);
// The help topic of an options page; empty for the page without settings.
QString HelpTopic(int formatType);

// The remote folder of a connection test: always starts and ends with "/".
QString RemoteFolder(const QString& folder);

// Whether two sets of output format options hold the same values.
bool SameOptions(const SFormatOptions& a, const SFormatOptions& b);

}
