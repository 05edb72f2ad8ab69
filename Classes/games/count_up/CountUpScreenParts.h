// What the offline and online count-up screens share: the round's target as the target view names it,
// and HALF IT's success or failure view of a turn.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "games/count_up/CountUpType.h"

namespace count_up_screen
{

// The target of that round of CRICKET COUNT UP (rounds 1 to 8) or HALF IT (1 to 9) as the target view
// names it ("20", "Cricket", "DOUBLES", "BULL"); null in COUNT UP and outside those rounds.
const char* targetText(CountUpType type, int round);
// The target view shrinks away under the round banner and grows back after it, over 0.1 s.
void scaleTarget(engine::Node* target, float scale);
// Shows `panel` for 2 s with `image` (an image view) loading the success picture when the turn hit its
// target with any dart, else the failure picture with its sound. A later view restarts the two seconds;
// `screen` runs the timer.
void showMission(engine::Node* screen, engine::Node* panel, engine::Node* image, const Score& turn);

} // namespace count_up_screen
