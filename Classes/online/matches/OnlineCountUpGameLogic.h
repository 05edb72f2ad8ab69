// The rules of an online count-up match (COUNT UP, CRICKET COUNT UP, HALF IT): the offline count-up rules,
// played by two users on two devices. The own user's darts and changes of turn come from the local board
// and are relayed to the opponent before they are scored; the opponent's arrive relayed and take the same
// path. A hit is relayed as the board reported it: each device applies the round's target itself.
#pragma once

#include "games/count_up/CountUpGameLogic.h"
#include "online/matches/OnlineCountUpSceneDelegate.h"
#include "online/matches/OnlineMatchRules.h"

class GameData;

class OnlineCountUpGameLogic : public OnlineMatchRules<OnlineCountUpGameLogic, CountUpGameLogic>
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

    void onTest(const char* text) override;

protected:
    void sendLedUseScoreCommand() override;
    void dartScored() override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineCountUpGameLogic>;
    friend class OnlineMatchRules<OnlineCountUpGameLogic, CountUpGameLogic>;
    OnlineCountUpGameLogic();
    ~OnlineCountUpGameLogic() override = default;

    // What the shared online rules ask of this match.
    int turnPlayer() const { return mNowPlayerIndex; }
    bool matchOver() const { return mGameOver; }
    // After the last round no button, timer or key may store another turn or end the match again.
    bool changeClosed() const { return mGameOver || nowRound > mTotalRound; }
    bool boardErrorShown() const { return mErrorState; }
    const char* logTag() const { return mTag; }
    // The own board's dart, while the started match runs without a board error: sent as the board
    // reported it, then scored through the round's target.
    void throwOwnDart(int area, int number, const char* from);
    void scoreRelayedDart(int area, int number) { filterScore(area, number); }
    // Sends one dart as the board reported it, then scores it through the round's target.
    void sendAndScore(int area, int number);

    OnlineCountUpSceneDelegate* onlineDelegate = nullptr;
};
