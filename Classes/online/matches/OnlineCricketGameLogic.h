// The rules of an online Cricket match: the offline Cricket rules, played by two users on two devices. The
// own user's darts and changes of turn come from the local board and are relayed to the opponent before
// they are scored; the opponent's arrive relayed and take the same scoring path, so both devices keep the
// same marks and points. It also notes the round in which six targets were first closed by both players.
#pragma once

#include "games/cricket/CricketGameLogic.h"
#include "online/matches/OnlineCricketSceneDelegate.h"

class GameData;

class OnlineCricketGameLogic : public CricketGameLogic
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

    // This device's start check has passed: from now on its own darts, change key and test darts count.
    void startMatch();
    bool isMatchStarted() const { return matchStarted; }
    // Whether the player now throwing is this device's user, or the opponent while the match runs.
    bool isOwnTurn() const;
    bool isOpponentTurn() const;

    // Ends the own turn from this device (the change button, the test change, the turn timer, the board's
    // change key): the change is sent to the opponent, then made here. Only in the own turn of a started
    // match that has not ended; false when nothing was done.
    bool sendChangePlayer();

    // One relayed action of the opponent, already checked by the relay: 2 a dart, 3 a change of turn.
    void getOnlineData(GameData* data);

    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;

protected:
    void targetDartMarked() override;
    void dartScored() override;
    void turnEnded() override;

private:
    friend class RulesInstance<OnlineCricketGameLogic>;
    OnlineCricketGameLogic();
    ~OnlineCricketGameLogic() override = default;

    // Sends one own dart, then scores it, when this device may throw now and the pair is one the board
    // can report.
    void throwOwnDart(int kind, int number, const char* from);

    OnlineCricketSceneDelegate* onlineDelegate = nullptr;
    int mprRound = 0;
    int standardScore = 0;
    bool matchStarted = false;
};
