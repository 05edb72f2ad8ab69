#include "online/matches/OnlineCountUpGameControllLayer.h"

#include "engine/Log.h"
#include "online/matches/OnlineCountUpGameLogic.h"

using namespace engine;

OnlineCountUpGameControllLayer* OnlineCountUpGameControllLayer::create()
{
    return createRef<OnlineCountUpGameControllLayer>();
}

OnlineCountUpGameControllLayer::OnlineCountUpGameControllLayer()
    : OnlineGameControllLayerBase("OnlineCountUpGameControllLayer")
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

void OnlineCountUpGameControllLayer::rulesReThrowDart()
{
    OnlineCountUpGameLogic::getInstance()->reThrowDart();
}

void OnlineCountUpGameControllLayer::rulesReStartInGaming()
{
    OnlineCountUpGameLogic::getInstance()->reStartInGaming();
}

void OnlineCountUpGameControllLayer::rulesRemoveAllData()
{
    OnlineCountUpGameLogic::removeAllData();
}

int OnlineCountUpGameControllLayer::rulesNowRound()
{
    return OnlineCountUpGameLogic::getInstance()->getNowRound();
}

int OnlineCountUpGameControllLayer::rulesTotalRound()
{
    return OnlineCountUpGameLogic::getInstance()->getTotalRound();
}

void OnlineCountUpGameControllLayer::rulesSetTotalRound(int rounds)
{
    OnlineCountUpGameLogic::getInstance()->setTotalRound(rounds);
}

void OnlineCountUpGameControllLayer::rulesSendLEDCommand()
{
    OnlineCountUpGameLogic::getInstance()->sendLEDCommand();
}

bool OnlineCountUpGameControllLayer::rulesConnectState()
{
    return OnlineCountUpGameLogic::getInstance()->getConnectState();
}

void OnlineCountUpGameControllLayer::rulesOnTest(const char* text)
{
    OnlineCountUpGameLogic::getInstance()->onTest(text);
}

bool OnlineCountUpGameControllLayer::rulesGameOver()
{
    return OnlineCountUpGameLogic::getInstance()->IsGameOver();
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
