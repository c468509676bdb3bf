#pragma once
#include <QString>

#include <cstdint>

// What a look at the server found of one file. Unknown: the server did not answer in time, or
// would not tell (an FTP drop box answers 550 to any look into its folder).
enum class ERemoteFile { Present, Absent, Unknown };

// What was seen of one transfer to the hidden name, as far as it went.
struct STransferSeen
{
    bool Sftp = false;
    int64_t Size = 0;   // the photo's bytes
    int64_t Sent = 0;   // the bytes that went to the server
    // The photo's data began to be read for the server: the server had opened the hidden name.
    bool DataRead = false;
    // FTP: the server was asked to store under the hidden name (it makes the file then, even
    // when no byte follows), and whether it refused that at once.
    bool StoreAsked = false;
    bool StoreRefused = false;
    // FTP: the server was asked to move an older file of the name aside (the renames' retry).
    bool AsideAsked = false;
};

// Which files the transfer may have left under hidden names, to be looked for.
struct SLeftoverChances
{
    bool Aside = false;   // an older file of the name, moved aside
    bool Part = false;    // the photo's hidden name, empty or holding part or all of it
};

// The lines that tell the user about a file an upload left on the server broken or under a
// hidden name; each is empty when there is nothing to tell. Paths are as the user sees them:
// the remote folder as the settings name it, then the path below it.
namespace ServerLeftovers {

// A file of 0 bytes is a leftover as any other: an empty hidden name, or the older file moved
// aside after an empty photo was sent whole.
SLeftoverChances Chances(const STransferSeen& seen);
// What a look that found no file tells: the file is absent only where the server lets the
// folder be listed (folderListed); otherwise it refused the look, and whether the file is
// there is not known.
ERemoteFile Told(ERemoteFile look, bool folderListed);

// An older file of name that was moved aside to asidePath while the new one went in.
QString OlderFileAside(const QString& name, const QString& asidePath, ERemoteFile aside);
// The hidden name temporaryPath that the photo name was sent to and that was not renamed in.
QString HiddenUpload(const QString& name, const QString& temporaryPath, ERemoteFile hidden);
// The photo stored under its own name, targetPath, when that store broke off; before: what the
// server held under that name before the store, after: what it holds now.
QString CutUnderOwnName(const QString& targetPath, ERemoteFile before, ERemoteFile after);

}
