// The BEYOND TOP rules: each turn must reach the total of the turn before (30 for the first); a clear earns
// a point per full ten above the target, a miss costs one of six lives; the out are skipped; the game ends
// with one player alive or after ten rounds. It speaks to the screen and the control bar only through
// their delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/Score.h"
#include "games/GameRulesBase.h"
#include "games/party/BeyondTopGameCtrlDelegate.h"
#include "games/party/BeyondTopGameSceneDelegate.h"
#include "games/party/BeyondTopRole.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
// A finished game stays in it for the results screen.
class BeyondTopGameLogic
    : public GameRulesBase<BeyondTopGameLogic, BeyondTopGameSceneDelegate, BeyondTopGameCtrlDelegate>
{
public:
    // --- setting up ---
    // A new game for the players of the player list, in list order.
    void init();
    // The same players from the start again; no screen call.
    void reStartInGame();
    // reStartInGame, then the screen makes way for a new one.
    void reStartInGaming() override;
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;
    void clearErrorState();

    // --- playing ---
    // Takes back the darts of the current turn and what judging it did; ignored once the game is over.
    void reThrowDart() override;
    // Ends the current turn (judging it first if its third dart has not); ignored once the game is over.
    void changePlayer() override;

    // --- reading the game ---
    int getPlayerCount();
    // The role at index 0 to count - 1; any other index throws std::out_of_range.
    BeyondTopRole& getPlayerRole(int i);
    int getTotalRound() override;
    int getNowRound() override;
    int getNowTotalScore();
    int getTargetScore();
    int getDartCount();
    int getNowPlayerIndex();
    // "S-20", "D-B", "---" for dart 1 to 3 of the current turn.
    std::string getNowDartInfotoString(int n);
    // True from the evaluation that leaves one player alive, or the change past the last round, until a
    // restart.
    bool IsGameOver() override;
    // Gives every role its bonus of 3 points per life left, once per game: a second results screen for
    // the same game adds nothing. False when the bonus was already given.
    bool addLifeBonus();

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // --- lights ---
    // The whole board in the thrower's colour.
    void sendLEDCommand() override;

    static constexpr int kLifeBonus = 3;

private:
    friend class RulesInstance<BeyondTopGameLogic>;
    BeyondTopGameLogic();
    ~BeyondTopGameLogic() override;

    void initGameInfo();
    void initRoleBloodValue();
    void filterScore(int area, int number);
    void roleAttack(int score);
    void calculatePoint();
    void hasWiner();
    void changeRound();
    void endGame();
    void resetDartCount();
    void playAudio();
    void sendOneDartLedScript(int number);
    void sendScript() override;
    void showScoreAnimation();
    BeyondTopRole* currentRole();

    const char* const tag = "BeyondTopGameLogic";
    int totalRound = 10;
    int playerCount = 0;
    int nowPlayer = 0;
    int nowRound = 1;
    int dartCount = 1;
    int mTargetScore = 30;
    int mNowTotalScore = 0;
    Score mTurn;
    bool mEvaluated = false;
    bool mErrorState = false;
    bool mGameOver = false;
    bool mBonusGiven = false;
    std::vector<BeyondTopRole> roles;
    std::vector<BeyondTopRole> mBackupRoles;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;

    static constexpr int kLives = 6;
    static constexpr int kRounds = 10;
    static constexpr int kFirstTarget = 30;
};
