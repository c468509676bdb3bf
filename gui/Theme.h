#pragma once
#include <QPalette>
#include <QString>

// The program's one look: the Fusion style with a light palette and thin grey scroll bars.
// A dark variant is defined beside it for the pages that already pick dark backgrounds and
// icons, but start-up always applies the light one.
namespace Theme {

enum class EKind { Light, Dark };

// One colour per role for active and inactive widgets; the disabled group greys text, fields
// and selections so that disabled controls look unavailable.
QPalette Palette(EKind kind);
QString StyleSheet(EKind kind);
// Trace text of the kind: "Light theme" or "Dark theme".
QString Name(EKind kind);

// Sets the Fusion style, the palette and the style sheet on the running application.
void Apply(EKind kind);

}
