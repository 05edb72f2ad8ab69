// The count-up control bar: the shared bar wired to the count-up rules object; only COUNT UP may change
// its round limit, and only in its first round.
#include "games/count_up/CountUpGameControllLayer.h"

#include "engine/Log.h"
#include "games/OptionLayer.h"
#include "games/count_up/CountUpGameLogic.h"

using namespace engine;

CountUpGameControllLayer* CountUpGameControllLayer::create()
{
    return createRef<CountUpGameControllLayer>();
}

CountUpGameControllLayer::CountUpGameControllLayer()
    : RulesBar("CountUpGameControllLayer", RulesHandle::of<CountUpGameLogic>())
{
}

bool CountUpGameControllLayer::roundSettingOffered()
{
    CountUpGameLogic* logic = CountUpGameLogic::getInstance();
    return logic->getCountUpType() == COUNT_UP && logic->getNowRound() <= 1;
}

void CountUpGameControllLayer::showChangePlayerBtn()
{
    log("changePlayer_callback");
    showChangeButton();
}

const char* CountUpGameControllLayer::helpKey()
{
    switch (CountUpGameLogic::getInstance()->getCountUpType())
    {
    case HALF_IT:
        return kGameHelpHalfIt;
    case CRICKET_COUNT_UP:
        return kGameHelpCricketCountUp;
    case COUNT_UP:
        return kGameHelpCountUp;
    }
    return kGameHelpCountUp;
}
