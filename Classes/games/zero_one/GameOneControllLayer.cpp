// The 01 control bar: the shared bar wired to the 01 rules object.
#include "games/zero_one/GameOneControllLayer.h"

#include "engine/Log.h"
#include "games/zero_one/GameOneLogic.h"

using namespace engine;

GameOneControllLayer* GameOneControllLayer::create()
{
    return createRef<GameOneControllLayer>();
}

GameOneControllLayer::GameOneControllLayer()
    : GameControllLayerBase("GameOneControllLayer", RulesHandle::of<GameOneLogic>())
{
}

GameOneControllLayer::~GameOneControllLayer()
{
    GameOneLogic::detachCtrlDelegate(this);
}

bool GameOneControllLayer::init()
{
    return GameControllLayerBase::init();
}

void GameOneControllLayer::onEnter()
{
    GameControllLayerBase::onEnter();
}

void GameOneControllLayer::onExit()
{
    GameControllLayerBase::onExit();
    GameOneLogic::detachCtrlDelegate(this);
}

void GameOneControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showChangeButton();
}

void GameOneControllLayer::optionCallback(OptionLayerCallback::Type type)
{
    GameControllLayerBase::optionCallback(type);
}

void GameOneControllLayer::runScoreAnimation(std::string path)
{
    log("<%s> runScoreAnimation: %s", mTag, path.c_str());
    playScoreVideo(path, 0);
}

void GameOneControllLayer::resetChangePlayerBtn()
{
    log("<%s> resetChangePlayerBtn", mTag);
    resetChangeButton();
}

void GameOneControllLayer::onConnectionState(bool connected)
{
    showConnectionState(connected);
}

void GameOneControllLayer::runLedScript(float seconds)
{
    log("<%s> Click: runLedScript", mTag);
    restoreLightsAfter(seconds);
}

const char* GameOneControllLayer::helpKey()
{
    return kGameHelp01Game;
}
