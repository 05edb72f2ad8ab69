// The rules of BOXING: two to four boxers with 12 blood each, the hit and heal numbers drawn each round,
// hurt and heal by dart, knock-outs, the end by knock-out or after round 8, award videos, dart sounds and
// board lights. It speaks to the screen and the control bar only through their delegate interfaces.
#pragma once

#include "board/CCBluetooth.h"
#include "core/Score.h"
#include "games/GameRulesBase.h"
#include "games/party/BoxingGameCtrlDelegate.h"
#include "games/party/BoxingGameSceneDelegate.h"
#include "games/party/BoxingRole.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its screen is shown it is the board
// receiver. The role choice fills its role list; the list's order is the throwing order.
class BoxingGameLogic : public GameRulesBase<BoxingGameLogic, BoxingGameSceneDelegate, BoxingGameCtrlDelegate>
{
public:
    // --- the role list ---
    void addRule(BoxingRoleType type, int userId, std::string name);
    // Removes the first boxer of that type; nothing when there is none.
    void delectRule(BoxingRoleType type);
    // Whether a boxer carries that user id; never for the anonymous guest, who may take several boxers.
    bool UserIdIsSelect(int userId);
    int getPlayerCount();
    // The boxer at that index, or null outside the list.
    BoxingRole* getPlayerRole(int index);

    // --- the game ---
    // A new game on the role list: 12 blood each, round 1, the first boxer throws, numbers drawn.
    void init();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();
    bool getConnectState() override;
    // Ends the turn; ignored once the game is over.
    void changePlayer() override;
    // Takes back the current turn; ignored once the game is over.
    void reThrowDart() override;
    // The same boxers start again (no screen call).
    void reStartInGame();
    // reStartInGame, then the screen is rebuilt.
    void reStartInGaming() override;
    // The screen's word that a dart's animations are over: the end after a knock-out (once), else the
    // change button after the third dart.
    void roleAttackEnd();
    // The steady lights of the turn.
    void sendLEDCommand() override;
    void clearErrorState();
    int getNowRound() override;
    int getTotalRound() override;
    int getPlayerIndex();
    Score getNowScore();
    // The text of the dart at the current dart number ("T-20", "S-B", "---").
    std::string getNowDartInfotoString();
    // True from the dart that leaves one boxer standing, or from the end of round 8, until a restart.
    bool IsGameOver() override;
    int getDartCount();
    bool isErrorState();

    // --- board events ---
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

private:
    friend class RulesInstance<BoxingGameLogic>;
    BoxingGameLogic();
    ~BoxingGameLogic() override;

    void filterScore(int kind, int number);
    void roleAttack(int number, int damage);
    void randomRoleHitValue();
    void initRoleBloodValue();
    void playAudio(BoxingAudioType type, int damage);
    void changeRound();
    void resetDartCount();
    void sendOneDartLedScript(int number);
    void sendScript() override;
    void showScoreAnimation();
    void endGame();
    int livingCount() const;

    int mTotalRound = 8;
    int mPlayerCount = 0;
    int mNowPlayer = 0;
    int mNowRound = 1;
    int mDartCount = 1;
    Score mNowScore;
    bool mIsErrorState = false;
    int mTotalBlood = 12;
    std::vector<BoxingRole> mRulelist;
    std::vector<BoxingRole> mRulelistBackup;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    const char* const mClassTag = "BoxingGameLogic";
    // Set by the dart that leaves one boxer alive and by the end of the last round: from then on nothing
    // changes the finished game, which the results screen reads.
    bool mGameOver = false;
    // The screen was told of the end; a knock-out's roleAttackEnd tells it once.
    bool mEndShown = false;
};
