// The rules of an online 01 match: the offline 01 rules, played by two users on two devices. The own
// user's darts and changes of turn come from the local board and are relayed to the opponent before they
// are scored; the opponent's arrive relayed and take the same scoring path, so both devices keep the same
// score.
#pragma once

#include "games/zero_one/GameOneLogic.h"
#include "online/matches/OnlineGameOneSceneDelegate.h"

class GameData;

class OnlineGameOneLogic : public GameOneLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineGameOneLogic* getInstance();
    static void removeAllData();
    // Screen and bar detach when they leave; the rules object outlives them.
    static void detachSceneDelegate(GameOneSceneDelegate* delegate);
    static void detachCtrlDelegate(GameOneCtrlDelegate* delegate);
    static void detachOnlineDelegate(OnlineGameOneSceneDelegate* delegate);

    // The two players of the room record, the first thrower first; 501 for game type 0, 701 for 1 (any
    // other type plays 501), over 15 rounds.
    void init(int playerCount);
    // 301 gives 10 rounds; 501, 701, 901, 1101 and 1501 give 15; any other keeps the limit.
    void setDefRound(int s) override;

    void setOnlineDelegate(OnlineGameOneSceneDelegate* delegate);
    int getNowDartPlayerIndex() const { return nowPlayer; }
    bool isGameEnd() const { return gameOver; }
    bool isErrorState() const { return errorState; }

    // This device's start check has passed: from now on its own darts, change key and test darts count.
    void startMatch();
    bool isMatchStarted() const { return matchStarted; }
    // Whether the player now throwing is this device's user (false once the connection and its profile
    // are gone), or the opponent while the match runs.
    bool isOwnTurn() const;
    bool isOpponentTurn() const;

    // Ends the own turn from this device (the change button, the test change, the turn timer, the
    // board's change key): the change is sent to the opponent, then made here. Only in the own turn of a
    // started match that has not ended; false when nothing was done.
    bool sendChangePlayer();

    // One relayed action of the opponent, already checked by the relay: 2 a dart, 3 a change of turn.
    void getOnlineData(GameData* data);

    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;

    // At the end of the match only the turn that no change of player has stored yet is counted.
    void savePlayerGloryNowRound() override;

protected:
    void dartScored() override;
    void turnEnding(Player& player) override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineGameOneLogic>;
    OnlineGameOneLogic();
    ~OnlineGameOneLogic() override = default;

    OnlineGameOneSceneDelegate* onlineDelegate = nullptr;
    bool matchStarted = false;
};
