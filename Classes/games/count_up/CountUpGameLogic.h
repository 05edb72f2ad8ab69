// The rules of the count-up games (COUNT UP, CRICKET COUNT UP, HALF IT): round targets, totals, turns,
// rounds and the end, the awards, dart sounds and board lights; it speaks to the screen and the control
// bar only through their delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/Player.h"
#include "games/GameRulesBase.h"
#include "games/count_up/CountUpCtrlDelegate.h"
#include "games/count_up/CountUpSceneDelegate.h"
#include "games/count_up/CountUpType.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
// The players are the first mPlayerCount entries of Context::mPlayerList.
class CountUpGameLogic : public GameRulesBase<CountUpGameLogic, CountUpSceneDelegate, CountUpCtrlDelegate>
{
public:
    // --- setting up ---
    // A new game of that kind for the players of the player list (the caller passes its size).
    void init(int count, CountUpType type);
    // The same game again: same players and kind, round limit kept; no screen call.
    void reStartGame();
    // reStartGame, then the screen is rebuilt.
    void reStartInGaming() override;
    // The largest int stands for no limit. Ignored once the game is over.
    void setTotalRound(int n) override;
    int getTotalRound() override;
    int getNowRound() override;
    CountUpType getCountUpType();
    int getPlayerCount();
    int getStandarScore();
    int getDartCount();
    int getNowDartPlayerIndex();
    // True from the end of the last round until a restart.
    bool IsGameOver() override;
    void clearErrorState();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;

    // --- playing ---
    // Takes back the darts of the current turn; ignored once the game is over.
    void reThrowDart() override;
    // Ends the current turn; ignored once the game is over.
    void changePlayer() override;
    // The dart text of a turn (the bull texts follow the thrower's bull rule; the index is not used).
    std::string SocreChangeText(int player, int area, int number);

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // --- lights ---
    // The steady lights of the thrower and round.
    void sendLEDCommand() override;

protected:
    friend class RulesInstance<CountUpGameLogic>;
    CountUpGameLogic();
    ~CountUpGameLogic() override;

    // A dart off the round's target becomes a miss (0, 0) before it is counted.
    void filterScore(int area, int number);
    void calculateScore(int area, int number);
    // The running total rebuilt from the saved turns and the current one.
    void calculateScore(Player& player);
    // Marks the round's target on the lights (does not send).
    virtual void sendLedUseScoreCommand();
    // A dart of a running round was taken (the fourth and later ones too, which count nothing).
    virtual void dartScored() {}
    // The turn is over: the next player's darts start from the first.
    virtual void turnEnded() {}
    Player* currentPlayer();

    int mStandarScore = 0;
    int mTotalRound = 8;
    int mPlayerCount = 0;
    CountUpType mCountUpType = COUNT_UP;
    int mNowPlayerIndex = 0;
    int nowRound = 1;
    int dart_count = 1;
    bool mErrorState = false;
    const char* mTag = "CountUpGameLogic";
    // Set when the last round is over; a finished game stays as it is until a restart, whatever the
    // round limit is set to afterwards.
    bool mGameOver = false;

private:
    void showScoreAnimation(Player& player);
    void savePlayerGloryNowRound();
    void playAudio();
    void changeRound();
    void takeBackup();
    void sendOneDartLedScript(int number);
    void sendConnectScript();
    void sendScript() override;
    Player* playerAt(int index);

    std::vector<Player> mBackupPlayerList;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
};
