// The online 01 rules: what a match over the network adds to the 01 rules and where it differs.
#include "online/matches/OnlineGameOneLogic.h"

#include "core/BoardEvent.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"
#include "games/RulesInstance.h"
#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineMatchPlayers.h"
#include "online/matches/OnlineMatchRelay.h"

#include <cstring>

namespace
{
constexpr int kTestTextChars = 9;

bool anyThrown(const Score& turn)
{
    return turn.first_area != -99 || turn.second_area != -99 || turn.third_area != -99;
}
} // namespace

OnlineGameOneLogic* OnlineGameOneLogic::getInstance()
{
    return RulesInstance<OnlineGameOneLogic>::get();
}

void OnlineGameOneLogic::removeAllData()
{
    RulesInstance<OnlineGameOneLogic>::discard();
}

void OnlineGameOneLogic::detachSceneDelegate(GameOneSceneDelegate* delegate)
{
    RulesInstance<OnlineGameOneLogic>::detach<GameOneSceneDelegate>(&OnlineGameOneLogic::sceneDelegate, delegate);
}

void OnlineGameOneLogic::detachCtrlDelegate(GameOneCtrlDelegate* delegate)
{
    RulesInstance<OnlineGameOneLogic>::detach<GameOneCtrlDelegate>(&OnlineGameOneLogic::ctrlDelegate, delegate);
}

void OnlineGameOneLogic::detachOnlineDelegate(OnlineGameOneSceneDelegate* delegate)
{
    RulesInstance<OnlineGameOneLogic>::detach(&OnlineGameOneLogic::onlineDelegate, delegate);
}

OnlineGameOneLogic::OnlineGameOneLogic()
{
    tag = "OnlineGameOneLogic";
}

void OnlineGameOneLogic::init(int count)
{
    if (!OnlineMatchPlayers::takeRoomPlayers(tag))
        count = 0;
    setPlayerCount(count);
    const BattleRoomInfo* room = OnlineCenter::getInstance()->getBattleInfo();
    const int start = room && room->getGameType() == 1 ? 701 : 501;
    setStandardScore(start);
    setDefRound(start);
    errorState = false;
    gameOver = false;
    matchStarted = false;
}

void OnlineGameOneLogic::setDefRound(int s)
{
    switch (s)
    {
    case 301:
        totalRound = 10;
        break;
    case 501:
    case 701:
    case 901:
    case 1101:
    case 1501:
        totalRound = 15;
        break;
    default:
        break;
    }
}

void OnlineGameOneLogic::setOnlineDelegate(OnlineGameOneSceneDelegate* delegate)
{
    onlineDelegate = delegate;
}

void OnlineGameOneLogic::startMatch()
{
    matchStarted = true;
}

bool OnlineGameOneLogic::isOwnTurn() const
{
    return OnlineMatchRelay::isOwnPlayer(nowPlayer);
}

bool OnlineGameOneLogic::isOpponentTurn() const
{
    return !gameOver && OnlineMatchRelay::isOpponentPlayer(nowPlayer);
}

bool OnlineGameOneLogic::sendChangePlayer()
{
    if (gameOver || !matchStarted || !isOwnTurn())
    {
        engine::log("<%s> no change of turn from this device now", tag);
        return false;
    }
    OnlineMatchRelay::sendGameAction(OnlineMatchRelay::kActionChange, 0, 0);
    changePlayer();
    return true;
}

void OnlineGameOneLogic::getOnlineData(GameData* data)
{
    if (data == nullptr)
        return;
    switch (data->getGameAction())
    {
    case OnlineMatchRelay::kActionChange:
        // Even while this device shows a board error: dropping it would leave both devices waiting for
        // the other's turn to end.
        if (!gameOver)
            changePlayer();
        break;
    case OnlineMatchRelay::kActionDart:
        calculateScore(data->getArea(), data->getValue());
        break;
    default:
        break;
    }
}

void OnlineGameOneLogic::onTest(const char* text)
{
    if (text == nullptr || !isOwnTurn())
        return;
    char buffer[kTestTextChars + 1] = {};
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    if (numbers.size() < 2 || errorState || gameOver || !matchStarted)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", tag, numbers[0], numbers[1]);
        return;
    }
    // The test entry scores first and relays after.
    calculateScore(numbers[0], numbers[1]);
    OnlineMatchRelay::sendGameAction(OnlineMatchRelay::kActionDart, numbers[0], numbers[1]);
}

void OnlineGameOneLogic::onDataResult(unsigned char* data, int length)
{
    // During the opponent's turn the local board is not part of the match at all.
    if (!isOwnTurn())
        return;
    const BoardEvent event = BoardEvent::read(data, length);
    if (event.kind == BoardEvent::Change)
    {
        if (!errorState)
            sendChangePlayer();
        return;
    }
    if (event.kind == BoardEvent::Dart)
    {
        if (errorState || gameOver || !matchStarted)
            return;
        OnlineMatchRelay::sendGameAction(OnlineMatchRelay::kActionDart, event.area, event.number);
        calculateScore(event.area, event.number);
        return;
    }
    GameOneLogic::onDataResult(data, length);
}

void OnlineGameOneLogic::savePlayerGloryNowRound()
{
    Player* player = nowPlayer >= 0 && static_cast<size_t>(nowPlayer) < Context::mPlayerList.size()
                         ? &Context::mPlayerList[static_cast<size_t>(nowPlayer)]
                         : nullptr;
    // The winner's last turn is counted but not stored: the round list would show an empty round after
    // the checkout, and the upload's points per dart would count the darts it never threw as misses.
    if (player != nullptr && anyThrown(player->nowScore))
        countTurn(*player);
}

void OnlineGameOneLogic::dartScored()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StartReciprocal();
}

void OnlineGameOneLogic::turnEnding(Player& player)
{
    // Each turn is counted and stored the moment it ends, not with the round.
    storeTurn(player);
}

void OnlineGameOneLogic::turnEnded()
{
    if (onlineDelegate != nullptr)
        onlineDelegate->StopReciprocal();
}
