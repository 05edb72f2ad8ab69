// The rules object of an online match, made from the online client's room record.
#pragma once

#include "games/cricket/CricketGameType.h"

class OnlineCricketGameLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCricketGameLogic* getInstance();
    static void removeAllData();

    void init(CricketGameType type, int playerCount);
};
