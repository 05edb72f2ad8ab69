// The online count-up bar: its change button and the help picture of its variant.
#include "online/matches/OnlineCountUpGameControllLayer.h"

using namespace engine;

OnlineCountUpGameControllLayer* OnlineCountUpGameControllLayer::create()
{
    return createRef<OnlineCountUpGameControllLayer>();
}

OnlineCountUpGameControllLayer::OnlineCountUpGameControllLayer()
    : OnlineMatchControllLayer("OnlineCountUpGameControllLayer")
{
}

void OnlineCountUpGameControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showOwnChangeButton();
}

const char* OnlineCountUpGameControllLayer::helpKey()
{
    // The bar keeps no copy of the variant; it asks the rules on each call.
    switch (rules()->getCountUpType())
    {
    case CRICKET_COUNT_UP:
        return kGameHelpCricketCountUp;
    case HALF_IT:
        return kGameHelpHalfIt;
    case COUNT_UP:
        // Plain count-up leaves the switch for the return below it, which also answers for a value
        // outside the three cases, so the function has a key for every type.
        break;
    }
    return kGameHelpCountUp;
}
