// The online count-up screen: what only it shows (the variant's title, the big total, the round's target
// and HALF IT's mission view), and the results of its variant.
#include "online/matches/OnlineCountUpGameScene.h"

#include "audio/SoundEngine.h"
#include "games/count_up/CountUpScreenParts.h"
#include "layouts/OnlineCountUpGameSceneLayout.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;
namespace L = layouts::OnlineCountUpGameScene;

namespace
{
constexpr float kTotalScoreFontSize = 273;

const OnlineMatchScreenValues kValues = {
    .relay = {.tag = "OnlineCountUpGameScene", .retrySeconds = 5.0f, .roomMode = 2},
    .file = L::kFile,
    .hidesGameUntilStart = true,
    .logsArrivals = false,
    .effectEndsAtChange = false,
};

// The title the screen shows for a variant.
const char* titleOf(CountUpType type)
{
    // A value outside the named variants also falls through to the last return, so the title is
    // never null.
    switch (type)
    {
    case HALF_IT:
        return "Half It Game";
    case CRICKET_COUNT_UP:
        return "Cricket Count Up";
    case COUNT_UP:
        break;
    }
    return "Count Up Game";
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

OnlineCountUpGameScene::OnlineCountUpGameScene() : OnlineMatchScreen(kValues) {}

// Only the plain COUNT_UP variant has its target view hidden. The other variants keep it visible
// at scale 0, so nothing shows until roundBannerEnded scales it up. Parts missing from the layout
// are skipped, and the build still succeeds.
bool OnlineCountUpGameScene::buildOwnParts(Node* root)
{
    OnlineCountUpGameLogic* match = rules();
    if (Node* target = targetView())
    {
        // Visibility is used here rather than scale, because roundBannerEnded scales the view to 1
        // whatever the variant is; a view merely shrunk would reappear in COUNT_UP.
        if (match->getCountUpType() == COUNT_UP)
            target->setVisible(false);
        else
            target->setScale(0);
    }
    online_match_screen::setText(root, L::kTextTitle, titleOf(match->getCountUpType()));
    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);
    return true;
}

// Null while the screen has no root, as well as when the layout has no such view.
Node* OnlineCountUpGameScene::targetView() const
{
    Node* root = sceneRoot();
    return root ? ui::lookupNode(root, L::kTargetView) : nullptr;
}

void OnlineCountUpGameScene::entering()
{
    SoundEngine::getInstance()->preloadEffect("audio/wingamedemo.mp3");
}

// --- what the rules object shows --------------------------------------------------------------------

void OnlineCountUpGameScene::updateScreen(int index)
{
    // The big text shows the total without its sign.
    const Player* player = online_match_screen::playerAt(index);
    // A total of -40 is shown as "40". An index without a player gives an empty text instead of a
    // zero.
    showThrower(index, player ? std::to_string(std::abs(player->total_Score)) : std::string(), L::kRoundTitleRows,
                L::kRoundScoreRows, L::kRowCount);
}

void OnlineCountUpGameScene::setDartTextColor(ui::Text* text, const std::string& dart)
{
    game_screen::colourDartText(text, dart);
}

// Empty because this screen has nothing to redraw when the rules object reports a change here.
void OnlineCountUpGameScene::updatePlayerRule(int) {}

void OnlineCountUpGameScene::updateTargetScreen()
{
    // The target depends on both the variant and the current round, so this has to run again
    // whenever the round changes. When the round has no target text, the text already on the
    // screen stays as it is.
    OnlineCountUpGameLogic* match = rules();
    const char* target = count_up_screen::targetText(match->getCountUpType(), match->getNowRound());
    if (!target)
        return;
    // "Throw at " takes 9 characters and the terminator one, which leaves 38 for the target's
    // name; snprintf cuts a longer one instead of overrunning the buffer.
    char text[48];
    std::snprintf(text, sizeof text, mTargetFormat, target);
    online_match_screen::setText(sceneRoot(), L::kTargetText, text);
}

void OnlineCountUpGameScene::roundBannerShown()
{
    // The view is shrunk before its text changes, and it comes back in roundBannerEnded, so the
    // new target is revealed after the banner and not behind it.
    count_up_screen::scaleTarget(targetView(), 0);
    updateTargetScreen();
}

void OnlineCountUpGameScene::roundBannerEnded()
{
    count_up_screen::scaleTarget(targetView(), 1.0f);
}

void OnlineCountUpGameScene::showMissionView()
{
    Node* root = sceneRoot();
    // The mission view is fed with nowScore of the player whose turn it is, not with the total
    // that updateScreen shows.
    const Player* player = online_match_screen::playerAt(rules()->getNowDartPlayerIndex());
    if (!root || !player)
        return;
    count_up_screen::showMission(this, ui::findNode<Node>(root, L::kPanelMission),
                                 ui::findNode<Node>(root, L::kImageMission), player->nowScore);
}

void OnlineCountUpGameScene::showStart(int thrower)
{
    changePlayer(thrower);
    updateScreen(thrower);
    updateRoundScreen();
}

// --- the end --------------------------------------------------------------------------------------

void OnlineCountUpGameScene::endGame()
{
    showGameEndThenFinish(true);
}

Scene* OnlineCountUpGameScene::relayResultsScene()
{
    // The variant is read from the rules object at this moment, so that object must still hold the
    // finished match when the results scene is created.
    return OnlineEndGameScene::createScene(online_results::kModeCountUp,
                                           online_results::countUpGameType(rules()->getCountUpType()));
}

void OnlineCountUpGameScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}
