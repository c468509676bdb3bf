#pragma once
#include <QString>
#include <QStringList>

// The file handed over at start (the first command-line argument; later arguments are ignored).
struct SStartFile
{
    enum EKind { None, Profile, Script, Other };

    bool FileGiven = false;
    QString FilePath;    // absolute, "/" separators
    QString Extension;   // after the last "."; the whole name when it has none

    // By the extension, compared case-sensitively: "glf" profile, "gls" script.
    EKind Kind() const;
    // "zqs" files load nothing but also skip the start wizard.
    bool SkipsStartWizard() const { return Extension == QLatin1String("zqs"); }
};

// Reads arguments (argv as text, program name first). A relative path is made absolute
// against startFolder, the folder the program was started in, so that "glimmerset job.gls"
// finds job.gls although start-up then changes the current folder.
SStartFile StartFileFromArguments(const QStringList& arguments, const QString& startFolder);

// The same for one path as the desktop hands it over (a file-open event's): separators are
// kept as they are, a relative path is made absolute against the current folder, and an empty
// path gives no file.
SStartFile StartFileForPath(const QString& path);
