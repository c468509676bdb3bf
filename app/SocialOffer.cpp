#include "app/SocialOffer.h"

namespace SocialOffer {

bool IsDue(int launchCounter, int runsBefore, bool silent, bool hideProcessing)
{
    return launchCounter % 3 == 0 && runsBefore == 0 && !silent && !hideProcessing;
}

}
