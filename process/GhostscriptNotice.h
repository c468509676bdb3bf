#pragma once
#include <QString>

class CUserProfile;

// The rule and texts of the Ghostscript notice, without widgets.
namespace GhostscriptNotice {

// True when the notice is due for extension (compared in upper case with the eleven document
// extensions of CUserProfile::GhostscriptExtensions) and then clears that flag, so every
// extension is reported once per run of the program. Any other extension gives false.
// Safe to call from several threads.
bool ShouldWarn(CUserProfile& profile, const QString& extension);

// What the notice says for extension. When codersAuthorized is false, ImageMagick's security
// policy switches the documents off and the text says so; otherwise Ghostscript itself is
// missing and the text names the package to install.
QString Text(const QString& extension, bool codersAuthorized);

// The link under the text (rich text); empty when there is nothing to install.
QString LinkHtml(bool codersAuthorized);

}
