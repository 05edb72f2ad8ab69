// Competition ranking of a game's players by their totals, with a Cricket winner first.
#include "core/PlayerRanking.h"

#include <algorithm>

namespace player_ranking
{

// Sorts indices instead of players, then walks the sorted order to hand out places. One comparison
// serves both steps, so the sort and the ties agree.
std::vector<size_t> rank(std::vector<Player>& players, bool lowFirst, int winner)
{
    auto before = [&](size_t a, size_t b)
    {
        // With `winner` -1 no index matches, and the totals alone decide.
        const bool aWon = static_cast<int>(a) == winner;
        const bool bWon = static_cast<int>(b) == winner;
        if (aWon != bWon)
            return aWon;
        return lowFirst ? players[a].total_Score < players[b].total_Score
                        : players[a].total_Score > players[b].total_Score;
    };
    std::vector<size_t> order(players.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), before);
    int place = 0;
    for (size_t p = 0; p < order.size(); ++p)
    {
        // Totals 60, 60, 40, highest first: p = 0 gives 1, p = 1 keeps 1, p = 2 gives 3.
        if (p == 0 || before(order[p - 1], order[p]))
            place = static_cast<int>(p) + 1;
        players[order[p]].rank = place;
    }
    return order;
}

} // namespace player_ranking
