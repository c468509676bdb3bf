#pragma once
#include <QString>
#include <QUrl>

// The vendor's addresses the program links to, in one place.
namespace VendorLinks {
// The vendor's web site; the social and newsletter pages are paths below it.
inline const QString Site = QStringLiteral("https://www.hollowbrook.example");
inline const QString SiteName = QStringLiteral("www.hollowbrook.example");
inline const QString SupportPage = Site + QStringLiteral("/support");
inline const QString SupportMail = QStringLiteral("support@hollowbrook.example");
inline const QString ReviewPage = Site + QStringLiteral("/review");
// Where the update check reads the list of released versions (a setting, so that a test or an
// administrator can point it elsewhere).
inline const QString VersionsUrlKey = QStringLiteral("Settings/CheckNew.Url");
inline const QString VersionsUrl = Site + QStringLiteral("/versions.xml");
}

// True for an absolute http or https address with a host: the only addresses the program hands
// to the desktop's browser when they come from outside.
bool IsWebUrl(const QUrl& url);

// Opens a web address in the desktop's browser; anything but http and https is refused and
// written to the trace. True when it was handed on.
bool OpenWebLink(const QUrl& url);
