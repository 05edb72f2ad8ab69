// The rules object of an online Cricket match, made from the online client's room record.
#pragma once

#include "games/cricket/CricketGameType.h"
#include "games/cricket/OpenArea.h"

#include <vector>

class OnlineCricketGameLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCricketGameLogic* getInstance();
    static void removeAllData();

    // The two players of the room record, the first thrower first, one empty marks record each, 20 rounds.
    void init(CricketGameType type, int playerCount);

    int getPlayerCount() const { return playerCount; }
    int getTotalRound() const { return total_Round; }
    CricketGameType getGameType() const { return gameType; }
    std::vector<OpenArea>& getAreaList() { return areaList; }

private:
    int total_Round = 20;
    int playerCount = 0;
    CricketGameType gameType = CRICKET_STANDARD;
    std::vector<OpenArea> areaList;
};
