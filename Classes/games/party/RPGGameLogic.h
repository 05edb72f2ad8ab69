// The rules of the RPG: one to four heroes fight a boss for at most ten rounds. A dart hurts the boss by
// its score unless its number is the turn's heal number, which heals every living hero instead; after
// each round the boss strikes back. It speaks to the screen and the control bar only through their
// delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/Glory.h"
#include "core/Score.h"
#include "games/GameRulesBase.h"
#include "games/party/GameLevel.h"
#include "games/party/RPGGameCtrlDelegate.h"
#include "games/party/RPGGameSceneDelegate.h"
#include "games/party/Role.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
// The hero list, filled by the hero choice, is the throwing order.
class RPGGameLogic : public GameRulesBase<RPGGameLogic, RPGGameSceneDelegate, RPGGameCtrlDelegate>
{
public:
    // --- setting up ---
    void setGameLevel(GameLevel level);
    GameLevel getGameLevel();
    void addRule(RoleType type, int userId, std::string name);
    // Removes the first hero of that character, if any.
    void delectRule(RoleType type);
    // Whether a hero already stands for that player; the anonymous guest (-101) never counts as taken.
    bool UserIdIsSelect(int userId);
    int getPlayerCount();
    // Null outside the hero list; valid until the list changes.
    Role* getPlayerRole(int index);
    Role getBossRole();
    // An empty record outside the hero list.
    Glory getPlayerGlory(int index);
    // A new game for the heroes of the list (nothing starts without a hero).
    void init();
    // The same game again, then the screen is reset.
    void reStartInGaming() override;
    // The same game again, without a screen call (the results screen builds a new screen).
    void reStartInGame();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;

    // --- queries ---
    int getTotalRound() override;
    int getNowRound() override;
    int getNowPlayer();
    // The heal number of the turn.
    int getEnrichValue();
    int getDartCount();
    Score getNowScore();
    // 0 while the game runs, 1 the heroes have won, 2 the boss has won (also 0 after round 10 with both
    // sides alive).
    int getGameResult();
    // True from the end of the game (either side's win or the end of round 10) until a restart.
    bool IsGameOver() override;
    bool IsBossAttacking();
    std::string SocreChangeText(int kind, int number);

    // --- playing ---
    // Ends the current hero's turn; ignored once the game is over or while the boss strikes.
    void changePlayer() override;
    // Takes back the current turn; ignored once the game is over or while the boss strikes.
    void reThrowDart() override;
    // The screen has shown a hero's attack or heal.
    void roleAttackEnd();
    // The screen has shown the boss's strike.
    void bossAttackEnd();
    void clearErrorState();

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // --- lights ---
    void sendLEDCommand() override;

private:
    friend class RulesInstance<RPGGameLogic>;
    RPGGameLogic();
    ~RPGGameLogic() override;

    void filterScore(int kind, int number);
    void roleAttack(int value);
    void calculateBossSurplusBloodValue();
    void bossAttack();
    void changeRound();
    void endGame(int result);
    void resetDartCount();
    void saveRoleHurt();
    void savePlayerGloryNowRound();
    void showScoreAnimation();
    void randomEnrichBloodValue();
    void playAudio(int kind);
    void sendOneDartLedScript(int number);
    void sendConnectScript();
    void sendScript() override;
    int firstLivingHero(int from) const;
    // A dart that leaves the boss without blood decides the game: nothing counts until the screen has
    // shown it and the win is declared.
    bool playing() const;

    GameLevel mGameLevel = BEGINNER;
    Role mBossRole;
    int mTotalRound = 10;
    int mPlayerCount = 0;
    int mNowPlayer = 0;
    int mNowRound = 1;
    int mDartCount = 1;
    Hurt mNowHurt;
    Score mNowScore;
    int mGameResult = 0;
    bool mGameOver = false;
    std::vector<Glory> mGloryList;
    bool mIsBossAttacking = false;
    bool mIsErrorState = false;
    std::vector<Role> mRulelist;
    std::vector<Role> mRulelistBackup;
    int mEnrichValue = 2;
    std::vector<int> mEnrichValueList;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    const char* mTag = "RPGGameLogic";
};
