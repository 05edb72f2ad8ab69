// The upload of one player's match score.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class SendScoreProtocol : public BaseProtocol
{
public:
    SendScoreProtocol();

    int gameMode = 0;
    int gameType = 0;
    std::string ppr;
    std::string ppd;
    std::string mpr;
    std::string mpd;
    int HighTon = 0;
    int LowTon = 0;
    int Ton80 = 0;
    int DB = 0;
    int SB = 0;
    int HT = 0;
    int WH = 0;
    int TITB = 0;
    int TIAB = 0;
    int CCountUp = 0;
    int CountUp = 0;
    int local = 1;
    int userId = -1; // another value sends the 3008 form for that user
    std::string toParamString() override;

private:
    std::string actionId_;
};
