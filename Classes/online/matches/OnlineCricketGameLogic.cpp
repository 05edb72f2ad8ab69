// The online Cricket rules: what a match over the network adds to the Cricket rules and where it differs.
#include "online/matches/OnlineCricketGameLogic.h"

#include "core/BoardEvent.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"
#include "games/RulesInstance.h"
#include "online/client/GameData.h"
#include "online/matches/OnlineMatchPlayers.h"
#include "online/matches/OnlineMatchRelay.h"

#include <cstring>

namespace
{
constexpr int kTestTextChars = 9;
constexpr int kRounds = 20;
constexpr int kMprTargets = 6;
} // namespace

OnlineCricketGameLogic* OnlineCricketGameLogic::getInstance()
{
    return RulesInstance<OnlineCricketGameLogic>::get();
}

void OnlineCricketGameLogic::removeAllData()
{
    RulesInstance<OnlineCricketGameLogic>::discard();
}

void OnlineCricketGameLogic::detachSceneDelegate(CricketGameSceneDelegate* delegate)
{
    RulesInstance<OnlineCricketGameLogic>::detach<CricketGameSceneDelegate>(&OnlineCricketGameLogic::sceneDelegate,
                                                                            delegate);
}

void OnlineCricketGameLogic::detachCtrlDelegate(CricketGameCtrlDelegate* delegate)
{
    RulesInstance<OnlineCricketGameLogic>::detach<CricketGameCtrlDelegate>(&OnlineCricketGameLogic::ctrlDelegate,
                                                                           delegate);
}

void OnlineCricketGameLogic::detachOnlineDelegate(OnlineCricketSceneDelegate* delegate)
{
    RulesInstance<OnlineCricketGameLogic>::detach(&OnlineCricketGameLogic::onlineDelegate, delegate);
}

OnlineCricketGameLogic::OnlineCricketGameLogic()
{
    tag = "OnlineCricketGameLogic";
}

// The room's players are taken first, because the base init builds the match for the given count.
// If they cannot be taken, the match is set up with no players. matchStarted is cleared last, so
// own darts are refused until the start is signalled.
void OnlineCricketGameLogic::init(CricketGameType type, int count)
{
    if (!OnlineMatchPlayers::takeRoomPlayers(tag))
        count = 0;
    total_Round = kRounds;
    CricketGameLogic::init(type, count);
    matchStarted = false;
}

void OnlineCricketGameLogic::setOnlineDelegate(OnlineCricketSceneDelegate* delegate)
{
    onlineDelegate = delegate;
}

// Reaches only the players in the list at the time of the call; one added later does not get the
// score from here.
void OnlineCricketGameLogic::setStandardScore(int score)
{
    standardScore = score;
    for (Player& player : Context::mPlayerList)
        player.setStandardScore(score);
}

// Only writes the log; the dart itself is scored through scoreRelayedDart.
void OnlineCricketGameLogic::noteRelayedAction(int action)
{
    if (action == wire::GameAction::ChangeTurn)
        engine::log("Change Player");
    else if (action == wire::GameAction::Dart)
        engine::log("Get Darts");
}

// Uses the same filterScore call as an own dart, without sending anything, so a relayed dart is
// not echoed back to its sender.
void OnlineCricketGameLogic::scoreRelayedDart(int kind, int number)
{
    filterScore(kind, number);
}

void OnlineCricketGameLogic::throwOwnDart(int kind, int number, const char* from)
{
    // A dart refused here is neither sent nor scored, which keeps both devices in step. A
    // dart_count of 3 still passes; from 4 on the dart is dropped.
    if (gameOver || !matchStarted || errorState || dart_count > 3 || !isOwnTurn())
        return;
    // Only what the board itself could report is a dart: anything else would mark a target that does not
    // exist or mark it more than three times at once.
    if (!MyUtility::isBoardDart(kind, number))
    {
        engine::log("<%s> %s: not a dart of the board: %d %d", tag, from, kind, number);
        return;
    }
    // The dart is sent before it is scored, since scoring can end the turn or the match. The pair
    // goes out as the board gave it, and the opponent's device scores it by itself.
    OnlineMatchRelay::sendGameAction(wire::GameAction::Dart, kind, number);
    filterScore(kind, number);
}

// Feeds a typed dart into the path of a real one, so the checks of throwOwnDart and the relay
// apply to it too.
void OnlineCricketGameLogic::onTest(const char* text)
{
    if (text == nullptr || !isOwnTurn() || dart_count > 3)
        return;
    engine::log("======>%s", text);
    // One char more than strncpy may copy, and all zero, so the text stays terminated even when it
    // is cut to nine characters.
    char buffer[kTestTextChars + 1] = {};
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    if (numbers.size() < 2)
        return;
    throwOwnDart(numbers[0], numbers[1], "onTest");
}

void OnlineCricketGameLogic::onDataResult(unsigned char* data, int length)
{
    // The turn decides only whether a line is logged; the message is passed on in either case.
    if (isOwnTurn())
        engine::log("<%s> onDataResult", tag);
    OnlineMatchRules::onDataResult(data, length);
}

// Stores the round only once: 0 means not reached yet, and any other value stops the later darts
// from overwriting it. A match with fewer than two players never gets a value.
void OnlineCricketGameLogic::targetDartMarked()
{
    if (mprRound != 0 || playerCount < 2)
        return;
    int closedByAll = 0;
    for (int target : OpenArea::kTargets)
        if (closedCount(target) >= playerCount)
            ++closedByAll;
    // With two players a target counts once closedCount gives 2. If six targets stand at 2 and the
    // seventh at 1 in round index 9, closedByAll is 6 and mprRound becomes 9.
    if (closedByAll == kMprTargets)
    {
        mprRound = nowRound;
        engine::log("<%s> MPR round:%d", tag, mprRound);
    }
}

// The countdown is optional: after the screen has detached the pointer is null, and scoring goes
// on without it.
void OnlineCricketGameLogic::dartScored()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StartReciprocal();
}

void OnlineCricketGameLogic::turnEnded()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StopReciprocal();
}
