#pragma once
#include "engine/formats/ImageWriter.h"
#include "platform/FileIdentity.h"

#include <QString>

class CListFilters;
class CUserProfile;
struct SImageRecord;

// A photo that nothing changes is copied (or moved) to its output as it is, never re-encoded.
// The target is either its old file or the whole copy, never a part (a full disk included),
// and a link standing at the target is replaced, never written through.
namespace UnchangedCopy {

// True when the photo goes out as it is: no active filter, its own format (or the original
// format kept), one file per photo, no fixed size and a quality at which nothing is lost.
bool Applies(const CUserProfile& profile, const CListFilters* filters, const SImageRecord& photo);

// The source is copied as one version once it has settled (CopyToHidden), then named. With
// copied, the source's state through the whole copy; with reason, why a source that gave no one
// version failed, as its read would say ("changed while it was read", "still being written"),
// else empty.
bool CopyOver(const QString& source, const QString& target, Platform::SFileIdentity* copied = nullptr,
              QString* reason = nullptr);

// Copies the source under a hidden name beside the target, for the background save to sync
// and name; an empty file when the copy could not be written. With copied and reason, as
// CopyOver.
ImageWriter::SEncodedFile CopyToHidden(const QString& source, const QString& target,
                                       Platform::SFileIdentity* copied = nullptr, QString* reason = nullptr);

// A rename replaces the target in one step: the file delivered is the very file that stood at
// the source's name. Across file systems the file is copied over the target first and the
// source removed only after that succeeded, and only when it is still the file that was copied
// (SourceRemoval); one saved over meanwhile is kept and *sourceChanged set. A source that is a
// link is copied too: renamed, the link itself would become the output, pointing out of the
// folder. A source still being written is not moved (reason as CopyOver's).
bool MoveOver(const QString& source, const QString& target, bool* sourceChanged = nullptr,
              QString* reason = nullptr);

}
