// What the 01 screens, offline and online, show of a checkout route.
#pragma once

#include "core/MyUtility.h"
#include "games/zero_one/GameOneHint.h"
#include "games/zero_one/Hint.h"

#include <string>

namespace engine
{
class Node;
} // namespace engine

namespace game_screen
{

// The text of one step of a checkout route under the bull rule ("T-20", "BULL", "D-B", "-").
std::string hintText(MyUtility::Bull_Eye rule, Hint hint);
// The checkout route as the "hint" layer of `panel` ("LayerHint%d.csb"), or the shown one hidden when the
// route is not to be shown. The route stays the caller's.
void showHintLayer(engine::Node* panel, MyUtility::Bull_Eye rule, GameOneHint* hint, const char* tag);

} // namespace game_screen
