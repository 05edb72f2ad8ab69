// The rules of an online count-up match (COUNT UP, CRICKET COUNT UP, HALF IT): the offline count-up rules,
// played by two users on two devices. The own user's darts and changes of turn come from the local board
// and are relayed to the opponent before they are scored; the opponent's arrive relayed and take the same
// path. A hit is relayed as the board reported it: each device applies the round's target itself.
#pragma once

#include "games/count_up/CountUpGameLogic.h"
#include "online/matches/OnlineCountUpSceneDelegate.h"

class GameData;

class OnlineCountUpGameLogic : public CountUpGameLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCountUpGameLogic* getInstance();
    static void removeAllData();
    // Screen and bar detach when they leave; the rules object outlives them.
    static void detachSceneDelegate(CountUpSceneDelegate* delegate);
    static void detachCtrlDelegate(CountUpCtrlDelegate* delegate);
    static void detachOnlineDelegate(OnlineCountUpSceneDelegate* delegate);

    // The two players of the room record, the first thrower first, from 0 over 8 rounds; HALF IT from 40
    // over 9.
    void init(int playerCount, CountUpType type);

    void setOnlineDelegate(OnlineCountUpSceneDelegate* delegate);
    bool isGameEnd() const { return mGameOver; }
    bool isErrorState() const { return mErrorState; }

    // This device's start check has passed: from now on its own darts, change key and test darts count.
    void startMatch();
    bool isMatchStarted() const { return matchStarted; }
    // Whether the player now throwing is this device's user, or the opponent while the match runs.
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

protected:
    void sendLedUseScoreCommand() override;
    void dartScored() override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineCountUpGameLogic>;
    OnlineCountUpGameLogic();
    ~OnlineCountUpGameLogic() override = default;

    // Sends one dart as the board reported it, then scores it through the round's target.
    void sendAndScore(int area, int number);

    OnlineCountUpSceneDelegate* onlineDelegate = nullptr;
    bool matchStarted = false;
};
