/*
 * Turns a round number into its target text, animates the target view and shows whether a turn hit
 * its target. It keeps no state of its own: the caller passes in the nodes, and the screen node
 * carries the timer that hides the mission panel again.
 */
#include "games/count_up/CountUpScreenParts.h"

#include "audio/SoundEngine.h"
#include "engine/Action.h"
#include "ui/ImageView.h"

namespace count_up_screen
{
namespace
{
constexpr float kMissionSeconds = 2.0f;
constexpr float kTargetSeconds = 0.1f;
constexpr const char* kCricketCountUpTargets[] = {"20", "19", "18", "17", "16", "15", "50", "Cricket"};
constexpr const char* kHalfItTargets[] = {"15", "16", "DOUBLES", "17", "18", "TRIPLES", "19", "20", "BULL"};
} // namespace

const char* targetText(CountUpType type, int round)
{
    // Rounds count from 1 and the tables from 0: round 3 of HALF IT reads entry 2, "DOUBLES".
    if (type == CRICKET_COUNT_UP && round >= 1 && round <= 8)
        return kCricketCountUpTargets[round - 1];
    if (type == HALF_IT && round >= 1 && round <= 9)
        return kHalfItTargets[round - 1];
    return nullptr;
}

void scaleTarget(engine::Node* target, float scale)
{
    if (!target)
        return;
    // Stops a shrink still running, so that two scalings never pull at the view together.
    target->stopAllActions();
    target->runAction(engine::ScaleTo::create(kTargetSeconds, scale));
}

// Meant for a completed turn: entries still at -99 would count as a hit.
void showMission(engine::Node* screen, engine::Node* panel, engine::Node* image, const Score& turn)
{
    // A dart off the round's target is stored as (0, 0): any other pair is a hit.
    const bool hit = turn.first_area != 0 || turn.first_score != 0 || turn.second_area != 0 || turn.second_score != 0 ||
                     turn.third_area != 0 || turn.third_score != 0;
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(image))
        picture->loadTexture(hit ? "Res/halfit/success.png" : "Res/halfit/fail.png");
    if (!hit)
        engine::SoundEngine::getInstance()->playEffect("audio/bust.mp3");
    if (!panel || !screen)
        return;
    panel->setVisible(true);
    screen->unschedule("hide");
    screen->scheduleOnce([panel](float) { panel->setVisible(false); }, kMissionSeconds, "hide");
}

} // namespace count_up_screen
