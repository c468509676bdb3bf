#include "engine/marks/Fonts.h"

#include <QFont>
#include <mutex>

void SetupFonts()
{
    static std::once_flag once;
    std::call_once(once, [] { QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")); });
}
