// The rules object of an online count-up match, made from the online client's room record.
#pragma once

#include "games/count_up/CountUpType.h"

class OnlineCountUpGameLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCountUpGameLogic* getInstance();
    static void removeAllData();

    // The two players of the room record, the first thrower first, from 0 over 8 rounds; HALF IT from 40
    // over 9.
    void init(int playerCount, CountUpType type);

    int getPlayerCount() const { return playerCount; }
    int getStandarScore() const { return standarScore; }
    int getTotalRound() const { return totalRound; }
    CountUpType getCountUpType() const { return countUpType; }

private:
    void setPlayerCount(int n);
    void setStandardScore(int s);

    int standarScore = 0;
    int totalRound = 8;
    int playerCount = 0;
    CountUpType countUpType = COUNT_UP;
    int nowDartPlayerIndex = 0;
    int nowRound = 1;
};
