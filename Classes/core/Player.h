// One player of a game: identity, rules, the current turn, the saved turns, awards and the score.
#pragma once

#include "core/Glory.h"
#include "core/Score.h"

#include <string>
#include <vector>

// A plain value: copied and assigned member by member.
class Player
{
public:
    Player();

    // The start score of the 01 game; the remaining score starts there too.
    void setStandardScore(int score);
    int getStandardScore();

    // The value of one dart under this player's bull rule.
    int calculate(int area, int number);
    // The 01 remaining score: the start score minus every dart saved and thrown so far.
    void calculateScore();

    void resetNowScore();
    // A bust: the whole turn is voided and scores nothing.
    void overScore();
    // Ends the turn: darts not thrown become misses, the turn goes into the history.
    void saveNowScore();
    // Keeps the turn as it is, darts not thrown included.
    void savefinalScore();
    void resetGlory();

    int calculateThrowCount(Score turn);
    float calculatePPD();
    float calculatePPR();

    void addSBullCount();
    void addDBullCount();
    int getSBullCount();
    int getDBullCount();

    int userId;
    std::string name;
    std::string lang;
    bool isMaster;
    // The player choice's anonymous guest: no stored row, numbered "Guest1".."Guest4" in a game. A stored
    // player may bear such a name too, so the name alone does not tell.
    bool isAnonymous;
    bool isOnline;
    bool doubleInDone;
    int inOption;
    int outOption;
    int bullEye;
    Score nowScore;
    Glory glory;
    std::vector<Score> roundScores;
    int total_Score;
    int rank;
    int ratingClass;
    int battleTotal;
    std::string headIconUrl;
    int standardScore;
    int sBullCount;
    int dBullCount;
};
