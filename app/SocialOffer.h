#pragma once

// Whether the social links dialog follows a batch run: after the first run of every third
// launch (launch counter 0, 3, 6, ...), never after a silent or hidden run.
namespace SocialOffer {

bool IsDue(int launchCounter, int runsBefore, bool silent, bool hideProcessing);

}
