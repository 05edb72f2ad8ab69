// What the online results screen works out of a finished match: the Cricket marks per round, the rates as
// the server reads them, and the score upload of the own player.
#pragma once

#include "core/Player.h"
#include "games/count_up/CountUpType.h"
#include "games/cricket/Round_item.h"
#include "online/client/SendScoreProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace online_results
{

// The online game modes the matches end with.
inline constexpr int kMode01 = 0;
inline constexpr int kModeCricket = 1;
inline constexpr int kModeCountUp = 2;
// The count-up game types.
inline constexpr int kTypeCountUp = 2;
inline constexpr int kTypeCricketCountUp = 3;
inline constexpr int kTypeHalfIt = 4;
// Cricket ends with this game type.
inline constexpr int kTypeCricket = 5;

// The game type a count-up match ends with: 2 COUNT UP, 3 CRICKET COUNT UP, 4 HALF IT.
int countUpGameType(CountUpType type);

// A rate as an output stream writes a float by default: up to six significant digits, no trailing zeros
// ("25.5", "0.333333").
std::string Convert(float value);

struct MarksPerRound
{
    // The marks of every turn over the number of turns.
    float allRounds = 0;
    // The running total up to and with the turn at the MPR round r (counted from 0), over r, as every
    // device uploads it; all rounds when the MPR round is 0, and 0 when it lies beyond the turns played.
    float upToMprRound = 0;
};
// Darts not thrown (-1) add nothing; a player without a turn has 0 for both.
MarksPerRound marksPerRound(const std::vector<Round_item>& turns, int mprRound);

// What a finished match hands its results screen beside its mode and type. Only Cricket fills it: the
// player who won by closing every target (-1 for none, as at the round limit), every player's turns by
// the rules' player index, and the rules' MPR round.
struct MatchOutcome
{
    int winner = -1;
    std::vector<std::vector<Round_item>> turns;
    int mprRound = 0;
};

// The upload of `player`'s result of a match of that mode and type (the 3006 form); `marks` is read in
// Cricket only.
std::unique_ptr<SendScoreProtocol> scoreUpload(Player& player, int gameMode, int gameType, const MarksPerRound& marks);

} // namespace online_results
