// The rules of an online Cricket match: the offline Cricket rules, played by two users on two devices. The
// own user's darts and changes of turn come from the local board and are relayed to the opponent before
// they are scored; the opponent's arrive relayed and take the same scoring path, so both devices keep the
// same marks and points. It also notes the round in which six targets were first closed by both players.
#pragma once

#include "games/cricket/CricketGameLogic.h"
#include "online/matches/OnlineCricketSceneDelegate.h"
#include "online/matches/OnlineMatchRules.h"

class GameData;

class OnlineCricketGameLogic : public OnlineMatchRules<OnlineCricketGameLogic, CricketGameLogic>
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineCricketGameLogic* getInstance();
    static void removeAllData();
    // Screen and bar detach when they leave; the rules object outlives them.
    static void detachSceneDelegate(CricketGameSceneDelegate* delegate);
    static void detachCtrlDelegate(CricketGameCtrlDelegate* delegate);
    static void detachOnlineDelegate(OnlineCricketSceneDelegate* delegate);

    // The two players of the room record, the first thrower first, one empty marks record each, 20 rounds.
    void init(CricketGameType type, int playerCount);

    void setOnlineDelegate(OnlineCricketSceneDelegate* delegate);
    int getNowDartPlayerIndex() const { return nowPlayer; }
    // The first round index in which six of the seven targets were closed by every player; 0 until then.
    int getMPRRound() const { return mprRound; }
    int getStandarScore() const { return standardScore; }
    // Given to every player of the list; the match itself plays no start score.
    void setStandardScore(int score);
    bool isErrorState() const { return errorState; }

    void onTest(const char* text) override;
    // Also logs each message of the own board.
    void onDataResult(unsigned char* data, int length) override;

protected:
    void targetDartMarked() override;
    void dartScored() override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineCricketGameLogic>;
    friend class OnlineMatchRules<OnlineCricketGameLogic, CricketGameLogic>;
    OnlineCricketGameLogic();
    ~OnlineCricketGameLogic() override = default;

    // What the shared online rules ask of this match.
    int turnPlayer() const { return nowPlayer; }
    bool matchOver() const { return gameOver; }
    bool changeClosed() const { return gameOver; }
    bool boardErrorShown() const { return errorState; }
    const char* logTag() const { return tag; }
    void scoreRelayedDart(int kind, int number);
    // Logs "Change Player" and "Get Darts" as they arrive.
    void noteRelayedAction(int action);

    // Sends one own dart, then scores it, when this device may throw now and the pair is one the board
    // can report.
    void throwOwnDart(int kind, int number, const char* from);

    OnlineCricketSceneDelegate* onlineDelegate = nullptr;
    int mprRound = 0;
    int standardScore = 0;
};
