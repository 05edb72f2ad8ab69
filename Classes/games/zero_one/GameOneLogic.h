// The rules of the offline 01 game: darts, busts, finishes, turns, rounds and the end, with the awards,
// sounds, guiding board lights and checkout hints; it speaks to the screen and the control bar only
// through their delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/MyUtility.h"
#include "core/Player.h"
#include "games/GameRulesBase.h"
#include "games/zero_one/GameOneCtrlDelegate.h"
#include "games/zero_one/GameOneHint.h"
#include "games/zero_one/GameOneSceneDelegate.h"
#include "games/zero_one/Hint.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData (GameRulesBase, with the delegates' setting and
// detaching); while its game runs it is the board receiver. The players are the first playerCount entries
// of Context::mPlayerList.
class GameOneLogic : public GameRulesBase<GameOneLogic, GameOneSceneDelegate, GameOneCtrlDelegate>
{
public:
    // --- setting up ---
    void init(int playerCount, int standardScore);
    void setPlayerCount(int n);
    void setStandardScore(int s);
    // The round limit by start score: 301 -> 10, 501 -> 15, 901/1101/1501 -> 20; any other keeps it.
    virtual void setDefRound(int s);
    // The largest int stands for no limit.
    void setTotalRound(int n) override;
    int getTotalRound() override;
    int getNowRound() override;
    int getPlayerCount();
    int getStandarScore();
    int getDartCount();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;
    void setIsMatch(bool match);
    bool IsMatch();
    // True from the end of the game until a restart; a control bar asks before it changes the player
    // by itself.
    bool IsGameOver() override;
    void clearErrorState();

    // --- playing ---
    // One dart: area 1 to 5, number 1 to 20 or 50, as the board decoding gives them.
    void calculateScore(int area, int number);
    // Ends the turn; ignored once the game is over.
    void changePlayer() override;
    // Takes back the current turn; ignored once the game is over.
    void reThrowDart() override;
    // The option menu's restart: the same players from the start, round limit kept.
    void reStartInGaming() override;
    // The results screen's restart: as reStartInGaming with the start score's round limit, no screen call.
    void reStartGame();
    // Ends the game (once): the round is saved with its awards, then the screen is told.
    void endGameDelay(float seconds);
    void endGame();
    void savePlayerRoundScore();
    // The dart text of the player's turn; under "No Bull" a bull shows "-".
    std::string SocreChangeText(int player, int area, int number);

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // --- awards, sounds and lights ---
    // The award video of the player's turn, when it earns one.
    void showScoreAnimation(Player& player);
    // Counts every player's awards and bulls of the round and moves each turn into the history.
    virtual void savePlayerGloryNowRound();
    // The sound of the dart just thrown.
    void playAudio();
    // Sets (does not send) the lights that show which numbers finish the remaining score.
    void filterLedUseScore(int remaining);
    // The steady lights of the current situation.
    void sendLEDCommand() override;
    void sendLedUseScoreCommand();
    // The hit number blinks, or the bull sweep runs; the steady lights follow 0.9 s later.
    void sendOneDartLedScript(int number);
    // The finishing sweep in the player's colour.
    void sendDartendScript();

    // --- checkout hints ---
    // The route for `remaining` under the out and bull rules, shown when it fits the darts left; `dart`
    // is the number of the next dart (1 to 3; above means the turn is over).
    std::unique_ptr<GameOneHint> getGameHint(MyUtility::Out_Option out, MyUtility::Bull_Eye bull, int remaining,
                                             int dart);
    // The route stored for `remaining` in a hint table's text; empty (with a log line) when the table has
    // none or is malformed.
    std::vector<Hint> getHintUseDef(std::string json, int remaining);

protected:
    friend class RulesInstance<GameOneLogic>;
    GameOneLogic();
    ~GameOneLogic() override;

    // The steps that a match played over the network adds to these rules; offline there are none.
    // After a dart has been scored and the remaining score is known:
    virtual void dartScored() {}
    // When a change of player is about to close the turn of `player`:
    virtual void turnEnding(Player& /*player*/) {}
    // Once the turn is over: at the change of player, before the next one is announced, and at the end.
    virtual void turnEnded() {}
    // Counts the awards and bulls of the player's current turn and moves the turn into the history.
    void storeTurn(Player& player);
    // Counts the awards and bulls of the player's current turn, which stays where it is.
    void countTurn(Player& player);

    // How a dart busts: below zero, on zero without the finishing dart the out rule asks for, or on 1
    // where the out rule lets nothing finish.
    enum class Bust
    {
        Below,
        NoFinish,
        OnOne,
    };
    // The current player's turn is void: the darts stop counting and the turn is over.
    void bust(Player& player, int number, Bust cause);
    void changeRound();
    // Counters and every player back to the start of the same game.
    void resetGameState();
    // The player whose turn it is, or null when the list does not hold that many players.
    Player* currentPlayer();
    Player* playerAt(int index);
    // The screen's checkout route for that player and dart number.
    void showHintFor(int playerIndex, int dart);
    void sendConnectScript();
    void sendScript() override;
    // The colour of the current throwing slot on every light.
    void setPlayerColor();

    bool isMatch = false;
    int standardScore = 0;
    int totalRound = 20;
    int playerCount = 0;
    int nowPlayer = 0;
    int nowRound = 1;
    int dart_count = 1;
    bool errorState = false;
    bool gameOver = false;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> bluetooth;
    const char* tag = "GameOneLogic";
    // Whether the current player had opened (double in) when the turn began, so that taking the turn
    // back also takes back an opening made in it.
    bool doubleInAtTurnStart = false;
};
