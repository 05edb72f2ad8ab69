// The match's games start here: 501 fades in, Cricket replaces the screen at once.
#include "setup/MatchStart.h"

#include "core/Context.h"
#include "engine/Scene.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketGameScene.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneScene.h"

namespace match_start
{
namespace
{
// Turns a mode name into a game ready to run: it drops the old rules of that game, sets up new
// ones for the current players, marks them as a match game and returns the scene, which the caller
// has to show.
constexpr float kFade = 0.4f;
} // namespace

engine::Scene* gameScene(const std::string& mode)
{
    // Counted from the shared list, so the player order must be in Context before this is called.
    const int count = static_cast<int>(Context::mPlayerList.size());
    if (mode == "501")
    {
        GameOneLogic::removeAllData();
        GameOneLogic::getInstance()->init(count, 501);
        GameOneLogic::getInstance()->setIsMatch(true);
        return engine::TransitionFade::create(kFade, GameOneScene::createScene());
    }
    if (mode == "STANDARD CRICKET")
    {
        CricketGameLogic::removeAllData();
        CricketGameLogic::getInstance()->init(CRICKET_STANDARD, count);
        CricketGameLogic::getInstance()->setIsMatch(true);
        return CricketGameScene::createScene();
    }
    return nullptr;
}
} // namespace match_start
