#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One released version from the vendor's versions file.
struct SVersionInfo
{
    QString Name;
    QString Revision;
    QString Date;
    QString Description;
    QString UrlWin;     // download address for Windows
    QString UrlOther;   // download address for other systems
};

struct SVersionsReply
{
    QList<SVersionInfo> Versions;   // complete "Version" entries, in document order
    bool SawStartElement = false;   // the reply held XML at all
};

// Reads the versions file: every "Version" element becomes one entry, its child elements
// (Name, Revision, Date, Description, Url with an optional OS attribute) its fields; a field
// met twice keeps the later value. Reading stops at the end of the reply or at the first XML
// error, so a cut-off or garbled reply ends the read; an entry without its end tag is left out.
SVersionsReply ReadVersions(const QByteArray& reply);

// The revision as a number; text that is not one counts as 0.
int RevisionNumber(const SVersionInfo& version);
