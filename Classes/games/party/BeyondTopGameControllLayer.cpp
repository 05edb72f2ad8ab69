// The BEYOND TOP control bar: the shared bar wired to the BEYOND TOP rules object, with every log line of
// the bar and no round setting.
#include "games/party/BeyondTopGameControllLayer.h"

#include "engine/Log.h"
#include "games/OptionLayer.h"
#include "games/party/BeyondTopGameLogic.h"

using namespace engine;

namespace
{
constexpr float kEffectInterval = 8.0f;
} // namespace

BeyondTopGameControllLayer* BeyondTopGameControllLayer::create()
{
    return createRef<BeyondTopGameControllLayer>();
}

BeyondTopGameControllLayer::BeyondTopGameControllLayer()
    : GameControllLayerBase("BeyondTopGameControllLayer", kEffectInterval, BarLogLines{true, true, true})
{
}

BeyondTopGameControllLayer::~BeyondTopGameControllLayer()
{
    BeyondTopGameLogic::detachCtrlDelegate(this);
}

bool BeyondTopGameControllLayer::init()
{
    if (!GameControllLayerBase::init())
        return false;
    log(rulesConnectState() ? "getConnectState true" : "getConnectState false");
    return true;
}

void BeyondTopGameControllLayer::onExit()
{
    GameControllLayerBase::onExit();
    BeyondTopGameLogic::detachCtrlDelegate(this);
}

bool BeyondTopGameControllLayer::roundSettingOffered()
{
    return false;
}

void BeyondTopGameControllLayer::showChangePlayerBtn()
{
    log("changePlayer_callback");
    showChangeButton();
}

void BeyondTopGameControllLayer::optionCallback(OptionLayerCallback::Type type)
{
    // The round dialog is never offered; a round-setting answer that still arrives changes nothing.
    if (type == ROUND_SETTING)
    {
        log("<%s> optionCallback", mTag);
        log("<%s> Click: %s", mTag, OptionLayerCallback::typeName(type));
        return;
    }
    GameControllLayerBase::optionCallback(type);
}

void BeyondTopGameControllLayer::runScoreAnimation(std::string path)
{
    log("<%s> runScoreAnimation: %s", mTag, path.c_str());
    playScoreVideo(path, 0);
}

void BeyondTopGameControllLayer::resetChangePlayerBtn()
{
    log("<%s> resetChangePlayerBtn", mTag);
    resetChangeButton();
}

void BeyondTopGameControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void BeyondTopGameControllLayer::runLedScript(float seconds)
{
    restoreLightsAfter(seconds);
}

void BeyondTopGameControllLayer::rulesChangePlayer()
{
    BeyondTopGameLogic::getInstance()->changePlayer();
}

void BeyondTopGameControllLayer::rulesReThrowDart()
{
    BeyondTopGameLogic::getInstance()->reThrowDart();
}

void BeyondTopGameControllLayer::rulesReStartInGaming()
{
    BeyondTopGameLogic::getInstance()->reStartInGaming();
}

void BeyondTopGameControllLayer::rulesRemoveAllData()
{
    BeyondTopGameLogic::removeAllData();
}

int BeyondTopGameControllLayer::rulesNowRound()
{
    return BeyondTopGameLogic::getInstance()->getNowRound();
}

int BeyondTopGameControllLayer::rulesTotalRound()
{
    return BeyondTopGameLogic::getInstance()->getTotalRound();
}

void BeyondTopGameControllLayer::rulesSetTotalRound(int) {}

void BeyondTopGameControllLayer::rulesSendLEDCommand()
{
    BeyondTopGameLogic::getInstance()->sendLEDCommand();
}

bool BeyondTopGameControllLayer::rulesConnectState()
{
    return BeyondTopGameLogic::getInstance()->getConnectState();
}

void BeyondTopGameControllLayer::rulesOnTest(const char* text)
{
    BeyondTopGameLogic::getInstance()->onTest(text);
}

bool BeyondTopGameControllLayer::rulesGameOver()
{
    return BeyondTopGameLogic::getInstance()->IsGameOver();
}

const char* BeyondTopGameControllLayer::helpKey()
{
    return kGameHelpBeyondTop;
}
