#include "filters/PlacementNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <cstring>
#include <iterator>

namespace {

// The same names in the two widgets' translation contexts, so that the translation tools find
// both.
const char* const TextNames[] = {
    QT_TRANSLATE_NOOP("CFilterText", "Top-Left"),    QT_TRANSLATE_NOOP("CFilterText", "Top-Center"),
    QT_TRANSLATE_NOOP("CFilterText", "Top-Right"),   QT_TRANSLATE_NOOP("CFilterText", "Middle-Left"),
    QT_TRANSLATE_NOOP("CFilterText", "Middle-Center"), QT_TRANSLATE_NOOP("CFilterText", "Middle-Right"),
    QT_TRANSLATE_NOOP("CFilterText", "Bottom-Left"), QT_TRANSLATE_NOOP("CFilterText", "Bottom-Center"),
    QT_TRANSLATE_NOOP("CFilterText", "Bottom-Right"),
};
const char* const LogoNames[] = {
    QT_TRANSLATE_NOOP("CFilterLogo", "Top-Left"),    QT_TRANSLATE_NOOP("CFilterLogo", "Top-Center"),
    QT_TRANSLATE_NOOP("CFilterLogo", "Top-Right"),   QT_TRANSLATE_NOOP("CFilterLogo", "Middle-Left"),
    QT_TRANSLATE_NOOP("CFilterLogo", "Middle-Center"), QT_TRANSLATE_NOOP("CFilterLogo", "Middle-Right"),
    QT_TRANSLATE_NOOP("CFilterLogo", "Bottom-Left"), QT_TRANSLATE_NOOP("CFilterLogo", "Bottom-Center"),
    QT_TRANSLATE_NOOP("CFilterLogo", "Bottom-Right"),
};
static_assert(std::size(TextNames) == std::size(LogoNames));

}

void FillPlacementCombo(QComboBox* combo, const char* context)
{
    combo->clear();
    const char* const* names = std::strcmp(context, "CFilterLogo") == 0 ? LogoNames : TextNames;
    for (size_t i = 0; i < std::size(TextNames); ++i)
        combo->addItem(QCoreApplication::translate(context, names[i]));
}
