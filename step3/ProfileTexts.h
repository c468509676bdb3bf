#pragma once
#include <QString>

// The built-in name or description with this number, translated (context "QObject"); the
// profiles that come with the program name their texts by number ("NameId", "DescriptionId").
// A number without a text gives an empty text.
QString GetProfileText(int id);
