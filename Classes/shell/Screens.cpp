// The shell makes the screens that the rooms below it go back or on to.
#include "core/Screens.h"

#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameScene.h"
#include "games/party/BeyondTopScene.h"
#include "games/party/BoxingGameScene.h"
#include "games/party/PartyOutcomes.h"
#include "games/party/RPGGameScene.h"
#include "games/zero_one/GameOneScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineCricketGameScene.h"
#include "online/results/OnlineEndGameScene.h"
#include "results/EndBeyondTopGameScene.h"
#include "results/EndBoxingGameScene.h"
#include "results/EndGameScene.h"
#include "results/EndRPGGameScene.h"
#include "setup/MatchStart.h"
#include "setup/SelectPlayerScene.h"
#include "shell/MainScene.h"

namespace
{
// What the rules object of the game of `type` tells its results.
GameOutcome outcomeOf(GameType::GameType type)
{
    // Cricket and cut-throat share one scene class and so one outcome. A type without a case falls
    // through to an empty outcome, and gameResults() builds its scene from that all the same.
    switch (type)
    {
    case GameType::TYPE_01:
        return GameOneScene::gameOutcome();
    case GameType::TYPE_CRICKET:
    case GameType::TYPE_CUT_THROAT:
        return CricketGameScene::gameOutcome();
    case GameType::TYPE_COUNT_UP:
        return CountUpGameScene::gameOutcome();
    }
    return {};
}
} // namespace

namespace screens
{

// Each call builds a new scene and leaves showing it to the caller; the settings screen, for
// example, wraps it in a fade.
engine::Scene* mainMenu()
{
    return MainScene::createScene();
}

engine::Scene* onlineMenu()
{
    return OnlineMenuScene::createScene();
}

engine::Scene* onlineRoom(int gameMode)
{
    return OnlineRoomScene::createScene(gameMode);
}

engine::Scene* selectPlayer(const std::string& mode)
{
    return SelectPlayerScene::createScene(mode);
}

bool startRoomMatch()
{
    return OnlineRoomScene::startRoomMatch();
}

engine::Scene* gameResults(GameType::GameType type)
{
    // The outcome is collected while this call is made, before the results scene exists, so the
    // finished game's data must not be cleared earlier.
    return EndGameScene::createScene(type, outcomeOf(type));
}

engine::Scene* matchGame(const std::string& mode)
{
    // Can be null for a mode without a scene, as the check in SingleModeLayer::btn_Callback()
    // shows, so test the result before showing it.
    return match_start::gameScene(mode);
}

engine::Scene* boxingResults()
{
    // The address of createScene is handed over, not its result: no new game scene is built at
    // this point. The other two party games do the same.
    return EndBoxingGameScene::createScene(party_outcome::boxing(&BoxingGameScene::createScene));
}

engine::Scene* rpgResults()
{
    return EndRPGGameScene::createScene(party_outcome::rpg(&RPGGameScene::createScene));
}

engine::Scene* beyondTopResults()
{
    return EndBeyondTopGameScene::createScene(party_outcome::beyondTop(&BeyondTopScene::createScene));
}

engine::Scene* onlineResults(int gameMode, int gameType)
{
    // gameMode alone decides where the outcome comes from; gameType is merely passed on. Modes
    // other than cricket get a default-built outcome.
    return OnlineEndGameScene::createScene(gameMode, gameType,
                                           gameMode == online_results::kModeCricket
                                               ? OnlineCricketGameScene::matchOutcome()
                                               : online_results::MatchOutcome{});
}

} // namespace screens
