#pragma once
#include <QString>

class CUserProfile;

// The capture date a naming preview needs for its sample photo ("YYYY:MM:DD HH:MM:SS"): read
// from the file's properties only when the project's working naming record shows a date,
// empty when it does not or when the photo cannot be read.
QString SamplePhotoDate(const CUserProfile& profile, const QString& path);
