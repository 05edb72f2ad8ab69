// What the results screen shows of a game that has ended, and how the same game is played again: the game
// that ends hands it over when it makes its results screen, so that the results know no game's rules.
#pragma once

#include <optional>
#include <vector>

namespace engine
{
class Scene;
} // namespace engine

struct GameOutcome
{
    // The game was one of the best-of-three match.
    bool match = false;
    // The slot of the player who won by closing every target (Cricket), or -1: no winner (a round-limit
    // end, or a game that is won on points alone).
    int winner = -1;
    // By player slot, the marks per round of a Cricket game; none for a player who never began a turn (the
    // results show 0 and keep no rate). Empty for the other games.
    std::vector<std::optional<float>> marksPerRound;
    // Again: restarts the game with the same players and makes its screen; null when the game cannot be
    // played again from its results.
    engine::Scene* (*again)() = nullptr;
};
