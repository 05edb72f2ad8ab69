// The rules object of an online 01 match, made from the online client's room record.
#pragma once

class OnlineGameOneLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineGameOneLogic* getInstance();
    static void removeAllData();

    // The two players of the room record, the first thrower first; 501 for game type 0, 701 for 1 (any
    // other type plays 501), over the start score's rounds.
    void init(int playerCount);

    int getPlayerCount() const { return playerCount; }
    int getStandarScore() const { return standarScore; }
    int getTotalRound() const { return totalRound; }

private:
    void setPlayerCount(int n);
    void setStandardScore(int s);
    // 301 gives 10 rounds; 501, 701, 901, 1101 and 1501 give 15; any other keeps the limit.
    void setDefRound(int s);

    int standarScore = 0;
    int totalRound = 20;
    int playerCount = 0;
    int nowDartPlayerIndex = 0;
    int nowRound = 1;
};
