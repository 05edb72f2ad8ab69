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
