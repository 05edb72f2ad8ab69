// The awards of one turn, shared by the offline games: the award video each shows and the counter of the
// player's award record each adds to.
#pragma once

#include "core/Glory.h"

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
