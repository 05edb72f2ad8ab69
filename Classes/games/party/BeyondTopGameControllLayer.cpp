// The BEYOND TOP control bar: the party bar with every log line and effects every 8.0 s.
#include "games/party/BeyondTopGameControllLayer.h"

#include "engine/Log.h"
#include "games/OptionLayer.h"

BeyondTopGameControllLayer* BeyondTopGameControllLayer::create()
{
    return engine::createRef<BeyondTopGameControllLayer>();
}

BeyondTopGameControllLayer::BeyondTopGameControllLayer()
    : PartyGameControllLayer("BeyondTopGameControllLayer", kGameHelpBeyondTop, 8.0f, BarLogLines{true, true, true})
{
}

bool BeyondTopGameControllLayer::init()
{
    if (!PartyGameControllLayer::init())
        return false;
    engine::log(mRules->getConnectState() ? "getConnectState true" : "getConnectState false");
    return true;
}
