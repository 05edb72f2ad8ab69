// The rules object of an online match, made from the online client's room record.
#pragma once

#include "games/count_up/CountUpType.h"

class OnlineCountUpGameLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCountUpGameLogic* getInstance();
    static void removeAllData();

    void init(int playerCount, CountUpType type);
};
