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
    : OnlineGameControllLayerBase("OnlineCricketGameControllLayer")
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

void OnlineCricketGameControllLayer::rulesReThrowDart()
{
    rules()->reThrowDart();
}

void OnlineCricketGameControllLayer::rulesReStartInGaming()
{
    rules()->reStartInGaming();
}

void OnlineCricketGameControllLayer::rulesRemoveAllData()
{
    OnlineCricketGameLogic::removeAllData();
}

int OnlineCricketGameControllLayer::rulesNowRound()
{
    return rules()->getNowRound();
}

int OnlineCricketGameControllLayer::rulesTotalRound()
{
    return rules()->getTotalRound();
}

void OnlineCricketGameControllLayer::rulesSetTotalRound(int rounds)
{
    rules()->setTotalRound(rounds);
}

void OnlineCricketGameControllLayer::rulesSendLEDCommand()
{
    rules()->sendLEDCommand();
}

bool OnlineCricketGameControllLayer::rulesConnectState()
{
    return rules()->getConnectState();
}

void OnlineCricketGameControllLayer::rulesOnTest(const char* text)
{
    rules()->onTest(text);
}

bool OnlineCricketGameControllLayer::rulesGameOver()
{
    return rules()->IsGameOver();
}

bool OnlineCricketGameControllLayer::rulesOwnTurn()
{
    return rules()->isOwnTurn();
}

const char* OnlineCricketGameControllLayer::helpKey()
{
    return rules()->getGameType() == CRICKET_CUT_THROAT ? kGameHelpCutThroat : kGameHelpCricket;
}
