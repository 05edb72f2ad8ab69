// The online 01 bar: its change button and its help picture.
#include "online/matches/OnlineGameOneControllLayer.h"

using namespace engine;

OnlineGameOneControllLayer* OnlineGameOneControllLayer::create()
{
    return createRef<OnlineGameOneControllLayer>();
}

OnlineGameOneControllLayer::OnlineGameOneControllLayer() : OnlineMatchControllLayer("OnlineGameOneControllLayer") {}

// showOwnChangeButton asks rulesOwnTurn, which OnlineMatchControllLayer passes on to the rules
// object's isOwnTurn, so a call made during the opponent's turn is logged but brings in nothing.
void OnlineGameOneControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showOwnChangeButton();
}

const char* OnlineGameOneControllLayer::helpKey()
{
    return kGameHelp01Game;
}
