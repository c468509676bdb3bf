#include "step2/FilterListRules.h"

namespace FilterListRules {

int IconIndex(int32_t catalogueIcon, int32_t id)
{
    return catalogueIcon + SheetColumns * (id / 1000);
}

}
