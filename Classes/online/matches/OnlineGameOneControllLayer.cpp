#include "online/matches/OnlineGameOneControllLayer.h"

#include "engine/Log.h"
#include "online/matches/OnlineGameOneLogic.h"

using namespace engine;

OnlineGameOneControllLayer* OnlineGameOneControllLayer::create()
{
    return createRef<OnlineGameOneControllLayer>();
}

OnlineGameOneControllLayer::OnlineGameOneControllLayer() : OnlineGameControllLayerBase("OnlineGameOneControllLayer") {}

OnlineGameOneControllLayer::~OnlineGameOneControllLayer()
{
    OnlineGameOneLogic::detachCtrlDelegate(this);
}

void OnlineGameOneControllLayer::onExit()
{
    OnlineGameControllLayerBase::onExit();
    OnlineGameOneLogic::detachCtrlDelegate(this);
}

void OnlineGameOneControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showOwnChangeButton();
}

void OnlineGameOneControllLayer::resetChangePlayerBtn()
{
    log("<%s> resetChangePlayerBtn", mTag);
    resetChangeButton();
}

void OnlineGameOneControllLayer::runScoreAnimation(std::string path)
{
    log("<%s> runScoreAnimation: %s", mTag, path.c_str());
    playScoreVideo(path, 0);
}

void OnlineGameOneControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void OnlineGameOneControllLayer::runLedScript(float seconds)
{
    restoreLightsAfter(seconds);
}

void OnlineGameOneControllLayer::rulesChangePlayer()
{
    OnlineGameOneLogic::getInstance()->sendChangePlayer();
}

void OnlineGameOneControllLayer::rulesReThrowDart()
{
    OnlineGameOneLogic::getInstance()->reThrowDart();
}

void OnlineGameOneControllLayer::rulesReStartInGaming()
{
    OnlineGameOneLogic::getInstance()->reStartInGaming();
}

void OnlineGameOneControllLayer::rulesRemoveAllData()
{
    OnlineGameOneLogic::removeAllData();
}

int OnlineGameOneControllLayer::rulesNowRound()
{
    return OnlineGameOneLogic::getInstance()->getNowRound();
}

int OnlineGameOneControllLayer::rulesTotalRound()
{
    return OnlineGameOneLogic::getInstance()->getTotalRound();
}

void OnlineGameOneControllLayer::rulesSetTotalRound(int rounds)
{
    OnlineGameOneLogic::getInstance()->setTotalRound(rounds);
}

void OnlineGameOneControllLayer::rulesSendLEDCommand()
{
    OnlineGameOneLogic::getInstance()->sendLEDCommand();
}

bool OnlineGameOneControllLayer::rulesConnectState()
{
    return OnlineGameOneLogic::getInstance()->getConnectState();
}

void OnlineGameOneControllLayer::rulesOnTest(const char* text)
{
    OnlineGameOneLogic::getInstance()->onTest(text);
}

bool OnlineGameOneControllLayer::rulesGameOver()
{
    return OnlineGameOneLogic::getInstance()->IsGameOver();
}

bool OnlineGameOneControllLayer::rulesOwnTurn()
{
    return OnlineGameOneLogic::getInstance()->isOwnTurn();
}

const char* OnlineGameOneControllLayer::helpKey()
{
    return kGameHelp01Game;
}
