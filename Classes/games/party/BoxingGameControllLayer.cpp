// The BOXING control bar: the party bar with faster effects and no optional log lines.
#include "games/party/BoxingGameControllLayer.h"

#include "games/OptionLayer.h"

BoxingGameControllLayer* BoxingGameControllLayer::create()
{
    return engine::createRef<BoxingGameControllLayer>();
}

BoxingGameControllLayer::BoxingGameControllLayer()
    : PartyGameControllLayer("BoxingGameControllLayer", kGameHelpBoxing, 5.0f, BarLogLines{false, false, false})
{
}
