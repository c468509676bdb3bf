#pragma once
#include "app/VersionsReader.h"

#include <QList>
#include <QString>

// The text of the update dialog, built from the versions file. Every text from the reply is
// escaped before the program adds its own mark-up, and only http and https addresses become
// links, so a reply can neither add mark-up nor make anything else clickable.
namespace VersionsHtml {

// The revision of this program.
constexpr int OwnRevision = 47;

struct SResult
{
    QString Header;       // translated header, line feeds already turned into "<br>"
    QString Body;         // the listed versions
    bool NewerFound = false;
};

// The translated texts the builder uses; tr() is applied by the caller.
struct STexts
{
    QString NewerHeader;       // "A newer version of Glimmerset is available for download."
    QString UpdateNote;        // "Note: You can update ... on screen"
    QString UpToDateHeader;    // "You already have the latest version ... in a few weeks."
    QString Installed;         // "This is the version you have installed on your computer."
};

// Lists the versions from the first one down to the installed revision: newer ones with their
// release notes, the installed one with its note. Nothing newer: the up-to-date header alone.
SResult Build(const QList<SVersionInfo>& versions, const STexts& texts, int ownRevision = OwnRevision);

// A release note's lines as bullet lists: a line that starts with "*" (after tabs) is an item,
// other lines close the list. The text must already be escaped.
QString FormatBulletList(const QString& description, bool* needsBreakBefore);

// Every http or https address in an item becomes a "learn more" link in its place; an address
// that is not a valid web address stays text. The item must already be escaped.
QString FormatLearnMoreLink(const QString& item);

}
