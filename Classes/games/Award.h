// The awards of one turn, shared by the offline games: the award video each shows and the counter of the
// player's award record each adds to.
#pragma once

#include "core/Glory.h"
#include "core/Score.h"

enum class Award
{
    None,
    HatTrick,
    InTheBlack,
    Ton80,
    InABed,
    LowTon,
    HighTon,
    WhiteHorse,
};

// The award video ("video/Ton_80.mp4", ...), or null for no award.
const char* awardVideo(Award award);
// Adds one to the award's counter; nothing for no award.
void countAward(Glory& glory, Award award);

// The awards a turn's points and darts earn once its bulls earned none: ton 80 (180), three in a bed
// (three doubles or three triples on one number), low ton (101 to 150), high ton (151 to 179).
Award pointsAward(int total, const Score& turn);
// The award of a turn whose bulls count 50 whatever the rule and every other dart kind x number, as the
// party games count it: three inner bulls, then any three bulls, then the points.
Award faceValueAward(const Score& turn);
