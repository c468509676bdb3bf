#pragma once
#include <Magick++.h>
#include <QString>

// The process-wide store of the three colour profiles the engine converts with:
// slot 0 sRGB ("Data/sRGB.icm"), slot 1 CMYK press ("Data/RSWOP.ICM"), slot 2 the user's
// custom output profile (CUserProfile::CustomProfile, falling back to sRGB).
// Loads are serialised by one lock; a loaded slot is only read afterwards.
class CColorProfiles
{
public:
    enum Slot { SRGB = 0, CMYK = 1, Custom = 2, SlotCount = 3 };

    static CColorProfiles* GetInstance();

    // Loads the slot once (the custom slot again when its file setting changed). A missing sRGB or CMYK file leaves the slot empty and unloaded (the
    // next call tries again); the conversions that need it are then skipped.
    void Load(int slot);
    // The output-format dialog picked another custom profile: the next Load(Custom) rereads it.
    void ResetCustomProfile();

    bool IsLoaded(int slot) const;
    // The slot's profile; empty when it is not loaded. Load it first.
    Magick::Blob Profile(int slot) const;

    // Assigns an "icc" profile: attaches it to an image without one, converts the pixels of an
    // image that has one. An empty profile does nothing. A warning (a damaged XMP block of the
    // photo, say) does not stop the conversion; errors are thrown.
    static void Assign(Magick::Image& image, const Magick::Blob& profile);

private:
    CColorProfiles();
    static Magick::Blob ReadProfile(const QString& path);

    Magick::Blob profileBlobs[SlotCount];
    bool loaded[SlotCount] = {false, false, false};
    QString customSource;   // the file setting the custom slot was loaded for
};
