#include "online/matches/OnlineCricketGameControllLayer.h"

#include "engine/Log.h"
#include "online/matches/OnlineCricketComboLayer.h"
#include "online/matches/OnlineCricketGameLogic.h"

using namespace engine;

namespace
{
constexpr float kVideoDelay = 0.1f;

OnlineCricketGameLogic* rules()
{
    return OnlineCricketGameLogic::getInstance();
}
} // namespace

OnlineCricketGameControllLayer* OnlineCricketGameControllLayer::create()
{
    return createRef<OnlineCricketGameControllLayer>();
}

OnlineCricketGameControllLayer::OnlineCricketGameControllLayer()
    : OnlineGameControllLayerBase("OnlineCricketGameControllLayer", RulesHandle::of<OnlineCricketGameLogic>())
{
}

OnlineCricketGameControllLayer::~OnlineCricketGameControllLayer()
{
    OnlineCricketGameLogic::detachCtrlDelegate(this);
}

void OnlineCricketGameControllLayer::onExit()
{
    OnlineGameControllLayerBase::onExit();
    OnlineCricketGameLogic::detachCtrlDelegate(this);
}

void OnlineCricketGameControllLayer::changePlayer_callback()
{
    log("changePlayer_callback");
    showOwnChangeButton();
}

void OnlineCricketGameControllLayer::resetChangePlayerBtn()
{
    resetChangeButton();
}

void OnlineCricketGameControllLayer::runScoreAnimation(std::string name)
{
    log("<%s> runRoundAnimation: %s", mTag, name.c_str());
    if (name == "3combo")
    {
        if (OnlineCricketComboLayer* combo = OnlineCricketComboLayer::create())
            addChild(combo);
        return;
    }
    playScoreVideo(name, kVideoDelay);
}

void OnlineCricketGameControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void OnlineCricketGameControllLayer::runLedScript(float seconds)
{
    restoreLightsAfter(seconds);
}

void OnlineCricketGameControllLayer::rulesChangePlayer()
{
    rules()->sendChangePlayer();
}

bool OnlineCricketGameControllLayer::rulesOwnTurn()
{
    return rules()->isOwnTurn();
}

const char* OnlineCricketGameControllLayer::helpKey()
{
    return rules()->getGameType() == CRICKET_CUT_THROAT ? kGameHelpCutThroat : kGameHelpCricket;
}
