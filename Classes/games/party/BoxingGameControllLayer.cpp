// The BOXING control bar: the shared bar wired to the BOXING rules object, its effects every 5.0 s and
// none of the optional log lines.
#include "games/party/BoxingGameControllLayer.h"

#include "engine/Log.h"
#include "games/OptionLayer.h"
#include "games/party/BoxingGameLogic.h"

using namespace engine;

namespace
{
constexpr float kEffectInterval = 5.0f;
constexpr int kRounds = 8;
} // namespace

BoxingGameControllLayer* BoxingGameControllLayer::create()
{
    return createRef<BoxingGameControllLayer>();
}

BoxingGameControllLayer::BoxingGameControllLayer()
    : GameControllLayerBase("BoxingGameControllLayer", kEffectInterval,
                            BarLogLines{/*touchEventType=*/false, /*changeBtnAnimation=*/false, /*ledScriptEnd=*/false})
{
}

BoxingGameControllLayer::~BoxingGameControllLayer()
{
    BoxingGameLogic::detachCtrlDelegate(this);
}

void BoxingGameControllLayer::onExit()
{
    GameControllLayerBase::onExit();
    BoxingGameLogic::detachCtrlDelegate(this);
}

void BoxingGameControllLayer::showChangePlayerBtn()
{
    log("changePlayer_callback");
    showChangeButton();
}

void BoxingGameControllLayer::optionCallback(OptionLayerCallback::Type type)
{
    GameControllLayerBase::optionCallback(type);
}

void BoxingGameControllLayer::runScoreAnimation(std::string path)
{
    log("<%s> runScoreAnimation: %s", mTag, path.c_str());
    playScoreVideo(path, 0);
}

void BoxingGameControllLayer::resetChangePlayerBtn()
{
    log("<%s> resetChangePlayerBtn", mTag);
    resetChangeButton();
}

void BoxingGameControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void BoxingGameControllLayer::runLedScript(float delay)
{
    restoreLightsAfter(delay);
}

void BoxingGameControllLayer::rulesChangePlayer()
{
    BoxingGameLogic::getInstance()->changePlayer();
}

void BoxingGameControllLayer::rulesReThrowDart()
{
    BoxingGameLogic::getInstance()->reThrowDart();
}

void BoxingGameControllLayer::rulesReStartInGaming()
{
    BoxingGameLogic::getInstance()->reStartInGaming();
}

void BoxingGameControllLayer::rulesRemoveAllData()
{
    BoxingGameLogic::removeAllData();
}

int BoxingGameControllLayer::rulesNowRound()
{
    return BoxingGameLogic::getInstance()->getNowRound();
}

int BoxingGameControllLayer::rulesTotalRound()
{
    return kRounds;
}

void BoxingGameControllLayer::rulesSetTotalRound(int) {}

void BoxingGameControllLayer::rulesSendLEDCommand()
{
    BoxingGameLogic::getInstance()->sendLEDCommand();
}

bool BoxingGameControllLayer::rulesConnectState()
{
    return BoxingGameLogic::getInstance()->getConnectState();
}

void BoxingGameControllLayer::rulesOnTest(const char* text)
{
    BoxingGameLogic::getInstance()->onTest(text);
}

bool BoxingGameControllLayer::rulesGameOver()
{
    return BoxingGameLogic::getInstance()->IsGameOver();
}

const char* BoxingGameControllLayer::helpKey()
{
    return kGameHelpBoxing;
}
