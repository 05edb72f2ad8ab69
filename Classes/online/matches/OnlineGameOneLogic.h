// The rules of an online 01 match: the offline 01 rules, played by two users on two devices. The own
// user's darts and changes of turn come from the local board and are relayed to the opponent before they
// are scored; the opponent's arrive relayed and take the same scoring path, so both devices keep the same
// score.
#pragma once

#include "games/zero_one/GameOneLogic.h"
#include "online/matches/OnlineGameOneSceneDelegate.h"
#include "online/matches/OnlineMatchRules.h"

class GameData;

class OnlineGameOneLogic : public OnlineMatchRules<OnlineGameOneLogic, GameOneLogic>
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

    void onTest(const char* text) override;

    // At the end of the match only the turn that no change of player has stored yet is counted.
    void savePlayerGloryNowRound() override;

protected:
    void dartScored() override;
    void turnEnding(Player& player) override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineGameOneLogic>;
    friend class OnlineMatchRules<OnlineGameOneLogic, GameOneLogic>;
    OnlineGameOneLogic();
    ~OnlineGameOneLogic() override = default;

    // What the shared online rules ask of this match.
    int turnPlayer() const { return nowPlayer; }
    bool matchOver() const { return gameOver; }
    bool changeClosed() const { return gameOver; }
    bool boardErrorShown() const { return errorState; }
    const char* logTag() const { return tag; }
    // The own board's dart, relayed before it is scored, while the started match runs without a board
    // error.
    void throwOwnDart(int area, int number, const char* from);
    void scoreRelayedDart(int area, int number) { calculateScore(area, number); }

    OnlineGameOneSceneDelegate* onlineDelegate = nullptr;
};
