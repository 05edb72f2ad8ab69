#include "online/matches/OnlineCountUpGameControllLayer.h"

#include "engine/Log.h"
#include "online/matches/OnlineCountUpGameLogic.h"

using namespace engine;

OnlineCountUpGameControllLayer* OnlineCountUpGameControllLayer::create()
{
    return createRef<OnlineCountUpGameControllLayer>();
}

OnlineCountUpGameControllLayer::OnlineCountUpGameControllLayer()
    : OnlineGameControllLayerBase("OnlineCountUpGameControllLayer", RulesHandle::of<OnlineCountUpGameLogic>())
{
}

OnlineCountUpGameControllLayer::~OnlineCountUpGameControllLayer()
{
    OnlineCountUpGameLogic::detachCtrlDelegate(this);
}

void OnlineCountUpGameControllLayer::onExit()
{
    OnlineGameControllLayerBase::onExit();
    OnlineCountUpGameLogic::detachCtrlDelegate(this);
}

void OnlineCountUpGameControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showOwnChangeButton();
}

void OnlineCountUpGameControllLayer::resetChangePlayerBtn()
{
    log("<%s> resetChangePlayerBtn", mTag);
    resetChangeButton();
}

void OnlineCountUpGameControllLayer::runScoreAnimation(std::string path)
{
    log("<%s> runScoreAnimation: %s", mTag, path.c_str());
    playScoreVideo(path, 0);
}

void OnlineCountUpGameControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void OnlineCountUpGameControllLayer::runLedScript(float seconds)
{
    restoreLightsAfter(seconds);
}

void OnlineCountUpGameControllLayer::rulesChangePlayer()
{
    OnlineCountUpGameLogic::getInstance()->sendChangePlayer();
}

bool OnlineCountUpGameControllLayer::rulesOwnTurn()
{
    return OnlineCountUpGameLogic::getInstance()->isOwnTurn();
}

const char* OnlineCountUpGameControllLayer::helpKey()
{
    switch (OnlineCountUpGameLogic::getInstance()->getCountUpType())
    {
    case CRICKET_COUNT_UP:
        return kGameHelpCricketCountUp;
    case HALF_IT:
        return kGameHelpHalfIt;
    case COUNT_UP:
        break;
    }
    return kGameHelpCountUp;
}
