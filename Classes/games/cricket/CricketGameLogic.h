// The rules of offline Cricket, standard and cut-throat: marks, points, awards, turns, rounds and the end,
// with the dart sounds and board lights; it speaks to the screen and the control bar only through their
// delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/Player.h"
#include "core/Score.h"
#include "games/GameRulesBase.h"
#include "games/cricket/CricketGameCtrlDelegate.h"
#include "games/cricket/CricketGameSceneDelegate.h"
#include "games/cricket/CricketGameType.h"
#include "games/cricket/OpenArea.h"
#include "games/cricket/Round_item.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
// The players are the first playerCount entries of Context::mPlayerList.
class CricketGameLogic : public GameRulesBase<CricketGameLogic, CricketGameSceneDelegate, CricketGameCtrlDelegate>
{
public:
    // --- starting ---
    // A new game of that kind for the first `count` players of the player list.
    void init(CricketGameType type, int count);
    // The same game again: same players, kind and count; round limit and match flag kept.
    void reStartGame();
    void setIsMatch(bool match);
    bool IsMatch();
    // The player's turn records, oldest first; the list belongs to the rules object. An index outside the
    // game gives an empty list.
    std::vector<Round_item>& getPlayerRoundList(int index);

    // --- binding ---
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // --- turn control ---
    // Ends the current turn; ignored once the game is over.
    void changePlayer() override;
    // Takes back the current turn; ignored once the game is over.
    void reThrowDart() override;
    // The option menu's restart: the same game from the start, then the screen drawn again.
    void reStartInGaming() override;
    // The largest int stands for no limit.
    void setTotalRound(int rounds) override;
    void clearErrorState();

    // --- queries ---
    CricketGameType getGameType();
    // The round number shown, from 1.
    int getNowRound() override;
    int getTotalRound() override;
    int getPlayerCount();
    int getDartCount();
    int getNowPlayer();
    // True from the end of the game until a restart; a control bar asks before it changes the player by
    // itself.
    bool IsGameOver() override;
    // The index of the player who won the game, or -1 while it runs and after a round-limit end, which
    // no one wins outright.
    int getWinner();
    // The current player's darts of this round.
    Score getNowScore();
    // That player's darts of this round; not-thrown darts for an index outside the game.
    Score getPlayerNowScore(int player);
    std::vector<OpenArea>& getAreaList();
    // The players still throwing; the others are spoilers.
    std::vector<int>& getCantThrowList();
    // The text of one stored dart for the dart boxes.
    std::string SocreChangeText(int area, int score);

    // --- lights ---
    // The steady lights of the current situation.
    void sendLEDCommand() override;

    // --- one dart (public so that the online match and tests can drive it) ---
    // A dart as the board decodes it: kind 1 to 5, number 1 to 20 or 50.
    void filterScore(int kind, int number);

protected:
    friend class RulesInstance<CricketGameLogic>;
    CricketGameLogic();
    ~CricketGameLogic() override;

    // The steps that a match played over the network adds to these rules; offline there are none.
    // After a dart on a target (dead or not) has been marked, before it is scored:
    virtual void targetDartMarked() {}
    // After a dart has been scored, before the screen shows it:
    virtual void dartScored() {}
    // Once the turn is over: at the change of player, before the next one is announced, and at the end.
    virtual void turnEnded() {}

    void setPlayerCount(int n);
    void resetPlayerNowScore();
    void calculateScoreTest(int marks, int number, bool innerBull);
    void calculateScore(int marks, int number);
    void recoveryNowScore(int area, int score, bool innerBull);
    void setRoundItem(int marks);
    void playDartAudio(int area, int score);
    void showScoreAnimation();
    void checkWinGame();
    void changeRound();
    void endGame();
    void winGame(int player);
    // The award counters and bull counts of every player for the round at that index.
    void savePlayerGloryNowRound(int round);
    void savePlayerRoundScore();
    void BackupValue();
    void sendOneDartLedScript(int number, bool closedBefore);
    void sendConnectScript();
    void sendScript() override;

    // The player's turn record of the round being played, or null when it was never opened.
    Round_item* turnRecord(int player, int round);
    Player* playerAt(int index);
    bool hasClosedAll(int player);
    int closedCount(int number);
    bool isThrowing(int player);

    bool isMatch = false;
    int total_Round = 20;
    int playerCount = 0;
    int nowPlayer = 0;
    int nowRound = 0;
    int dart_count = 1;
    CricketGameType gameType = CRICKET_STANDARD;
    std::vector<Score> nowScoreList;
    std::vector<OpenArea> areaList;
    std::vector<std::vector<Round_item>> roundList;
    std::vector<int> cantThrowList;
    bool errorState = false;
    // Whether each stored dart of the round came from the inner bull: a last closer's inner bull keeps
    // only the one mark it needed, and still counts as an inner bull.
    std::vector<std::array<bool, 3>> innerBullList;
    // Set once the game has ended (won or round limit): from then on nothing changes the game.
    bool gameOver = false;
    int winner = -1;

    struct Backup
    {
        std::vector<Score> nowScoreList;
        std::vector<OpenArea> areaList;
        std::vector<std::vector<Round_item>> roundList;
        std::vector<Player> players;
        std::vector<int> cantThrowList;
        std::vector<std::array<bool, 3>> innerBullList;
    };
    Backup backup;

    std::unique_ptr<bluetooth_plugin::CCBluetooth> bluetooth;
    const char* tag = "CricketGameLogic";
};
