// The 01 control bar: the shared bar wired to the 01 rules object.
#include "games/zero_one/GameOneControllLayer.h"

#include "engine/Log.h"
#include "games/zero_one/GameOneLogic.h"

using namespace engine;

// Binds the shared RulesBar to the one GameOneLogic object through a RulesHandle given to the
// constructor. The overrides log and pass the work to the bar, and helpKey supplies the key of the
// 01 help text.
GameOneControllLayer* GameOneControllLayer::create()
{
    return createRef<GameOneControllLayer>();
}

GameOneControllLayer::GameOneControllLayer() : RulesBar("GameOneControllLayer", RulesHandle::of<GameOneLogic>()) {}

void GameOneControllLayer::showChangePlayerBtn()
{
    log("<%s> showChangePlayerBtn", mTag);
    showChangeButton();
}

void GameOneControllLayer::runLedScript(float seconds)
{
    log("<%s> Click: runLedScript", mTag);
    RulesBar::runLedScript(seconds);
}

const char* GameOneControllLayer::helpKey()
{
    return kGameHelp01Game;
}
