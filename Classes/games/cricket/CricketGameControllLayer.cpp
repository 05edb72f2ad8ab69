// The Cricket control bar: the shared bar wired to the Cricket rules object, with the combo display.
#include "games/cricket/CricketGameControllLayer.h"

#include "engine/Log.h"
#include "games/cricket/CricketComboLayer.h"
#include "games/cricket/CricketGameLogic.h"

namespace
{
// Passes the rules object's requests on to the shared bar and chooses between the combo display
// and an award video.
constexpr float kVideoDelay = 0.1f;
} // namespace

using namespace engine;

CricketGameControllLayer* CricketGameControllLayer::create()
{
    return createRef<CricketGameControllLayer>();
}

CricketGameControllLayer::CricketGameControllLayer()
    : RulesBar("CricketGameControllLayer", RulesHandle::of<CricketGameLogic>())
{
}

void CricketGameControllLayer::changePlayer_callback()
{
    log("<%s> changePlayer_callback", mTag);
    showChangeButton();
}

void CricketGameControllLayer::runScoreAnimation(std::string name)
{
    log("<%s> runRoundAnimation: %s", mTag, name.c_str());
    // This name asks for the combo layer, not a video, so the branch returns before
    // playScoreVideo. The layer reads the turn while it is being created, so the third dart has to
    // be stored by then.
    if (name == "3combo")
    {
        if (CricketComboLayer* combo = CricketComboLayer::create())
            addChild(combo);
        return;
    }
    playScoreVideo(name, kVideoDelay);
}

const char* CricketGameControllLayer::helpKey()
{
    return CricketGameLogic::getInstance()->getGameType() == CRICKET_CUT_THROAT ? kGameHelpCutThroat : kGameHelpCricket;
}
