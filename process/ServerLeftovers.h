#pragma once
#include <QString>

// What a look at the server found of one file. Unknown: the server did not answer in time.
enum class ERemoteFile { Present, Absent, Unknown };

// The lines that tell the user about a file an upload left on the server broken or under a
// hidden name; each is empty when there is nothing to tell. Paths are as the user sees them:
// the remote folder as the settings name it, then the path below it.
namespace ServerLeftovers {

// An older file of name that was moved aside to asidePath while the new one went in.
QString OlderFileAside(const QString& name, const QString& asidePath, ERemoteFile aside);
// The hidden name temporaryPath that the photo name was sent to and that was not renamed in.
QString HiddenUpload(const QString& name, const QString& temporaryPath, ERemoteFile hidden);
// The photo stored under its own name, targetPath, when that store broke off; before: what the
// server held under that name before the store, after: what it holds now.
QString CutUnderOwnName(const QString& targetPath, ERemoteFile before, ERemoteFile after);

}
