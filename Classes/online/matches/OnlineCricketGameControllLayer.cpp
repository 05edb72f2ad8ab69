// The online Cricket bar: its change button, its award videos with the combo display, and its help picture.
#include "online/matches/OnlineCricketGameControllLayer.h"

#include "online/matches/OnlineCricketComboLayer.h"

using namespace engine;

namespace
{
constexpr float kVideoDelay = 0.1f;
} // namespace

OnlineCricketGameControllLayer* OnlineCricketGameControllLayer::create()
{
    return createRef<OnlineCricketGameControllLayer>();
}

OnlineCricketGameControllLayer::OnlineCricketGameControllLayer()
    : OnlineMatchControllLayer("OnlineCricketGameControllLayer")
{
}

void OnlineCricketGameControllLayer::changePlayer_callback()
{
    log("changePlayer_callback");
    showOwnChangeButton();
}

void OnlineCricketGameControllLayer::resetChangePlayerBtn()
{
    // The Cricket bar hides its button without a log line.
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

const char* OnlineCricketGameControllLayer::helpKey()
{
    return rules()->getGameType() == CRICKET_CUT_THROAT ? kGameHelpCutThroat : kGameHelpCricket;
}
