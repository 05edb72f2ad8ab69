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
    if (!OnlineMatchPlayers::takeRoomPlayers(mTag))
        count = 0;
    CountUpGameLogic::init(count, type);
    matchStarted = false;
}

void OnlineCountUpGameLogic::setOnlineDelegate(OnlineCountUpSceneDelegate* delegate)
{
    onlineDelegate = delegate;
}

void OnlineCountUpGameLogic::startMatch()
{
    matchStarted = true;
}

bool OnlineCountUpGameLogic::isOwnTurn() const
{
    return OnlineMatchRelay::isOwnPlayer(mNowPlayerIndex);
}

bool OnlineCountUpGameLogic::isOpponentTurn() const
{
    return !mGameOver && OnlineMatchRelay::isOpponentPlayer(mNowPlayerIndex);
}

bool OnlineCountUpGameLogic::sendChangePlayer()
{
    // After the last round no button, timer or key may store another turn or end the match again.
    if (mGameOver || nowRound > mTotalRound || !matchStarted || !isOwnTurn())
    {
        engine::log("<%s> no change of turn from this device now", mTag);
        return false;
    }
    OnlineMatchRelay::sendGameAction(OnlineMatchRelay::kActionChange, 0, 0);
    changePlayer();
    return true;
}

void OnlineCountUpGameLogic::getOnlineData(GameData* data)
{
    if (data == nullptr)
        return;
    switch (data->getGameAction())
    {
    case OnlineMatchRelay::kActionChange:
        // Even while this device shows a board error: dropping it would leave both devices waiting for
        // the other's turn to end.
        if (!mGameOver)
            changePlayer();
        break;
    case OnlineMatchRelay::kActionDart:
        filterScore(data->getArea(), data->getValue());
        break;
    default:
        break;
    }
}

void OnlineCountUpGameLogic::sendAndScore(int area, int number)
{
    OnlineMatchRelay::sendGameAction(OnlineMatchRelay::kActionDart, area, number);
    filterScore(area, number);
}

void OnlineCountUpGameLogic::onTest(const char* text)
{
    // A typed dart is the own user's: in the opponent's turn it would be scored for the opponent.
    if (text == nullptr || !isOwnTurn())
        return;
    char buffer[kTestTextChars + 1] = {};
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    if (numbers.size() < 2 || mErrorState || mGameOver || !matchStarted)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", mTag, numbers[0], numbers[1]);
        return;
    }
    sendAndScore(numbers[0], numbers[1]);
}

void OnlineCountUpGameLogic::onDataResult(unsigned char* data, int length)
{
    // During the opponent's turn the local board is not part of the match at all.
    if (!isOwnTurn())
        return;
    const BoardEvent event = BoardEvent::read(data, length);
    if (event.kind == BoardEvent::Change)
    {
        if (!mErrorState)
            sendChangePlayer();
        return;
    }
    if (event.kind == BoardEvent::Dart)
    {
        if (mErrorState || mGameOver || !matchStarted)
            return;
        sendAndScore(event.area, event.number);
        return;
    }
    CountUpGameLogic::onDataResult(data, length);
}

void OnlineCountUpGameLogic::sendLedUseScoreCommand()
{
    // The bull round keeps the whole board in the thrower's colour, so both devices show whose turn it is.
    if (mCountUpType == HALF_IT && nowRound == kBullRound)
        return;
    CountUpGameLogic::sendLedUseScoreCommand();
}

void OnlineCountUpGameLogic::dartScored()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StartReciprocal();
}

void OnlineCountUpGameLogic::turnEnded()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StopReciprocal();
}
