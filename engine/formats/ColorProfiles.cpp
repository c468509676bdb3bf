#include "engine/formats/ColorProfiles.h"

#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& LoadLock()
{
    static QMutex lock;
    return lock;
}
}

CColorProfiles::CColorProfiles() = default;

CColorProfiles* CColorProfiles::GetInstance()
{
    // Never destroyed: worker threads may still hold blobs from it while the program exits.
    static CColorProfiles* instance = new CColorProfiles();
    return instance;
}

Magick::Blob CColorProfiles::ReadProfile(const QString& path)
{
    if (path.isEmpty())
        return Magick::Blob();
    // Read whole through a descriptor of our own, one version of it, and handed over as bytes:
    // ImageMagick maps a file it reads by path, and one cut short under the map ends the
    // program (SIGBUS).
    const PhotoSnapshotPtr bytes = PhotoSnapshot::Read(ImageInput::EncodedPath(path));
    if (!bytes->Ok()) {
        LogDebug("CColorProfiles::Load", "! " + bytes->Failure + ": " + path);
        return Magick::Blob();
    }
    try {
        // The ICC coder reads a profile file as an image that carries it; named, so that no
        // other coder is picked by the bytes.
        Magick::Image image;
        image.magick("ICC");
        image.read(Magick::Blob(bytes->Bytes.constData(), size_t(bytes->Bytes.size())));
        return image.profile("ICC");
    } catch (const std::exception& e) {
        LogDebug("CColorProfiles::Load", QString("! ") + e.what());
        return Magick::Blob();
    }
}

void CColorProfiles::Load(int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    QMutexLocker lock(&LoadLock());
    // The settings are looked up now: they can be made anew while this store lives on.
    const QString customPath = slot == Custom ? CUserProfile::GetInstance()->CustomProfile : QString();
    // A custom profile loaded from another file (a profile or an undo changed the path since).
    if (slot == Custom && loaded[slot] && customPath != customSource)
        loaded[slot] = false;
    if (loaded[slot])
        return;

    const QString srgbFile = Platform::DataFile("sRGB.icm");
    Magick::Blob blob;
    switch (slot) {
    case SRGB:
        blob = ReadProfile(srgbFile);
        break;
    case CMYK:
        blob = ReadProfile(Platform::DataFile("RSWOP.ICM"));
        break;
    case Custom:
        blob = ReadProfile(customPath);
        customSource = customPath;
        if (blob.length() == 0) {
            LogDebug("CColorProfiles::Load", "- custom profile unusable, sRGB used instead");
            blob = ReadProfile(srgbFile);
        }
        break;
    }
    if (blob.length() == 0)
        return;
    profileBlobs[slot] = blob;
    loaded[slot] = true;
}

void CColorProfiles::ResetCustomProfile()
{
    QMutexLocker lock(&LoadLock());
    loaded[Custom] = false;
    profileBlobs[Custom] = Magick::Blob();
}

bool CColorProfiles::IsLoaded(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return false;
    QMutexLocker lock(&LoadLock());
    return loaded[slot];
}

Magick::Blob CColorProfiles::Profile(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return Magick::Blob();
    QMutexLocker lock(&LoadLock());
    return loaded[slot] ? profileBlobs[slot] : Magick::Blob();
}

void CColorProfiles::Assign(Magick::Image& image, const Magick::Blob& profile)
{
    if (profile.length() == 0)
        return;
    try {
        image.profile("ICC", profile);
    } catch (const Magick::Warning& warning) {
        LogDebug("CColorProfiles::Assign", QString("Warning: ") + warning.what());
    }
}
