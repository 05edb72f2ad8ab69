// The Cricket marks per round, the rate texts and the score upload of an online match.
#include "online/results/OnlineResultRecord.h"

#include <sstream>

namespace online_results
{

int countUpGameType(CountUpType type)
{
    switch (type)
    {
    case COUNT_UP:
        return kTypeCountUp;
    case CRICKET_COUNT_UP:
        return kTypeCricketCountUp;
    default:
        return kTypeHalfIt;
    }
}

std::string Convert(float value)
{
    std::ostringstream out;
    out << static_cast<double>(value);
    return out.str();
}

MarksPerRound marksPerRound(const std::vector<Round_item>& turns, int mprRound)
{
    MarksPerRound result;
    if (turns.empty())
        return result;
    int total = 0;
    int upTo = 0;
    for (size_t i = 0; i < turns.size(); ++i)
    {
        total += marksOf(turns[i]);
        if (static_cast<int>(i) == mprRound)
            upTo = total;
    }
    result.allRounds = static_cast<float>(total) / static_cast<float>(turns.size());
    // The server ranks this value against every other device's, which all divide the running total of
    // turns 0 to r (r + 1 turns) by r, and give 0 for an MPR round beyond the turns played: the same
    // arithmetic here, or our players would rank apart from theirs for the same play.
    result.upToMprRound = mprRound <= 0 ? result.allRounds : static_cast<float>(upTo) / static_cast<float>(mprRound);
    return result;
}

std::unique_ptr<SendScoreProtocol> scoreUpload(Player& player, int gameMode, int gameType, const MarksPerRound& marks)
{
    auto upload = std::make_unique<SendScoreProtocol>();
    upload->gameMode = gameMode;
    upload->gameType = gameType;
    if (gameMode == kMode01)
    {
        upload->ppr = Convert(player.calculatePPR());
        upload->ppd = Convert(player.calculatePPD());
    }
    else if (gameMode == kModeCricket)
    {
        upload->mpr = Convert(marks.upToMprRound);
        upload->mpd = Convert(marks.allRounds);
    }
    const Glory& glory = player.glory;
    upload->HighTon = glory.HighTon;
    upload->LowTon = glory.LowTon;
    upload->Ton80 = glory.Ton80;
    upload->HT = glory.HT;
    upload->WH = glory.WH;
    upload->TITB = glory.TITB;
    upload->TIAB = glory.TIAB;
    upload->DB = player.getDBullCount();
    upload->SB = player.getSBullCount();
    upload->CCountUp = gameType == kTypeCricketCountUp ? player.total_Score : 0;
    upload->CountUp = gameType == kTypeCountUp ? player.total_Score : 0;
    upload->local = 2;
    return upload;
}

} // namespace online_results
