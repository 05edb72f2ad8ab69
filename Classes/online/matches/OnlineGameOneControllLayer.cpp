#include "online/matches/OnlineGameOneControllLayer.h"

#include "engine/Log.h"
#include "online/matches/OnlineGameOneLogic.h"

using namespace engine;

OnlineGameOneControllLayer* OnlineGameOneControllLayer::create()
{
    return createRef<OnlineGameOneControllLayer>();
}

OnlineGameOneControllLayer::OnlineGameOneControllLayer()
    : OnlineGameControllLayerBase("OnlineGameOneControllLayer", RulesHandle::of<OnlineGameOneLogic>())
{
}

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

bool OnlineGameOneControllLayer::rulesOwnTurn()
{
    return OnlineGameOneLogic::getInstance()->isOwnTurn();
}

const char* OnlineGameOneControllLayer::helpKey()
{
    return kGameHelp01Game;
}
