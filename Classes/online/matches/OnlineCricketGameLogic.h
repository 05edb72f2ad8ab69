// The rules object of an online Cricket match, made from the online client's room record.
#pragma once

#include "games/cricket/CricketGameType.h"
#include "games/cricket/OpenArea.h"
#include "games/cricket/Round_item.h"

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
    // What the results read: a player's turn records, the round in which six targets were first closed by
    // both (0 until then), and the player who won by closing every target (-1: none, or the round limit).
    std::vector<Round_item>& getPlayerRoundList(int player);
    int getMPRRound() const { return mprRound; }
    int getWinner() { return winner; }

private:
    int total_Round = 20;
    int playerCount = 0;
    CricketGameType gameType = CRICKET_STANDARD;
    std::vector<OpenArea> areaList;
    std::vector<std::vector<Round_item>> roundList;
    int mprRound = 0;
    int winner = -1;
};
