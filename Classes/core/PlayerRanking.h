// The places of a finished game's players, shared by the offline and the online results screens.
#pragma once

#include "core/Player.h"

#include <cstddef>
#include <vector>

namespace player_ranking
{

// Writes every player's `rank` by `total_Score`, lowest first when `lowFirst`, else highest first; the
// player at index `winner` (a Cricket win by closing every target, -1 for none) comes first even on equal
// points. Equal players share the place of the first of them and the next takes its own position (1, 1,
// 3). The list keeps its order; the answer is the players' indices from first place to last.
std::vector<size_t> rank(std::vector<Player>& players, bool lowFirst, int winner = -1);

} // namespace player_ranking
