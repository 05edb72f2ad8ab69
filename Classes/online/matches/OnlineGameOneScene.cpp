// The online 01 screen: what only it shows (the remaining points, the rules, the checkout route and the
// bust), the end by its own road and the keyed test timer.
#include "online/matches/OnlineGameOneScene.h"

#include "core/MyResources.h"
#include "games/zero_one/GameOneScreenParts.h"
#include "layouts/Online01GameSceneLayout.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::Online01GameScene;

namespace
{
constexpr float kTotalScoreFontSize = 273;
constexpr float kTestTimingSeconds = 3.0f;

// With a retry time of 2 s the relay looks for the ready notice 5, 7 and 9 s after entering; if
// the third look fails as well, the start error is shown. The room mode 0 picks the online room
// that remoteExitGame goes back to.
const OnlineMatchScreenValues kValues = {
    .relay = {.tag = "OnlineGameOneScene", .retrySeconds = 2.0f, .roomMode = 0},
    .file = L::kFile,
    .hidesGameUntilStart = true,
    .logsArrivals = true,
    .effectEndsAtChange = false,
};
} // namespace

OnlineGameOneScene::OnlineGameOneScene() : OnlineMatchScreen(kValues) {}

bool OnlineGameOneScene::buildOwnParts(Node* root)
{
    // A layout without this label is no failure: the size is then left alone and the build still
    // reports success.
    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);
    return true;
}

void OnlineGameOneScene::entering()
{
    MyResources::loadBustAnimation();
}

// --- what the rules object shows --------------------------------------------------------------------

void OnlineGameOneScene::updateScreen(int index)
{
    const Player* player = online_match_screen::playerAt(index);
    // Without a player for the index the points are passed as an empty text rather than as 0,
    // which would read as a finished leg.
    showThrower(index, player ? std::to_string(player->total_Score) : std::string(), L::kRoundTitleRows,
                L::kRoundScoreRows, L::kRowCount);
}

void OnlineGameOneScene::updatePlayerRule(int index)
{
    // The rule panels keep what they showed before when the index names no player.
    if (const Player* player = online_match_screen::playerAt(index))
        game_screen::showPlayerRules(sceneRoot(),
                                     {L::kPanelIn, L::kInRule, L::kPanelOut, L::kOutRule, L::kPanelBull, L::kBullRule},
                                     *player, "NO BULL");
}

void OnlineGameOneScene::showBustAnimation(bool show)
{
    game_screen::showBust(this, mBustSprite, show);
}

void OnlineGameOneScene::showHint(MyUtility::Bull_Eye rule, GameOneHint* hint)
{
    game_screen::showHintLayer(panel3(), rule, hint, mTag);
}

void OnlineGameOneScene::showStart(int thrower)
{
    changePlayer(thrower);
    updateScreen(thrower);
    updatePlayerRule(thrower);
    updateRoundScreen();
}

// --- the end --------------------------------------------------------------------------------------

void OnlineGameOneScene::endGameDelay(float)
{
    showGameEndThenFinish(true);
}

void OnlineGameOneScene::finishMatch()
{
    // Joins the road of a direct endGame call, so both ways share the unscheduling and the relay's
    // leaving.
    endGame();
}

void OnlineGameOneScene::gameEndAnimationEnd() {}

void OnlineGameOneScene::endGame()
{
    // The pending change to the end scene is dropped first, so that it cannot fire after the relay
    // has replaced the scene.
    unschedule(&OnlineGameOneScene::goEndGameScence);
    // The relay withdraws the listener, ends the video call and then asks relayResultsScene for
    // the next scene. Its leaving flag makes a second call do nothing, so the results are opened
    // once.
    mRelay.leaveFinishedMatch();
}

Scene* OnlineGameOneScene::relayResultsScene()
{
    // 501 and 701 alike end as game type 0.
    return OnlineEndGameScene::createScene(online_results::kMode01, 0);
}

void OnlineGameOneScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}

// --- the keyed test timer -------------------------------------------------------------------------

void OnlineGameOneScene::startTiming(std::string key, BaseProtocol*)
{
    // Interval 0 and repeat 0 with the 3 s as the delay make the callback run a single time. The
    // lambda captures nothing, so it does not depend on the scene's state.
    schedule([](float elapsed) { log("TEST ->>>> %f", static_cast<double>(elapsed)); }, 0, 0, kTestTimingSeconds, key);
}

void OnlineGameOneScene::stopTiming(std::string key)
{
    // The key must be the one given to startTiming; timers scheduled under other keys keep
    // running.
    unschedule(key);
}
