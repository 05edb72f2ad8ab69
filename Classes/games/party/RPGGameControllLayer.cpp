// The RPG bar writes only the change button's pulse among the bars' optional log lines.
#include "games/party/RPGGameControllLayer.h"

RPGGameControllLayer* RPGGameControllLayer::create()
{
    return engine::createRef<RPGGameControllLayer>();
}

RPGGameControllLayer::RPGGameControllLayer()
    : PartyGameControllLayer("RPGGameControllLayer", "gamehelp_rgb", 8.0f,
                             BarLogLines{.touchEventType = false, .changeBtnAnimation = true, .ledScriptEnd = false})
{
}
