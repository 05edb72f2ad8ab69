// The online count-up rules: what a match over the network adds to the count-up rules and where it
// differs.
#include "online/matches/OnlineCountUpGameLogic.h"

#include "board/LEDDelegate.h"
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
constexpr int kBullRound = 9;
} // namespace

OnlineCountUpGameLogic* OnlineCountUpGameLogic::getInstance()
{
    return RulesInstance<OnlineCountUpGameLogic>::get();
}

void OnlineCountUpGameLogic::removeAllData()
{
    RulesInstance<OnlineCountUpGameLogic>::discard();
}

void OnlineCountUpGameLogic::detachSceneDelegate(CountUpSceneDelegate* delegate)
{
    RulesInstance<OnlineCountUpGameLogic>::detach<CountUpSceneDelegate>(&OnlineCountUpGameLogic::sceneDelegate,
                                                                        delegate);
}

void OnlineCountUpGameLogic::detachCtrlDelegate(CountUpCtrlDelegate* delegate)
{
    RulesInstance<OnlineCountUpGameLogic>::detach<CountUpCtrlDelegate>(&OnlineCountUpGameLogic::ctrlDelegate, delegate);
}

void OnlineCountUpGameLogic::detachOnlineDelegate(OnlineCountUpSceneDelegate* delegate)
{
    RulesInstance<OnlineCountUpGameLogic>::detach(&OnlineCountUpGameLogic::onlineDelegate, delegate);
}

OnlineCountUpGameLogic::OnlineCountUpGameLogic()
{
    mTag = "OnlineCountUpGameLogic";
}

void OnlineCountUpGameLogic::init(int count, CountUpType type)
{
    // The room's players are taken before the base rules start, because the result decides the
    // count: when it fails, the match is set up with zero players whatever the caller passed.
    if (!OnlineMatchPlayers::takeRoomPlayers(mTag))
        count = 0;
    CountUpGameLogic::init(count, type);
    // Own and typed darts are both dropped while this is false, so after init() none counts until
    // the match is marked as started.
    matchStarted = false;
}

void OnlineCountUpGameLogic::setOnlineDelegate(OnlineCountUpSceneDelegate* delegate)
{
    onlineDelegate = delegate;
}

// Shared end of the own dart and the typed dart. It checks nothing itself, so callers must first
// rule out an error state, a finished game and a match not yet started.
void OnlineCountUpGameLogic::sendAndScore(int area, int number)
{
    // The dart is sent before it is scored, so anything that scoring sends in its turn follows the
    // dart.
    OnlineMatchRelay::sendGameAction(wire::GameAction::Dart, area, number);
    filterScore(area, number);
}

void OnlineCountUpGameLogic::throwOwnDart(int area, int number, const char*)
{
    // A dart refused here is neither sent nor kept for later.
    if (mErrorState || mGameOver || !matchStarted)
        return;
    sendAndScore(area, number);
}

void OnlineCountUpGameLogic::onTest(const char* text)
{
    // A typed dart is the own user's: in the opponent's turn it would be scored for the opponent.
    if (text == nullptr || !isOwnTurn())
        return;
    // The buffer is zeroed and one char longer than the copy limit, because strncpy writes no
    // terminator when the text fills the limit: twelve typed characters are cut to nine, and the
    // tenth byte stays zero.
    char buffer[kTestTextChars + 1] = {};
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    // The size is tested first because the two numbers are read by index below.
    if (numbers.size() < 2 || mErrorState || mGameOver || !matchStarted)
        return;
    // The check comes before the send, so a mistyped dart reaches neither the network nor the
    // local score.
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", mTag, numbers[0], numbers[1]);
        return;
    }
    sendAndScore(numbers[0], numbers[1]);
}

// Only this one round of half-it is held back; its other rounds and the other variants light the
// board as the base rules do.
void OnlineCountUpGameLogic::sendLedUseScoreCommand()
{
    // The bull round keeps the whole board in the thrower's colour, so both devices show whose turn it is.
    if (mCountUpType == HALF_IT && nowRound == kBullRound)
        return;
    CountUpGameLogic::sendLedUseScoreCommand();
}

// Scoring does not depend on a delegate: with none attached, the call is simply left out.
void OnlineCountUpGameLogic::dartScored()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StartReciprocal();
}

// Counterpart of dartScored(). Nothing here records whether StartReciprocal() was called before,
// so the stop is passed on regardless.
void OnlineCountUpGameLogic::turnEnded()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StopReciprocal();
}
