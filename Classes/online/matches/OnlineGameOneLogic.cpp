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
    OnlineMatchRelay::sendGameAction(wire::GameAction::Dart, numbers[0], numbers[1]);
}

void OnlineGameOneLogic::throwOwnDart(int area, int number, const char*)
{
    if (errorState || gameOver || !matchStarted)
        return;
    OnlineMatchRelay::sendGameAction(wire::GameAction::Dart, area, number);
    calculateScore(area, number);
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
