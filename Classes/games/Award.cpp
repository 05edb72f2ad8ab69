// Award videos and counters.
#include "games/Award.h"

const char* awardVideo(Award award)
{
    switch (award)
    {
    case Award::HatTrick:
        return "video/Hat_Trick.mp4";
    case Award::InTheBlack:
        return "video/In_The_Black.mp4";
    case Award::Ton80:
        return "video/Ton_80.mp4";
    case Award::InABed:
        return "video/In_A_Bed.mp4";
    case Award::LowTon:
        return "video/Low_Ton.mp4";
    case Award::HighTon:
        return "video/High_Ton.mp4";
    case Award::WhiteHorse:
        return "video/white_horse.mp4";
    case Award::None:
        break;
    }
    // Reached for None and for a value outside the enum, so the caller must test for null before
    // using the result as a path.
    return nullptr;
}

void countAward(Glory& glory, Award award)
{
    switch (award)
    {
    case Award::HatTrick:
        ++glory.HT;
        break;
    case Award::InTheBlack:
        ++glory.TITB;
        break;
    case Award::Ton80:
        ++glory.Ton80;
        break;
    case Award::InABed:
        ++glory.TIAB;
        break;
    case Award::LowTon:
        ++glory.LowTon;
        break;
    case Award::HighTon:
        ++glory.HighTon;
        break;
    case Award::WhiteHorse:
        ++glory.WH;
        break;
    case Award::None:
        break;
    }
}

Award pointsAward(int total, const Score& turn)
{
    // Tested before the bed: three triple 20s are also three triples on one number and would
    // otherwise come out as InABed.
    if (total == 180)
        return Award::Ton80;
    // Each dart is a pair of kind and number; three entries are read without a check, so darts()
    // must hold at least three.
    const auto darts = turn.darts();
    const bool sameKind = darts[0].first == darts[1].first && darts[1].first == darts[2].first;
    const bool sameNumber = darts[0].second == darts[1].second && darts[1].second == darts[2].second;
    // Only doubles and triples count, so three single 20s (60 points) earn nothing. A bed wins
    // over the ton ranges below: three triple 17s make 153 but give InABed, not HighTon.
    if (sameKind && sameNumber && (darts[0].first == 2 || darts[0].first == 3))
        return Award::InABed;
    if (total >= 101 && total <= 150)
        return Award::LowTon;
    if (total >= 151 && total <= 179)
        return Award::HighTon;
    return Award::None;
}

Award faceValueAward(const Score& turn)
{
    constexpr int kBull = 50;
    int total = 0;
    int bulls = 0;
    int inner = 0;
    for (const auto& [kind, number] : turn.darts())
    {
        // Both bull kinds add a flat 50 and ignore the stored number; only kind 4 also counts as
        // inner.
        if (kind == 4 || kind == 5)
        {
            total += kBull;
            ++bulls;
            inner += kind == 4 ? 1 : 0;
        }
        else if (kind >= 0 && kind <= 3)
        {
            // The kind is the multiplier: 3 and 20 add 60, and kind 0 adds nothing.
            total += kind * number;
        }
    }
    // Three inner bulls also make bulls equal 3, so this test has to come before the HatTrick one.
    if (inner == 3)
        return Award::InTheBlack;
    if (bulls == 3)
        return Award::HatTrick;
    // One or two bulls still count through the total: two bulls and a triple 20 make 160, a
    // HighTon.
    return pointsAward(total, turn);
}
